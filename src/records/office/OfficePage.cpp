/*
 * Builds the Office page's widgets and moves the owner's particulars between its edits and the
 * settings. The constructor lays out a header holding the cards button, a form of named edits with
 * four font buttons beside some of them, and the important-notes memo. ShowSettings and StoreInto
 * carry the registry's texts and the owner-name and services fonts. ShowDetail, ShowFonts and
 * StoreDetailInto carry the settings file's company name, tax number and two shared fonts. All
 * four font buttons go through chooseFont, which paints the chosen button and the marked edits in
 * the scheme colours before opening the chooser.
 */
#include "records/office/OfficePage.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "common/Dialogs.h"
#include "common/FontStyle.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "platform/ui/widgets/WidgetBackground.h"
#include "records/office/EditFont.h"
#include "shell/settings/ColourScheme.h"
#include "shell/settings/ProgramSettings.h"
#include "shell/windows/NamedControl.h"

namespace {

// Creates a shape button under parent, named and given its hint through Named, with the caption as
// its text.
ShapeButton* FontButton(QWidget* parent, const char* name, const QString& caption, const QString& hint)
{
    auto* button = Named(new ShapeButton(parent), name, hint);
    button->setText(caption);
    return button;
}

// The gradient of every font button but the chosen one, silver to grey.
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kGrey(0x80, 0x80, 0x80);

// Writes a chooser's result onto an edit: family, point size and style bits come from the font,
// and the colour is passed apart because a QFont holds none.
void ApplyFont(QLineEdit* edit, const QFont& font, const QColor& colour)
{
    EditFont::Apply(edit, font.family(), font.pointSize(), colour, FontStyleBits(font));
}

// Writes a font in the settings file's form onto an edit.
void ApplyFont(QLineEdit* edit, const ProgramSettings::EditFontValue& font)
{
    EditFont::Apply(edit, font.name, font.size, font.colour, font.style);
}

// Reads an edit's font back in the same four parts the second ApplyFont writes, so a stored font
// comes back as it went.
ProgramSettings::EditFontValue FontOf(const QLineEdit* edit)
{
    const QFont font = edit->font();
    return {font.family(), font.pointSize(), EditFont::Colour(edit), FontStyleBits(font)};
}

} // namespace

OfficePage::OfficePage(const ProgramSettings& settings, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), settings_(settings), dialogs_(dialogs)
{
    // The header strip is at least 28 pixels high, and the stretch pushes the cards button to its
    // right end.
    LocalHead = Named(new GradientPanel(this), "LocalHead");
    LocalHead->setMinimumHeight(28);
    BusCardBtn2 = FontButton(LocalHead, "BusCardBtn2", "Cards",
                             "Preview / Print Business Cards printed as A4 sheet with lines.");
    auto* head = new QHBoxLayout(LocalHead);
    head->setContentsMargins(4, 2, 4, 2);
    head->addStretch(1);
    head->addWidget(BusCardBtn2);
    OwnerPanel = Named(new GradientPanel(this), "OwnerPanel");
    OwnerPanel->setLabelsReadable(true);

    // Each edit is created as a child of the page and given its object name through Named.
    auto edit = [this](const char* name) { return Named(new QLineEdit(this), name); };
    OwnerName = edit("OwnerName");
    Co = edit("Co");
    CoDet = edit("CoDet");
    ABN = edit("ABN");
    Addr1 = edit("Addr1");
    Addr2 = edit("Addr2");
    Addr3 = edit("Addr3");
    Addr4 = edit("Addr4");
    Addr5 = edit("Addr5");
    Addr6 = edit("Addr6");
    Web = edit("Web");
    HPhone = edit("HPhone");
    WPhone = edit("WPhone");
    MPhone = edit("MPhone");
    Fax = edit("Fax");
    Email = edit("Email");
    Services = edit("Services");
    FontBtn1 = FontButton(this, "FontBtn1", "Font", "Name Font used on Business Cards");
    FontBtn2 = FontButton(this, "FontBtn2", "Font", "Company Font used on Reports and Business Cards");
    FontBtn3 = FontButton(this, "FontBtn3", "Fonts", "Services Font on Business Cards");
    FontBtn4 = FontButton(this, "FontBtn4", "Font", "All Other Reports and Business Card Fonts");
    // With wrapping off, a long line scrolls sideways instead of breaking.
    Impt = Named(new QPlainTextEdit(this), "Impt");
    Impt->setToolTip(
        "Important List: Right click to Copy/Cut/Paste hilighted text.\r\nAutomatically saved on exit.");
    Impt->setLineWrapMode(QPlainTextEdit::NoWrap);

    // One form row: the edit takes the free width and its font button keeps its natural size on
    // the right.
    auto withButton = [](QLineEdit* e, ShapeButton* b) {
        auto* row = new QHBoxLayout;
        row->addWidget(e, 1);
        row->addWidget(b);
        return row;
    };
    // Only OwnerName, Co, CoDet and Services have a font button beside them; CoDet's button,
    // FontBtn4, sets the font of the whole OtherEdits group.
    auto* form = new QFormLayout(OwnerPanel);
    form->addRow("Owner Name", withButton(OwnerName, FontBtn1));
    form->addRow("Company", withButton(Co, FontBtn2));
    form->addRow("Company Details", withButton(CoDet, FontBtn4));
    form->addRow("ABN", ABN);
    form->addRow("Postal Address", Addr1);
    form->addRow("Business Address", Addr2);
    form->addRow("Suburb", Addr3);
    form->addRow("City", Addr4);
    form->addRow("State", Addr5);
    form->addRow("Post Code", Addr6);
    form->addRow("Web", Web);
    form->addRow("Home Phone", HPhone);
    form->addRow("Work Phone", WPhone);
    form->addRow("Mobile", MPhone);
    form->addRow("Fax", Fax);
    form->addRow("Email", Email);
    form->addRow("Services", withButton(Services, FontBtn3));

    // The form takes three fifths of the width and the notes column two fifths, by the stretch
    // factors 3 and 2.
    auto* body = new QHBoxLayout;
    body->addWidget(OwnerPanel, 3);
    auto* notes = new QVBoxLayout;
    notes->addWidget(new QLabel("Important", this));
    notes->addWidget(Impt, 1);
    body->addLayout(notes, 2);

    // The page's own layout has no margins and stacks the header over the body, which takes all
    // the extra height.
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(LocalHead);
    page->addLayout(body, 1);

    connect(FontBtn1, &ShapeButton::clicked, this, &OfficePage::FontBtn1Click);
    connect(FontBtn2, &ShapeButton::clicked, this, &OfficePage::FontBtn2Click);
    connect(FontBtn3, &ShapeButton::clicked, this, &OfficePage::FontBtn3Click);
    connect(FontBtn4, &ShapeButton::clicked, this, &OfficePage::FontBtn4Click);
}

