#pragma once

#include <QTemporaryDir>

#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "support/BooksSize.h"

// The generated books in a temporary file, a connection to it and the
// Expenses page's query over it, opened as the program opens it (name, key,
// SQL text), every row held. The file goes when the object does.
class ExpenseBooks {
public:
    // Raises AppError when no temporary folder can be made.
    explicit ExpenseBooks(const BooksSize& size);
    ExpenseBooks(const ExpenseBooks&) = delete;
    ExpenseBooks& operator=(const ExpenseBooks&) = delete;

    Connection& connection() { return connection_; }
    Dataset& expend() { return expend_; }

private:
    QTemporaryDir folder_;
    Connection connection_;
    Dataset expend_;
};
