/*
 * Finds every descendant, recursively, and drops all of its connections whose receiver is owner.
 */
#include "window_conventions/ChildSignals.h"

#include <QObject>

namespace kv {

void DisconnectChildrenFrom(QObject& owner) {
    for (QObject* child : owner.findChildren<QObject*>()) QObject::disconnect(child, nullptr, &owner, nullptr);
}

}  // namespace kv
