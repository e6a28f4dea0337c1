#include "support/BenchArguments.h"

#include "common/AppError.h"

BenchArguments BenchArguments::parse(int argc, char** argv)
{
    BenchArguments arguments;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == "--smoke")
            arguments.smoke = true;
        else if (argument.startsWith("-"))
            throw AppError("Unknown option " + argument);
        else
            arguments.plain << argument;
    }
    return arguments;
}