// The thirteen edits whose font follows the settings file's OthersFont; OwnerName, Co, Web and
// Services are not among them.
QList<QLineEdit*> OfficePage::OtherEdits() const
{
    return {CoDet, ABN, Addr1, Addr2, Addr3, Addr4, Addr5, Addr6, HPhone, WPhone, MPhone, Fax, Email};
}

// Sixteen edits, every edit of the page but Web, so chooseFont never repaints Web's background.
QList<QLineEdit*> OfficePage::FontEdits() const
{
    return {OwnerName, Co,    CoDet,    ABN,    Addr1,  Addr2,  Addr3, Addr4,
            Addr5,     Addr6, Services, HPhone, WPhone, MPhone, Fax,   Email};
}

std::pair<QFont, QColor> OfficePage::chooseFont(ShapeButton* button, QLineEdit* edit,
                                                const QList<QLineEdit*>& marked)
{
    // The scheme is built from the settings on each call, so a changed scheme shows at the next
    // choice.
    const ColourScheme scheme(settings_);
    // The chosen button gets the scheme gradient Grad2 to Grad1, and the other three go back to
    // silver and grey.
    for (ShapeButton* b : {FontBtn1, FontBtn2, FontBtn3, FontBtn4}) {
        b->setStartColor(b == button ? scheme.Grad2() : kSilver);
        b->setEndColor(b == button ? scheme.Grad1() : kGrey);
    }
    // Marked edits get the scheme's Grad3 background and every other font edit gets white; for
    // FontBtn4 the whole OtherEdits group is marked.
    for (QLineEdit* e : FontEdits())
        SetBackgroundColour(*e, marked.contains(e) ? scheme.Grad3() : QColor(Qt::white));

    // The chooser opens on the edit's current font and colour.
    QFont font = edit->font();
    QColor colour = EditFont::Colour(edit);
    // A cancelled chooser leaves both as the edit has them.
    if (dialogs_.ChooseFont(font, colour))
        ApplyFont(edit, font, colour);
    // The pair is returned in both cases, so FontBtn4Click can spread it without knowing whether
    // the chooser was cancelled.
    return {font, colour};
}

void OfficePage::FontBtn1Click()
{
    chooseFont(FontBtn1, OwnerName, {OwnerName});
}

void OfficePage::FontBtn2Click()
{
    chooseFont(FontBtn2, Co, {Co});
}

void OfficePage::FontBtn3Click()
{
    chooseFont(FontBtn3, Services, {Services});
}

// CoDet's font goes to every edit of the group, CoDet included a second time; after a Cancel this
// copies CoDet's unchanged font onto the others.
void OfficePage::FontBtn4Click()
{
    const QList<QLineEdit*> group = OtherEdits();
    const auto [font, colour] = chooseFont(FontBtn4, CoDet, group);
    for (QLineEdit* e : group)
        ApplyFont(e, font, colour);
}

