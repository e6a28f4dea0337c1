#pragma once

#include <QApplication>
#include <functional>
#include <memory>

// The application object that the shared test main creates. A plain
// QApplication unless the test program asks for its own subclass, as one that
// tests code calling TerminateApp does:
//     static const UseTestApplication<Application> useOurApplication;
using TestApplicationFactory = std::function<std::unique_ptr<QApplication>(int& argc, char** argv)>;

void SetTestApplicationFactory(TestApplicationFactory factory);
std::unique_ptr<QApplication> CreateTestApplication(int& argc, char** argv);

template <class App> struct UseTestApplication {
    UseTestApplication()
    {
        SetTestApplicationFactory([](int& argc, char** argv) { return std::make_unique<App>(argc, argv); });
    }
};
