#pragma once
// What a program run leaves in the process beyond its windows and folders:
// the session's printer set-up, the last fire run (whose crown fraction
// burned the next run reads), the working folder start-up moves into, and
// what a test that failed half-way may leave on (a busy pointer, a changed
// keyboard search interval). Each test starts where a program started on
// its own starts, whatever ran before it in the same process.

namespace kv::test {

void StartFromCleanProgramState();

}  // namespace kv::test
