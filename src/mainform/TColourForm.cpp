/*
 * Builds the colour dialog in code, fills its five boxes from the stored scheme and its preview
 * panels from the main window's present colours, and routes every box to one preview handler.
 * Colours are read through ColourScheme from settings_ at construction and again on each show.
 * Saving repaints the main window, stores the five colours into settings_ and writes them to the
 * registry under the config folder before accepting. Quit only rejects, so the previews never
 * leave the dialog.
 */
#include "mainform/TColourForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/Dialogs.h"
#include "mainform/MainWindowColours.h"
#include "platform/os/BusyCursor.h"
#include "platform/store/RegistryKey.h"
#include "platform/ui/widgets/ColorBox.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/HintStatusBar.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "platform/ui/widgets/WidgetBackground.h"
#include "shell/settings/ColourScheme.h"
#include "shell/settings/ProgramSettings.h"
#include "shell/settings/RegistrySettings.h"
#include "shell/windows/NamedControl.h"
#include "shell/windows/NamedShapeButton.h"
#include "shell/windows/ToolWindowColours.h"

namespace {

// The shared status-bar hint of boxes 1, 3, 4 and 5; box 2 is created without one.
const QString kSelectHint = QStringLiteral("Select new colour");

} // namespace

TColourForm::TColourForm(ProgramSettings& settings, MainWindowColours& mainWindow, Dialogs& dialogs,
                         QString configFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      settings_(settings), mainWindow_(mainWindow), dialogs_(dialogs), configFolder_(std::move(configFolder))
{
    // Read first: an unreadable colour stops the creation before anything is built.
    const ColourScheme scheme(settings_);

    setObjectName("ColourForm");
    setWindowTitle(" Colour Configuration Form");

    HeadPanel = Named(new GradientPanel(this), "HeadPanel");
    HeadPanel->setLabelsReadable(true);
    auto* headers = new QLabel("Headers", HeadPanel);
    ColorBox1 = NamedWithStatusHint(new ColorBox(dialogs_, HeadPanel), "ColorBox1", kSelectHint);
    ColorBox2 = Named(new ColorBox(dialogs_, HeadPanel), "ColorBox2");
    SaveBtn = NamedShapeButton(HeadPanel, "SaveBtn", "Save", "Save new colours and close.");

    GridNotes = Named(new QFrame(this), "GridNotes");
    auto* gridLabel = new QLabel("Grid & Notes Color", GridNotes);
    ColorBox3 = NamedWithStatusHint(new ColorBox(dialogs_, GridNotes), "ColorBox3", kSelectHint);
    AltLabel = Named(new QLabel("Alternate Grid Rows", GridNotes), "AltLabel");
    ColorBox4 = NamedWithStatusHint(new ColorBox(dialogs_, GridNotes), "ColorBox4", kSelectHint);
    CurrentCol = Named(new QLabel("Current Grid Markers ", GridNotes), "CurrentCol");
    ColorBox5 = NamedWithStatusHint(new ColorBox(dialogs_, GridNotes), "ColorBox5", kSelectHint);
    QuitBtn = NamedShapeButton(GridNotes, "QuitBtn", "Quit", "Quit without saving colours.");
    StatusBar = Named(new HintStatusBar(this), "StatusBar");

    auto* head = new QGridLayout(HeadPanel);
    head->addWidget(headers, 0, 0);
    head->addWidget(ColorBox1, 1, 0);
    head->addWidget(ColorBox2, 1, 1);
    head->addWidget(SaveBtn, 2, 1, Qt::AlignRight);
    auto* notes = new QGridLayout(GridNotes);
    notes->addWidget(gridLabel, 0, 0);
    notes->addWidget(ColorBox3, 0, 1);
    notes->addWidget(AltLabel, 1, 0);
    notes->addWidget(ColorBox4, 1, 1);
    notes->addWidget(CurrentCol, 2, 0);
    notes->addWidget(ColorBox5, 2, 1);
    notes->addWidget(QuitBtn, 3, 1, Qt::AlignRight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Stretch factors 2 and 3 split the height between the two panels at about two fifths to three
    // fifths, in a window fixed at 344 by 303 pixels.
    layout->addWidget(HeadPanel, 2);
    layout->addWidget(GridNotes, 3);
    layout->addWidget(StatusBar);
    setFixedSize(344, 303);

    // The panels start from what the main window shows; the boxes start from the stored scheme.
    HeadPanel->setStartColor(mainWindow_.HeadStartColour());
    HeadPanel->setEndColor(mainWindow_.HeadEndColour());
    SetBackgroundColour(*GridNotes, mainWindow_.DiaryGridColour());
    ColorBox1->setSelected(scheme.Grad1());
    ColorBox2->setSelected(scheme.Grad2());
    ColorBox3->setSelected(scheme.Grad3());
    ColorBox4->setSelected(scheme.Grad4());
    ColorBox5->setSelected(scheme.StartCol());

    // A choice in any box reruns the whole preview from all five boxes.
    for (ColorBox* box : {ColorBox1, ColorBox2, ColorBox3, ColorBox4, ColorBox5})
        connect(box, &ColorBox::colourChosen, this, &TColourForm::ColorBoxChange);
    connect(SaveBtn, &ShapeButton::clicked, this, &TColourForm::SaveBtnClick);
    connect(QuitBtn, &ShapeButton::clicked, this, &TColourForm::QuitBtnClick);
}

void TColourForm::showEvent(QShowEvent* event)
{
    // The base handler runs first; FormShow then reads the settings again, so each show reflects
    // the scheme as last stored.
    QDialog::showEvent(event);
    FormShow();
}

void TColourForm::FormShow()
{
    const ColourScheme scheme(settings_);
    ToolWindowColours(scheme).PaintButtons({SaveBtn, QuitBtn});
    SetBackgroundColour(*AltLabel, scheme.Grad4());
    SetBackgroundColour(*CurrentCol, scheme.StartCol());
}

void TColourForm::ColorBoxChange()
{
    HeadPanel->setStartColor(ColorBox1->selected());
    HeadPanel->setEndColor(ColorBox2->selected());
    SetBackgroundColour(*GridNotes, ColorBox3->selected());
    SetBackgroundColour(*AltLabel, ColorBox4->selected());
    SetBackgroundColour(*CurrentCol, ColorBox5->selected());
    // The buttons run from colour 2 to colour 1, the same order that PaintSaved gives the main
    // window's page buttons.
    for (ShapeButton* button : {SaveBtn, QuitBtn}) {
        button->setStartColor(ColorBox2->selected());
        button->setEndColor(ColorBox1->selected());
    }
}

void TColourForm::SaveBtnClick()
{
    {
        // The busy cursor's scope closes before accept, so the normal cursor is back when the
        // window closes.
        const BusyCursor busy;
        // The main window is repainted before anything is stored, so a later registry failure
        // still leaves it showing the new colours.
        mainWindow_.PaintSaved(ColorBox1->selected(), ColorBox2->selected(), ColorBox3->selected());
        // writeRegistry writes settings_'s colour strings, so it runs after Store has put the new
        // colours into settings_.
        ColourScheme::Store(settings_, ColorBox1->selected(), ColorBox2->selected(), ColorBox3->selected(),
                            ColorBox4->selected(), ColorBox5->selected());
        // Only RegistryError is caught; any other exception skips accept and leaves the window
        // open.
        try {
            writeRegistry();
        } catch (const RegistryError&) {
            // The new scheme stays in use for this run; only the store missed it.
            dialogs_.MessageDlg(QStringLiteral("Colour Config Exception 01: Information Saving Failed."),
                                MsgType::Error, mbOK);
        }
    }
    accept();
}

void TColourForm::writeRegistry()
{
    RegistryKey key(configFolder_);
    // Failing to open the settings key raises RegistryError, which SaveBtnClick reports.
    if (!key.OpenKey(RegistrySettings::SettingsKey, true))
        throw RegistryError(QStringLiteral("The registry key cannot be opened"));
    key.WriteString("Grad1Str", settings_.Grad1Str);
    key.WriteString("Grad2Str", settings_.Grad2Str);
    key.WriteString("Grad3Str", settings_.Grad3Str);
    key.WriteString("Grad4Str", settings_.Grad4Str);
    key.WriteString("StartColStr", settings_.StartColStr);
    key.CloseKey();
}

void TColourForm::QuitBtnClick()
{
    // Nothing outside the dialog is changed before Save, so rejecting needs no undo.
    reject();
}
