#pragma once
// The toolbar: buttons addressed by key, each with its tooltip, image and
// enabled state; a click reports the key of the button.
#include <QHash>
#include <QToolBar>

class QAction;

namespace kv {

class KeyedToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit KeyedToolBar(QWidget* parent = nullptr);

    QAction* AddButton(const QString& key, const QString& tooltip);
    void AddSeparatorButton();
    // The button with this key, or nullptr.
    QAction* button(const QString& key) const;

signals:
    void buttonClicked(const QString& key);

private:
    QHash<QString, QAction*> buttons_;
};

}  // namespace kv
