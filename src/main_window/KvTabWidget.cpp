#include "main_window/KvTabWidget.h"

#include <QStringList>

namespace kv {

KvTabWidget::KvTabWidget(QWidget* parent) : QTabWidget(parent) {
    connect(this, &QTabWidget::currentChanged, this, &KvTabWidget::OnCurrentChanged);
}

void KvTabWidget::SetCaptions(const QString& captions) {
    const QStringList parts = captions.split('|');
    for (int i = 0; i < parts.size() && i < count(); ++i) setTabText(i, parts[i]);
}

void KvTabWidget::OnCurrentChanged(int index) {
    if (restoring_) return;
    const int old = previous_;
    previous_ = index;
    if (old < 0 || index < 0 || old == index) return;  // first page added, or no change
    bool cancel = false;
    emit switching(old, index, &cancel);
    if (cancel) {
        // A listener that refused the switch may have put a page of its own
        // in front (the fire calculation command shows the Environment page):
        // that page stays; otherwise the old one comes back.
        if (currentIndex() == index) {
            restoring_ = true;
            setCurrentIndex(old);
            restoring_ = false;
        }
        previous_ = currentIndex();
        return;
    }
    // A listener may itself have moved to another page meanwhile.
    previous_ = currentIndex();
    emit switched(old, index);
}

}  // namespace kv
