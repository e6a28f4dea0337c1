#pragma once

#include <QPointer>
#include <vector>

class DBGrid;
class QSize;
class QWidget;

// The grid columns and edits that follow the width of the main window. Each
// keeps its design width, the one it had at the window's design width, and
// every resize gives it design width x window width / design window width,
// so many small resizes end where one large resize would.
class ColumnWidthScaler {
public:
    // The widths the columns and edits have now become their design widths,
    // belonging to this window width.
    void Capture(int windowWidth, const std::vector<DBGrid*>& grids, const std::vector<QWidget*>& edits);
    // False (nothing changes) before a capture and for a width of 0.
    bool Scale(int windowWidth);

    // Lays out a page that has not been shown yet at this size, so the edits
    // on it have the widths they will show with.
    static void LayOut(QWidget& page, const QSize& size);

    // The grid's column widths were drawn for 8-point Tahoma; its font in use
    // gives them the same room for their texts (the ratio of the widths of
    // the ten digits, 60 pixels in that font).
    static void FitToFont(DBGrid& grid);
    static int FontFitted(const DBGrid& grid, int designWidth);

    // Rounded to the nearest pixel, halves up.
    static int ScaledWidth(int designWidth, int windowWidth, int designWindowWidth);

private:
    struct GridWidths {
        QPointer<DBGrid> grid;
        std::vector<int> widths; // by the index each column was added with
    };
    struct EditWidth {
        QPointer<QWidget> edit;
        int width;
    };

    int designWindowWidth_ = 0;
    std::vector<GridWidths> grids_;
    std::vector<EditWidth> edits_;
};
