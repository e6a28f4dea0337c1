// Every edit of the design, each undone and redone: what it writes, that one
// action is one undo step, and that the loader still takes the result.
#include <functional>

#include "DesignFixture.h"
#include "platform/report/designer/DesignArrange.h"
#include "platform/report/designer/DesignClipboard.h"
#include "platform/report/designer/DesignEdit.h"
#include "platform/report/designer/DesignInsertion.h"
#include "platform/report/designer/DesignLayout.h"
#include "platform/report/designer/DesignRefusal.h"
#include "platform/report/designer/DesignStructure.h"
#include "platform/report/template/TemplateWriter.h"

namespace {

using Kind = DesignInsertion::ObjectKind;
using Fix = DesignFixture;

// `what` also becomes the DesignEdit's label. `act` runs inside one edit, and `check` runs after
// the commit and again after redo.
struct EditCase {
    const char* what;
    std::function<void(Fix&, DesignEdit&)> act;
    std::function<void(Fix&)> check;
};

// Returns a node's serialized XML, so checks can compare an element exactly.
QString element(const TemplateNode& node)
{
    return TemplateWriter::element(node);
}

// Lists the direct children by name; a grid has no name attribute and is listed as "Grid".
QStringList childNames(const TemplateNode& parent)
{
    QStringList names;
    for (const auto& child : parent.children())
        names << (child->is("Grid") ? QStringLiteral("Grid") : child->attribute("name"));
    return names;
}

class DesignEdits : public DesignFixture, public ::testing::WithParamInterface<EditCase> {};

// Snapshots the document bytes, applies the action in one DesignEdit, then expects exactly one
// undo step, no problem reported, byte-exact restore on undo and the same bytes again on redo.
TEST_P(DesignEdits, TakeEffectUndoAndRedoAsOneStep)
{
    const EditCase& c = GetParam();
    const std::string before = text();
    {
        // The edit lives only in this block, so it is committed and destroyed before the document
        // is read again.
        DesignEdit edit(*document, c.what);
        c.act(*this, edit);
        edit.commit();
    }
    const std::string after = text();
    ASSERT_NE(after, before) << c.what;
    // However many calls `act` makes, they form one undo step; the drag case makes 40.
    EXPECT_EQ(document->undoStack().count(), 1);
    EXPECT_EQ(document->problem().toStdString(), "");
    c.check(*this);
    document->undoStack().undo();
    EXPECT_EQ(text(), before);
    document->undoStack().redo();
    EXPECT_EQ(text(), after);
    c.check(*this);
}

const EditCase kEdits[] = {
    {"a memo drawn on a band",
     [](Fix& f, DesignEdit& e) {
         // The new memo is named Memo1, the first free Memo name in the fixture's design.
         DesignInsertion::insertObject(e, f.node("ReportTitle1"), Kind::Memo, {5, 22, 30, 6});
     },
     [](Fix& f) {
         EXPECT_EQ(element(f.node("Memo1")),
                   R"(<Memo name="Memo1" left="5" top="22" width="30" height="6"></Memo>)");
     }},
    {"a picture, a line, a shape, a gradient by a click",
     [](Fix& f, DesignEdit& e) {
         for (Kind kind : {Kind::Picture, Kind::Line, Kind::Shape, Kind::Gradient})
             DesignInsertion::insertObject(e, f.node("PageHeader1"), kind, QRectF(1.5, 2, 0, 0));
     },
     [](Fix& f) {
         EXPECT_EQ(childNames(f.node("PageHeader1")),
                   QStringList({"HeadName", "Picture2", "Line1", "Shape1", "Gradient1"}));
         EXPECT_EQ(element(f.node("Line1")),
                   R"(<Line name="Line1" left="1.5" top="2" width="30" height="0"/>)");
         EXPECT_EQ(f.node("Gradient1").attribute("endColor"), "skyblue");
     }},
    {"a grid, and a memo in a grid's cells named for every cell",
     [](Fix& f, DesignEdit& e) {
         DesignInsertion::insertObject(e, f.node("Grid"), Kind::Memo, {1, 1, 10, 4});
         TemplateNode& grid =
             DesignInsertion::insertObject(e, f.node("ReportTitle1"), Kind::Grid, {0, 21, 20, 8});
         DesignInsertion::insertObject(e, grid, Kind::Memo, {1, 1, 10, 4});
     },
     [](Fix& f) {
         // The summary's grid has two cells: its memo stands for Memo11 and Memo12.
         EXPECT_EQ(childNames(*f.node("ReportSummary1").child(2)), QStringList({"T", "Memo1"}));
         // The title already has three children, so the new grid is the fourth.
         const TemplateNode& added = *f.node("ReportTitle1").child(3);
         EXPECT_EQ(element(added),
                   "<Grid left=\"0\" top=\"21\" columns=\"1\" rows=\"1\" cellWidth=\"20\" "
                   "cellHeight=\"8\">\n      <Memo name=\"Memo2\" left=\"1\" top=\"1\" width=\"10\" "
                   "height=\"4\"></Memo>\n    </Grid>");
     }},
    {"a drag of two objects over many mouse moves",
     [](Fix& f, DesignEdit& e) {
         // Twenty steps of 0.5 mm, which is exact in binary, take CoLab from 40 to 50 and Info
         // from 150 to 140, all within a single undo step.
         for (double dx = 0.5; dx <= 10; dx += 0.5) {
             DesignArrange::setPosition(e, f.node("CoLab"), {40 + dx, 0});
             DesignArrange::setPosition(e, f.node("Info"), {150 - dx, 2.25});
         }
     },
     [](Fix& f) {
         EXPECT_EQ(f.node("CoLab").attribute("left"), "50");
         EXPECT_EQ(f.node("Info").attribute("left"), "140");
         EXPECT_EQ(f.node("Info").attribute("top"), "2.25");
     }},
    {"an object moved across a band edge goes into that band",
     [](Fix& f, DesignEdit& e) {
         // Info moves from top 0 to 32. The title is 30 high, so Info lands 2 mm into the page
         // header, and rehome reparents it there after HeadName.
         DesignArrange::moveBy(e, {&f.node("Info")}, {0, 32});
         DesignArrange::rehome(e, DesignLayout(f.document->root()), {&f.node("Info")});
     },
     [](Fix& f) {
         EXPECT_EQ(DesignStructure::bandOf(f.node("Info")), &f.node("PageHeader1"));
         EXPECT_EQ(f.node("Info").attribute("top"), "2"); // 32 mm down: 2 mm into the page header
         EXPECT_EQ(childNames(f.node("PageHeader1")), QStringList({"HeadName", "Info"}));
     }},
    {"resizing an object and a grid's cells",
     [](Fix& f, DesignEdit& e) {
         // The width 25.125 is written with two decimals, as 25.13.
         DesignArrange::setRect(e, f.node("Box"), {2, 1, 25.125, 7});
         DesignArrange::setRect(e, f.node("Grid"), {100, 1, 95, 8});
     },
     [](Fix& f) {
         EXPECT_EQ(element(f.node("Box")),
                   R"(<Shape name="Box" left="2" top="1" width="25.13" height="7" shape="roundRectangle"/>)");
         EXPECT_EQ(f.node("Grid").attribute("cellWidth"), "45"); // 95 less the 5 mm gap, in two cells
     }},
    {"a band's height, never more than the page",
     [](Fix& f, DesignEdit& e) {
         DesignArrange::setBandHeight(e, f.node("PageHeader1"), 12.5);
         // A request of 500 is capped at 297, the A4 page height.
         DesignArrange::setBandHeight(e, f.node("PageFooter1"), 500);
     },
     [](Fix& f) {
         EXPECT_EQ(f.node("PageHeader1").attribute("height"), "12.5");
         EXPECT_EQ(f.node("PageFooter1").attribute("height"), "297");
     }},
    {"deleting a data band takes its group headers",
     [](Fix& f, DesignEdit& e) {
         // Removing MasterData1 also removes GroupHeader1 and its footer. Naming Name, which sits
         // inside the removed band, changes nothing further.
         DesignClipboard::remove(e, {&f.node("MasterData1"), &f.node("Name")});
     },
     [](Fix& f) {
         EXPECT_EQ(childNames(f.page()),
                   QStringList({"ReportTitle1", "PageHeader1", "ReportSummary1", "PageFooter1"}));
     }},
    {"duplicating keeps free names and offsets from the original",
     [](Fix& f, DesignEdit& e) {
         // Both copies are offset by (2, 2). Info at (150, 0) becomes Memo1 at (152, 2). The
         // grid's copy, at left 102, is appended as the summary's fourth child.
         DesignClipboard::duplicate(e, {&f.node("Info"), &f.node("Grid")}, {2, 2});
     },
     [](Fix& f) {
         EXPECT_EQ(element(f.node("Memo1")),
                   R"(<Memo name="Memo1" left="152" top="2" width="40" height="5"></Memo>)");
         const TemplateNode& copy = *f.node("ReportSummary1").child(3);
         EXPECT_EQ(copy.attribute("left"), "102");
         EXPECT_EQ(copy.child(0)->attribute("name"), "Memo2"); // "T" is taken
     }},
    {"aligning, sizing alike and spreading",
     [](Fix& f, DesignEdit& e) {
         const std::vector<TemplateNode*> three{&f.node("Picture1"), &f.node("CoLab"), &f.node("Info")};
         // Aligns to the lowest bottom, Picture1's 20: CoLab gets top 20 - 8 = 12 and Info gets 20
         // - 5 = 15.
         DesignArrange::align(e, three, DesignArrange::Align::Bottom);
         // All three take the first object's width, Picture1's 30.
         DesignArrange::sameSize(e, three, Qt::Horizontal);
         // Spreading keeps the outer objects where they are and gives equal 45 mm gaps: 0-30,
         // 75-105, 150-180.
         DesignArrange::spread(e, three, Qt::Horizontal);
     },
     [](Fix& f) {
         EXPECT_EQ(f.node("CoLab").attribute("top"), "12");
         EXPECT_EQ(f.node("Info").attribute("top"), "15");
         EXPECT_EQ(f.node("Info").attribute("width"), "30");
         EXPECT_EQ(f.node("CoLab").attribute("left"), "75"); // halfway between 0 and 150
     }},
    {"front and back, and shifting in the tree",
     [](Fix& f, DesignEdit& e) {
         // Bank moves first and RptGrad2 then moves one place later, past Name. The order goes
         // from RptGrad2, Name, Bank, Child1 to Bank, Name, RptGrad2, Child1.
         DesignArrange::toFront(e, {&f.node("Picture1")});
         DesignArrange::toBack(e, {&f.node("Bank")});
         DesignArrange::shift(e, f.node("Child1"), -1); // a child band stays where it is
         DesignArrange::shift(e, f.node("RptGrad2"), +1);
     },
     [](Fix& f) {
         EXPECT_EQ(childNames(f.node("ReportTitle1")), QStringList({"CoLab", "Info", "Picture1"}));
         EXPECT_EQ(childNames(f.node("MasterData1")), QStringList({"Bank", "Name", "RptGrad2", "Child1"}));
     }},
};

// Parameterized test names may only contain letters, digits and underscores, so each case is named
// by its index instead of its description.
INSTANTIATE_TEST_SUITE_P(Design, DesignEdits, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return "Edit" + std::to_string(info.index); });

