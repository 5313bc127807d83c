/*
 * Drives Qt widgets in tests as a user's mouse and keyboard would. Each mouse step first asks
 * WhyUnreachable whether a click at that point would land on the control, activates its window,
 * then sends the event to the window's QWindow so Qt itself picks the widget under the point;
 * Settle then lets the program react. Tabs, cells, headings, combo entries, menu items and typing
 * are all built on ClickAt and PressKey, and each checks afterwards, by signal spy or key counter,
 * that the control really took the input. A failed step records a non-fatal test failure through
 * Fail and returns false, so callers stop their own sequence with an early return.
 */
#include "support/UserInput.h"

#include <functional>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeView>
#include <QWindow>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

std::string Std(const QString& text) { return text.toStdString(); }

// A control as a message names it: its object name, or the class of an
// unnamed part and the named control it belongs to.
QString Name(const QWidget* w) {
    // Names starting with qt_ belong to Qt's internal parts and count as unnamed. For example, an
    // unnamed viewport inside a list named "files" reads "a QWidget of files".
    if (!w) return "nothing";
    auto named = [](const QWidget* x) { return !x->objectName().isEmpty() && !x->objectName().startsWith("qt_"); };
    if (named(w)) return w->objectName();
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (named(p)) return QString("a %1 of %2").arg(w->metaObject()->className(), p->objectName());
    return QString("a ") + w->metaObject()->className();
}

// Lets the program handle what the last event started.
void Settle() {
    // Three passes of up to 10 ms each. Events posted by handlers in one pass, such as a deferred
    // slot, get handled in the next pass rather than left queued.
    for (int i = 0; i < 3; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Counts the key presses that reach a control.
class KeyCounter : public QObject {
public:
    // The filter goes on the control and on every child it has now, so keys sent to the inner line
    // edit of a spin box or editable list also count; children created later are not watched.
    explicit KeyCounter(QWidget* control) {
        control->installEventFilter(this);
        for (QWidget* part : control->findChildren<QWidget*>()) part->installEventFilter(this);
    }
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) ++presses;
        // Returning false leaves every event to its target, so counting changes nothing the
        // control does.
        return false;
    }
};

// The point of a button that takes a click: the box of a check box or an
// option button, the middle of any other.
QPoint HitPoint(QWidget* control) {
    // initFrom copies the state, rect and direction the style needs to place the indicator.
    QStyleOptionButton option;
    option.initFrom(control);
    if (qobject_cast<QCheckBox*>(control))
        return control->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, control).center();
    if (qobject_cast<QRadioButton*>(control))
        return control->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, control).center();
    return control->rect().center();
}

bool Fail(const QString& message) {
    // ADD_FAILURE lets the test run on; the false return lets callers write `return Fail(...)` to
    // stop their own steps.
    ADD_FAILURE() << Std(message);
    return false;
}

}  // namespace

QString WhyUnreachable(const QWidget* control, QPoint at) {
    // The checks run from the coarsest cause to the finest, so the message names the first
    // obstacle a user would meet.
    if (!control) return "there is no such control";
    QWidget* window = control->window();
    if (!window->isVisible()) return Name(control) + " is in a window that is not shown (" + Name(window) + ")";
    if (!control->isVisible()) {
        const QWidget* hidden = control;
        // isHidden is true only where hiding was set explicitly, unlike isVisible, which is false
        // for every descendant. The loop ends on the outermost explicitly hidden widget below the
        // window.
        for (const QWidget* w = control; w && w != window; w = w->parentWidget())
            if (w->isHidden()) hidden = w;
        // A QTabWidget keeps its pages in an inner stack, so a page's parent is that stack and the
        // stack's parent is the tab widget; the message then names the tab to click.
        const QWidget* stack = hidden->parentWidget();
        if (auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr)
            return QString("%1 is not shown: its page \"%2\" of %3 is not in front")
                .arg(Name(control), tabs->tabText(tabs->indexOf(const_cast<QWidget*>(hidden))), Name(tabs));
        return Name(control) + " is not shown" + (hidden != control ? " (" + Name(hidden) + " is hidden)" : "");
    }
    if (!control->isEnabled()) return Name(control) + " is disabled";
    if (!control->rect().contains(at)) return QString("the point %1,%2 lies outside %3").arg(at.x()).arg(at.y()).arg(Name(control));
    const QPoint inWindow = control->mapTo(window, at);
    if (!window->rect().contains(inWindow))
        return QString("%1 lies outside its window %2 (at %3,%4 of %5x%6)")
            .arg(Name(control), Name(window))
            .arg(inWindow.x()).arg(inWindow.y()).arg(window->width()).arg(window->height());
    // Each ancestor clips its children, for example a scroll area's viewport, so a point outside
    // any ancestor's rect is drawn nowhere. A control that is itself a window skips the loop.
    for (const QWidget* p = control->isWindow() ? nullptr : control->parentWidget(); p && p != window;
         p = p->parentWidget())
        if (!p->rect().contains(control->mapTo(p, at)))
            return Name(control) + " lies outside the shown part of " + Name(p);
    // childAt gives the deepest visible widget at the point. It counts as the control when it is
    // the control or one of its parts, such as a viewport. A null hit is the bare window and
    // passes.
    const QWidget* hit = window->childAt(inWindow);
    if (hit && hit != control && !control->isAncestorOf(hit))
        return Name(control) + " is covered there by " + Name(hit);
    return {};
}

