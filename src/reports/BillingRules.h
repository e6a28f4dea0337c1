#pragma once

#include <QString>
#include <utility>
#include <vector>

struct ProgramSettings;

// What the invoices, receipts, statements and adjustments print from outside
// their data bands, worked out from plain texts so that the rules can be
// checked without preparing a report.
class BillingRules {
public:
    // The owner's particulars as the Office page's edits hold them.
    struct Owner {
        QString Co, ABN, CoDet;
        QString Addr1, Addr2, Addr3, Addr4, Addr5, Addr6;
        QString WPhone, MPhone, Email;
    };

    // The client fields of the Names row being printed.
    struct Client {
        QString Title, FirstName, Surname, Company;
        QString Wsuburb, Wcity, Wstate, Wzip;
        QString ABN, AccountNo;
    };

    struct Texts {
        // Memo name and its text, in the order the rules set them.
        std::vector<std::pair<QString, QString>> memos;
        bool backgroundsVisible = false;

        // The text of one memo; empty for a name the rules do not set.
        QString text(const QString& memo) const;
    };

    // The memo names the rules fill, in their order ("Info" among them).
    static const std::vector<QString>& MemoNames();

    // type is the document type word: "Invoice", "Receipt", "Statement" or
    // "Adjustment". Empty parts give empty texts or empty parts of lines;
    // nothing is refused.
    static Texts Apply(const QString& type, const Owner& owner, const Client& client,
                       const ProgramSettings& settings);

    // The footer of a document type: the invoice, receipt or statement
    // footer of the settings; adjustments carry none.
    static QString Footer(const QString& type, const ProgramSettings& settings);
};