TEST_F(DesignFixture, EveryBandKindGoesWhereItPrintsAndAsksForWhatItNeeds)
{
    // A path with no file behind it gives a design whose page starts empty and whose undo stack
    // has nothing in it.
    document = DesignDocument::open(dir.filePath("RptNew.fr3"));
    ASSERT_EQ(document->undoStack().count(), 0);
    using Type = ReportBand::Type;
    // Each band is inserted in its own edit, so each is one undo step. `chosen` names the band the
    // new one relates to, or is null for none.
    const auto insert = [&](Type type, const char* chosen, QString dataset = {}, QString condition = {}) {
        DesignEdit edit(*document, "Insert");
        DesignInsertion::insertBand(edit, page(), {type, dataset, condition},
                                    chosen ? &node(chosen) : nullptr);
        edit.commit();
    };
    // Bands are inserted in a scrambled order, yet bandsInPrintOrder below must list them in print
    // order.
    insert(Type::PageFooter, nullptr);
    insert(Type::MasterData, nullptr, "DS");
    insert(Type::ReportSummary, nullptr);
    insert(Type::ReportTitle, nullptr);
    insert(Type::PageHeader, nullptr);
    insert(Type::GroupHeader, "MasterData1", {}, R"([DS."Cat"])");
    // A second group header for the same data band gets the next free name and prints after the
    // first.
    insert(Type::GroupHeader, "MasterData1", {}, R"([DS."Code"])");
    insert(Type::GroupFooter, "GroupHeader1");
    insert(Type::Child, "MasterData1");
    insert(Type::Child, "MasterData1"); // under the first child
    EXPECT_EQ(document->problem().toStdString(), "");
    QStringList printed;
    for (const TemplateNode* band : DesignStructure::bandsInPrintOrder(page()))
        printed << band->attribute("name");
    EXPECT_EQ(printed,
              QStringList({"ReportTitle1", "PageHeader1", "GroupHeader1", "GroupHeader2", "MasterData1",
                           "Child1", "Child2", "GroupFooter1", "ReportSummary1", "PageFooter1"}));
    // Child bands nest inside the data band, with the second child inside the first. New bands are
    // 10 high. The group headers stay at page level.
    EXPECT_EQ(element(node("MasterData1")).toStdString(),
              "<MasterData name=\"MasterData1\" height=\"10\" dataset=\"DS\">\n    <Child name=\"Child1\" "
              "height=\"10\">\n      <Child name=\"Child2\" height=\"10\"/>\n    </Child>\n  </MasterData>");
    // Undoing one step per insertion takes the page back to empty.
    for (int i = document->undoStack().count(); i > 0; --i)
        document->undoStack().undo();
    EXPECT_EQ(page().childCount(), 0);

    struct Refused {
        Type type;
        const char* chosen;
        QString dataset, condition;
        const char* message;
    } const refused[] = {
        {Type::MasterData, nullptr, " ", {}, "<MasterData> needs a dataset"},
        {Type::GroupHeader, nullptr, {}, "[DS.\"Cat\"]", "<GroupHeader> without a following <MasterData>"},
        {Type::Child, nullptr, {}, {}, "Choose the band the child band goes under."},
    };
    for (const Refused& r : refused) {
        DesignEdit edit(*document, "Insert");
        try {
            DesignInsertion::insertBand(edit, page(), {r.type, r.dataset, r.condition}, nullptr);
            ADD_FAILURE() << r.message;
        } catch (const DesignRefusal& e) {
            EXPECT_EQ(e.message.toStdString(), r.message);
        }
    }
}

