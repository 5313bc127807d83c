/*
 * Ignores SIGXFSZ for the whole process, so an oversized write fails with an error instead.
 */
#include "app/FileSizeSignal.h"

#include <csignal>

namespace kv {

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace kv
