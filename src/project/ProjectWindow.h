#pragma once
// What the project files need of the main window: its settings written into
// and read from the work copy, the tree-list grid bound to the work copy, and
// the caption, pointer and status line. The main window implements it;
// tests implement it with plain values.
#include <QSqlDatabase>
#include <QString>

namespace kv {

class ProjectWindow {
public:
    virtual ~ProjectWindow() = default;

    // Writes the analysis-area settings and the fire environment into the
    // work copy; raises when they cannot be written (the save then stops).
    virtual void SaveSettings(QSqlDatabase workCopy) = 0;
    // Fills the window from the work copy's analysis area and environment.
    virtual void LoadSettings(QSqlDatabase workCopy) = 0;
    // The notes live in the work copy, not in the window's boxes: the window
    // keeps them as it last read them from a sound work copy or the user
    // stored them, so that a new work copy made in place of a refused one
    // carries them as it carries the settings. Read from the open work copy.
    virtual void KeepNotes() {}
    // Writes the kept notes into `workCopy`; false when none are kept.
    virtual bool SaveKeptNotes(QSqlDatabase /*workCopy*/) { return false; }

    // Nothing the window shows of the project before stays (its
    // calculation results); called before the new project's settings load.
    virtual void ForgetPreviousProject() {}
    // A new project takes the organisation and side of the preferences.
    virtual void ApplyNewProjectPreferences() {}
    // Opening starts in tree-list mode.
    virtual void PrepareOpen() {}
    // A project entered under version 2 may carry surface deposition values
    // of the old meaning: the user may reset them in the converted copy at
    // `projectFile` before it is opened.
    virtual void ReviewSurfaceDeposition(const QString& /*projectFile*/) {}
    // The open is done: the first pages are shown and the crown calculation
    // is marked as needed.
    virtual void ProjectOpened() {}

    virtual void CommitGridEdit() {}
    // Every query the window holds on the work copy must be let go before
    // the work copy is closed, and may be bound again afterwards.
    virtual void ReleaseTreeTable() {}
    virtual void BindTreeTable(QSqlDatabase /*workCopy*/) {}

    virtual void SetCaption(const QString& /*caption*/) {}
    // The caption shown now, so that a refused open can show it again.
    virtual QString Caption() const { return QString(); }
    virtual void SetBusy(bool /*busy*/) {}
    // Kinds: 0 information, 1 error, 2 clear, 99 plain information.
    virtual void ShowStatus(int /*kind*/, const QString& /*text*/) {}
    // The installed master template is unusable: the program cannot go on.
    virtual void EndProgram() {}
};

}  // namespace kv