TEST_F(DesignFixture, BandsTheFixtureHasAlreadyOrLacksAreRefusedInTheLoadersWords)
{
    DesignEdit edit(*document, "Insert");
    const auto refusal = [&](ReportBand::Type type, TemplateNode* chosen, QString condition = {}) {
        try {
            DesignInsertion::insertBand(edit, page(), {type, {}, condition}, chosen);
        } catch (const DesignRefusal& e) {
            return e.message.toStdString();
        }
        return std::string("taken");
    };
    // The fixture's design already has a title, and GroupHeader1 already holds a footer. A footer
    // under a data band is refused with the same words.
    EXPECT_EQ(refusal(ReportBand::Type::ReportTitle, nullptr), "a page has one <ReportTitle> only");
    EXPECT_EQ(refusal(ReportBand::Type::GroupHeader, nullptr), "<GroupHeader> needs a condition");
    EXPECT_EQ(refusal(ReportBand::Type::GroupFooter, &node("GroupHeader1")),
              "<GroupFooter> belongs once inside its <GroupHeader>");
    EXPECT_EQ(refusal(ReportBand::Type::GroupFooter, &node("MasterData1")),
              "<GroupFooter> belongs once inside its <GroupHeader>");
    // A refused insertion records nothing in the edit.
    EXPECT_TRUE(edit.isEmpty());
}

