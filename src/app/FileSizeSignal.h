#pragma once
// A write past the file size limit of the process (`ulimit -f`) raises
// SIGXFSZ, which by default ends the program on the spot: unsaved work and
// notes are gone without a word. Ignored, the write fails instead ("File too
// large") and is reported as a full disk is, the user's work kept.
namespace kv {

void IgnoreFileSizeSignal();

}  // namespace kv
