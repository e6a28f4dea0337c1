/*
 * Carries out the record tools that the expense and income ledger pages share. Each tool is driven
 * by a Spec that names one ledger's fields and texts. Expense() and Income() each build their Spec
 * once and hand back the same reference on every call. A caller can get a date from PlusDate and
 * pass it to AppendCopy, which leaves the appended copy for the caller to post. Repeat and
 * StampNotes post their own rows. DiaryLine only reads the current row, and BlankZeroAmounts walks
 * every row through BulkEdit.
 */
#include "records/ledgers/LedgerTools.h"

#include <QRegularExpression>

#include "common/DateTimeText.h"
#include "common/NumberText.h"
#include "platform/data/Dataset.h"
#include "records/pagekit/BulkEdit.h"
#include "records/pagekit/StampText.h"

namespace {

// Every copy made by Repeat or AppendCopy gets "X" in this field.
const QString kTag = QStringLiteral("Tag");
const QString kDate = QStringLiteral("Date");

// A null amount counts as zero here, so AppendCopy treats empty amounts and 0 amounts the same way
// and leaves both unset on the copy.
bool IsZero(const Field& amount)
{
    return amount.IsNull() || amount.AsFloat() == 0;
}

} // namespace

// PlusDate gives a value for every item: each number matches its whole-days pattern, and the three
// words are matched by name.
const QStringList LedgerTools::PlusItems = {"366", "365", "31",       "30",    "28",        "14",
                                            "7",   "2",   "Tomorrow", "Today", "Yesterday", "-2",
                                            "-7",  "-14", "-28",      "-30",   "-31"};
const QString LedgerTools::ReplicationError =
    QStringLiteral("Replication Error - May be a duplicated record");

const LedgerTools::Spec& LedgerTools::Expense()
{
    // This is a function-local static, so it is built on the first call and the reference stays
    // valid for the rest of the program.
    static const Spec spec{
        .stampSeparator = "  ",
        .repeatCopied = {"Bus", "Code", "Cat", "Supplier", "PaidBy"},
        .repeatToday = {"Date"},
        .description = "Expense",
        .plusCopied = {"Bus", "Code", "Cat", "Expense", "Notes", "Supplier", "PaidBy"},
        .amounts = {"Bank", "Tax", "Office", "Other", "Phone", "F1", "F2", "F3", "F4", "F5", "F6", "F7"},
        .plusTakesRef = false,
        .diaryOn = "  On ",
        .diaryParts = {{" Bus:", "Bus"},
                       {" Code:", "Code"},
                       {" Cat:", "Cat"},
                       {" Expense:", "Expense"},
                       {" Supplier:", "Supplier"},
                       {" On:", "Date", true},
                       {" Total:", "Bank"},
                       {" Paid By:", "PaidBy"},
                       {" Notes: ", "Notes"}},
    };
    return spec;
}

const LedgerTools::Spec& LedgerTools::Income()
{
    // Unlike Expense, Repeat sets both Date and OrderDate to today, and the field names such as
    // "Sourc" and "Incom" are used exactly as the query spells them.
    static const Spec spec{
        .stampSeparator = " ",
        .repeatCopied = {"Bus", "Code", "Cat", "Sourc", "ABN", "PaidBy"},
        .repeatToday = {"Date", "OrderDate"},
        .description = "Incom",
        .plusCopied = {"Bus", "Code", "Cat", "OrderDate", "Incom", "Sourc", "ABN", "PaidBy", "Notes"},
        .amounts = {"Bank", "Tax", "Interest", "Sales", "F1", "F2", "F3", "F4", "F5"},
        .plusTakesRef = true,
        .diaryOn = "  On  ",
        .diaryParts = {{" Bus:", "Bus"},
                       {"  Code:", "Code"},
                       {"  Cat:", "Cat"},
                       {"  Income:", "Incom"},
                       {"  Source:", "Sourc"},
                       {"  On:", "Date", true},
                       {"  Total:", "Bank"},
                       {"  Paid By:", "PaidBy"},
                       {"  Notes: ", "Notes"}},
    };
    return spec;
}

std::optional<QDate> LedgerTools::PlusDate(const QString& choice, const QDate& source, const QDate& today)
{
    // Trimming first means a choice such as " 7 " still reads as seven days.
    const QString text = choice.trimmed();
    // The words are tested before the pattern because they would fail it.
    if (text == QLatin1String("Tomorrow") || text == QLatin1String("Today") ||
        text == QLatin1String("Yesterday")) {
        // An undated source gives an undated copy even for the words, although today is valid: the
        // result is an engaged optional holding a null QDate.
        if (!source.isValid())
            return QDate();
        // Tomorrow maps to +1, Today to 0 and Yesterday to -1, all counted from today rather than
        // from the source.
        return today.addDays(text == QLatin1String("Tomorrow") ? 1 : text == QLatin1String("Today") ? 0 : -1);
    }
    // The pattern allows an optional sign and one to six digits, so "+7" and "-14" pass, while
    // "7.5", "1234567" and "" give nullopt. Six digits always fit in an int.
    static const QRegularExpression wholeDays(QStringLiteral("^[+-]?\\d{1,6}$"));
    if (!wholeDays.match(text).hasMatch())
        return std::nullopt;
    // For example, "-14" on a dated source gives the date fourteen days before it.
    return source.isValid() ? source.addDays(text.toInt()) : QDate();
}

bool LedgerTools::HoldsRow(const Dataset& rows)
{
    // A row being inserted counts as held even while the query is still empty.
    return !rows.IsEmpty() || rows.state() == DatasetState::Insert;
}

