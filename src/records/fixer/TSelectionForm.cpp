/*
 * Builds the Modify Records selection window and turns its choices into the app state that
 * ModifyRecords reads. The table box lists five entries. Clients, Expenses and Income open their
 * query and list its field names. BC, Coin or typed text leave the field box empty. FormCreate
 * clears ModifyTable and sets ModifyField to "Select", so closing any other way than Go leaves
 * nothing to run. Go stores the table's query name, the picked field and the find and replace
 * texts, then closes.
 */
#include "records/fixer/TSelectionForm.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Dialogs.h"
#include "common/Services.h"
#include "platform/data/Dataset.h"
#include "platform/ui/widgets/BlinkLabel.h"
#include "platform/ui/widgets/DropDownList.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/HintStatusBar.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/fixer/FixerNarrowing.h"
#include "records/fixer/ModifyRecords.h"
#include "shell/AppState.h"
#include "shell/settings/ColourScheme.h"
#include "shell/windows/NamedControl.h"
#include "shell/windows/ToolWindowColours.h"
#include "shell/windows/ToolWindowFrame.h"

namespace {

// Shown in both boxes while no entry is chosen. It is also the ModifyField value that means none,
// and ModifyRecords::Run checks for this exact text.
const QString kSelect = QStringLiteral("Select");
const QString kGoHint = QStringLiteral("Close and Change Selected Records");

QLabel* WhiteLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: white"));
    return label;
}

} // namespace

const QString TSelectionForm::MustSelect = QStringLiteral("You Must Select A Field");

