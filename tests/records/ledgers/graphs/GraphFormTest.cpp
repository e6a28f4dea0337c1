/*
 * Checks the graph points built from expense and income totals, and the two chart windows that
 * draw them. GraphPoints turns a totals record and a caption list into labelled, coloured values
 * and builds a chart title. TGraphForm draws those points as a pie, and TGraphForm2 draws them as
 * a stacked bar series with a text label under each bar. Each test builds the points first, passes
 * them to a form's constructor, then reads back the series, slices, bar sets and labels. The last
 * test shows and resizes the bar window, so the label layout is checked against real geometry.
 */
#include <gtest/gtest.h>

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsTextItem>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QTextDocument>

#include "records/ledgers/ExpenseTotals.h"
#include "records/ledgers/IncomeTotals.h"
#include "records/ledgers/graphs/BarLabels.h"
#include "records/ledgers/graphs/GraphPercent.h"
#include "records/ledgers/graphs/GraphPoints.h"
#include "records/ledgers/graphs/TGraphForm.h"
#include "records/ledgers/graphs/TGraphForm2.h"

namespace {

// In the expense test these captions become the labels from the fourth point on, after the fixed
// Office, Other and Phone points.
const QStringList ExpenseCaptions = {"Car", "Rent", "Power", "Wages", "Fees", "Post", "Tax Free"};
// In the income test these follow the two fixed points, Interest and Sales.
const QStringList IncomeCaptions = {"Fees", "Rent", "Grants", "Other", "Tax Free"};

// The three charted values sum to 100, so each value reads directly as its pie percentage: Office
// 50 gives "Office 50%", and F7 25 gives the last point, "Tax Free 25%".
ExpenseTotals SomeExpenses()
{
    ExpenseTotals t;
    t.Office = 50;
    t.Phone = 25;
    t.F7 = 25;
    t.Tax = 1000; // not charted
    // Bank is also kept out of the points; if it were counted, Office would not come to 50% in the
    // pie test.
    t.Bank = 2000;
    return t;
}

} // namespace

TEST(GraphPointsTest, ExpensePointsInFooterOrderWithTheirColours)
{
    const auto points = GraphPoints::Expense(SomeExpenses(), ExpenseCaptions);
    const QStringList labels = {"Office", "Other", "Phone", "Car",  "Rent",
                                "Power",  "Wages", "Fees",  "Post", "Tax Free"};
    const QList<QRgb> colours = {0xFF0000, 0x0000FF, 0x008000, 0x808000, 0x00FFFF,
                                 0x00FF00, 0xFF00FF, 0xC0C0C0, 0x008080, 0x800080};
    // The ten points are the three fixed expense fields followed by one per caption.
    ASSERT_EQ(points.size(), 10u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].label, labels[int(i)]);
        // Only the low 24 bits are compared, because QColor::rgb() also carries the alpha byte in
        // the high bits.
        EXPECT_EQ(points[i].colour.rgb() & 0xFFFFFF, colours[int(i)]) << i;
    }
    // F7 lands on the seventh caption, Tax Free, which is the last point.
    EXPECT_EQ(points[0].value, 50);
    EXPECT_EQ(points[9].value, 25);
}

TEST(GraphPointsTest, IncomePointsInFooterOrderWithTheirColours)
{
    IncomeTotals t;
    t.Interest = 3;
    t.F5 = 7;
    const auto points = GraphPoints::Income(t, IncomeCaptions);
    const QStringList labels = {"Interest", "Sales", "Fees", "Rent", "Grants", "Other", "Tax Free"};
    const QList<QRgb> colours = {0x008080, 0xFF0000, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFF00FF, 0x008000};
    ASSERT_EQ(points.size(), 7u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].label, labels[int(i)]);
        EXPECT_EQ(points[i].colour.rgb() & 0xFFFFFF, colours[int(i)]) << i;
    }
    // Interest is the first point, and F5 lands on the fifth caption, Tax Free, as the last.
    EXPECT_EQ(points[0].value, 3);
    EXPECT_EQ(points[6].value, 7);
}

