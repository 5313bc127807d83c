#pragma once
// The icon of a message box and the default answer of a question, shared by
// every layer that asks or tells the user.
namespace kv {

enum class MessageIcon { None, Information, Exclamation, Critical, Question };

// The answer Enter gives to a Yes/No question. A question whose Yes deletes or
// replaces the user's work defaults to No, so that Enter keeps the work.
enum class QuestionDefault { Yes, No };

}  // namespace kv
