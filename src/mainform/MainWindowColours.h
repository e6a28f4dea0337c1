#pragma once

#include <QColor>
#include <QList>

class ClientsPage;
class ColourScheme;
class DBGrid;
class DiaryPage;
class ExpensesPage;
class GradientPanel;
class IncomePage;
class OfficePage;
class QWidget;
class ShapeButton;

// Paints the main window's pages from the colour scheme: at creation, when
// the window is first shown, and when the colour window saves a new scheme.
// The controls of the pages that are painted differ between these moments,
// so each moment has its own list.
class MainWindowColours {
public:
    MainWindowColours(DiaryPage& diary, ClientsPage& clients, ExpensesPage& expenses, IncomePage& income,
                      OfficePage& office);

    // Gradient panels, the clock's hour hand, every grid column and the
    // controls the user reads (the diary heading among them).
    void PaintAtCreation(const ColourScheme& scheme);
    // The page buttons run from colour 1 to colour 2 until they are toggled
    // or the scheme is saved.
    void PaintAtShow(const ColourScheme& scheme);
    // A saved scheme, at once: panels, hand, columns, the reading controls
    // but the diary heading, and the page buttons but the Office font
    // buttons, which run from colour 2 to colour 1 from now on.
    void PaintSaved(const QColor& grad1, const QColor& grad2, const QColor& grad3);
    void PaintCalendar(const QColor& grad3);

    // What the colour window starts from.
    QColor HeadStartColour() const;
    QColor HeadEndColour() const;
    QColor DiaryGridColour() const;

private:
    void paintPanels(const QColor& start, const QColor& end);
    void paintColumns(const QColor& colour);
    void paintBackgrounds(const QList<QWidget*>& controls, const QColor& colour);
    static void paintButtons(const QList<ShapeButton*>& buttons, const QColor& start, const QColor& end);

    DiaryPage& diary_;
    QList<GradientPanel*> panels_;
    QList<DBGrid*> grids_;
    QList<QWidget*> readingControls_; // painted at creation and on a save
    QList<ShapeButton*> shownButtons_;
    QList<ShapeButton*> savedButtons_;
};
