/*
 * Builds the configuration window from two static tables, one row per text field and one per
 * selector, so that creating, showing, falling back, reading back and storing all walk the same
 * rows in the same order. Creation runs build and then FormCreate, which paints the panels, shows
 * the settings and writes the shown texts back. A failure there leaves prepared_ false, and the
 * closing steps then do nothing. The four connected selectors set their setting as soon as the
 * user picks an item. done() runs FormClose once, which applies the text fields and selectors,
 * calls showCaptions and stores the settings in the registry and then in the settings file.
 */
#include "shell/windows/TConfigForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <exception>

#include "common/AppError.h"
#include "common/Dialogs.h"
#include "common/Services.h"
#include "platform/store/IniFile.h"
#include "platform/store/RegistryKey.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/HintStatusBar.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "shell/AppState.h"
#include "shell/ExceptionLog.h"
#include "shell/settings/ColourScheme.h"
#include "shell/settings/IniSettings.h"
#include "shell/settings/RegistrySettings.h"
#include "shell/windows/NamedControl.h"
#include "shell/windows/ToolWindowColours.h"
#include "shell/windows/ToolWindowFrame.h"

namespace {

// Caption that FormClose forces onto the E7 and I5 columns; neither has a field in this window.
const QString kTaxFree = QStringLiteral("Tax Free");
// kExpenseHint serves E1 to E6, kIncomeHint serves I1 to I4, and kReceiptHint serves both R2 and
// R3.
const char* const kExpenseHint = "Allocate a SHORT user defined Expense Grid field name. [8 Characters Max]";
const char* const kIncomeHint = "Allocate a SHORT user defined Income Grid field name. [9 Characters Max]";
const char* const kReceiptHint = "Receipt Report footer content - leave empty for no footer.";

// Text for the log: an AppError's own message, otherwise what() read in the local 8-bit encoding.
QString MessageOf(const std::exception& e)
{
    if (const auto* appError = dynamic_cast<const AppError*>(&e))
        return appError->message();
    return QString::fromLocal8Bit(e.what());
}

// Gives a control its object name and hint through Named, also sets the hint as its status tip,
// and returns the same widget so it can be created and assigned in one expression.
template <class W> W* WithHint(W* widget, const char* name, const QString& hint)
{
    Named(widget, name, hint);
    widget->setStatusTip(hint);
    return widget;
}

} // namespace

// One row of TextFields: the member that receives the line edit, the setting it edits, the text
// shown when that setting is empty at creation (whenEmpty) and the text shown after a failed
// creation (fallback).
struct TConfigForm::TextField {
    const char* name;
    QLineEdit* TConfigForm::*control;
    const char* label;
    const char* hint;
    QString ProgramSettings::*value;
    const char* whenEmpty;
    const char* fallback;
};

// One row of Selectors: each item pairs the shown text with the stored value; designItem is chosen
// before a stored value is matched, and fallbackItem is chosen after a failed creation.
struct TConfigForm::Selector {
    const char* name;
    QComboBox* TConfigForm::*control;
    const char* label;
    const char* hint;
    QList<QPair<QString, QString>> items; // shown text, value
    QString ProgramSettings::*value;      // none: the choice is not kept
    int designItem;
    int fallbackItem;
};

