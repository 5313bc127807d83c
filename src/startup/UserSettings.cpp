/*
 * Keeps the user's settings as text in one per-user INI store, opened again for each call, and
 * converts Booleans to and from that text.
 */
#include "startup/UserSettings.h"

#include <QSettings>

namespace kv {
namespace {

// One store for the program: an INI file per user under the application name.
QSettings Store() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, kSettingsApplication,
                     kSettingsApplication);
}

QString KeyPath(const QString& section, const QString& key) { return section + "/" + key; }

}  // namespace

QString GetSetting(const QString& section, const QString& key, const QString& defaultValue) {
    QSettings store = Store();
    // A key never written gives an invalid QVariant, and only that case returns the default. A
    // stored empty text comes back empty.
    const QVariant value = store.value(KeyPath(section, key));
    return value.isValid() ? value.toString() : defaultValue;
}

void SaveSetting(const QString& section, const QString& key, const QString& value) {
    QSettings store = Store();
    store.setValue(KeyPath(section, key), value);
    // sync writes the change to the file before this store object goes away.
    store.sync();
}

void DeleteSetting(const QString& section) {
    QSettings store = Store();
    store.remove(section);
    store.sync();
}

QString BooleanText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

bool ReadsAsTrue(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.compare("True", Qt::CaseInsensitive) == 0) return true;
    bool isNumber = false;
    // Example: "1" and " -2.5 " read as true, while "0", "yes" and an empty text read as false.
    const double number = trimmed.toDouble(&isNumber);
    return isNumber && number != 0;
}

}  // namespace kv
