#pragma once

#include <QStringList>

// The command line every benchmark program takes: --smoke for a small data
// set and a single run (what CI runs), and the program's own plain
// arguments.
struct BenchArguments {
    bool smoke = false;
    QStringList plain;

    // Raises AppError for an option it does not know, naming it.
    static BenchArguments parse(int argc, char** argv);
};