// In the order the window shows, applies and stores them.
const std::vector<TConfigForm::TextField>& TConfigForm::TextFields()
{
    using T = TConfigForm;
    using S = ProgramSettings;
    // Built once on first call and shared by every window. build() depends on this order, putting
    // rows 0 to 9 in the left column, rows 10 to 16 in the right and rows 17 to 19 under both, so
    // inserting a row moves the later rows between columns.
    static const std::vector<TextField> fields = {
        {"E1", &T::E1, "Expense grid, 7th from last field name", kExpenseHint, &S::E1, "100%", "100%"},
        {"E2", &T::E2, "Expense grid, 6th from last field name", kExpenseHint, &S::E2, "80%", "80%"},
        {"E3", &T::E3, "Expense grid, 5th from last field name", kExpenseHint, &S::E3, "60%", "60%"},
        {"E4", &T::E4, "Expense grid 4th from last field name", kExpenseHint, &S::E4, "40%", "40%"},
        {"E5", &T::E5, "Expense grid 3rd from last field name", kExpenseHint, &S::E5, "20%", "20%"},
        {"E6", &T::E6, "Expense grid 2nd from last field name", kExpenseHint, &S::E6, "Capital", "Capital"},
        {"I1", &T::I1, "Income grid, 5th from last field name.", kIncomeHint, &S::I1, "100", "Consult"},
        {"I2", &T::I2, "Income grid, 4th from last field name.", kIncomeHint, &S::I2, "SubCon", "SubCon"},
        {"I3", &T::I3, "Income grid, 3rd from last field name.", kIncomeHint, &S::I3, "Capital", "Capital"},
        {"I4", &T::I4, "Income grid, 2nd from last field name.", kIncomeHint, &S::I4, "Sundry", "Sundry"},
        {"I6", &T::I6, "New Income record - Code field data",
         "Default entry to be allocated within Code field when transferring income from Client to Income "
         "database.",
         &S::I6Str, "Product", "Product"},
        {"I7", &T::I7, "New Income record - Cat field data",
         "Default entry to be allocated within Cat field when transferring income from Client to Income "
         "database.",
         &S::I7Str, "Sale", "Sale"},
        {"I8", &T::I8, "New Income Record -  Income field data",
         "Default entry to be allocated within Income field when transferring income from Client to Income "
         "database.",
         &S::I8Str, "Product Sale", "Product Sale"},
        {"I9", &T::I9, "$ per Hr or Day (excluding Tax)",
         "Value / Hr (Tax excluded) used to calculate client Pay for services rendered.", &S::I9Str, "100",
         "500"},
        {"N1", &T::N1, "Client Spare Alpha field", "(35 characters maximum width)", &S::AlphaCaption, "Alpha",
         "Alpha"},
        {"N2", &T::N2, "Client Spare Number field", "Heading for spare Number field in Client database.",
         &S::NumberCaption, "Number", "Number"},
        {"N3", &T::N3, "Client Spare Money field", "Heading for spare Money field in Client database.",
         &S::MoneyCaption, "Money", "Money"},
        {"R1", &T::R1, "Income Rpt", "Income Report footer content - leave empty for no footer.", &S::R1Str,
         "Payable upon reciept of invoice  -  No Statement will be issued.",
         "Payable upon receipt of invoice."},
        {"R2", &T::R2, "Receipt Rpt", kReceiptHint, &S::R2Str, "Thankyou for this payment.",
         "Thankyou for this payment."},
        {"R3", &T::R3, "Statement", kReceiptHint, &S::R3Str, "Payment is now overdue.",
         "Payment is now overdue."},
    };
    return fields;
}

const std::vector<TConfigForm::Selector>& TConfigForm::Selectors()
{
    using T = TConfigForm;
    using S = ProgramSettings;
    // All selectors go below the text fields of the right column, in this order. For FiscalSel a
    // stored "Fin" picks item 1 and "Cal" picks item 0; any other value keeps design item 1, while
    // a failed creation shows item 0.
    static const std::vector<Selector> selectors = {
        {"FiscalSel",
         &T::FiscalSel,
         "Calendar or June-July Financial Year",
         "Select Financial Year required for automated grid entries.",
         {{"Calendar", "Cal"}, {"June - July", "Fin"}},
         &S::FiscalYr,
         1,
         0},
        {"PeriodSel",
         &T::PeriodSel,
         "Grid Period field",
         "PERIOD column: monthly, quarterly, or half-yearly analysis. Aust=Quaterly, Philippines=Monthly",
         {{"1 Month", "1"}, {"3 Months", "3"}, {"6 Months", "6"}},
         &S::PeriodMonths,
         1,
         0},
        {"DFormat",
         &T::DFormat,
         "Select Date Format ( Then Re-Start )",
         "DATE FORMAT - You must re - start the program for new settings to take effect.",
         {{"dd/mm/yyyy", "dd/mm/yyyy"}, {"mm/dd/yyyy", "mm/dd/yyyy"}},
         &S::DateFormat,
         0,
         0},
        {"VatSel",
         &T::VatSel,
         "Value Added Tax Identification",
         "Heading: Australia use GST, Philippines use Tax.",
         {{"GST", "GST"}, {"Tax", "Tax"}},
         &S::TaxLabel,
         0,
         1},
        // Shown and set, as it always was; nothing reads it.
        {"TinSel",
         &T::TinSel,
         "Taxation Identification No.",
         "",
         {{"ABN", "ABN"}, {"TIN", "TIN"}},
         nullptr,
         0,
         1},
    };
    return selectors;
}

