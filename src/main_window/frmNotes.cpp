/*
 * Runs a small tool window that edits the notes kept in a NotesStore. The constructor builds the
 * text box and Close button, loads the stored text and centres the window on its opener's frame.
 * Close goes through CloseEditor, which writes the text via StoreText and closes the window only
 * when the write succeeds. A null store reads as empty notes and counts every write as a success.
 * Closing deletes the window.
 */
#include "main_window/frmNotes.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "main_window/NotesStore.h"
#include "window_conventions/ButtonLooks.h"
#include "window_conventions/UserDialogs.h"

namespace kv {

namespace {
// Sizes are in twips divided by 15 twips per pixel: 312 by 248 pixels.
constexpr int kWidth = 4680 / 15;
constexpr int kHeight = 3720 / 15;
}  // namespace

frmNotes::frmNotes(NotesStore* store, QWidget* opener)
    : QWidget(opener, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), store_(store) {
    setObjectName("frmNotes");
    setWindowTitle("Notes");
    // Once closed, the object is deleted, so nothing may use it after CloseEditor has closed it.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);

    txtNotes = new QPlainTextEdit;
    txtNotes->setObjectName("txtNotes");
    cmdClose = new QPushButton("Close");
    cmdClose->setObjectName("cmdClose");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtNotes, 1);
    layout->addLayout(buttons);
    ConnectButtonLook(cmdClose);
    connect(cmdClose, &QPushButton::clicked, this, &frmNotes::CloseEditor);

    LoadText();
    if (opener) {
        const QRect frame = opener->frameGeometry();
        // Centres the fixed size on the opener: with the opener's centre at (500,400), the
        // top-left goes to (344,276).
        move(frame.center() - QPoint(kWidth / 2, kHeight / 2));
    }
}

void frmNotes::LoadText() {
    // Null notes and a missing row show as an empty box.
    const std::optional<QString> notes = store_ ? store_->ReadNotes() : std::nullopt;
    txtNotes->setPlainText(notes.value_or(QString()));
}

bool frmNotes::StoreText() {
    // Without a store there is nothing to write, so this counts as success and Close still closes.
    if (!store_) return true;
    const std::optional<QString> failure = store_->WriteNotes(txtNotes->toPlainText());
    // WriteNotes returns nothing on success and the cause of the failure otherwise; the cause is
    // quoted in the message.
    if (!failure) return true;
    ShowMessage(this, "The notes could not be saved: " + *failure + ".\nThey are kept in the Notes window.",
                MessageIcon::Critical);
    return false;
}

void frmNotes::CloseEditor() {
    // Notes that could not be stored stay on the screen, not lost with it.
    if (StoreText()) close();
}

}  // namespace kv
