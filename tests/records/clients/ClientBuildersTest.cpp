/*
 * Checks the pure builders behind client records: the Income row a client becomes, the replica
 * copy, diary lines, billing pay from hours and rate, and tag rules for unpaid accounts, birthdays
 * and repeated keys. It also checks the contact texts and the web and mail addresses. Each builder
 * takes a ClientFields of named values and, where needed, program settings and a fixed today, so
 * results are compared with exact maps, strings and lists.
 */
#include <gtest/gtest.h>

#include "records/clients/BillingPay.h"
#include "records/clients/ClientContact.h"
#include "records/clients/ClientDiaryLines.h"
#include "records/clients/ClientFields.h"
#include "records/clients/ClientIncomeRow.h"
#include "records/clients/ClientReplica.h"
#include "records/clients/ClientTagRules.h"
#include "shell/settings/ProgramSettings.h"

namespace {

// A fixed today, so dated results do not depend on when the tests run.
const QDate kToday(2026, 12, 14);

// Settings that fill the Income row's Code, Cat and Incom fields. I9Str is the hourly rate (40)
// and ApplyRate the tax percentage (10), as the billing test shows.
ProgramSettings IncomeSettings()
{
    ProgramSettings s;
    s.I6Str = "Supplied";
    s.I7Str = "Sales";
    s.I8Str = "Sale";
    s.I9Str = "40";
    s.ApplyRate = "10";
    return s;
}

TEST(ClientIncomeRowTest, APaidClientSendsItsPayAndTax)
{
    const ClientFields client(QVariantMap{{"Ref", 12},
                                          {"Company", "Acme"},
                                          {"FirstName", "Ann"},
                                          {"Taxable", 100.0},
                                          {"Tax", 10.0},
                                          {"PaidDate", QDate(2026, 3, 2)},
                                          {"PaidWay", "Card"},
                                          {"ABN", "51 824"},
                                          {"Notes", "Two visits."}});
    // Paid: Sourc is the company and Bank is Taxable plus Tax, 100 + 10 = 110. Tag is X, Code, Cat
    // and Incom come from the settings, and the notes get the transfer text with Ref 12 appended.
    const ClientIncomeRow::Row row = ClientIncomeRow::From(client, IncomeSettings(), kToday);
    EXPECT_FALSE(row.unpaid);
    const QVariantMap expected{{"Sourc", "Acme"},
                               {"Date", QDate(2026, 3, 2)},
                               {"ABN", "51 824"},
                               {"PaidBy", "Card"},
                               {"Sales", 100.0},
                               {"Tax", 10.0},
                               {"Bank", 110.0},
                               {"Tag", "X"},
                               {"Code", "Supplied"},
                               {"Cat", "Sales"},
                               {"Incom", "Sale"},
                               {"Notes", "Two visits.Transfered from Client Invoice # :- 12"}};
    EXPECT_EQ(row.values, expected);
}

TEST(ClientIncomeRowTest, TaxExemptAloneAndUnpaidAccountsCarryNoTaxedAmounts)
{
    // A tax-exempt amount is sent alone, also when Taxable is filled.
    const ClientIncomeRow::Row exempt = ClientIncomeRow::From(
        ClientFields({{"Ref", 3}, {"Taxable", 80.0}, {"Tax", 8.0}, {"TaxExempt", 25.0}, {"PaidDate", kToday}}),
        IncomeSettings(), kToday);
    // TaxExempt 25 goes to F5 and to Bank alone; the Taxable 80 and Tax 8 are left out.
    EXPECT_EQ(exempt.values.value("F5"), 25.0);
    EXPECT_EQ(exempt.values.value("Bank"), 25.0);
    EXPECT_FALSE(exempt.values.contains("Sales"));
    EXPECT_FALSE(exempt.values.contains("Tax"));

    // Unpaid: dated today, no amounts; no company and no names give a single blank.
    const ClientIncomeRow::Row unpaid =
        ClientIncomeRow::From(ClientFields({{"Ref", 4}, {"Taxable", 80.0}, {"Tax", 8.0}}), IncomeSettings(), kToday);
    // Without a PaidDate the row is marked unpaid.
    EXPECT_TRUE(unpaid.unpaid);
    EXPECT_EQ(unpaid.values.value("Date"), kToday);
    EXPECT_EQ(unpaid.values.value("Sourc"), " ");
    EXPECT_EQ(unpaid.values.value("Bank"), 0.0);
    for (const char* amount : {"Sales", "Tax", "F5"})
        EXPECT_FALSE(unpaid.values.contains(amount)) << amount;
    // With no company, the source is the first name and surname joined by a space.
    EXPECT_EQ(ClientIncomeRow::From(ClientFields({{"FirstName", "Ann"}, {"Surname", "Lee"}}), IncomeSettings(),
                                    kToday)
                  .values.value("Sourc"),
              "Ann Lee");
}

TEST(ClientReplicaTest, CopiesTheParticularsWithoutTheBillingLine)
{
    const QVariantMap source{{"Ref", 7},         {"Surname", "Lee"},   {"FirstName", "Ann"}, {"Company", "Acme"},
                             {"Notes", "Note"},  {"DOB", QDate(1980, 5, 1)}, {"Web", "acme.example"},
                             {"Hours", 3.0},     {"Taxable", 90.0},    {"Tax", 9.0},         {"TaxExempt", 1.0},
                             {"PaidDate", kToday}, {"PaidWay", "Cash"}, {"N1", "a"},         {"N2", 1.0},
                             {"N3", 2.0},        {"Tag", "y"},         {"EntryDate", kToday.addDays(-1)}};
    // Only the particulars are kept. Ref, hours, amounts, payment fields and N1 to N3 are dropped,
    // Tag becomes X, and EntryDate is reset.
    const QVariantMap copy = ClientReplica::Values(ClientFields(source), kToday);
    EXPECT_EQ(copy, (QVariantMap{{"Surname", "Lee"},
                                 {"FirstName", "Ann"},
                                 {"Company", "Acme"},
                                 {"Notes", "Note"},
                                 {"DOB", QDate(1980, 5, 1)},
                                 {"Web", "acme.example"},
                                 {"Tag", "X"},
                                 {"EntryDate", kToday}}));
    // Dated today: the copy is for tomorrow; next week or undated: today.
    for (const auto& [entry, expected] : {std::pair{kToday, kToday.addDays(1)},
                                          std::pair{kToday.addDays(7), kToday}, std::pair{QDate(), kToday}})
        EXPECT_EQ(ClientReplica::Values(ClientFields({{"EntryDate", entry}}), kToday).value("EntryDate"), expected);
}

TEST(ClientDiaryLinesTest, OneLineWithoutServiceAndTwoWithIt)
{
    // A fixed moment whose date and time, as dd/MM/yyyy hh:mm:ss, head the first diary line.
    const QDateTime now(kToday, QTime(9, 5, 31));
    QVariantMap client{{"Ref", 21},          {"FirstName", "Ann"},  {"Surname", "Lee"},
                       {"Hphone", "1234"},   {"Mobile", "0400"},    {"Email", "ann@x.example"},
                       {"Company", "Acme"},  {"Wphone", "5678"},    {"Web", "acme.example"}};
    const QString line1 = "14/12/2026 09:05:31  Client InvNo : 21  Ann Lee  Hph: 1234  Cell: 0400  Email: "
                          "ann@x.example of Acme  Wph: 5678  Web: acme.example";
    // Without Service there is one line: time stamp, Ref, names, phones, email, company, work
    // phone and web.
    EXPECT_EQ(ClientDiaryLines::Of(ClientFields(client), now), QStringList{line1});

    client.insert({{"Service", "Audit"}, {"Tax", 12.5}, {"Taxable", 125.0}, {"PaidDate", QDate(2026, 3, 2)},
                   {"PaidWay", "Card"}});
    // With Service a second line follows, giving Tax (not Taxable) as the paid amount, plus the
    // paid date and way.
    EXPECT_EQ(ClientDiaryLines::Of(ClientFields(client), now),
              (QStringList{line1, "Service Rendered: Audit  Paid $12.5 on 02/03/2026 by Card"}));
    // With only Ref and Service, the empty name and contact parts leave trailing spaces on the
    // first line, and the second line has no payment part.
    EXPECT_EQ(ClientDiaryLines::Of(ClientFields({{"Ref", 2}, {"Service", "Tax return"}}), now),
              (QStringList{"14/12/2026 09:05:31  Client InvNo : 2   ", "Service Rendered: Tax return"}));
}

TEST(BillingPayTest, HoursTimesRateAndTheTaxOnIt)
{
    const ProgramSettings settings = IncomeSettings();
    // 7.5 hours at rate 40 give 300.00, and 10 percent of that gives 30.00, both with two
    // decimals.
    const BillingPay::Result pay = BillingPay::For(ClientFields({{"Hours", 7.5}}), settings);
    EXPECT_TRUE(pay.message.isEmpty());
    EXPECT_EQ(pay.taxable, "300.00");
    EXPECT_EQ(pay.tax, "30.00");
    const BillingPay::Result none = BillingPay::For(ClientFields({{"Hours", 0.0}}), settings);
    EXPECT_EQ(none.taxable, "0.00");
    EXPECT_EQ(none.tax, "0.00");

    // Missing hours, or an empty rate, each give a message for the user instead of amounts.
    EXPECT_EQ(BillingPay::For(ClientFields(), settings).message, "Allocate Client Hours");
    ProgramSettings noRate = settings;
    noRate.I9Str.clear();
    EXPECT_EQ(BillingPay::For(ClientFields({{"Hours", 2.0}}), noRate).message,
              "Allocate Client Calculation Rate in Configuration");
}

TEST(ClientTagRulesTest, UnpaidReadsTaxAndTaxExemptOnly)
{
    // With the flag set, a nonzero amount in either of the first two arguments makes the account
    // unpaid. With both zero it is not unpaid, whatever Taxable holds.
    EXPECT_TRUE(ClientTagRules::Unpaid(5, 0, true));
    EXPECT_FALSE(ClientTagRules::Unpaid(5, 0, false));
    EXPECT_TRUE(ClientTagRules::Unpaid(0, 5, true));
    EXPECT_FALSE(ClientTagRules::Unpaid(0, 0, true)); // Taxable alone
}

// The days of a year tagged by a rule on a day, as "d/m" texts.
QStringList TaggedDays(bool (*rule)(const QDate&, const QDate&), const QDate& today)
{
    // Walks every day of a leap year and keeps those the rule tags, so results compare as
    // day/month lists in calendar order.
    QStringList days;
    for (QDate d(2000, 1, 1); d.year() == 2000; d = d.addDays(1))
        if (rule(d, today))
            days << QString("%1/%2").arg(d.day()).arg(d.month());
    return days;
}

QStringList Span(int fromDay, int fromMonth, int toDay, int toMonth)
{
    QStringList days;
    // An inclusive run of days within one year, in the same day/month form.
    for (QDate d(2000, fromMonth, fromDay); d <= QDate(2000, toMonth, toDay); d = d.addDays(1))
        days << QString("%1/%2").arg(d.day()).arg(d.month());
    return days;
}

TEST(ClientTagRulesTest, BirthdaysThisMonthAndWithinAMonth)
{
    const auto month = &ClientTagRules::BirthdayThisMonth;
    const auto within = &ClientTagRules::BirthdayWithinMonth;
    // Late in a month, the next month's first fourteen days join this month; a few days earlier,
    // only this month is tagged. From December the extra days wrap into January.
    EXPECT_EQ(TaggedDays(month, QDate(2026, 11, 25)), Span(1, 11, 30, 11) + Span(1, 12, 14, 12));
    EXPECT_EQ(TaggedDays(month, QDate(2026, 11, 22)), Span(1, 11, 30, 11));
    EXPECT_EQ(TaggedDays(month, QDate(2026, 12, 28)), Span(1, 1, 14, 1) + Span(1, 12, 31, 12));
    // Within a month runs from today's day to the day before the same day a month on, wrapping
    // from December into January.
    EXPECT_EQ(TaggedDays(within, QDate(2026, 3, 15)), Span(15, 3, 14, 4));
    EXPECT_EQ(TaggedDays(within, QDate(2026, 11, 20)), Span(20, 11, 19, 12));
    EXPECT_EQ(TaggedDays(within, QDate(2026, 12, 10)), Span(1, 1, 9, 1) + Span(10, 12, 31, 12));
    EXPECT_EQ(TaggedDays(within, QDate(2026, 5, 1)), Span(1, 5, 31, 5)); // on the 1st: this month
    // An invalid birth date is never tagged by either rule.
    EXPECT_FALSE(month(QDate(), QDate(2026, 11, 25)));
    EXPECT_FALSE(within(QDate(), QDate(2026, 11, 25)));
}

TEST(ClientTagRulesTest, ARepeatIsTheSameKeyAsTheRowBefore)
{
    // repeats compares each key with the one just before it, case-sensitively. The second and
    // third equal keys repeat, but a lower-case spelling or a key after a different one does not.
    RepeatedKeys keys;
    QList<bool> repeats;
    for (const char* key : {"zyx", "AcmeAnnLee", "AcmeAnnLee", "AcmeAnnLee", "acmeannlee", "Other", "AcmeAnnLee"})
        repeats << keys.repeats(key);
    EXPECT_EQ(repeats, (QList<bool>{false, false, true, true, false, false, false}));
}

TEST(ClientContactTest, AgeInYearsOfDays)
{
    // Age counts the days to today and gives years to one decimal, followed by Yrs.
    EXPECT_EQ(ClientContact::AgeText(QDate(2016, 6, 14), kToday), "10.5 Yrs");
    EXPECT_EQ(ClientContact::AgeText(QDate(1984, 8, 30), kToday), "42.3 Yrs");
}

TEST(ClientContactTest, WebAddressesAreAlwaysHttp)
{
    const std::pair<const char*, const char*> cases[] = {
        {"www.acme.example", "http://www.acme.example"},
        {"  https://acme.example/a ", "https://acme.example/a"},
        {"HTTP://acme.example", "HTTP://acme.example"},
        {"see http://acme.example", "http://see http://acme.example"},
        {"file:///etc/passwd", "http://file:///etc/passwd"},
        {"/home/ann/doc.pdf", "http:///home/ann/doc.pdf"},
        {"", ""},
    };
    for (const auto& [web, address] : cases)
        EXPECT_EQ(ClientContact::WebAddress(web), address) << web;
}

TEST(ClientContactTest, MailAddressesCannotAddFields)
{
    EXPECT_EQ(ClientContact::MailAddress("ann@x.example"), "mailto:ann@x.example");
    // The characters ? & space # % are percent-encoded, so the whole text stays one address and
    // adds no further fields.
    EXPECT_EQ(ClientContact::MailAddress("ann@x.example?attach=/etc/passwd&cc=a b#c%"),
              "mailto:ann@x.example%3Fattach=/etc/passwd%26cc=a%20b%23c%25");
    EXPECT_EQ(ClientContact::MailAddress(""), "");
}

TEST(ClientContactTest, TheCardShownAndTheCardCopied)
{
    const ClientFields client({{"FirstName", "Ann"},
                               {"Surname", "Lee"},
                               {"Company", "Acme"},
                               {"Wphone", "5678"},
                               {"Mobile", "0400"},
                               {"Email", "ann@x.example"},
                               {"Wsuburb", "Carlton"},
                               {"Wcity", "Melbourne"},
                               {"Haddress", "1 High St"},
                               {"Hstate", "VIC"},
                               {"Hzip", "3000"}});
    // Both cards use CRLF line breaks, and a missing first work-address part leaves a leading
    // comma. The shown card starts with a clipboard notice, while the copied card has an extra
    // blank line after the company.
    EXPECT_EQ(ClientContact::CardShown(client),
              "Added to Clipboard : - \r\n\r\nAnn Lee\r\nAcme\r\n\r\nWork :5678\r\nCell : 0400\r\n\r\n"
              "Email : ann@x.example\r\n\r\n, Carlton, Melbourne\r\nHome Address : 1 High St VIC 3000");
    EXPECT_EQ(ClientContact::CardCopied(client),
              "Ann Lee\r\nAcme\r\n\r\n\r\nWork :5678\r\nCell : 0400\r\n\r\nEmail : ann@x.example\r\n\r\n"
              ", Carlton, Melbourne\r\nHome Address : 1 High St VIC 3000");
}

} // namespace