// Builds the widgets through the deferring constructor and then runs FormCreate, so a plain window
// is ready when construction returns.
TConfigForm::TConfigForm(AppState& state, std::function<void()> showCaptions, Services& services,
                         QWidget* parent)
    : TConfigForm(state, std::move(showCaptions), services, parent, DeferredCreation{})
{
    FormCreate();
}

// Builds the widgets only. FormCreate is left to a subclass constructor because virtual calls made
// while this base is being constructed would not reach the subclass's showSettings.
TConfigForm::TConfigForm(AppState& state, std::function<void()> showCaptions, Services& services,
                         QWidget* parent, DeferredCreation)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      state_(state), settings_(state.settings), showCaptions_(std::move(showCaptions)), services_(services)
{
    build();
}

void TConfigForm::build()
{
    setObjectName("ConfigForm");
    setWindowTitle(" Configuration");
    const QString windowHint =
        QStringLiteral("New configuration settings become fixed when the program is restarted.");
    setToolTip(windowHint);
    setStatusTip(windowHint);

    // ToolWindowFrame supplies the head panel, body panel and status bar; their pointers are
    // copied into the public members that the rest of the class uses.
    const ToolWindowFrame parts = ToolWindowFrame::Build(*this, "StatusBar");
    HeadPanel = parts.head;
    BodyPanel = parts.body;
    StatusBar = parts.statusBar;
    HeadPanel->setCaption("Configuration  Settings");
    HeadPanel->setFixedHeight(44);
    CloseBtn = WithHint(new ShapeButton(HeadPanel), "CloseBtn", "Set & Close");
    CloseBtn->setText("Done");
    CloseBtn->setMinimumSize(75, 25);
    auto* head = new QHBoxLayout(HeadPanel);
    head->addStretch(1);
    head->addWidget(CloseBtn);

    BodyPanel->setLabelsReadable(true);
    auto* left = new QFormLayout;
    auto* right = new QFormLayout;
    auto* footers = new QFormLayout;
    const std::vector<TextField>& fields = TextFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const TextField& f = fields[i];
        auto* edit = WithHint(new QLineEdit(BodyPanel), f.name, QString::fromLatin1(f.hint));
        // Stores the edit in the member that the row names, e.g. row 0 fills E1; every later step
        // reaches the edits only through these members.
        this->*f.control = edit;
        // With 20 rows, E1 to E6 and I1 to I4 go left, I6 to N3 go right, and R1 to R3 go into the
        // full-width footer block.
        QFormLayout* column = i < 10 ? left : i < 17 ? right : footers;
        column->addRow(QString::fromLatin1(f.label), edit);
    }
    for (const Selector& s : Selectors()) {
        auto* combo = WithHint(new QComboBox(BodyPanel), s.name, QString::fromLatin1(s.hint));
        for (const auto& item : s.items)
            combo->addItem(item.first);
        // The design item stays chosen until showSettings matches a stored value.
        combo->setCurrentIndex(s.designItem);
        this->*s.control = combo;
        right->addRow(QString::fromLatin1(s.label), combo);
    }
    auto* body = new QGridLayout(BodyPanel);
    body->addLayout(left, 0, 0);
    body->addLayout(right, 0, 1);
    body->addLayout(footers, 1, 0, 1, 2);

    // The window cannot be resized, so the layouts must fit 792 by 513 pixels.
    setFixedSize(792, 513);

    // activated is emitted only for a user's choice, not for setCurrentIndex, so showSettings and
    // showFallbacks never write settings through these handlers. TinSel has no handler.
    connect(FiscalSel, &QComboBox::activated, this, &TConfigForm::FiscalSelChange);
    connect(PeriodSel, &QComboBox::activated, this, &TConfigForm::PeriodSelChange);
    connect(VatSel, &QComboBox::activated, this, &TConfigForm::VatSelChange);
    connect(DFormat, &QComboBox::activated, this, &TConfigForm::DFormatChange);
    connect(CloseBtn, &ShapeButton::clicked, this, &TConfigForm::CloseBtnClick);
}