// For any part whose text does not convert, the owner-name font falls back to blue, bold, 14
// points, and the services font to green, bold and italic, 10 points.
void OfficePage::ShowSettings(const ProgramSettings& s)
{
    CoDet->setText(s.CoDetStr);
    Addr1->setText(s.Addr1Str);
    Addr2->setText(s.Addr2Str);
    Addr3->setText(s.Addr3Str);
    Addr4->setText(s.Addr4Str);
    Addr5->setText(s.Addr5Str);
    Addr6->setText(s.Addr6Str);
    Web->setText(s.WebStr);
    HPhone->setText(s.HPhoneStr);
    WPhone->setText(s.WPhoneStr);
    MPhone->setText(s.MPhoneStr);
    Fax->setText(s.FaxStr);
    Email->setText(s.EmailStr);
    Services->setText(s.ServicesStr);
    EditFont::ApplyTexts(OwnerName, s.OwnerNameColorStr, s.OwnerNameFontStr, s.OwnerNameFontStyleStr,
                         s.OwnerNameSizeStr, "clBlue", fsBold, 14);
    EditFont::ApplyTexts(Services, s.ServicesColorStr, s.ServicesFontStr, s.ServicesFontStyleStr,
                         s.ServicesSizeStr, "clGreen", fsBold | fsItalic, 10);
    OwnerName->setText(s.NameStr);
    // Once set, this flag lets StoreInto write.
    shown_ = true;
}

void OfficePage::StoreInto(ProgramSettings& s) const
{
    if (!shown_)
        return;
    s.NameStr = OwnerName->text();
    s.CoDetStr = CoDet->text();
    s.Addr1Str = Addr1->text();
    s.Addr2Str = Addr2->text();
    s.Addr3Str = Addr3->text();
    s.Addr4Str = Addr4->text();
    s.Addr5Str = Addr5->text();
    s.Addr6Str = Addr6->text();
    s.WebStr = Web->text();
    s.HPhoneStr = HPhone->text();
    s.WPhoneStr = WPhone->text();
    s.MPhoneStr = MPhone->text();
    s.FaxStr = Fax->text();
    s.EmailStr = Email->text();
    s.ServicesStr = Services->text();
    // The fonts go back as texts in the form ApplyTexts reads: the colour as the stores write it,
    // then the family, and the style bits and point size as decimal numbers.
    s.OwnerNameColorStr = EditFont::ColourText(OwnerName);
    s.OwnerNameFontStr = OwnerName->font().family();
    s.OwnerNameFontStyleStr = QString::number(FontStyleBits(OwnerName->font()));
    s.OwnerNameSizeStr = QString::number(OwnerName->font().pointSize());
    s.ServicesColorStr = EditFont::ColourText(Services);
    s.ServicesFontStr = Services->font().family();
    s.ServicesFontStyleStr = QString::number(FontStyleBits(Services->font()));
    s.ServicesSizeStr = QString::number(Services->font().pointSize());
}

// Only the texts; their fonts come through ShowFonts.
void OfficePage::ShowDetail(const ProgramSettings& s)
{
    Co->setText(s.Company);
    ABN->setText(s.ABN);
}

// Co takes the company font and the thirteen OtherEdits take the others font.
void OfficePage::ShowFonts(const ProgramSettings& s)
{
    ApplyFont(Co, s.CompanyFont);
    for (QLineEdit* edit : OtherEdits())
        ApplyFont(edit, s.OthersFont);
}

void OfficePage::StoreDetailInto(ProgramSettings& s) const
{
    s.Company = Co->text();
    s.ABN = ABN->text();
    s.CompanyFont = FontOf(Co);
    // CoDet's font stands for the whole group, which ShowFonts and FontBtn4Click leave sharing one
    // font.
    s.OthersFont = FontOf(CoDet);
}

// Each entry copies an edit's text, font and colour as they stand now; nothing is read from the
// settings.
OfficeParticulars OfficePage::particulars() const
{
    const auto entry = [](const QLineEdit* edit) {
        return OfficeEntry{edit->text(), edit->font(), EditFont::Colour(edit)};
    };
    OfficeParticulars p;
    p.OwnerName = entry(OwnerName);
    p.Co = entry(Co);
    p.CoDet = entry(CoDet);
    p.ABN = entry(ABN);
    p.Services = entry(Services);
    p.Addr1 = entry(Addr1);
    p.Addr2 = entry(Addr2);
    p.Addr3 = entry(Addr3);
    p.Addr4 = entry(Addr4);
    p.Addr5 = entry(Addr5);
    p.Addr6 = entry(Addr6);
    p.HPhone = entry(HPhone);
    p.WPhone = entry(WPhone);
    p.MPhone = entry(MPhone);
    p.Email = entry(Email);
    p.Web = entry(Web);
    return p;
}
