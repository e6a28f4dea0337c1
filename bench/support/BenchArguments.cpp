/*
 * Reads a benchmark's command line into BenchArguments. parse handles --smoke, --scale and plain
 * arguments. parseScaled and parseSmokeOnly add each program kind's restrictions. books and rows
 * turn the smoke flag and scale into data sizes.
 */
#include "support/BenchArguments.h"

#include <algorithm>
#include <cmath>

#include "common/AppError.h"

BenchArguments BenchArguments::parse(int argc, char** argv)
{
    BenchArguments arguments;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == "--smoke")
            arguments.smoke = true;
        else if (argument == "--scale") {
            bool number = false;
            // --scale takes the next argument. With none, or with one that is not a number or not
            // above zero, it throws.
            arguments.scale = i + 1 < argc ? QString::fromLocal8Bit(argv[++i]).toDouble(&number) : 0.0;
            if (!number || arguments.scale <= 0)
                throw AppError("--scale takes a positive number");
            arguments.scaleGiven = true;
        }
        else if (argument.startsWith("-"))
            throw AppError("Unknown option " + argument);
        else
            arguments.plain << argument;
    }
    return arguments;
}

BenchArguments BenchArguments::parseScaled(int argc, char** argv, const char* program)
{
    BenchArguments arguments = parse(argc, argv);
    if (!arguments.plain.isEmpty())
        throw AppError(QString("Usage: %1 [--smoke] [--scale N]").arg(QString::fromLatin1(program)));
    return arguments;
}

BenchArguments BenchArguments::parseSmokeOnly(int argc, char** argv, const char* program)
{
    BenchArguments arguments = parse(argc, argv);
    const QString name = QString::fromLatin1(program);
    // --scale is checked before plain arguments, so its fuller message wins when both are given.
    if (arguments.scaleGiven)
        throw AppError(QString("%1 measures data of a fixed size and takes no --scale.\nUsage: %1 [--smoke]")
                           .arg(name));
    if (!arguments.plain.isEmpty())
        throw AppError(QString("Usage: %1 [--smoke]").arg(name));
    return arguments;
}

BooksSize BenchArguments::books() const
{
    // Smoke runs use a hundredth of the scale: "--smoke --scale 2" sizes the books at 0.02.
    return BooksSize{}.scaled(smoke ? 0.01 * scale : scale);
}

int BenchArguments::rows(int fullRows, int smokeRows) const
{
    // For example, smokeRows 10 at scale 0.01 gives 0.1, which rounds to 0 and is raised to 1.
    return std::max(1, int(std::lround((smoke ? smokeRows : fullRows) * scale)));
}
