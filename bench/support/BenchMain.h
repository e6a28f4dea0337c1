#pragma once

#include "common/AppError.h"
#include "support/BenchArguments.h"
#include "support/PrintLine.h"

// The start and end of a timing program that takes --smoke and --scale: its
// command line read, its application object made, and any AppError written
// to stderr with exit code 2 (0 when the body returns).
class BenchMain {
public:
    template <typename Application, typename Body>
    static int run(int& argc, char** argv, const char* program, const Body& body)
    {
        try {
            const BenchArguments arguments = BenchArguments::parseScaled(argc, argv, program);
            Application app(argc, argv);
            body(arguments);
            return 0;
        } catch (const AppError& error) {
            PrintLine(stderr, error.message());
            return 2;
        }
    }
};