void TConfigForm::FormCreate()
{
    // Painting comes before the values, so a failure while showing them still leaves the panels
    // painted.
    paint();
    try {
        showSettings();
    } catch (const std::exception& e) {
        // The fields show the fallbacks; the settings stay as they are.
        prepared_ = false;
        showFallbacks();
        BodyPanel->setEnabled(false);
        logAndShow(MessageOf(e));
        return;
    }
    // What the fields show is the program-wide value from now on.
    for (const TextField& f : TextFields())
        settings_.*f.value = (this->*f.control)->text();
    E1->setFocus();
}

void TConfigForm::paint()
{
    // ColourScheme or the painting can throw ConvertError; the panels then get a fixed blue to
    // green gradient instead, and creation goes on.
    try {
        const ColourScheme scheme(settings_);
        ToolWindowColours(scheme).PaintPanels({HeadPanel, BodyPanel});
    } catch (const ConvertError&) {
        for (GradientPanel* panel : {HeadPanel, BodyPanel}) {
            panel->setStartColor(Qt::blue);
            panel->setEndColor(Qt::green);
        }
    }
}

void TConfigForm::showSettings()
{
    for (const TextField& f : TextFields()) {
        // An empty setting shows whenEmpty: an empty I1 shows "100", whereas a failed creation
        // would show "Consult".
        const QString& value = settings_.*f.value;
        (this->*f.control)->setText(value.isEmpty() ? QString::fromLatin1(f.whenEmpty) : value);
    }
    // Set from code, so none of the selectors' handlers runs; an unknown value keeps the design item.
    for (const Selector& s : Selectors()) {
        QComboBox* combo = this->*s.control;
        combo->setCurrentIndex(s.designItem);
        // A selector without a setting, such as TinSel, stays on its design item.
        if (!s.value)
            continue;
        for (int i = 0; i < s.items.size(); ++i)
            if (s.items[i].second == settings_.*s.value)
                combo->setCurrentIndex(i);
    }
}

// Runs only after a failed creation. The settings are not touched, and FormClose later stores
// nothing because prepared_ is false.
void TConfigForm::showFallbacks()
{
    for (const TextField& f : TextFields())
        (this->*f.control)->setText(QString::fromLatin1(f.fallback));
    for (const Selector& s : Selectors())
        (this->*s.control)->setCurrentIndex(s.fallbackItem);
}

void TConfigForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Repaints the close button on every show, after the base class has handled the event.
    FormShow();
}

void TConfigForm::FormShow()
{
    try {
        // Can throw ConvertError, as in paint.
        const ColourScheme scheme(settings_);
        ToolWindowColours(scheme).PaintButtons({CloseBtn});
    } catch (const ConvertError&) {
        // The panels' fallback colours, the other way round.
        CloseBtn->setStartColor(Qt::green);
        CloseBtn->setEndColor(Qt::blue);
    }
}

QString TConfigForm::chosen(const QComboBox& selector) const
{
    // Finds the selector's row by comparing each row's control member with the given combo.
    // QList::value returns an empty pair for an index out of range, so a combo with no current
    // item gives an empty string, as does a combo that is not in the table.
    for (const Selector& s : Selectors())
        if (this->*s.control == &selector)
            return s.items.value(selector.currentIndex()).second;
    return QString();
}

