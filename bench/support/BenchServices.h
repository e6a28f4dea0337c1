#pragma once

#include <QTemporaryDir>

#include "common/Services.h"
#include "support/QuietDialogs.h"

// The Services of a benchmark run that builds pages or windows in its own
// process: program, data and config folders made fresh in a temporary
// folder that goes with the object, the log in the data folder, the real
// clock and QuietDialogs.
class BenchServices : public Services {
public:
    // Raises AppError when a folder cannot be made.
    BenchServices();

    const QuietDialogs& quiet() const { return static_cast<const QuietDialogs&>(*dialogs); }
    // Raises AppError unless the run showed exactly `count` dialogs; the
    // message names the step, when given, that showed them.
    void expectDialogs(int count, const QString& step = {}) const;
    // A path inside the temporary folder.
    QString filePath(const QString& name) const { return root_.filePath(name); }

private:
    QString folder(const char* name) const;

    QTemporaryDir root_;
};