void LedgerTools::StampNotes(Dataset& rows, const Spec& spec, const QDateTime& now)
{
    // The query is opened before the row test, because a closed query would report no rows.
    if (!rows.active())
        rows.open();
    // Edit on a query without rows would append a row holding only the stamp.
    if (!HoldsRow(rows))
        return;
    rows.Edit();
    Field notes = rows.FieldByName(QStringLiteral("Notes"));
    // The stamp for now, followed by the Spec's separator (two spaces for expenses, one for
    // income), is added to the existing notes text.
    notes.setAsString(
        StampText::AppendTextLine(notes.AsString(), StampText::Of(now) + QLatin1String(spec.stampSeparator)));
    rows.Post();
}

void LedgerTools::Repeat(Dataset& rows, const Spec& spec, const QDate& today)
{
    // The values are captured before Append, since afterwards the same field names address the new
    // row.
    std::vector<QVariant> copied;
    for (const QString& field : spec.repeatCopied)
        copied.push_back(rows.FieldByName(field).AsVariant());
    rows.Append();
    rows.FieldByName(kTag).setAsString(QStringLiteral("X"));
    // Index i pairs each captured value with the field it came from.
    for (qsizetype i = 0; i < spec.repeatCopied.size(); ++i)
        rows.FieldByName(spec.repeatCopied[i]).setValue(copied[std::size_t(i)]);
    for (const QString& field : spec.repeatToday)
        rows.FieldByName(field).setAsDate(today);
    // The Spec's description field gets a placeholder text, so the user can see the copy is new.
    rows.FieldByName(QLatin1String(spec.description)).setAsString(QStringLiteral("Change Me"));
    // Repeat posts here, unlike AppendCopy.
    rows.Post();
}

void LedgerTools::AppendCopy(Dataset& rows, const Spec& spec, const QDate& date, std::optional<int> ref)
{
    // These texts serve only to test whether a field is empty. The values written are the variants
    // captured below, which keeps each field's own type.
    std::vector<QString> texts;
    for (const QString& field : spec.plusCopied)
        texts.push_back(rows.FieldByName(field).AsString());
    std::vector<QVariant> amounts;
    for (const QString& field : spec.amounts) {
        const Field amount = rows.FieldByName(field);
        // A zero or null amount is stored as an invalid QVariant, which the write loop skips.
        amounts.push_back(IsZero(amount) ? QVariant() : amount.AsVariant());
    }
    std::vector<QVariant> copied;
    for (const QString& field : spec.plusCopied)
        copied.push_back(rows.FieldByName(field).AsVariant());

    rows.Append();
    rows.FieldByName(kTag).setAsString(QStringLiteral("X"));
    // A null date, from an undated source, leaves Date as Append leaves it.
    if (date.isValid())
        rows.FieldByName(kDate).setAsDate(date);
    // This function does not read spec.plusTakesRef, so whether a Ref is set depends only on the
    // caller passing one.
    if (ref)
        rows.FieldByName(QStringLiteral("Ref")).setAsInteger(*ref);
    // A field whose text is empty is not written on the copy.
    for (qsizetype i = 0; i < spec.plusCopied.size(); ++i)
        if (!texts[std::size_t(i)].isEmpty())
            rows.FieldByName(spec.plusCopied[i]).setValue(copied[std::size_t(i)]);
    for (qsizetype i = 0; i < spec.amounts.size(); ++i)
        if (amounts[std::size_t(i)].isValid())
            rows.FieldByName(spec.amounts[i]).setValue(amounts[std::size_t(i)]);
}

QString LedgerTools::DiaryLine(Dataset& rows, const Spec& spec, const QDateTime& now)
{
    // The line starts with the stamp, the Spec's "On" text and the row's date. Date then appears
    // again through its " On:" part.
    const QDate date = rows.FieldByName(kDate).AsDate();
    QString line =
        StampText::Of(now) + QLatin1String(spec.diaryOn) + (date.isValid() ? DateToStr(date) : QString());
    for (const DiaryPart& part : spec.diaryParts) {
        const Field field = rows.FieldByName(QLatin1String(part.field));
        // Null or empty fields add neither their prefix nor their text.
        if (field.IsNull() || field.AsString().isEmpty())
            continue;
        QString text = field.AsString();
        // A part marked as a date is formatted as a date. Currency and float fields are formatted
        // as plain numbers. Any other field keeps its string form.
        if (part.date)
            text = DateToStr(field.AsDate());
        else if (field.DataType() == FieldType::ftCurrency || field.DataType() == FieldType::ftFloat)
            text = FloatToStr(field.AsFloat()); // no currency sign, no thousands separator
        // Parts are added in the order of spec.diaryParts, each as its prefix directly followed by
        // its text.
        line += QLatin1String(part.prefix) + text;
    }
    return line;
}

void LedgerTools::BlankZeroAmounts(Dataset& rows, const QStringList& amounts)
{
    BulkEdit::Run(rows, [&amounts](Dataset& row) {
        for (const QString& name : amounts) {
            Field amount = row.FieldByName(name);
            // An amount that is already empty, or that is non-zero, is left alone. Only a stored 0
            // is cleared.
            if (amount.AsString().isEmpty() || amount.AsFloat() != 0)
                continue;
            // The row is put into Edit only once: later amounts on the same row find it already in
            // Edit.
            if (row.state() == DatasetState::Browse)
                row.Edit();
            amount.Clear();
        }
        // The row is posted only when it is in Edit, so rows with nothing to clear are not
        // written.
        if (row.state() == DatasetState::Edit)
            row.Post();
    });
}
