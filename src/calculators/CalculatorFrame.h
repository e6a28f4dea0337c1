#pragma once

#include <QColor>
#include <QDialog>
#include <QHash>
#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

#include "shell/reportrun/SharedObjects.h"
#include "shell/windows/NamedControl.h"

class AppState;
class Figures;
class FrequencyBox;
class FrequencyList;
class GradientPanel;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class HintStatusBar;
class QVBoxLayout;
class Report;
class Services;
class ShapeButton;

// The window every calculator is built on: a heading panel with the output
// buttons on the left and Close on the right, a body panel with the input
// and result groups and the Calculate button, and a status bar that shows
// the hint of the control under the mouse. It paints itself from the colour
// scheme, reports the two calculator messages, writes a run's results into
// the fields they name, and prints a report through the program's report
// run. Activation fills the inputs (FormActivate) and every way out (Close,
// Escape, the close box) stores them (FormClose).
class CalculatorFrame : public QDialog {
    Q_OBJECT
public:
    // Runs each time the window becomes the active one; the first time fills
    // the inputs as the window opens, later ones only fill empty inputs.
    void FormActivate();
    virtual void FormShow();
    virtual void CalcBtnClick() = 0;
    virtual void PrintBtnClick() = 0;
    void CloseBtnClick();

    // The heading in the middle of the heading panel, between its buttons.
    QString heading() const;
    void setHeading(const QString& text);

    GradientPanel* HeadPanel = nullptr;
    GradientPanel* BodyPanel = nullptr;
    HintStatusBar* StatusBar = nullptr;
    ShapeButton* CalcBtn = nullptr;
    ShapeButton* PrintBtn = nullptr;
    ShapeButton* CloseBtn = nullptr;

    static const QColor Lime, Blue, Red;

protected:
    enum class Frame { Fixed, Resizable };
    CalculatorFrame(AppState& state, Services& services, const char* name, const QString& caption,
                    Frame frame, QWidget* parent);

    // Paints the panels and every field from the scheme; the window's
    // constructor calls it once its fields are built.
    void FormCreate();
    // The steps of activation and closing each window takes.
    virtual void fillInputs(bool firstActivation) = 0;
    virtual void FormClose() = 0;

    // Building, top to bottom: a group, then its fields with their labels.
    void addGroup(const QString& title);
    QLineEdit* addInput(const char* name, const QString& label, const QString& hint);
    FrequencyBox* addFrequency(const char* name, const QString& label, const FrequencyList& list);
    QLineEdit* addResult(const char* name, const QString& label, const QString& hint);
    // A picture button in the heading panel, left of the heading; disabled
    // until a run enables it.
    enum class Picture { Printer, Clipboard };
    ShapeButton* addHeadButton(const char* name, const QString& hint, Picture picture = Picture::Printer);
    // A control besides the fields that takes the field colour at creation.
    void paintAsField(QWidget* widget) { painted_.push_back(widget); }
    // The Calculate button under the groups; the body ends there.
    void finishBody();
    QHBoxLayout* bodyLayout() const { return body_; }
    template <class W> W* withHint(W* widget, const char* name, const QString& hint);

    // Every input and result field, painted with the scheme's field colour.
    void paintFields();
    // Calculate as after an input change: scheme colours, red caption.
    void paintStale();
    // Calculate after a run passed its missing-data check: lime, blue caption.
    void paintRan();
    void paintScheme(std::initializer_list<ShapeButton*> buttons);
    // An output button whose action was just used.
    static void paintUsed(ShapeButton& button);
    static void SetTextColour(QWidget& widget, const QColor& colour);

    // "Data is Missing" when one of the fields is empty (blanks count as text).
    bool dataMissing(std::initializer_list<QLineEdit*> fields);
    // Empties the result fields, so a run shows only its own figures.
    void clearResults();
    // Writes the run's figures into their fields in order; a failed run then
    // shows "ERROR : Check your Requirements". Returns false for a failed run.
    bool writeFigures(const Figures& figures);
    void showCheckRequirements();
    QLineEdit* field(const QString& name) const { return fields_.value(name); }

    // A remembered text into its field: not an empty one, and after the first
    // activation only into an empty field, so typed text is never replaced.
    static void fillInput(QLineEdit& edit, const QString& remembered, bool firstActivation);

    // The report run: the template beside the program, the report's filler
    // before every band and object, the preview; returns when it is closed.
    void runReport(Report& report);
    // What every calculator filler does: "Head", the named memos, the logo.
    void fillReport(Report& report, const QString& head, const std::vector<std::pair<const char*, QString>>& memos);

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

    AppState& state_;
    Services& services_;

private:
    QHBoxLayout* head_;
    QLabel* heading_;
    QHBoxLayout* body_;
    QVBoxLayout* column_;
    QFormLayout* group_ = nullptr;
    QHash<QString, QLineEdit*> fields_;
    std::vector<QLineEdit*> results_;
    std::vector<QWidget*> painted_;
    std::vector<QWidget*> inputs_; // in tab order
    SharedObjects objects_;
    bool activated_ = false;
    bool closed_ = false;
};

template <class W> W* CalculatorFrame::withHint(W* widget, const char* name, const QString& hint)
{
    NamedWithStatusHint(widget, name, hint);
    // Two-line hints show their lines side by side in the status bar.
    widget->setStatusTip(QString(hint).replace(QLatin1Char('\n'), QStringLiteral(" / ")));
    return widget;
}
