#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include "support/UserInput.h"
#include "window_conventions/ChildSignals.h"

namespace kv {
namespace {

// A view with a handler of its own on its box, as the main window's pages
// have; `release` says whether its destructor lets go of the box's signals.
class View : public QWidget {
public:
    View(int& handled, bool release) : release_(release) {
        box = new QLineEdit(this);
        auto* second = new QLineEdit(this);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(box);
        layout->addWidget(second);
        connect(box, &QLineEdit::editingFinished, this, [&handled] { ++handled; });
        connect(box, &QLineEdit::textChanged, this, [&handled] { ++handled; });
    }
    ~View() override {
        if (release_) DisconnectChildrenFrom(*this);
    }
    QLineEdit* box;

private:
    bool release_;
};

int HandledWhileClosingWithTheFocusInTheBox(bool release) {
    int handled = 0;
    auto* view = new View(handled, release);
    test::ShowWindow(view);
    test::TypeInto(view->box, "12");  // an edit not yet finished
    if (!view->box->hasFocus() || view->box->text() != "12") return -1;
    handled = 0;
    delete view;
    return handled;
}

// A box holding the focus as its view closes reaches none of the view's
// handlers: they would run on an object that is no longer the view.
TEST(ChildSignals, AViewClosingWithTheFocusInABoxRunsNoneOfItsHandlers) {
    ASSERT_EQ(HandledWhileClosingWithTheFocusInTheBox(true), 0);
}

// The case the release is for: without it the box's focus loss reaches the
// view's handler during the view's destruction.
TEST(ChildSignals, WithoutTheReleaseTheHandlerRunsDuringTheDestruction) {
    EXPECT_GT(HandledWhileClosingWithTheFocusInTheBox(false), 0);
}

}  // namespace
}  // namespace kv