bool ShowWindow(QWidget* window) {
    window->show();
    // A window must be exposed before activation can be waited for.
    if (!QTest::qWaitForWindowExposed(window)) return Fail("the window " + Name(window) + " is not on the screen");
    return Activate(window);
}

bool Activate(QWidget* control) {
    QWidget* window = control->window();
    // A pop-up takes input without becoming active, and waiting for it to become active would
    // fail.
    if (window->windowType() == Qt::Popup || window->isActiveWindow()) return true;
    if (!QTest::qWaitForWindowExposed(window)) return Fail("the window " + Name(window) + " is not on the screen");
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) return Fail("the window " + Name(window) + " did not become active");
    Settle();
    return true;
}

namespace {

// Sends the mouse through the control's window, so that the widget under the
// pointer takes it, as with a real mouse.
bool MouseAt(QTest::MouseAction action, QWidget* control, QPoint at, Qt::KeyboardModifiers modifiers) {
    QString why = WhyUnreachable(control, at);
    // Activation is attempted only when the control is reachable; otherwise the first reason is
    // reported below.
    if (why.isEmpty() && !Activate(control)) return false;
    // Becoming active may itself change the window (the program's activation steps).
    if (why.isEmpty()) why = WhyUnreachable(control, at);
    if (!why.isEmpty()) return Fail("cannot click: " + why);
    // The point goes through global coordinates into the QWindow, because the event is sent to the
    // window rather than to the widget.
    QWindow* window = control->window()->windowHandle();
    const QPoint inWindow = window->mapFromGlobal(control->mapToGlobal(at));
    // A button must take the click, unless the click closed its window and
    // took the button with it (its own handler ran first).
    const QString name = Name(control);
    auto* button = qobject_cast<QAbstractButton*>(control);
    // The QPointer becomes null if handling the click deletes the button, for example by closing
    // its dialog; the click check is then skipped.
    const QPointer<QAbstractButton> alive(button);
    int clicks = 0;
    QMetaObject::Connection counting;
    // The lambda holds a reference to the local count, so the connection is cut right after the
    // event, before this frame ends.
    if (button) counting = QObject::connect(button, &QAbstractButton::clicked, [&clicks] { ++clicks; });
    QTest::mouseEvent(action, window, Qt::LeftButton, modifiers, inWindow);
    QObject::disconnect(counting);
    Settle();
    if (alive && clicks == 0) return Fail("the click did not press the button " + name);
    return true;
}

}  // namespace

bool ClickAt(QWidget* control, QPoint at, Qt::KeyboardModifiers modifiers) {
    return MouseAt(QTest::MouseClick, control, at, modifiers);
}

bool DoubleClickAt(QWidget* control, QPoint at) { return MouseAt(QTest::MouseDClick, control, at, {}); }

bool Click(QWidget* control) {
    if (!control) return Fail("cannot click: there is no such control");
    return ClickAt(control, HitPoint(control));
}

