#pragma once
// A view's children outlive the view's own destructor: QWidget's destructor
// deletes them after it. A box holding the focus then loses it and emits
// editingFinished (and, through a handler that rewrites its text,
// textChanged), which would run the view's handlers on an object that is no
// longer the view.
class QObject;

namespace kv {

// Disconnects every signal of `owner`'s children from `owner`. Views whose
// handlers are connected to their own children call it in their destructor.
void DisconnectChildrenFrom(QObject& owner);

}  // namespace kv
