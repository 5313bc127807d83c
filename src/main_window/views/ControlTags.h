#pragma once
// What a control keeps beside its text: its "Tag", as the project transfer
// and the loading source dialog name it (the source of the surface profile).
#include <QObject>
#include <QString>
#include <QVariant>

namespace kv {

inline QString ControlTag(const QObject* control) { return control->property("Tag").toString(); }
inline void SetControlTag(QObject* control, const QString& tag) { control->setProperty("Tag", tag); }

}  // namespace kv
