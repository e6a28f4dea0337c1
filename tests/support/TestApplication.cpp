#include "support/TestApplication.h"

namespace {

// Set from static initialisers of the test program, before main runs; a
// function-local static is ready whichever file initialises first.
TestApplicationFactory& Factory()
{
    static TestApplicationFactory factory;
    return factory;
}

} // namespace

void SetTestApplicationFactory(TestApplicationFactory factory)
{
    Factory() = std::move(factory);
}

std::unique_ptr<QApplication> CreateTestApplication(int& argc, char** argv)
{
    if (Factory())
        return Factory()(argc, argv);
    return std::make_unique<QApplication>(argc, argv);
}
