/*
 * Checks that each toolbar key, plus "Info" and "Error", gives an icon that draws at 16, 24 and 48
 * pixels with more than an eighth of its pixels visible. It also checks that no two icons have the
 * same 24-pixel bytes, and that "Spacer" gives a null icon.
 */
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

#include "main_window/ToolbarImages.h"

namespace kv {
namespace {

TEST(ToolbarImagesTest, EveryKeyHasAPictureOfItsOwnAtEverySize) {
    QSet<QByteArray> pictures;
    for (const QString& key : ToolbarImageKeys() + QStringList{"Info", "Error"}) {
        const QIcon icon = ToolbarImage(key);
        ASSERT_FALSE(icon.isNull()) << key.toStdString();
        for (int size : {16, 24, 48}) {
            const QImage image = icon.pixmap(size, size).toImage();
            EXPECT_EQ(image.size(), QSize(size, size)) << key.toStdString();
            int drawn = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) drawn += qAlpha(image.pixel(x, y)) > 0;
            // The bar is integer division: at 16 pixels it is 256 / 8 = 32, so at least 33 pixels
            // need a nonzero alpha.
            EXPECT_GT(drawn, size * size / 8) << key.toStdString() << " at " << size;
        }
        const QImage at24 = icon.pixmap(24, 24).toImage();
        // The raw pixel bytes are the picture's identity, so two keys that draw the same image
        // make one set entry.
        pictures.insert(QByteArray(reinterpret_cast<const char*>(at24.constBits()), at24.sizeInBytes()));
    }
    EXPECT_EQ(pictures.size(), ToolbarImageKeys().size() + 2);  // no two alike
    EXPECT_TRUE(ToolbarImage("Spacer").isNull());
}

}  // namespace
}  // namespace kv
