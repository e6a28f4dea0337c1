#pragma once

#include <functional>

class ReportComponent;

// The report's before-print and after-print events, raised with the band or
// object concerned.
using PrintHook = std::function<void(ReportComponent&)>;

struct PrintHooks {
    PrintHook beforePrint;
    PrintHook afterPrint;

    void before(ReportComponent& c) const
    {
        if (beforePrint)
            beforePrint(c);
    }
    void after(ReportComponent& c) const
    {
        if (afterPrint)
            afterPrint(c);
    }
};