TEST(GraphPointsTest, TitleNamesTheSelectionOnlyWhenItNarrowsTheRows)
{
    // Of these selectors, only Supplier narrows the title; "Tag" and "All" give the bare kind. An
    // empty filter still prints the selector, with nothing after the equals sign.
    const struct {
        const char* selector;
        const char* filter;
        const char* title;
    } cases[] = {{"Supplier", "Smith", "Expense : Supplier = Smith"},
                 {"Tag", "y", "Expense"},
                 {"All", "Smith", "Expense"},
                 {"Supplier", "", "Expense : Supplier = "}};
    for (const auto& c : cases)
        EXPECT_EQ(GraphPoints::Title("Expense", c.selector, c.filter), c.title) << c.selector;
    // Cat also narrows the title, so the rule is not tied to the Supplier name alone.
    EXPECT_EQ(GraphPoints::Title("Income", "Cat", "Rent"), "Income : Cat = Rent");
}

TEST(GraphFormTest, PieHoldsOneLabelledSlicePerPoint)
{
    // The pie form takes the window title, the chart title and the points; a null parent makes it
    // a top-level widget that lives on the test's stack.
    TGraphForm form(nullptr, " Graph of Totals", "Expense",
                    GraphPoints::Expense(SomeExpenses(), ExpenseCaptions));

    EXPECT_EQ(form.windowTitle(), " Graph of Totals");
    EXPECT_EQ(form.Chart1->title(), "Expense");
    EXPECT_FALSE(form.Chart1->legend()->isVisible());
    ASSERT_EQ(form.Chart1->series().size(), 1);
    auto* pie = qobject_cast<QPieSeries*>(form.Chart1->series().at(0));
    ASSERT_NE(pie, nullptr);
    ASSERT_EQ(pie->count(), 10);
    // A slice label is the point label plus its share of the total: 50 of 100 gives 50%.
    EXPECT_EQ(pie->slices().at(0)->label(), "Office 50%");
    EXPECT_EQ(pie->slices().at(0)->value(), 50);
    EXPECT_EQ(pie->slices().at(0)->color(), QColor(0xFF0000));
    // A zero point still gets a slice and label text, so slice index stays equal to point index.
    EXPECT_EQ(pie->slices().at(1)->label(), "Other 0%");
    EXPECT_TRUE(pie->slices().at(0)->isLabelVisible());
    EXPECT_FALSE(pie->slices().at(1)->isLabelVisible()); // empty: no label, slice kept in order
    EXPECT_EQ(pie->slices().at(9)->label(), "Tax Free 25%");
    EXPECT_EQ(pie->slices().at(9)->color(), QColor(0x800080));
    EXPECT_EQ(form.findChild<QPushButton*>("PrintBtn")->toolTip(), "Print Graph");
}

TEST(GraphFormTest, BarsHoldOneColouredBarPerPoint)
{
    IncomeTotals t;
    t.Sales = 30;
    t.F2 = 10;
    TGraphForm2 form(nullptr, " Income - Field Totals", "Income : Cat = Rent",
                     GraphPoints::Income(t, IncomeCaptions));

    EXPECT_EQ(form.windowTitle(), " Income - Field Totals");
    EXPECT_EQ(form.Chart1->title(), "Income : Cat = Rent");
    EXPECT_FALSE(form.Chart1->legend()->isVisible());
    ASSERT_EQ(form.Chart1->series().size(), 1);
    auto* bars = qobject_cast<QStackedBarSeries*>(form.Chart1->series().at(0));
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->count(), 7);
    // Each set holds a value at every category, but only its own index is non-zero, so stacking
    // draws exactly one coloured bar per category.
    for (int i = 0; i < 7; ++i) {
        QBarSet* set = bars->barSets().at(i);
        ASSERT_EQ(set->count(), 7);
        for (int j = 0; j < 7; ++j) {
            if (j != i) {
                EXPECT_EQ(set->at(j), 0) << "bar " << i << " stands only in its own place";
            }
        }
    }
    EXPECT_EQ(bars->barSets().at(1)->label(), "Sales");
    EXPECT_EQ(bars->barSets().at(1)->at(1), 30);
    EXPECT_EQ(bars->barSets().at(1)->color(), QColor(0xFF0000));
    EXPECT_EQ(bars->barSets().at(3)->at(3), 10);
    ASSERT_EQ(form.Labels->items().size(), 7);
    // Sales 30 and F2 10 total 40, so Sales shows 75% and Rent, the second caption at index 3,
    // shows 25%. Each label is the point label, a newline, then the percentage.
    EXPECT_EQ(form.Labels->items().at(1)->toPlainText(), "Sales\n75%");
    EXPECT_EQ(form.Labels->items().at(3)->toPlainText(), "Rent\n25%");
    EXPECT_EQ(form.findChild<QPushButton*>("PrintBtn")->toolTip(), "Print the graph");
}

