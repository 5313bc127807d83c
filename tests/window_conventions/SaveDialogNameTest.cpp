#include <gtest/gtest.h>

#include <QString>

#include "window_conventions/UserDialogs.h"

namespace kv {
namespace {

// A name typed without an extension takes the chosen filter's, so the file
// is found again under that filter; a name with one is kept as typed.
TEST(SaveDialogName, ANameWithoutExtensionTakesTheChosenFiltersOne) {
    struct Case {
        const char* typed;
        const char* filter;
        const char* saved;
    };
    const Case cases[] = {
        {"/data/stand", "Kavarin Files(*.kv3)", "/data/stand.kv3"},
        {"/data/v1.2/stand", "Kavarin Files(*.kv3)", "/data/v1.2/stand.kv3"},
        {"/reports/summary", "WORD Richtext (*.rtf)", "/reports/summary.rtf"},
        {"/reports/summary", "Adobe Acrobat (*.pdf)", "/reports/summary.pdf"},
        {"/logs/season", "MS Access Log Files(*.mdb)", "/logs/season.mdb"},
        {"/data/stand.kv3", "Kavarin Files(*.kv3)", "/data/stand.kv3"},
        {"/data/stand.KV3", "Kavarin Files(*.kv3)", "/data/stand.KV3"},
        {"/reports/a.pdf", "WORD Richtext (*.rtf)", "/reports/a.pdf"},
        {"/data/stand.", "Kavarin Files(*.kv3)", "/data/stand."},
        {"/data/stand", "All Files (*)", "/data/stand"},
        {"", "Kavarin Files(*.kv3)", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithFilterExtension(c.typed, c.filter), QString(c.saved)) << c.typed << " under " << c.filter;
}

}  // namespace
}  // namespace kv
