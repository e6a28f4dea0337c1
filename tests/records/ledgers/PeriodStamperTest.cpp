/*
 * Tests PeriodStamper, which writes Period and Year on the current row of the dataset it was built
 * for, from the row's Date and the PeriodMonths and FiscalYr settings. The cases cover Cal and Fin
 * years with periods of 1, 3 and 6 months. The other tests show that it stamps only its own
 * dataset, shows Enter Date and changes nothing on a dateless row, and leaves a row being inserted
 * alone.
 */
#include <gtest/gtest.h>

#include "records/RecordsFixture.h"
#include "records/ledgers/PeriodStamper.h"

namespace {

class PeriodStamperTest : public RecordsFixture {
protected:
    PeriodStamper stamper{state.Expend, state.settings, *services.dialogs};
};

TEST_F(PeriodStamperTest, StampsFromTheDateAndTheSettings)
{
    struct Case {
        const char* date;
        const char* months;
        const char* fiscal;
        const char* period;
        const char* year;
    };
    // Under Cal the Year is the date's own year; under Fin the last day of June and the first of
    // July of one year get different Year values.
    const Case cases[] = {
        {"15/03/2016", "3", "Cal", "1601", "2016"}, {"15/03/2016", "3", "Fin", "1601", "1516"},
        {"15/08/2016", "3", "Cal", "1603", "2016"}, {"15/08/2016", "3", "Fin", "1603", "1617"},
        {"15/08/2016", "6", "Fin", "1602", "1617"}, {"15/08/2016", "1", "Cal", "1608", "2016"},
        {"31/12/2016", "6", "Fin", "1602", "1617"}, {"01/07/2016", "3", "Fin", "1603", "1617"},
        {"30/06/2016", "3", "Fin", "1602", "1516"},
    };
    for (const Case& c : cases) {
        AddRow(state.Expend, {{"Date", c.date}});
        state.settings.PeriodMonths = c.months;
        state.settings.FiscalYr = c.fiscal;
        stamper.StampPeriod();
        EXPECT_EQ(state.Expend.FieldByName("Period").AsString(), c.period) << c.date << c.months << c.fiscal;
        EXPECT_EQ(state.Expend.FieldByName("Year").AsString(), c.year) << c.date << c.months << c.fiscal;
    }
}

TEST_F(PeriodStamperTest, StampsItsOwnQueryOnly)
{
    state.settings.PeriodMonths = "3";
    state.settings.FiscalYr = "Cal";
    AddRow(state.Income, {{"Date", "15/08/2016"}});
    AddRow(state.Expend, {{"Date", "15/08/2016"}});

    // A stamper built on Income stamps the Income row; the Expend row keeps its empty Period.
    PeriodStamper(state.Income, state.settings, *services.dialogs).StampPeriod();

    EXPECT_EQ(state.Income.FieldByName("Period").AsString(), "1603");
    EXPECT_EQ(state.Expend.FieldByName("Period").AsString(), "");
}

TEST_F(PeriodStamperTest, NoDateNoStamp)
{
    state.settings.PeriodMonths = "3";
    state.settings.FiscalYr = "Cal";
    AddRow(state.Expend, {{"Date", "15/08/2001"}, {"Period", "old"}});
    stamper.StampPeriod();
    // This dated row, which already held a Period, keeps it.
    EXPECT_EQ(state.Expend.FieldByName("Period").AsString(), "old");

    AddRow(state.Expend, {{"Period", "old"}});
    services.scripted().expectInformation("Enter Date");
    stamper.StampPeriod();
    EXPECT_EQ(state.Expend.FieldByName("Period").AsString(), "old");

    state.Expend.Append();
    state.Expend.FieldByName("Date").setAsString("15/08/2016");
    stamper.StampPeriod(); // a row being inserted is left alone
    EXPECT_EQ(state.Expend.state(), DatasetState::Insert);
    EXPECT_EQ(state.Expend.FieldByName("Period").AsString(), "");
    // Fails if the Enter Date message was not shown.
    services.scripted().verifyAllConsumed();
}

} // namespace
