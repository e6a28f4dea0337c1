#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QWidget>
#include <utility>

#include "records/pagekit/PageViews.h"

class Dialogs;
class GradientPanel;
class QLineEdit;
class QPlainTextEdit;
class ShapeButton;
struct ProgramSettings;

// The Office page: the owner's business particulars, kept in the registry,
// the company name and tax number, kept in the settings file, the fonts used
// on reports and business cards, and the important-notes memo.
class OfficePage : public QWidget, public OfficePageView {
    Q_OBJECT
public:
    // The settings give the colour scheme the font buttons paint with.
    OfficePage(const ProgramSettings& settings, Dialogs& dialogs, QWidget* parent = nullptr);

    // The registry values into the edits, the owner-name and services fonts
    // onto their edits, the owner's name last.
    void ShowSettings(const ProgramSettings& settings);
    // The edits' texts and the two fonts back into the settings, for the
    // registry write. Does nothing while ShowSettings has not run, so a
    // start that stopped early writes no empty edits over stored values.
    void StoreInto(ProgramSettings& settings) const;
    // What the settings file keeps: the company name and tax number, and the
    // company font and the font the other edits share.
    void ShowDetail(const ProgramSettings& settings);
    void ShowFonts(const ProgramSettings& settings);
    // Those back into the settings, for the settings file's write.
    void StoreDetailInto(ProgramSettings& settings) const;
    bool settingsShown() const { return shown_; }
    // What the reports print of the owner: the edits as they stand.
    OfficeParticulars particulars() const override;

    // The edits that share the "Others" font of the settings file.
    QList<QLineEdit*> OtherEdits() const;
    // The edits whose fonts the font buttons choose; the one being chosen is
    // highlighted, the others are white.
    QList<QLineEdit*> FontEdits() const;

    // Each button chooses the font of its edit: OwnerName, Co, Services, and
    // CoDet, whose font then goes to the other edits of its group also when
    // the chooser is cancelled.
    void FontBtn1Click();
    void FontBtn2Click();
    void FontBtn3Click();
    void FontBtn4Click();

    GradientPanel* LocalHead;
    GradientPanel* OwnerPanel;
    QLineEdit* OwnerName;
    QLineEdit* Co;
    QLineEdit* CoDet;
    QLineEdit* ABN;
    QLineEdit* Addr1;
    QLineEdit* Addr2;
    QLineEdit* Addr3;
    QLineEdit* Addr4;
    QLineEdit* Addr5;
    QLineEdit* Addr6;
    QLineEdit* Web;
    QLineEdit* HPhone;
    QLineEdit* WPhone;
    QLineEdit* MPhone;
    QLineEdit* Fax;
    QLineEdit* Email;
    QLineEdit* Services;
    ShapeButton* FontBtn1;
    ShapeButton* FontBtn2;
    ShapeButton* FontBtn3;
    ShapeButton* FontBtn4;
    // The business cards on plain A4: the main window connects it to the cards.
    ShapeButton* BusCardBtn2;
    QPlainTextEdit* Impt;

private:
    // Marks the button and its edits; returns the font the chooser ended on
    // (the edit's own after Cancel) with its colour.
    std::pair<QFont, QColor> chooseFont(ShapeButton* button, QLineEdit* edit,
                                        const QList<QLineEdit*>& marked);

    const ProgramSettings& settings_;
    Dialogs& dialogs_;
    bool shown_ = false;
};