TSelectionForm::TSelectionForm(AppState& state, Services& services, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      state_(state), services_(services)
{
    setObjectName("SelectionForm");
    setWindowTitle(QStringLiteral(" Selection Form"));
    build();
    FormCreate();
}

void TSelectionForm::build()
{
    const ToolWindowFrame parts = ToolWindowFrame::Build(*this, "StatusBar1");
    HeadPanel = parts.head;
    BodyPanel = parts.body;
    StatusBar1 = parts.statusBar;
    // The heading is centred and bold, two points above the panel's font.
    auto* title = WhiteLabel(QStringLiteral("Search  and  Replace  Multiple  Records"), HeadPanel);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    title->setFont(bold);
    WarnLabel =
        Named(new BlinkLabel(QStringLiteral("Warning :  BackUp Data Before using this Utility"), HeadPanel),
              "WarnLabel");
    FilterLabel = Named(new BlinkLabel(QStringLiteral("SET  FILTER  FIRST  !"), HeadPanel), "FilterLabel");
    // Both warning lines blink in yellow.
    for (BlinkLabel* line : {WarnLabel, FilterLabel}) {
        line->setFontColor(Qt::yellow);
        line->setBlinking(true);
    }
    auto* head = new QVBoxLayout(HeadPanel);
    head->addWidget(title, 0, Qt::AlignHCenter);
    head->addWidget(WarnLabel, 0, Qt::AlignHCenter);
    head->addWidget(FilterLabel, 0, Qt::AlignHCenter);

    // The primary-field hint is set on the body panel itself rather than on any one control.
    NamedWithStatusHint(BodyPanel, "BodyPanel",
                        "Primary Fields : some data may not change as record sort order changes.\n"
                        "Repeat the process if necessary. ");
    DBcombo = Named(new DropDownList(BodyPanel), "DBcombo");
    // Only the first three entries have a query in QueryOf. BC and Coin list no fields.
    DBcombo->addItems({"Clients", "Expenses", "Income", "BC", "Coin"});
    FieldCombo = Named(new DropDownList(BodyPanel), "FieldCombo");
    // Up to 20 field names show before the list scrolls.
    FieldCombo->setMaxVisibleItems(20);
    EdFind = NamedWithStatusHint(new QLineEdit(BodyPanel), "EdFind",
                                 "Original Data which is to be Replaced in all the Records.");
    EdReplace = NamedWithStatusHint(new QLineEdit(BodyPanel), "EdReplace",
                                    "New Data which will replace current Data in all the Records");
    GoBtn = NamedWithStatusHint(new ShapeButton(BodyPanel), "GoBtn", kGoHint);
    GoBtn->setText(QStringLiteral("Go "));
    HelpBtn = NamedWithStatusHint(new ShapeButton(BodyPanel), "HelpBtn", kGoHint);
    HelpBtn->setText(QStringLiteral("  Help"));
    FixitBtn = Named(new QPushButton(QStringLiteral("FixIt"), BodyPanel), "FixitBtn");
    FixitBtn->hide();

    auto* body = new QFormLayout(BodyPanel);
    body->addRow(WhiteLabel(
        QStringLiteral("This utility facilitates multiple record alterations within a given field."),
        BodyPanel));
    body->addRow(WhiteLabel(QStringLiteral("1. Select the Database"), BodyPanel), DBcombo);
    body->addRow(WhiteLabel(QStringLiteral("2. Select Field to change"), BodyPanel), FieldCombo);
    body->addRow(WhiteLabel(QStringLiteral("3. Data to Find and Replace"), BodyPanel), EdFind);
    body->addRow(WhiteLabel(QStringLiteral("4. Replacement Data to be Inserted"), BodyPanel), EdReplace);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(GoBtn);
    buttons->addWidget(HelpBtn);
    buttons->addWidget(FixitBtn);
    body->addRow(buttons);

    ToolWindowFrame::FixAndCentre(*this, QSize(520, 340));

    // A typed table name is no entry: like "BC" it leaves no fields to pick.
    connect(DBcombo, &DropDownList::picked, this, &TSelectionForm::DBcomboChange);
    connect(DBcombo, &DropDownList::typed, this, &TSelectionForm::DBcomboChange);
    connect(GoBtn, &ShapeButton::clicked, this, &TSelectionForm::GoBtnClick);
    connect(HelpBtn, &ShapeButton::clicked, this, &TSelectionForm::HelpBtnClick);
    connect(FixitBtn, &QPushButton::clicked, this, &TSelectionForm::FixitBtnClick);
}

void TSelectionForm::FormCreate()
{
    const ColourScheme scheme(state_.settings);
    const ToolWindowColours colours(scheme);
    colours.PaintPanels({HeadPanel, BodyPanel});
    colours.PaintButtons({GoBtn, HelpBtn});
    // Both boxes start with no entry chosen and show "Select".
    for (QComboBox* box : {DBcombo, FieldCombo}) {
        box->setCurrentIndex(-1);
        box->setEditText(kSelect);
    }
    // Find and replace start from the settings, so the last run's texts show again.
    EdFind->setText(state_.settings.FindStr);
    EdReplace->setText(state_.settings.ReplaceStr);
    // Only Go with a table and a field leaves a choice.
    state_.ModifyTable.clear();
    state_.ModifyField = kSelect;
}

QString TSelectionForm::chosenEntry() const
{
    const int index = FixerNarrowing::ChosenIndex(*DBcombo);
    // Typed text counts as no entry. Even text reading "Clients" gives -1 here and so an empty
    // result.
    return index < 0 ? QString() : DBcombo->itemText(index);
}

QString TSelectionForm::QueryOf(const QString& entry)
{
    if (entry == QStringLiteral("Clients"))
        return QStringLiteral("Names");
    if (entry == QStringLiteral("Expenses"))
        return QStringLiteral("Expend");
    // Income's entry and query share one name.
    if (entry == QStringLiteral("Income"))
        return QStringLiteral("Income");
    return {};
}

void TSelectionForm::DBcomboChange()
{
    // The old field list goes first, so switching tables never leaves the previous table's fields.
    FieldCombo->clear();
    if (Dataset* rows = ModifyRecords::QueryNamed(state_, QueryOf(chosenEntry()))) {
        // A closed query is opened so that its field list can be read.
        if (!rows->active())
            rows->open();
        // Names are listed in the query's own field order, not sorted.
        for (int i = 0; i < rows->FieldCount(); ++i)
            FieldCombo->addItem(rows->fieldDef(i).name);
    }
    // The field box resets to no entry, so a field picked for the previous table cannot carry
    // over.
    FieldCombo->setCurrentIndex(-1);
    FieldCombo->setEditText(kSelect);
}

void TSelectionForm::GoBtnClick()
{
    // BC, Coin or a typed table give an empty ModifyTable. QueryNamed then finds no query, and
    // change returns 0.
    state_.ModifyTable = QueryOf(chosenEntry());
    const bool picked = FixerNarrowing::ChosenIndex(*FieldCombo) >= 0;
    // A typed name is no choice: it would reach the walk unchecked.
    state_.ModifyField = picked && !state_.ModifyTable.isEmpty() ? FieldCombo->currentText() : kSelect;
    // The message shows only when no field was picked. The texts are saved and the window closes
    // either way.
    if (!picked)
        services_.dlg().ShowMessage(MustSelect);
    state_.settings.FindStr = EdFind->text();
    state_.settings.ReplaceStr = EdReplace->text();
    close();
}

QString TSelectionForm::HelpText()
{
    // The lines are broken with CR LF, like the other help texts.
    return "This Utility should only be used for changes to \"String Fields\".\r\n"
           "Currency, Date, Number and Memo fields are listed but should NOT be changed with this "
           "Tool.\r\n\r\n"
           "The First Few Fields (which are not in alphabetical order are Primary Index Fields.)\r\n\r\n"
           "Alterations to Primary Index Fields may cause records to change their order in the database - "
           "thus "
           "skipping some changes.\r\n\r\n"
           "Consequently, Primary Index Fields may have to be processed twice.";
}

void TSelectionForm::HelpBtnClick()
{
    services_.dlg().ShowMessage(HelpText());
}

void TSelectionForm::FixitBtnClick()
{
    // With no table entry chosen, nothing is written.
    const QString entry = chosenEntry();
    if (entry.isEmpty())
        return;
    // BC and Coin have no query, so their entry name is used: "Coin" gives "__Coin.Txt", and
    // "Clients" gives "__Names.Txt".
    const QString table = QueryOf(entry).isEmpty() ? entry : QueryOf(entry);
    // The file is created empty, or cut to empty if it exists, under the files target path. A
    // failed open is passed over silently.
    QFile marker(state_.paths.Files.target("__" + table + ".Txt"));
    if (marker.open(QIODevice::WriteOnly | QIODevice::Truncate))
        marker.close();
}
