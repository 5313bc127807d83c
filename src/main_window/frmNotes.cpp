#include "main_window/frmNotes.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "main_window/NotesStore.h"
#include "window_conventions/ButtonLooks.h"

namespace kv {

namespace {
constexpr int kWidth = 4680 / 15;
constexpr int kHeight = 3720 / 15;
}  // namespace

frmNotes::frmNotes(NotesStore* store, QWidget* opener)
    : QWidget(opener, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), store_(store) {
    setObjectName("frmNotes");
    setWindowTitle("Notes");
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
        move(frame.center() - QPoint(kWidth / 2, kHeight / 2));
    }
}

void frmNotes::LoadText() {
    // Null notes and a missing row show as an empty box.
    const std::optional<QString> notes = store_ ? store_->ReadNotes() : std::nullopt;
    txtNotes->setPlainText(notes.value_or(QString()));
}

void frmNotes::StoreText() {
    if (store_) store_->WriteNotes(txtNotes->toPlainText());
}

void frmNotes::CloseEditor() {
    StoreText();
    close();
}

}  // namespace kv
