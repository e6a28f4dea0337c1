// The texts the billing documents print outside their data bands, worked out
// from the owner's particulars, the client row and the settings.
#include <gtest/gtest.h>

#include "reports/BillingRules.h"
#include "shell/settings/ProgramSettings.h"

namespace {

// Every owner field filled, so each letterhead memo has text.
BillingRules::Owner FullOwner()
{
    BillingRules::Owner o;
    o.Co = "Harbour Books";
    o.ABN = "51 824 753 556";
    o.CoDet = "Bookkeeping and tax";
    o.Addr1 = "PO Box 12";
    o.Addr2 = "4 Quay St";
    o.Addr3 = "Manly";
    o.Addr4 = "Sydney";
    o.Addr5 = "NSW";
    o.Addr6 = "2095";
    o.WPhone = "02 9977 1234";
    o.MPhone = "0412 345 678";
    o.Email = "office@harbour.example";
    return o;
}

BillingRules::Client FullClient()
{
    BillingRules::Client c;
    c.Title = "Ms";
    c.FirstName = "Ann";
    c.Surname = "Lee";
    c.Company = "Lee Design";
    c.Wsuburb = "Newtown";
    c.Wcity = "Sydney";
    c.Wstate = "NSW";
    c.Wzip = "2042";
    c.ABN = "12 345 678 901";
    c.AccountNo = "AC77";
    return c;
}

// The three footers for invoice, receipt and statement, the tax word, and permission to print row
// backgrounds.
ProgramSettings BillingSettings()
{
    ProgramSettings s;
    s.R1Str = "Payable on receipt.";
    s.R2Str = "Thank you for this payment.";
    s.R3Str = "Payment is now overdue.";
    s.TaxLabel = "GST";
    s.PrintAllowStr = "Yes";
    return s;
}

// Applies the rules once and returns the single memo named by `memo`. The type defaults to an
// invoice.
QString BillingText(const QString& memo, const BillingRules::Owner& owner, const BillingRules::Client& client,
                    const QString& type = "Invoice", const ProgramSettings& s = BillingSettings())
{
    return BillingRules::Apply(type, owner, client, s).text(memo);
}

} // namespace

TEST(BillingRules, FullParticularsGiveEveryLine)
{
    const BillingRules::Texts t =
        BillingRules::Apply("Invoice", FullOwner(), FullClient(), BillingSettings());
    const std::pair<const char*, const char*> expected[] = {
        {"RptType", "Invoice"},
        {"Info", "Payable on receipt."},
        {"CoLab", "Harbour Books"},
        {"ABNlab", "ABN : 51 824 753 556"},
        {"CoDetLab", "Bookkeeping and tax"},
        {"Addr1Lab", "PO Box 12; 4 Quay St Manly Sydney NSW 2095"},
        {"PhoneLab", "Work 02 9977 1234 Mobile 0412 345 678"},
        {"EmailLab", "Email office@harbour.example"},
        {"NameLab", "Ms Ann Lee"},
        {"CompLab", "Lee Design"},
        {"Addr2Lab", "Newtown  Sydney"},
        {"Addr3Lab", "NSW   2042"},
        {"ClientABN", "ABN : 12 345 678 901"},
        {"ClientAC", "A/C # AC77"},
        {"Total", "Total including GST"},
    };
    // The memos are an ordered list of name and text pairs, so both the count and the order are
    // checked.
    ASSERT_EQ(t.memos.size(), std::size(expected));
    for (std::size_t i = 0; i < t.memos.size(); ++i) {
        EXPECT_EQ(t.memos[i].first, expected[i].first);
        EXPECT_EQ(t.memos[i].second, expected[i].second) << expected[i].first;
    }
    EXPECT_TRUE(t.backgroundsVisible);
}

TEST(BillingRules, OwnerAddressLine)
{
    struct Case {
        const char* what;
        QString addr1, addr2, addr3, addr4, addr5, addr6;
        const char* expected;
    };
    // Addr1 comes first. Addr2 follows after "; " only when it is non-empty. Addr3 to Addr6 each
    // follow a single space, empty or not. "empty parts keep their blanks" traces to "" + " Manly"
    // + " " + " NSW" + " " = " Manly  NSW ". All empty gives four spaces.
    const Case cases[] = {
        {"business address", "PO Box 12", "4 Quay St", "Manly", "Sydney", "NSW", "2095",
         "PO Box 12; 4 Quay St Manly Sydney NSW 2095"},
        {"no business address", "PO Box 12", "", "Manly", "Sydney", "NSW", "2095",
         "PO Box 12 Manly Sydney NSW 2095"},
        {"empty parts keep their blanks", "", "", "Manly", "", "NSW", "", " Manly  NSW "},
        {"empty parts after a business address", "", "4 Quay St", "", "Sydney", "", "",
         "; 4 Quay St  Sydney  "},
        {"nothing at all", "", "", "", "", "", "", "    "},
    };
    for (const Case& c : cases) {
        BillingRules::Owner o;
        o.Addr1 = c.addr1, o.Addr2 = c.addr2, o.Addr3 = c.addr3, o.Addr4 = c.addr4, o.Addr5 = c.addr5,
        o.Addr6 = c.addr6;
        EXPECT_EQ(BillingText("Addr1Lab", o, {}), c.expected) << c.what;
    }
}

