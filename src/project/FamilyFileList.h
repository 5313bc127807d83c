#pragma once
// The family file list TMKFileList3.txt: one record (kind, path, time of the
// last save) per saved file, shared with the other programs of the family.
#include <functional>

#include <QDateTime>
#include <QString>

namespace kv {

inline const QString FamilyFileListName = QStringLiteral("TMKFileList3.txt");

// Records a save of `path` in the list of `folder`: the record of that path
// (compared without regard to case) gets the path as given and the time;
// other records, and lines that are no record, stay exactly as they are; an
// unknown path is appended. The list is replaced in one rename. A failure is
// handed to `report` as the message to show, never to the caller.
void AddToFileList(const QString& folder, const QString& path, const QString& kind,
                   const std::function<void(const QString&)>& report,
                   const QDateTime& when = QDateTime::currentDateTime());

}  // namespace kv