TEST(GraphFormTest, BarsDrawEveryPointUnderItsOwnReadableLabelWhateverTheCaptions)
{
    // The default captions repeat "20%"; a long one must wrap, not be cut.
    const QStringList defaults = {"100%", "80%", "60%", "40%", "20%", "20%", "Tax Free"};
    // This caption is long enough that it has to wrap within its label's width.
    const QStringList longOne = {"Superannuation Fund", "80%", "60%", "40%", "20%", "20%", "Tax Free"};
    ExpenseTotals t = SomeExpenses();
    // F5 and F6 give values to the two repeated "20%" captions, so the axis must still hold ten
    // categories despite the duplicate names.
    t.F5 = 10;
    t.F6 = 10;
    for (const QStringList& captions : {defaults, longOne}) {
        const auto points = GraphPoints::Expense(t, captions);
        TGraphForm2 form(nullptr, " Expenses - Field Totals", "Expense", points);
        // The form is shown and events are processed so the chart lays itself out before any
        // positions are read.
        form.show();
        QCoreApplication::processEvents();
        // The form's own width and then a wide 1280 are both checked, so label placement must
        // follow a resize.
        for (const int width : {form.width(), 1280}) {
            form.resize(width, form.height());
            QCoreApplication::processEvents();
            auto* axis = qobject_cast<QBarCategoryAxis*>(form.Chart1->axes(Qt::Horizontal).at(0));
            ASSERT_NE(axis, nullptr);
            EXPECT_EQ(axis->count(), 10) << "one category per bar";
            auto* bars = qobject_cast<QStackedBarSeries*>(form.Chart1->series().at(0));
            const QList<QGraphicsTextItem*>& labels = form.Labels->items();
            ASSERT_EQ(labels.size(), 10);
            const QRectF chart = form.Chart1->rect();
            qreal lastRight = chart.left();
            for (int i = 0; i < 10; ++i) {
                const QString text =
                    points[std::size_t(i)].label + "\n" + GraphPercent(points, std::size_t(i));
                const std::string at = text.toStdString() + " at " + std::to_string(width);
                const QGraphicsTextItem* label = labels.at(i);
                EXPECT_EQ(label->toPlainText(), text) << at;
                EXPECT_EQ(label->toolTip(), QString(text).replace('\n', ' ')) << at;
                const QRectF box = label->mapRectToParent(label->boundingRect());
                // An ideal width within the text width plus half a pixel means the text wrapped
                // instead of running past its box.
                EXPECT_LE(label->document()->idealWidth(), label->textWidth() + 0.5) << at << " runs over";
                EXPECT_TRUE(chart.contains(box)) << at;
                // Labels must run left to right without overlapping, each starting at or after the
                // previous label's right edge.
                EXPECT_GE(box.left(), lastRight) << at << " overlaps the label before";
                lastRight = box.right();
                // The bar centre is mapped from category i; the label box must straddle it and sit
                // wholly below the plot area.
                const qreal barCentre = form.Chart1->mapToPosition(QPointF(i, 0), bars).x();
                EXPECT_TRUE(box.left() < barCentre && barCentre < box.right()) << at;
                EXPECT_GT(box.top(), form.Chart1->plotArea().bottom()) << at;
            }
        }
    }
}
