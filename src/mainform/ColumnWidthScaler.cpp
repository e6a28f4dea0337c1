/*
 * Records the widths of grid columns and edits at one window width, then resizes them in
 * proportion on each later window width. Capture must come before Scale. Every Scale computes from
 * the captured widths rather than the current ones, so rounding never accumulates across resizes.
 * Grids and edits are held by QPointer, so one that has been destroyed is skipped. Two static
 * helpers refit column widths to a grid's font and force the layout of a page not yet shown.
 */
#include "mainform/ColumnWidthScaler.h"

#include <QFontMetrics>
#include <QLayout>
#include <QWidget>

#include "platform/ui/db/DBGrid.h"

void ColumnWidthScaler::Capture(int windowWidth, const std::vector<DBGrid*>& grids,
                                const std::vector<QWidget*>& edits)
{
    // Replaces any earlier capture completely.
    designWindowWidth_ = windowWidth;
    grids_.clear();
    for (DBGrid* grid : grids) {
        GridWidths g{grid, {}};
        for (int i = 0; i < grid->columnCount(); ++i)
            g.widths.push_back(grid->column(i).width());
        grids_.push_back(std::move(g));
    }
    edits_.clear();
    for (QWidget* edit : edits)
        edits_.push_back({edit, edit->width()});
}

bool ColumnWidthScaler::Scale(int windowWidth)
{
    // Zero or negative widths are refused; this also keeps ScaledWidth from dividing by zero.
    if (designWindowWidth_ <= 0 || windowWidth <= 0)
        return false;
    for (const GridWidths& g : grids_) {
        if (!g.grid)
            continue;
        // Columns are matched by their index at capture time.
        for (std::size_t i = 0; i < g.widths.size(); ++i)
            g.grid->column(int(i)).setWidth(ScaledWidth(g.widths[i], windowWidth, designWindowWidth_));
    }
    for (const EditWidth& e : edits_)
        if (e.edit)
            e.edit->setFixedWidth(ScaledWidth(e.width, windowWidth, designWindowWidth_));
    return true;
}

void ColumnWidthScaler::FitToFont(DBGrid& grid)
{
    // Scales from the current widths, so calling this twice scales twice.
    for (int i = 0; i < grid.columnCount(); ++i)
        grid.column(i).setWidth(FontFitted(grid, grid.column(i).width()));
}

int ColumnWidthScaler::FontFitted(const DBGrid& grid, int designWidth)
{
    constexpr int kDesignDigitsWidth = 60;
    // digits is the pixel width of the ten digits in the grid's font. For example, at 72 pixels a
    // 100-pixel column becomes (2×7200+60)/120 = 120.
    const int digits = QFontMetrics(grid.font()).horizontalAdvance(QStringLiteral("0123456789"));
    return ScaledWidth(designWidth, digits, kDesignDigitsWidth);
}

int ColumnWidthScaler::ScaledWidth(int designWidth, int windowWidth, int designWindowWidth)
{
    // Whole numbers throughout: (2 x product + divisor) / (2 x divisor) is the halves-up rounding.
    const long long product = static_cast<long long>(designWidth) * windowWidth;
    // Example: design width 75, window 1000, design window 800 gives (150000+800)/1600 = 94, from
    // the exact 93.75. The long long product keeps large widths from overflowing int.
    return int((2 * product + designWindowWidth) / (2LL * designWindowWidth));
}

void ColumnWidthScaler::LayOut(QWidget& page, const QSize& size)
{
    page.resize(size);
    // Outer layouts first: each gives the widgets inside it their sizes.
    QList<QWidget*> widgets{&page};
    // findChildren searches recursively, and the page is placed first in the list.
    widgets += page.findChildren<QWidget*>();
    for (QWidget* widget : widgets)
        if (QLayout* layout = widget->layout()) {
            // invalidate drops the cached geometry; activate lays the widgets out now instead of
            // waiting for the next event-loop pass.
            layout->invalidate();
            layout->activate();
        }
}
