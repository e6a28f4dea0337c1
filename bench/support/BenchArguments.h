#pragma once

#include <QStringList>

#include "support/BooksSize.h"

// The command line every benchmark program takes: --smoke for a small data
// set and a single run (what CI runs), --scale N for data N times the full
// size (to see how a cost grows with the rows), and the program's own
// plain arguments.
struct BenchArguments {
    bool smoke = false;
    bool scaleGiven = false;
    double scale = 1.0;
    QStringList plain;

    // Raises AppError for an option it does not know, naming it.
    static BenchArguments parse(int argc, char** argv);
    // The same for a program that takes --smoke and --scale and no plain
    // argument: one raises AppError with "Usage: <program> [--smoke] [--scale N]".
    static BenchArguments parseScaled(int argc, char** argv, const char* program);
    // The same for a program whose data has a fixed size, so a scale would
    // change nothing: --scale and plain arguments raise AppError.
    static BenchArguments parseSmokeOnly(int argc, char** argv, const char* program);

    // The full books times the scale, or that times the small share a smoke
    // run measures on.
    BooksSize books() const;
    // fullRows (smokeRows when smoking) times the scale, at least one.
    int rows(int fullRows, int smokeRows) const;
    // fullRuns, or one run when smoking.
    int runs(int fullRuns) const { return smoke ? 1 : fullRuns; }
};
