// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// main() of a benchmark of windows: the benchmarks run inside a Qt Widgets
// application, offscreen unless told otherwise, so that no display is needed
// and no display server's work is counted; the windows' fonts are mapped as
// in the program.

#include "platform/fonts.h"

#include <QApplication>

#include <benchmark/benchmark.h>

inline int runWidgetBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    platform::installFontSubstitutes();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
