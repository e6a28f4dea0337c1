#pragma once

#include <exception>

#include "common/AppError.h"

// Raised when a report cannot be loaded, prepared or exported. The caller
// shows the message; preparing stops where the error happened.
class ReportError : public AppError {
public:
    using AppError::AppError;
};

// Raised when the user stops a preparation: nothing is shown, and there is
// nothing to say.
class ReportCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "the preparation was cancelled"; }
};