TEST(BillingRules, OwnerPhoneLine)
{
    struct Case {
        QString work, mobile;
        const char* expected;
    };
    // "Work " plus the number appears only for a work phone. " Mobile " plus the number is
    // appended only for a mobile, so a mobile alone keeps its leading space.
    const Case cases[] = {
        {"02 9977 1234", "0412 345 678", "Work 02 9977 1234 Mobile 0412 345 678"},
        {"02 9977 1234", "", "Work 02 9977 1234"},
        {"", "0412 345 678", " Mobile 0412 345 678"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        BillingRules::Owner o;
        o.WPhone = c.work, o.MPhone = c.mobile;
        EXPECT_EQ(BillingText("PhoneLab", o, {}), c.expected) << c.expected;
    }
}

TEST(BillingRules, EmptyOwnerAndClientPartsPrintEmptyOrShortLines)
{
    const BillingRules::Owner none;
    BillingRules::Client c;
    c.FirstName = "Ann", c.Surname = "Lee", c.Wcity = "Sydney", c.Wzip = "2042";
    // Missing parts leave no stray separators. With no suburb, Addr2Lab is the city alone; with no
    // state, Addr3Lab is the post code alone; with no title, the name has no leading blank.
    const std::pair<const char*, const char*> expected[] = {
        {"CoLab", ""},          {"ABNlab", ""},   {"CoDetLab", ""},       {"EmailLab", ""},
        {"NameLab", "Ann Lee"}, {"CompLab", ""},  {"Addr2Lab", "Sydney"}, {"Addr3Lab", "2042"},
        {"ClientABN", ""},      {"ClientAC", ""},
    };
    for (const auto& [memo, text] : expected)
        EXPECT_EQ(BillingText(memo, none, c), text) << memo;
    // A client with nothing at all still gets a name line: the blank between the names.
    EXPECT_EQ(BillingText("NameLab", none, {}), " ");
}

TEST(BillingRules, TypeWordFooterAndTotalCaptionFollowTheTypeAndSettings)
{
    struct Case {
        const char* type;
        const char* footer;
    };
    const Case cases[] = {
        {"Invoice", "Payable on receipt."},
        {"Receipt", "Thank you for this payment."},
        {"Statement", "Payment is now overdue."},
        {"Adjustment", ""},
    };
    for (const Case& c : cases) {
        // An empty owner and client, so only the type decides RptType and Info.
        const BillingRules::Texts t = BillingRules::Apply(c.type, {}, {}, BillingSettings());
        EXPECT_EQ(t.text("RptType"), c.type);
        EXPECT_EQ(t.text("Info"), c.footer) << c.type;
    }
    // An empty receipt footer prints none; adjustments print none whatever the footers hold.
    ProgramSettings s = BillingSettings();
    // With the receipt footer emptied, Info for a receipt is empty too.
    s.R2Str.clear();
    EXPECT_EQ(BillingText("Info", {}, {}, "Receipt", s), "");
    s.R1Str = s.R2Str = s.R3Str = "Adjusted";
    EXPECT_EQ(BillingText("Info", {}, {}, "Adjustment", s), "");

    s.TaxLabel = "Tax";
    EXPECT_EQ(BillingText("Total", {}, {}, "Invoice", s), "Total including Tax");
    // Before the tax word is ever chosen the settings hold their default.
    s.TaxLabel = "VatStr";
    // The tax word is printed as stored, whatever it holds.
    EXPECT_EQ(BillingText("Total", {}, {}, "Invoice", s), "Total including VatStr");
}

TEST(BillingRules, RowBackgroundsShowOnlyWhenPrintingThemIsAllowed)
{
    ProgramSettings s = BillingSettings();
    // Only "Yes" shows the backgrounds; "No" and an empty setting both hide them.
    for (const auto& [allow, visible] : {std::pair{"Yes", true}, {"No", false}, {"", false}}) {
        s.PrintAllowStr = allow;
        EXPECT_EQ(BillingRules::Apply("Invoice", {}, {}, s).backgroundsVisible, visible) << allow;
    }
}