bool ClickTab(QTabWidget* tabs, int page) {
    if (!tabs) return Fail("cannot click a tab: there is no such tab control");
    if (page < 0 || page >= tabs->count())
        return Fail(QString("%1 has no page %2").arg(Name(tabs)).arg(page));
    const QString tab = QString("the tab \"%1\" (page %2) of %3").arg(tabs->tabText(page)).arg(page).arg(Name(tabs));
    if (!tabs->isTabVisible(page)) return Fail(tab + " is not shown");
    if (!tabs->isTabEnabled(page)) return Fail(tab + " is disabled");
    QTabBar* bar = tabs->tabBar();
    const QRect rect = bar->tabRect(page);
    // A tab scrolled out of a bar with scroll buttons lies outside the bar's rect; the bar is not
    // scrolled.
    if (!bar->rect().contains(rect.center())) return Fail(tab + " lies outside its tab bar");
    return ClickAt(bar, rect.center());
}

bool ShowPagesOf(QWidget* control) {
    if (!control) return Fail("cannot show the pages of a control: there is no such control");
    QList<std::pair<QTabWidget*, int>> tabs;
    // A widget whose grandparent is a QTabWidget, and which that widget lists as a page, is a
    // page. Prepending orders the list outermost first: a control in page 2 of inner tabs on page
    // 1 of outer tabs gives [(outer,1),(inner,2)]. The inner tab bar is only shown once the outer
    // page is in front.
    for (QWidget* w = control; w && !w->isWindow(); w = w->parentWidget())
        if (auto* holder = w->parentWidget() ? qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()) : nullptr)
            if (const int page = holder->indexOf(w); page >= 0) tabs.prepend({holder, page});
    for (const auto& [holder, page] : tabs) {
        if (holder->currentIndex() == page) continue;
        if (!ClickTab(holder, page)) return false;
        // The program may move back to another page from its own page-change handler.
        if (holder->currentIndex() != page)
            return Fail(QString("the program kept page %1 of %2 in front when the tab of page %3 (\"%4\") was clicked")
                            .arg(holder->currentIndex()).arg(Name(holder)).arg(page).arg(holder->tabText(page)));
    }
    return true;
}

bool ClickItem(QAbstractItemView* view, const QModelIndex& index, Qt::KeyboardModifiers modifiers) {
    if (!view) return Fail("cannot click a cell: there is no such list");
    if (!index.isValid()) return Fail("cannot click a cell of " + Name(view) + ": there is no such cell");
    view->scrollTo(index);
    // Layout after the scroll must run before visualRect is read, or the old position would be
    // used.
    Settle();
    // Clipping to the viewport puts the click in the middle of the part that is shown. An empty
    // result means no part is shown, for example a zero-width column.
    const QRect cell = view->visualRect(index).intersected(view->viewport()->rect());
    if (cell.isEmpty())
        return Fail(QString("the cell %1,%2 of %3 is not shown").arg(index.row()).arg(index.column()).arg(Name(view)));
    // Item views take mouse input on their viewport, not on the view itself.
    return ClickAt(view->viewport(), cell.center(), modifiers);
}

bool ClickListItem(QListWidget* list, const QString& text) {
    if (!list) return Fail("cannot click an entry: there is no such list");
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    // Two matching entries fail as well as none, since the click target would be ambiguous.
    if (found.size() != 1) return Fail(Name(list) + " has no entry \"" + text + "\"");
    return ClickItem(list, list->model()->index(list->row(found.front()), 0));
}

bool ClickRow(QAbstractItemView* view, int row, Qt::KeyboardModifiers modifiers) {
    if (!view || !view->model()) return Fail("cannot click a row: there is no such list");
    QHeaderView* header = nullptr;
    if (auto* tree = qobject_cast<QTreeView*>(view)) header = tree->header();
    if (auto* table = qobject_cast<QTableView*>(view)) header = table->horizontalHeader();
    int column = 0;
    if (header) {
        column = -1;
        // Sections can be moved, so visual order is walked and mapped to logical columns. The
        // first section that is shown and has a width wins. Views without a header, such as list
        // views, use column 0.
        for (int visual = 0; visual < header->count() && column < 0; ++visual) {
            const int logical = header->logicalIndex(visual);
            if (!header->isSectionHidden(logical) && header->sectionSize(logical) > 0) column = logical;
        }
        if (column < 0) return Fail(Name(view) + " shows no column");
    }
    // rootIndex as parent makes row count from the view's root. A row out of range gives an
    // invalid index, which ClickItem reports.
    return ClickItem(view, view->model()->index(row, column, view->rootIndex()), modifiers);
}

