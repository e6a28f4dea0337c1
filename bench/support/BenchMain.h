#pragma once

#include <QtGlobal>

#include "common/AppError.h"
#include "platform/report/paint/ReportHeap.h"
#include "support/BenchArguments.h"
#include "support/PrintLine.h"

// The start and end of a timing program: its command line read, its
// application object made (on the offscreen platform unless QT_QPA_PLATFORM
// names another) after the process is set up as the program's main() sets
// it up, and any AppError written to stderr with exit code 2 (0
// when the body returns).
class BenchMain {
public:
    // For a program that takes --smoke and --scale.
    template <typename Application, typename Body>
    static int run(int& argc, char** argv, const char* program, const Body& body)
    {
        return start<Application>(argc, argv, program, &BenchArguments::parseScaled, body);
    }

    // For a program whose data has a fixed size: it takes --smoke alone.
    template <typename Application, typename Body>
    static int runFixedSize(int& argc, char** argv, const char* program, const Body& body)
    {
        return start<Application>(argc, argv, program, &BenchArguments::parseSmokeOnly, body);
    }

private:
    template <typename Application, typename Body>
    static int start(int& argc, char** argv, const char* program,
                     BenchArguments (*parse)(int, char**, const char*), const Body& body)
    {
        try {
            const BenchArguments arguments = parse(argc, argv, program);
            KeepFreedMemoryForPageWriting();
            if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            Application app(argc, argv);
            body(arguments);
            return 0;
        } catch (const AppError& error) {
            PrintLine(stderr, error.message());
            return 2;
        }
    }
};
