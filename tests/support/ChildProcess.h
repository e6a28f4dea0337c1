#pragma once

#include <chrono>
#include <functional>
#include <string>

// Runs a piece of a test in a forked child under limits, so that a fault
// which would crash, hang or exhaust memory fails that one test instead of
// ending the whole test program. The body returns the child's exit code
// (0 for a pass); an exception out of it is exit code 99.
struct ChildLimits {
    long long memoryBytes = 0; // address space beyond what the process maps already; 0: no limit
    int seconds = 10;          // wall-clock time before the child is killed
};

struct ChildOutcome {
    bool exited = false; // ended by itself rather than by a signal or the timer
    int code = -1;       // its exit code when exited
    int signal = 0;      // the signal that ended it otherwise
    bool timedOut = false;
    // "exit 0", "signal 11", "killed after 10 s": for test messages.
    std::string describe() const;
    bool passed() const { return exited && code == 0; }
};

ChildOutcome RunInChild(const ChildLimits& limits, const std::function<int()>& body);

// A child that runs beside the test (another program working on the same
// files): started at once, waited for by wait(), killed when its time from
// the start runs out or when it is destroyed still running.
class ChildAlongside {
public:
    ChildAlongside(const ChildLimits& limits, const std::function<int()>& body);
    ~ChildAlongside();
    ChildAlongside(const ChildAlongside&) = delete;
    ChildAlongside& operator=(const ChildAlongside&) = delete;

    ChildOutcome wait();

private:
    int pid_ = -1;
    int seconds_ = 0;
    std::chrono::steady_clock::time_point started_;
};
