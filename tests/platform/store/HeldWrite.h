#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <unistd.h>

#include "platform/store/AtomicFile.h"
#include "support/ChildProcess.h"

// Another running program's atomic write of a file, held before its rename:
// a child process makes the temporary file, writes the bytes and waits.
// commit() lets it rename and says how that went. A holder destroyed before
// commit() kills the child, as a program killed in the middle of its write.
class HeldWrite {
public:
    HeldWrite(const QString& path, const QByteArray& bytes)
    {
        if (::pipe(toChild_) != 0 || ::pipe(fromChild_) != 0)
            return;
        child_ = std::make_unique<ChildAlongside>(ChildLimits{}, [this, path, bytes] {
            ::close(toChild_[1]); // so that the holder's end closing ends the wait
            ::close(fromChild_[0]);
            AtomicFile file(path);
            const char written = file.open() && file.append(bytes) ? 'w' : 'f';
            if (::write(fromChild_[1], &written, 1) != 1 || written != 'w')
                return 1;
            char go = 0;
            if (::read(toChild_[0], &go, 1) != 1)
                return 2;
            const bool committed = file.commit();
            const QByteArray reason = file.error().toUtf8();
            if (::write(fromChild_[1], reason.constData(), std::size_t(reason.size())) != reason.size())
                return 3;
            return committed ? 0 : 1;
        });
        ::close(toChild_[0]);
        ::close(fromChild_[1]);
        char written = 0;
        ready_ = ::read(fromChild_[0], &written, 1) == 1 && written == 'w';
    }
    ~HeldWrite()
    {
        child_.reset();
        ::close(toChild_[1]);
        ::close(fromChild_[0]);
    }
    HeldWrite(const HeldWrite&) = delete;
    HeldWrite& operator=(const HeldWrite&) = delete;

    // Whether the child holds its written temporary file.
    bool ready() const { return ready_; }

    // "" when the child replaced the file, else why not.
    std::string commit()
    {
        if (!ready_ || ::write(toChild_[1], "g", 1) != 1)
            return "the write was not held";
        std::string reason;
        char buffer[256];
        for (ssize_t got; (got = ::read(fromChild_[0], buffer, sizeof buffer)) > 0;)
            reason.append(buffer, std::size_t(got));
        const ChildOutcome outcome = child_->wait();
        if (outcome.passed())
            return {};
        return reason.empty() ? outcome.describe() : reason;
    }

private:
    int toChild_[2] = {-1, -1};
    int fromChild_[2] = {-1, -1};
    std::unique_ptr<ChildAlongside> child_;
    bool ready_ = false;
};