bool ClickHeading(QHeaderView* header, int section) {
    if (!header) return Fail("cannot click a heading: there is no such header");
    if (section < 0 || section >= header->count())
        return Fail(QString("%1 has no section %2").arg(Name(header)).arg(section));
    const QString heading = QString("the heading of section %1 of %2").arg(section).arg(Name(header));
    if (header->isSectionHidden(section)) return Fail(heading + " is hidden");
    const bool across = header->orientation() == Qt::Horizontal;
    // A lambda rather than a value, because sectionViewportPosition changes once the view scrolls.
    auto middle = [&] { return header->sectionViewportPosition(section) + header->sectionSize(section) / 2; };
    const int length = across ? header->viewport()->width() : header->viewport()->height();
    // Example: a section at viewport position 800 of size 100 has its middle at 850; with a
    // 600-pixel viewport it is outside, so the view is scrolled.
    if (middle() < 0 || middle() >= length) {
        // The user scrolls the list until the heading shows.
        auto* view = qobject_cast<QAbstractItemView*>(header->parentWidget());
        // Scrolling to a cell of the first row in that column, or the first column of that row,
        // brings the section into view. This needs at least one row and one column.
        if (view && view->model() && view->model()->rowCount(view->rootIndex()) > 0 &&
            view->model()->columnCount(view->rootIndex()) > 0)
            view->scrollTo(across ? view->model()->index(0, section, view->rootIndex())
                                  : view->model()->index(section, 0, view->rootIndex()));
        Settle();
        if (middle() < 0 || middle() >= length) return Fail(heading + " lies outside the shown part of the header");
    }
    const QPoint at = across ? QPoint(middle(), header->viewport()->height() / 2)
                             : QPoint(header->viewport()->width() / 2, middle());
    QSignalSpy clicked(header, &QHeaderView::sectionClicked);
    if (!ClickAt(header->viewport(), at)) return false;
    // sectionClicked is only emitted by a header whose sections are clickable, so an empty spy
    // means the header ignored the click.
    if (clicked.isEmpty())
        return Fail(heading + " took no click: the header's sections do not take clicks");
    return true;
}

QString FocusHolder() {
    // An open pop-up takes keys ahead of the focus widget, so it is named first.
    if (QWidget* popup = QApplication::activePopupWidget()) return "the pop-up " + Name(popup);
    return Name(QApplication::focusWidget());
}

bool PressKey(int key, Qt::KeyboardModifiers modifiers, int times) {
    for (int i = 0; i < times; ++i) {
        // Checked before every key, because a key may close or move the last focus holder.
        if (!QApplication::activePopupWidget() && !QApplication::focusWidget() && !QGuiApplication::focusWindow())
            return Fail("no control has the keyboard focus: a key pressed goes nowhere");
        // A null widget lets QTest send the key to whatever holds the focus, so the test does not
        // pick the receiver.
        QTest::keyClick(static_cast<QWidget*>(nullptr), static_cast<Qt::Key>(key), modifiers);
        Settle();
    }
    return true;
}

bool TypeKeys(const QString& text) {
    for (const QChar c : text) {
        if (!QApplication::activePopupWidget() && !QApplication::focusWidget() && !QGuiApplication::focusWindow())
            return Fail("no control has the keyboard focus: the keys typed go nowhere");
        QTest::keyClicks(static_cast<QWidget*>(nullptr), QString(c));
    }
    // Settled once after the whole text, unlike PressKey, which settles after every key.
    Settle();
    return true;
}

