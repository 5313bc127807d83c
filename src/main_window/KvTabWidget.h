#pragma once
// A tab control whose switch can be refused: listeners of `switching` get the
// old and the new page and may set the cancel flag, which puts the old page
// back in front without a second notification (unless the listener has
// brought yet another page to the front, which then stays).
#include <QTabWidget>

namespace kv {

class KvTabWidget : public QTabWidget {
    Q_OBJECT
public:
    explicit KvTabWidget(QWidget* parent = nullptr);

    // Sets all captions from one text separated by "|" (missing ones stay).
    void SetCaptions(const QString& captions);

signals:
    void switching(int oldTab, int newTab, bool* cancel);
    void switched(int oldTab, int newTab);

private:
    void OnCurrentChanged(int index);

    int previous_ = -1;
    bool restoring_ = false;
};

}  // namespace kv
