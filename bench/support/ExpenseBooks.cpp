/*
 * Generates the books into a file in a fresh temporary folder, then opens a connection to that
 * file and the Expend dataset with the program's name, key and SQL.
 */
#include "support/ExpenseBooks.h"

#include "common/AppError.h"
#include "shell/AppState.h"
#include "support/BooksGenerator.h"

ExpenseBooks::ExpenseBooks(const BooksSize& size) : expend_(connection_)
{
    if (!folder_.isValid())
        throw AppError("No temporary folder: " + folder_.errorString());
    const QString path = folder_.filePath("Quillora.db");
    BooksGenerator(size).write(path);
    connection_.open(path);
    expend_.setName("Expend");
    expend_.setKeyFields("Ref");
    expend_.setSQL(AppState::ExpendSQL);
    expend_.open();
}
