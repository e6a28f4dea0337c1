#pragma once

#include <initializer_list>

#include "shell/AppState.h"
#include "support/BenchServices.h"
#include "support/PreviewBenchViewer.h"

// What a benchmark of the program's own reports runs in: BenchServices whose
// report viewer is a recorder (preparing under the program's progress window), the templates it names
// installed in the program folder, and the program's state over those folders with the owner's logo written
// and, unless told not to, the database opened (empty). Raises AppError when any of it cannot be done.
class ReportBench {
public:
    enum class Database { Open, None };

    explicit ReportBench(std::initializer_list<const char*> templates, Database database = Database::Open);

    BenchServices services;
    PreviewBenchViewer viewer;
    AppState state;
};
