#include "project/FileRefusal.h"

#include <QFileInfo>

namespace kv {

QString NamingFileOnce(const QString& path, const QString& reason, const QString& lead) {
    if (path.isEmpty() || reason.contains(path)) return reason;
    return lead.arg(path) + "\n" + reason;
}

QString RefusalMessage(const QString& path, const QString& reason, const QString& lead) {
    const QString said = NamingFileOnce(path, reason, lead);
    // A link is a file the user named, whether or not it leads anywhere.
    const QFileInfo file(path);
    if (!file.exists() && !file.isSymLink()) return said;
    return said + "\nThe file was left as it was.";
}

bool IsRefusalOf(const QString& path, const QString& reason) {
    return !path.isEmpty() && reason.startsWith(path + ' ');
}

}  // namespace kv
