#pragma once

#include <QList>
#include <QWidget>

class GradientPanel;
class QLineEdit;
class QPlainTextEdit;
class ShapeButton;
struct ProgramSettings;

// The Office page: the owner's business particulars, kept in the registry,
// the company name and tax number, kept in the settings file, the fonts used
// on reports and business cards, and the important-notes memo.
class OfficePage : public QWidget {
    Q_OBJECT
public:
    explicit OfficePage(QWidget* parent = nullptr);

    // The registry values into the edits, the owner-name and services fonts
    // onto their edits, the owner's name last.
    void ShowSettings(const ProgramSettings& settings);
    // The edits' texts and the two fonts back into the settings, for the
    // registry write. Does nothing while ShowSettings has not run, so a
    // start that stopped early writes no empty edits over stored values.
    void StoreInto(ProgramSettings& settings) const;
    bool settingsShown() const { return shown_; }

    // The edits that share the "Others" font of the settings file.
    QList<QLineEdit*> OtherEdits() const;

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
    QPlainTextEdit* Impt;

private:
    bool shown_ = false;
};