TEST_F(DesignFixture, CopiedObjectsPasteIntoAnotherDesignKeepingFreeNames)
{
    const QString copied = DesignClipboard::copy({&node("CoLab"), &node("Grid"), &node("ReportTitle1")});
    ASSERT_TRUE(DesignClipboard::holdsObjects(copied));
    auto other =
        openText(R"(<Report><Page><ReportTitle name="T1" height="20"><Memo name="colab"/></ReportTitle>
<MasterData name="M" dataset="X" height="50"/></Page></Report>)");
    std::swap(document, other);
    DesignEdit edit(*document, "Paste");
    // The band in the copy does not paste, so only the memo and the grid come back.
    const auto pasted = DesignClipboard::paste(edit, copied, node("M"), {2, 2});
    DesignClipboard::paste(edit, copied, node("M"), {2, 2}); // again: beside the first, named anew
    edit.commit();
    ASSERT_EQ(pasted.size(), 2u);
    // CoLab pastes as Memo1 because "colab" exists, and names clash regardless of case. The second
    // paste's memo is Memo3 because Memo2 went to the first grid's cell memo.
    EXPECT_EQ(childNames(node("M")), QStringList({"Memo1", "Grid", "Memo3", "Grid"}));
    // The second pasted memo sits at CoLab's left of 40 plus the 2 mm offset.
    EXPECT_EQ(node("M").child(2)->attribute("left"), "42");
    // The grid's "T" would print as T1 and T2, and "T1" is the title's name.
    EXPECT_EQ(node("M").child(1)->child(0)->attribute("name"), "Memo2");
    // The second grid's cell memo takes Memo4, the next free name after Memo1 to Memo3.
    EXPECT_EQ(node("M").child(3)->child(0)->attribute("name"), "Memo4");
    EXPECT_EQ(document->problem().toStdString(), "");

    // Text that is no copied design pastes nothing; a copied value the loader refuses is refused.
    DesignEdit again(*document, "Paste");
    // Text that is not a copied design returns an empty list rather than throwing.
    EXPECT_TRUE(DesignClipboard::paste(again, "just text", node("M"), {}).empty());
    // A non-numeric left is refused with a DesignRefusal.
    EXPECT_THROW(DesignClipboard::paste(again, R"(<Report clipboard="objects"><Memo left="x"/></Report>)",
                                        node("M"), {}),
                 DesignRefusal);
}

} // namespace
