#pragma once

#include "common/AppError.h"

// A failure of the database engine or of a data set operation. The message is
// the engine's own text where the engine refused (such as "UNIQUE constraint
// failed: Names.Ref"), so the log shows what really went wrong.
class DatabaseError : public AppError {
public:
    using AppError::AppError;
};
