#pragma once
// The notes editor: the free-text notes of the analysis area, opened beside
// the main window without blocking it.
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace kv {

class NotesStore;

class frmNotes : public QWidget {
    Q_OBJECT
public:
    frmNotes(NotesStore* store, QWidget* opener);

    // Writes the editor's text into the store without closing (before a
    // save of the project or the closing of the main window); a failure is
    // shown, naming its cause. False when it failed.
    bool StoreText();
    // "Close": stores the text and closes the editor; it stays open, the
    // text in it, when the text could not be stored.
    void CloseEditor();
    // Shows the stored notes again (another project has been created or opened).
    void LoadText();

    QPlainTextEdit* txtNotes = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    NotesStore* store_;
};

}  // namespace kv
