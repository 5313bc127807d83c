#pragma once
// The mouse as a user moves it: a click lands on the control where it is
// drawn, a menu item is clicked in its opened menu, a list entry in the
// opened list. Each fails the test when a user could not do it.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

#include <vector>

#include <gtest/gtest.h>

#include "ProgramUnderTest.h"

namespace kv::test {

// Where a click takes: a check box or option button on its box, any other
// control in its middle.
inline QPoint ClickPoint(QWidget* control) {
    QStyleOptionButton option;
    option.initFrom(control);
    if (qobject_cast<QRadioButton*>(control))
        return control->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, control).center();
    if (qobject_cast<QCheckBox*>(control))
        return control->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, control).center();
    return control->rect().center();
}

inline void ClickOn(QWidget* control, QPoint at = QPoint()) {
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->isVisible()) << control->objectName().toStdString() << " is not shown";
    ASSERT_TRUE(control->isEnabled()) << control->objectName().toStdString() << " is disabled";
    QTest::mouseClick(control, Qt::LeftButton, {}, at.isNull() ? ClickPoint(control) : at);
    Pump();
}

// The entry of a list clicked.
inline void ClickListItem(QListWidget* list, const QString& text) {
    ASSERT_NE(list, nullptr);
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << list->objectName().toStdString() << " has no entry " << text.toStdString();
    list->scrollToItem(found.front());
    Pump();
    ClickOn(list->viewport(), list->visualItemRect(found.front()).center());
}

// The tab clicked on its tab bar.
inline void ClickTab(QTabWidget* tabs, int page) {
    ASSERT_NE(tabs, nullptr);
    QTabBar* bar = tabs->tabBar();
    ClickOn(bar, bar->tabRect(page).center());
}

// The tabs of the pages that hold `control` clicked, the outermost first.
inline void ClickTabsTo(QWidget* control) {
    std::vector<std::pair<QTabWidget*, int>> path;
    for (QWidget* w = control; w; w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            if (tabs->indexOf(w) >= 0) path.emplace_back(tabs, tabs->indexOf(w));
    for (auto it = path.rbegin(); it != path.rend(); ++it)
        if (it->first->currentIndex() != it->second) ClickTab(it->first, it->second);
}

inline void ChooseMenuItem(QMainWindow& window, QMenu* menu, QAction* item) {
    QMenuBar* bar = window.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    Pump();
    ASSERT_TRUE(menu->isVisible()) << menu->objectName().toStdString() << " did not open";
    ASSERT_TRUE(item->isEnabled()) << item->objectName().toStdString() << " is disabled";
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    Pump();
}

inline void ClickToolbarKey(QToolBar* bar, QAction* key) {
    ASSERT_NE(key, nullptr);
    ClickOn(bar->widgetForAction(key));
}

// The list opened by a click on its arrow, the entry reached by the arrow
// keys and taken by Enter (a click right after the opening click would be
// taken for its release).
inline void PickEntry(QComboBox* list, const QString& entry) {
    ASSERT_NE(list, nullptr);
    const int row = list->findText(entry);
    ASSERT_GE(row, 0) << list->objectName().toStdString() << " has no entry " << entry.toStdString();
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    const QRect arrow =
        list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list);
    ClickOn(list, arrow.center());
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(view->isVisible()) << list->objectName().toStdString() << " did not open";
    const int from = view->currentIndex().isValid() ? view->currentIndex().row() : -1;
    for (int step = from; step < row; ++step) QTest::keyClick(view, Qt::Key_Down);
    for (int step = from; step > row; --step) QTest::keyClick(view, Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Return);
    Pump();
    ASSERT_FALSE(view->isVisible()) << list->objectName().toStdString() << " stayed open";
    EXPECT_EQ(list->currentText().toStdString(), entry.toStdString());
}

}  // namespace kv::test
