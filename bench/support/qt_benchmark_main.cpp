// Benchmark main for benchmarks that need Qt: the application object lives on
// main's stack, so it is torn down before Qt's own globals and the program
// ends with status 0. Fixtures kept for the whole run release their windows
// and connections from a routine added with qAddPostRoutine, which the
// application's destructor calls while Qt is still whole.
#include <QApplication>
#include <cstdlib>

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
