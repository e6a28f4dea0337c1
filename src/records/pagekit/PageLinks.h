#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>

// What a page does on another page, wired by the main window, so that no
// page holds another. A link left empty does nothing.
struct PageLinks {
    // The Diary page shown and the line added to the end of the note of the
    // day it holds.
    std::function<void(const QString& line)> appendDiaryLine;
    // The Income page shown; leaving the page posts what it held.
    std::function<void()> showIncome;
    // A row of these values appended to the Income ledger and posted, its
    // period stamped from its date and the Income grid focused. beforePost
    // runs while the new row is still being inserted.
    std::function<void(const QVariantMap& values, const std::function<void()>& beforePost)> appendIncomeRow;
};
