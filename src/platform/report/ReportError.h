#pragma once

#include "common/AppError.h"

// Raised when a report cannot be loaded, prepared or exported. The caller
// shows the message; preparing stops where the error happened.
class ReportError : public AppError {
public:
    using AppError::AppError;
};
