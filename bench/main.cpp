/*
 * Runs the chosen benchmarks without a display or sound device and prints their figures as a
 * table.
 */
#include "bench/support/FigureTable.h"
#include "runtime/system/Platform.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    // Qt and SDL read these as they start, so they are set before the platform exists. The 1
    // replaces a value already in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    try {
        const runtime::Platform platform;
        bench::FigureTable table;
        benchmark::RunSpecifiedBenchmarks(&table);
    } catch (const std::exception& error) {
        std::cerr << "tessaroon-bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