bool TypeInto(QWidget* box, const QString& text) {
    if (!box) return Fail("cannot type: there is no such box");
    auto* list = qobject_cast<QComboBox*>(box);
    if (list && !list->isEditable()) return Fail(Name(box) + " is a list that takes no typing");
    auto* spin = qobject_cast<QAbstractSpinBox*>(box);
    // The typing target is the list's line edit, the spin box's inner QLineEdit, or the box
    // itself. QPlainTextEdit is not a QTextEdit, so both casts are needed.
    QLineEdit* line = list ? list->lineEdit() : spin ? spin->findChild<QLineEdit*>() : qobject_cast<QLineEdit*>(box);
    auto* plain = qobject_cast<QPlainTextEdit*>(box);
    auto* rich = qobject_cast<QTextEdit*>(box);
    if (!line && !plain && !rich) return Fail(Name(box) + " is no box to type into");
    const std::function<QString()> shown = [=] {
        return line ? line->text() : plain ? plain->toPlainText() : rich->toPlainText();
    };

    // Focus as the user takes it: a click into the box's text.
    QWidget* textPart = line ? static_cast<QWidget*>(line) : plain ? plain->viewport() : rich->viewport();
    if (!ClickAt(textPart, textPart->rect().center())) return false;
    QWidget* focus = QApplication::focusWidget();
    // The focus may land on an inner part, such as an editable list's line edit, so isAncestorOf
    // is accepted too.
    if (focus != box && !box->isAncestorOf(focus))
        return Fail("a click into " + Name(box) + " left the keyboard focus on " + FocusHolder() +
                    ": the box takes no focus");
    if (spin ? spin->isReadOnly() : line ? line->isReadOnly() : plain ? plain->isReadOnly() : rich->isReadOnly())
        return Fail(Name(box) + " is read-only: the keys typed change nothing");

    KeyCounter counter(box);
    int keys = 0;
    if (!shown().isEmpty()) {
        // The old text selected from its end to its start and deleted.
        const Qt::KeyboardModifiers whole = line ? Qt::NoModifier : Qt::ControlModifier;
        if (!PressKey(Qt::Key_End, whole) || !PressKey(Qt::Key_Home, whole | Qt::ShiftModifier) ||
            !PressKey(Qt::Key_Delete))
            return false;
        keys += 3;
    }
    if (!TypeKeys(text)) return false;
    keys += static_cast<int>(text.size());
    // Extra presses are allowed: a press a child ignores passes on to its parent and is counted at
    // each. Fewer presses than keys sent means some went elsewhere.
    if (counter.presses < keys)
        return Fail(QString("only %1 of the %2 keys typed into %3 reached it; the focus is on %4")
                        .arg(counter.presses).arg(keys).arg(Name(box), FocusHolder()));
    return true;
}

bool ChooseEntry(QComboBox* list, const QString& entry) {
    if (!list) return Fail("cannot choose: there is no such list");
    // Default flags match the whole text, case-sensitive; the first match is taken.
    const int index = list->findText(entry);
    if (index < 0) {
        QStringList entries;
        for (int i = 0; i < list->count(); ++i) entries << "\"" + list->itemText(i) + "\"";
        return Fail(Name(list) + " has no entry \"" + entry + "\"; it lists " + entries.join(", "));
    }
    QPoint at = list->rect().center();
    if (list->isEditable()) {
        // An editable list opens from its arrow; a click on its text only places the cursor.
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = true;
        option.subControls = QStyle::SC_All;
        at = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list).center();
    }
    QSignalSpy activated(list, &QComboBox::activated);
    if (!ClickAt(list, at)) return false;
    QAbstractItemView* popup = list->view();
    if (!popup->isVisible()) return Fail("a click on " + Name(list) + " did not open its list");
    // At most count+1 steps, so a list whose arrow keys skip or stop short of the entry ends here
    // instead of looping. Example: current row 1, target 4 gives three Down presses.
    for (int step = 0; popup->currentIndex().row() != index && step <= list->count(); ++step)
        PressKey(popup->currentIndex().row() < index ? Qt::Key_Down : Qt::Key_Up);
    if (popup->currentIndex().row() != index) {
        const int reached = popup->currentIndex().row();
        PressKey(Qt::Key_Escape);
        return Fail(QString("the arrow keys in the open %1 stop at entry %2, not at \"%3\"")
                        .arg(Name(list)).arg(reached).arg(entry));
    }
    // activated is emitted only on a user's choice, unlike a change of the current index, so the
    // spy confirms the entry was taken.
    PressKey(Qt::Key_Return);
    if (popup->isVisible()) return Fail("Enter did not close the open " + Name(list));
    if (activated.isEmpty()) return Fail(Name(list) + " did not take the entry \"" + entry + "\"");
    return true;
}

