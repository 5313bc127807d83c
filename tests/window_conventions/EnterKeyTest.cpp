// Enter in dialogs and message boxes: it presses the harmless button a
// dialog is for, never one that deletes, and a question that deletes or
// replaces the user's work answers No to it.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "support/UserInput.h"
#include "window_conventions/EnterKey.h"
#include "window_conventions/UserDialogs.h"

namespace kv {
namespace {

// Runs `ask` and presses `key` on the message box it shows.
template <typename Ask>
auto AnswerByKey(Ask ask, int key = Qt::Key_Return) {
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&poll, key] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        poll.stop();
        // As the window manager hands a new box the keyboard.
        if (!test::Activate(box) || !test::PressKey(key)) box->reject();
    });
    poll.start();
    return ask();
}

TEST(EnterKey, AMessageBoxAnswersEnterWithItsDefaultAnswer) {
    struct Case {
        MessageButtons buttons;
        std::optional<MessageAnswer> defaultAnswer;
        MessageAnswer enter;
    };
    const Case cases[] = {
        {MessageButtons::YesNo, std::nullopt, MessageAnswer::Yes},
        {MessageButtons::YesNo, MessageAnswer::No, MessageAnswer::No},
        {MessageButtons::YesNoCancel, std::nullopt, MessageAnswer::Yes},
        {MessageButtons::YesNoCancel, MessageAnswer::Cancel, MessageAnswer::Cancel},
        {MessageButtons::OkCancel, std::nullopt, MessageAnswer::Ok},
        {MessageButtons::Ok, std::nullopt, MessageAnswer::Ok},
    };
    for (const Case& c : cases) {
        MessageRequest request;
        request.text = "Delete it?";
        request.buttons = c.buttons;
        request.defaultAnswer = c.defaultAnswer;
        EXPECT_EQ(EnterAnswer(request), c.enter);
        EXPECT_EQ(AnswerByKey([&] { return Dialogs().Message(nullptr, request); }), c.enter)
            << static_cast<int>(c.buttons);
    }
    // A question that deletes: Enter (either key) says No, as its request tells.
    for (int key : {Qt::Key_Return, Qt::Key_Enter})
        EXPECT_FALSE(AnswerByKey(
            [] { return AskYesNo(nullptr, "Delete all Plots and Trees?", MessageIcon::None, QuestionDefault::No); },
            key));
}

// A dialog whose first button deletes, a box, a list and a harmless button.
struct DeletingDialog {
    DeletingDialog() {
        auto* layout = new QVBoxLayout(&dialog);
        for (QWidget* w : std::initializer_list<QWidget*>{remove, box, list, add, ok}) layout->addWidget(w);
        list->addItems({"one", "two"});
        for (auto [button, count] : {std::pair{remove, &removed}, {add, &added}, {ok, &oks}})
            QObject::connect(button, &QPushButton::clicked, [count = count] { ++*count; });
    }
    QDialog dialog;
    QPushButton* remove = new QPushButton("Delete");
    QLineEdit* box = new QLineEdit;
    QListWidget* list = new QListWidget;
    QPushButton* add = new QPushButton("Add");
    QPushButton* ok = new QPushButton("OK");
    int removed = 0, added = 0, oks = 0;
};

TEST(EnterKey, EnterPressesTheDialogsOwnButtonAndNeverTheDeletingOne) {
    DeletingDialog d;
    SetEnterButton(&d.dialog, d.ok, {d.remove});
    ASSERT_TRUE(test::ShowWindow(&d.dialog));
    d.box->setFocus(Qt::TabFocusReason);
    test::PressKey(Qt::Key_Return);
    EXPECT_EQ(d.oks, 1);
    d.remove->setFocus(Qt::TabFocusReason);  // reached by Tab
    test::PressKey(Qt::Key_Return);
    test::PressKey(Qt::Key_Enter);
    EXPECT_EQ(d.removed, 0);
    EXPECT_EQ(d.oks, 1);
    d.add->setFocus(Qt::TabFocusReason);  // a harmless button takes its own Enter
    test::PressKey(Qt::Key_Return);
    EXPECT_EQ(d.added, 1);
    d.list->setFocus(Qt::TabFocusReason);  // and gives it back when the focus moves on
    test::PressKey(Qt::Key_Return);
    EXPECT_EQ(d.oks, 2);
    EXPECT_EQ(d.added, 1);
}

TEST(EnterKey, WithoutAButtonOfItsOwnEnterPressesNone) {
    DeletingDialog d;
    SetEnterButton(&d.dialog, nullptr, {d.remove});
    ASSERT_TRUE(test::ShowWindow(&d.dialog));
    for (QWidget* focus : std::initializer_list<QWidget*>{d.box, d.list, d.remove, d.list, d.add, d.box}) {
        focus->setFocus(Qt::TabFocusReason);
        test::PressKey(Qt::Key_Return);
    }
    EXPECT_EQ(d.removed, 0);
    EXPECT_EQ(d.oks, 0);
    EXPECT_EQ(d.added, 1);  // only while it held the focus itself
}

TEST(EnterKey, EnterInAListActsOnItsEntryAndPressesNoButton) {
    DeletingDialog d;
    SetEnterButton(&d.dialog, d.ok, {d.remove});
    KeepEnterInList(d.list);
    int activated = 0;
    QObject::connect(d.list, &QListWidget::itemActivated, [&activated] { ++activated; });
    ASSERT_TRUE(test::ShowWindow(&d.dialog));
    d.list->setCurrentRow(1);
    d.list->setFocus(Qt::TabFocusReason);
    test::PressKey(Qt::Key_Return);
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(d.oks, 0);
}

}  // namespace
}  // namespace kv
