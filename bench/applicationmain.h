#pragma once

#include <QCoreApplication>

#include <benchmark/benchmark.h>

// Runs the benchmarks named on the command line inside an application object, as in the
// program: the frame reader's timer for a frame left incomplete and the command engine's
// time-outs need one.
inline int runBenchmarksInApplication(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