namespace {

// The menu bar or menu on which `item` shows, its menus opened from the bar.
QWidget* OpenHolderOf(QAction* item) {
    // A visible bar holding the item directly wins. Otherwise each holding menu is opened through
    // its own holder, recursively. Example: an item in "Export" under "File" leads to the bar,
    // then "File" is clicked and awaited, then "Export" is clicked in it and its menu is returned.
    for (QObject* holder : item->associatedObjects())
        if (auto* bar = qobject_cast<QMenuBar*>(holder); bar && bar->isVisible()) return bar;
    for (QObject* holder : item->associatedObjects()) {
        auto* menu = qobject_cast<QMenu*>(holder);
        if (!menu) continue;
        if (menu->isVisible()) return menu;
        QWidget* outer = OpenHolderOf(menu->menuAction());
        if (!outer) return nullptr;
        QAction* opener = menu->menuAction();
        const QRect at = qobject_cast<QMenuBar*>(outer) ? static_cast<QMenuBar*>(outer)->actionGeometry(opener)
                                                         : static_cast<QMenu*>(outer)->actionGeometry(opener);
        if (!opener->isVisible() || !opener->isEnabled() || at.isEmpty()) {
            Fail("the menu \"" + opener->text() + "\" is not " + (opener->isEnabled() ? "shown" : "enabled"));
            return nullptr;
        }
        if (!ClickAt(outer, at.center())) return nullptr;
        // Waits up to a second, handling events meanwhile, for the menu to show.
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 1000)) {
            Fail("a click on \"" + opener->text() + "\" did not open its menu");
            return nullptr;
        }
        return menu;
    }
    return nullptr;
}

}  // namespace

bool ChooseMenuItem(QAction* item) {
    if (!item) return Fail("cannot choose: there is no such menu item");
    const QString name = item->objectName().isEmpty() ? "\"" + item->text() + "\"" : item->objectName();
    bool inMenus = false;
    for (QObject* holder : item->associatedObjects())
        inMenus = inMenus || qobject_cast<QMenu*>(holder) || qobject_cast<QMenuBar*>(holder);
    // An action held by no menu or menu bar is looked for on toolbars.
    if (!inMenus) return ClickToolbarKey(item);
    if (!item->isVisible()) return Fail("the menu item " + name + " is not shown");
    QWidget* holder = OpenHolderOf(item);
    if (!holder) return Fail("the menu item " + name + " is in no menu a user can open");
    auto closeMenus = [holder] {
        // A bar has nothing open; for a menu, Escape goes to the open pop-up.
        if (qobject_cast<QMenu*>(holder)) PressKey(Qt::Key_Escape);
    };
    if (!item->isEnabled()) {
        closeMenus();
        return Fail("the menu item " + name + " is disabled");
    }
    const QRect at = qobject_cast<QMenuBar*>(holder) ? static_cast<QMenuBar*>(holder)->actionGeometry(item)
                                                      : static_cast<QMenu*>(holder)->actionGeometry(item);
    if (at.isEmpty()) {
        closeMenus();
        return Fail("the menu item " + name + " takes no room in its menu");
    }
    QSignalSpy triggered(item, &QAction::triggered);
    if (!ClickAt(holder, at.center())) return false;
    if (triggered.isEmpty()) return Fail("a click on the menu item " + name + " did not choose it");
    return true;
}

bool ClickToolbarKey(QAction* key) {
    if (!key) return Fail("cannot click: there is no such toolbar key");
    const QString name = key->objectName().isEmpty() ? "\"" + key->text() + "\"" : key->objectName();
    // The first toolbar holding the key decides the outcome. widgetForAction gives the tool button
    // drawn for it.
    for (QObject* holder : key->associatedObjects()) {
        auto* bar = qobject_cast<QToolBar*>(holder);
        if (!bar) continue;
        QWidget* button = bar->widgetForAction(key);
        if (!button || !button->isVisible())
            return Fail("the toolbar key " + name + " is not shown on " + Name(bar));
        if (!key->isEnabled()) return Fail("the toolbar key " + name + " is disabled");
        QSignalSpy triggered(key, &QAction::triggered);
        if (!Click(button)) return false;
        if (triggered.isEmpty()) return Fail("a click on the toolbar key " + name + " did not press it");
        return true;
    }
    return Fail(name + " is on no toolbar and in no menu");
}

}  // namespace kv::test