void TConfigForm::FiscalSelChange()
{
    // The setting changes as soon as the user picks an item; FormClose, when prepared, sets it
    // again from the same combo.
    settings_.FiscalYr = chosen(*FiscalSel);
}

void TConfigForm::PeriodSelChange()
{
    settings_.PeriodMonths = chosen(*PeriodSel);
}

void TConfigForm::VatSelChange()
{
    settings_.TaxLabel = chosen(*VatSel);
}

void TConfigForm::DFormatChange()
{
    settings_.DateFormat = chosen(*DFormat);
    // Shown at every choice, even when the same format is picked again, since activated is emitted
    // for that too.
    services_.dlg().MessageDlg(
        QStringLiteral("The Program will need to be CLOSED and RE-STARTED if the Date "
                       "Format has been changed.\r\n\r\n(Set all preferences, close this "
                       "form, then close and re-start the software.)"),
        MsgType::Warning, mbOK);
}

void TConfigForm::CloseBtnClick()
{
    // accept goes through done, so the closing steps run as they do for any other way of closing.
    accept();
}

void TConfigForm::done(int result)
{
    // closed_ limits FormClose to a single run even if done is called again, e.g. accept followed
    // by reject.
    if (!closed_) {
        closed_ = true;
        try {
            // An exception that FormClose does not catch itself is logged here, and the dialog
            // still closes.
            FormClose();
        } catch (const std::exception& e) {
            logAndShow(MessageOf(e));
        }
    }
    QDialog::done(result);
}

void TConfigForm::FormClose()
{
    // After a failed creation nothing is applied or stored.
    if (!prepared_)
        return;
    for (const TextField& f : TextFields())
        settings_.*f.value = (this->*f.control)->text();
    // The tax-free columns keep their caption, whatever the file said.
    settings_.E7 = kTaxFree;
    settings_.I5 = kTaxFree;
    // Only selectors with a setting are read. Together with the handlers, this repeats the user's
    // picks and also covers a selector the user never touched.
    for (const Selector& s : Selectors())
        if (s.value)
            settings_.*s.value = chosen(*(this->*s.control));
    try {
        // The captions are refreshed after the settings are set, so the pages read the new values;
        // an empty function is skipped.
        if (showCaptions_)
            showCaptions_();
    } catch (const std::exception& e) {
        // The captions may be half done; the user's choices still hold and are stored.
        logAndShow(MessageOf(e));
    }
    // The registry is written first, then the settings file. writeRegistry handles a RegistryError
    // itself; any other exception goes to done, which logs it, and the settings file is then not
    // written.
    writeRegistry();
    writeIniFile();
}

void TConfigForm::writeRegistry()
{
    try {
        // Saved under SettingKey::ByConfiguration, the same key that writeIniFile uses.
        RegistrySettings(services_.dlg(), state_.paths.ConfigFolder, state_.paths.Files)
            .Save(settings_, SettingKey::ByConfiguration);
    } catch (const RegistryError&) {
        services_.dlg().ShowMessage(QStringLiteral("Exception: Registry Write Error."));
    }
}

void TConfigForm::writeIniFile()
{
    // The IniFile is made outside the try, so anything its construction throws is handled by done,
    // not here.
    IniFile ini(state_.paths.IniFileName);
    try {
        IniSettings(settings_, services_.dlg(), *services_.clock, state_.paths.Files)
            .Save(ini, SettingKey::ByConfiguration);
    } catch (const IniFileError&) {
        services_.dlg().ShowMessage(QStringLiteral("Exception: IniFile Write Error."));
        // After a failed write, the date format in memory becomes dd/mm/yyyy, whatever the user
        // chose.
        settings_.DateFormat = QStringLiteral("dd/mm/yyyy");
    }
}

void TConfigForm::logAndShow(const QString& message)
{
    // Failures during creation and during closing both end here; the message goes to ExceptionLog.
    ExceptionLog(services_).LogException(message);
}
