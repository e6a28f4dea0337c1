/*
 * Tests how data links hear a data set and how ControlsDisabler holds their notices back.
 * RecordingLink writes each notice it receives as text, so a test can compare the exact sequence.
 * Controls disabled by nested guards stay silent until the outermost guard goes, and then get one
 * state and one changed notice to catch up.
 */
#include "DataFixture.h"

#include "common/AppError.h"
#include "platform/data/ControlsDisabler.h"
#include "platform/data/DataLink.h"

namespace {

class RecordingLink : public DataLink {
public:
    QStringList notices;

protected:
    void datasetChanged() override { notices << "changed"; }
    void recordChanged(int field) override { notices << QString("record %1").arg(field); }
    void scrolled() override { notices << "scrolled"; }
    void stateChanged() override { notices << "state"; }
};

} // namespace

class Controls : public DataFixture {};

TEST_F(Controls, LinksHearMovesEditsAndStates)
{
    addRows({"1,'a',1,1,NULL", "2,'b',2,2,NULL"});
    Dataset ds(connection);
    openLedger(ds);
    RecordingLink link;
    link.setDataset(&ds);
    link.notices.clear();

    ds.Next();
    EXPECT_EQ(link.notices, QStringList{"scrolled"});
    link.notices.clear();
    ds.Edit();
    ds.FieldByName("Name").setAsString("x");
    ds.Post();
    // An edit sends a state notice on entering Edit, then the changed field (index 1, Name), then
    // one changed notice at the post, then a state notice on returning to Browse.
    EXPECT_EQ(link.notices, (QStringList{"state", "record 1", "changed", "state"}));
}

TEST_F(Controls, DisabledControlsCatchUpOnceAndTheGuardRestoresOnThrow)
{
    addRows({"1,'a',1,1,NULL", "2,'b',2,2,NULL", "3,'c',3,3,NULL"});
    Dataset ds(connection);
    openLedger(ds);
    RecordingLink link;
    link.setDataset(&ds);
    link.notices.clear();

    try {
        ControlsDisabler outer(ds);
        {
            ControlsDisabler inner(ds); // counted: the inner guard does not enable them yet
        }
        EXPECT_TRUE(ds.ControlsDisabled());
        for (ds.First(); !ds.Eof(); ds.Next()) {
            ds.Edit();
            ds.FieldByName("Rate").setAsFloat(0);
            ds.Post();
        }
        EXPECT_TRUE(link.notices.isEmpty());
        // Thrown while the outer guard is still alive; its destructor runs during the unwinding,
        // enables the controls and sends the catch-up.
        throw AppError("walk failed");
    } catch (const AppError&) {
    }
    EXPECT_FALSE(ds.ControlsDisabled());
    EXPECT_EQ(link.notices, (QStringList{"state", "changed"}));

    // Nothing happened while disabled: nothing to catch up.
    link.notices.clear();
    {
        ControlsDisabler quiet(ds);
    }
    EXPECT_TRUE(link.notices.isEmpty());
}

TEST_F(Controls, ALinkOutlivingItsDataSetIsLetGo)
{
    RecordingLink link;
    {
        Dataset ds(connection);
        openLedger(ds);
        link.setDataset(&ds);
    }
    // Destroying the data set clears the link's pointer instead of leaving it pointing at the
    // freed set.
    EXPECT_EQ(link.dataset(), nullptr);
}
