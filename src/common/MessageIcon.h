#pragma once
// The icon of a message box, shared by every layer that asks or tells the user.
namespace kv {

enum class MessageIcon { None, Information, Exclamation, Critical, Question };

}  // namespace kv
