// The preview's CSV export of a money report, read back as a spreadsheet
// would read it: every total in the field of the column it sums.
#include "MoneyReportFixture.h"

#include <QTemporaryDir>

#include "common/Cp1252.h"
#include "platform/report/export/CsvExporter.h"

namespace {

// The records of a CSV text (RFC 4180: quoted fields may hold commas,
// doubled quotes and line breaks).
std::vector<QStringList> ReadCsvRecords(const QString& text)
{
    // Scans the text one character at a time, keeping the record and the field being built; the
    // field is added to the record at each comma, and the record is added to the list at each
    // CRLF.
    std::vector<QStringList> records;
    QStringList record;
    QString field;
    // While true, commas, CR and LF are field text and not separators; it turns on at an opening
    // quote and off at the quote that closes it.
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // A doubled quote inside a quoted field gives one quote character, and `++i` skips its
            // partner; for example `"a""b"` reads as a"b.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            // The opening quote is not kept; anything after the closing quote, before the next
            // comma, is added to the same field.
            quoted = true;
        } else if (c == ',') {
            record << field;
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            record << field;
            field.clear();
            records.push_back(record);
            record.clear();
        } else {
            field += c;
        }
    }
    // Records are added only at a CRLF, so text after the last CRLF is not among the records
    // returned.
    return records;
}

// Returns the first record with a whole field equal to `text`, or nullptr if there is none; the
// pointer points into `records` and is valid only while that vector lives unchanged.
const QStringList* RecordHolding(const std::vector<QStringList>& records, const QString& text)
{
    for (const QStringList& record : records)
        if (record.contains(text))
            return &record;
    return nullptr;
}

} // namespace

// Runs the plain expense report with notes kept, exports the last prepared report to CSV, and
// decodes the file as Cp1252 before parsing it.
TEST_F(MoneyReportFixture, ExpenseReportCsvPutsEveryTotalInItsColumnsField)
{
    AddExpenses();
    answerOmitNotes(ModalResult::No);
    reports.ExpensesBtnClick();
    QTemporaryDir dir;
    const QString path = dir.filePath("RptExp.csv");
    CsvExporter().exportReport(viewer.last(), path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::vector<QStringList> records = ReadCsvRecords(Cp1252::decode(file.readAll()));

    // "Summary" is a column head, so this finds the heading record; Tyre World is the supplier of
    // Ref 2, the first row in date order (10/01/2026); "4 Records" is the count in the totals
    // record.
    const QStringList* heads = RecordHolding(records, "Summary");
    const QStringList* firstRow = RecordHolding(records, "Tyre World");
    const QStringList* totals = RecordHolding(records, "4 Records");
    ASSERT_TRUE(heads && firstRow && totals);
    // Each entry gives a column head, the value of Ref 2 in that column, and the column's total;
    // for example Tax is 20 and totals 10+20+5+100 = 135, and Summary is 220 and totals
    // 110+220+55+1100 = 1,485.
    const struct {
        const char* head;
        const char* value;
        const char* total;
    } columns[] = {{"Date", "10/01/2026", "4 Records"},
                   {"Ref", "2", ""},
                   {"Summary", "220", "1,485"},
                   {"Office", "", "50"},
                   {"Other", "", "1,000"},
                   {"100%", "", "100"},
                   {"Tax", "20", "135"}};
    for (const auto& c : columns) {
        SCOPED_TRACE(c.head);
        // `value(index)` returns an empty string when the record is shorter than `index`, so an
        // expected empty value also passes when the record stops early.
        const int index = heads->indexOf(c.head);
        ASSERT_GE(index, 0);
        EXPECT_EQ(firstRow->value(index), c.value);
        EXPECT_EQ(totals->value(index), c.total);
    }
}
