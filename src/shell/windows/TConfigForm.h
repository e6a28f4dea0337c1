#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

class AppState;
class GradientPanel;
class HintStatusBar;
class QComboBox;
class QLineEdit;
class Services;
class ShapeButton;
struct ProgramSettings;

// The configuration window (Configure > "Program"): the names of the free
// amount columns of the ledgers and of the spare client columns, the texts a
// client transfer writes into a new income row, the client rate, the report
// footers, the fiscal year, the period length, the date format and the tax
// word. The four selectors change the settings at once; every way of closing
// ("Done", the close box, Escape) applies the rest, has the pages re-caption
// their grids and labels from the settings (showCaptions, which the main
// window gives) and stores the values in the registry and the settings file.
//
// A failure while preparing never overwrites the settings: a colour that
// does not paint only paints the panels blue to lime; a failure showing the
// values shows the fallback texts, is logged and shown, and the window then
// changes and writes nothing.
class TConfigForm : public QDialog {
    Q_OBJECT
public:
    TConfigForm(AppState& state, std::function<void()> showCaptions, Services& services,
                QWidget* parent = nullptr);

    void FormShow();
    void FiscalSelChange();
    void PeriodSelChange();
    void VatSelChange();
    // Sets DateFormat and warns, at every choice, that it takes a restart.
    void DFormatChange();
    void CloseBtnClick();
    // The closing steps; done() runs them once, whichever way the window closes.
    void FormClose();
    // Whether the fields show the settings (false: the fallbacks of a failed preparation).
    bool prepared() const { return prepared_; }

    void done(int result) override;

    GradientPanel* HeadPanel;
    ShapeButton* CloseBtn;
    GradientPanel* BodyPanel;
    QLineEdit *E1, *E2, *E3, *E4, *E5, *E6;
    QLineEdit *I1, *I2, *I3, *I4;
    QLineEdit *I6, *I7, *I8, *I9;
    QLineEdit *N1, *N2, *N3;
    QLineEdit *R1, *R2, *R3;
    QComboBox* FiscalSel;
    QComboBox* PeriodSel;
    QComboBox* DFormat;
    QComboBox* VatSel;
    QComboBox* TinSel;
    HintStatusBar* StatusBar;

protected:
    // For a window whose subclass replaces a creation step: it calls FormCreate itself.
    struct DeferredCreation {};
    TConfigForm(AppState& state, std::function<void()> showCaptions, Services& services, QWidget* parent,
                DeferredCreation);
    void FormCreate();
    // Creation steps 2 and 3: empty values take their defaults, the fields and
    // selectors show the values.
    virtual void showSettings();

    void showEvent(QShowEvent* event) override;

private:
    struct TextField;
    struct Selector;
    static const std::vector<TextField>& TextFields();
    static const std::vector<Selector>& Selectors();

    void build();
    void paint();
    void showFallbacks();
    // The value of a selector's chosen item.
    QString chosen(const QComboBox& selector) const;
    void writeRegistry();
    void writeIniFile();
    void logAndShow(const QString& message);

    AppState& state_;
    ProgramSettings& settings_;
    std::function<void()> showCaptions_;
    Services& services_;
    bool prepared_ = true;
    bool closed_ = false;
};
