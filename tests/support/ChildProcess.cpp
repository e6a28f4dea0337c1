/*
 * Runs a test body in a forked child, limits its address space relative to what is already mapped,
 * and reports how it ended. The parent polls waitpid until the child ends or its time from
 * construction runs out, and then kills it. RunInChild starts a child and waits for it at once,
 * while ChildAlongside lets the test work while the child runs.
 */
#include "support/ChildProcess.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

// The libraries of a test program already map some hundreds of megabytes of
// address space, so the limit is counted from what is mapped at the fork.
long long mappedBytes()
{
    // The first field of /proc/self/statm is the total mapped size in pages. If it cannot be read
    // it is 0, and the limit is only the extra bytes.
    long long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lld", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    return pages * sysconf(_SC_PAGESIZE);
}

void limitMemory(long long extraBytes)
{
    if (extraBytes <= 0)
        return;
    rlimit value{};
    getrlimit(RLIMIT_AS, &value);
    // Only the soft limit is raised above the current mapping. For example, 300 MB mapped plus 100
    // MB extra gives a 400 MB limit.
    value.rlim_cur = rlim_t(mappedBytes() + extraBytes);
    setrlimit(RLIMIT_AS, &value);
}

} // namespace

std::string ChildOutcome::describe() const
{
    if (timedOut)
        return "killed after its time ran out";
    if (exited)
        return "exit " + std::to_string(code);
    return "signal " + std::to_string(signal);
}

ChildOutcome RunInChild(const ChildLimits& limits, const std::function<int()>& body)
{
    return ChildAlongside(limits, body).wait();
}

ChildAlongside::ChildAlongside(const ChildLimits& limits, const std::function<int()>& body)
    : seconds_(limits.seconds), started_(std::chrono::steady_clock::now())
{
    const pid_t pid = fork();
    if (pid == 0) {
        limitMemory(limits.memoryBytes);
        // 99 stands for a body that threw.
        int code = 99;
        try {
            code = body();
        } catch (...) {
        }
        // `_exit` ends the child without running the exit handlers and static destructors of the
        // state copied from the test program.
        _exit(code);
    }
    // In the parent this is the child's pid, or -1 when fork failed; for -1, wait returns the
    // default outcome.
    pid_ = pid;
}

ChildAlongside::~ChildAlongside()
{
    // A child still running when the object goes away is killed and reaped, so no zombie remains.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

ChildOutcome ChildAlongside::wait()
{
    ChildOutcome outcome;
    if (pid_ < 0)
        return outcome;
    // `pid_` is cleared first, so the destructor does not kill or wait for the child a second
    // time.
    const pid_t pid = std::exchange(pid_, -1);
    // The deadline counts from construction, so time the test spent before calling wait is
    // included.
    const auto deadline = started_ + std::chrono::seconds(seconds_);
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            break;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            outcome.timedOut = true;
            return outcome;
        }
        // Polls every 5 ms rather than blocking, so the deadline can be checked.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(status)) {
        outcome.exited = true;
        outcome.code = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        // A status that is neither an exit nor a signal leaves the outcome at its defaults.
        outcome.signal = WTERMSIG(status);
    }
    return outcome;
}
