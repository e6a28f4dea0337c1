#pragma once

#include <QString>
#include <stdexcept>

// Base of every error this program raises on purpose. The message is what the
// user sees (and what the exception log records), so it is kept as a QString.
class AppError : public std::runtime_error {
public:
    explicit AppError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// A text that does not convert to the asked type (a date, a number, a colour).
class ConvertError : public AppError {
public:
    using AppError::AppError;
};
