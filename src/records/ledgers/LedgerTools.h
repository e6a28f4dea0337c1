#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class Dataset;

// The record tools both ledger pages share, over the current row of the
// page's query: the notes stamp, the two ways of replicating a row, the
// row's summary line for the diary and the blanking of zero amounts. The
// pages differ only in the fields and texts their Spec names.
class LedgerTools {
public:
    struct DiaryPart {
        const char* prefix;
        const char* field;
        bool date = false;
    };
    struct Spec {
        const char* stampSeparator;
        // The replicate button: fields copied, fields set to today, and the
        // description field that reads "Change Me".
        QStringList repeatCopied;
        QStringList repeatToday;
        const char* description;
        // Replicate to a date: fields copied when they hold a text, amounts
        // copied when they are not 0; an income copy takes its Ref at once.
        QStringList plusCopied;
        QStringList amounts;
        bool plusTakesRef;
        // The summary line for the diary, after the stamp.
        const char* diaryOn;
        std::vector<DiaryPart> diaryParts;
    };
    static const Spec& Expense();
    static const Spec& Income();

    // The items of PlusExp and PlusInc, in order.
    static const QStringList PlusItems;
    static const QString ReplicationError;

    // The date of a copy for the replicate list's text: from the source date
    // for the numbers, from today for the words; none when the text is no
    // item and no whole number of days (a sign allowed). A source without a
    // date gives a copy without one: a valid optional of the null date.
    static std::optional<QDate> PlusDate(const QString& choice, const QDate& source, const QDate& today);

    // Appends the stamp line to the current row's notes and posts it; a
    // query holding no row is left alone.
    static void StampNotes(Dataset& rows, const Spec& spec, const QDateTime& now);
    // Whether the query has a current row to work on: one held, or one being typed in.
    static bool HoldsRow(const Dataset& rows);
    // Appends and posts the copy dated today with "Change Me".
    static void Repeat(Dataset& rows, const Spec& spec, const QDate& today);
    // Appends the copy with its amounts dated `date`; ref, when given, is
    // the copy's Ref. Leaves the copy appended, not posted.
    static void AppendCopy(Dataset& rows, const Spec& spec, const QDate& date, std::optional<int> ref);
    // The current row's summary line, empty parts left out.
    static QString DiaryLine(Dataset& rows, const Spec& spec, const QDateTime& now);
    // Every row held (BulkEdit): each of the amounts holding 0 becomes
    // empty; amounts already empty stay as they are. Only the rows it changes
    // are written, and leaving each row runs the page's summary check. The
    // hidden "ClrZero" tools of both ledgers.
    static void BlankZeroAmounts(Dataset& rows, const QStringList& amounts);
};
