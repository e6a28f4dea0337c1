#pragma once

#include <QDialog>

class GradientPanel;
class HintStatusBar;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class Services;
class ShapeButton;
struct ProgramSettings;

// The password generator (Password > "Generate"): a file chosen by the user,
// a number and a string always give the same password (PasswordGenerator),
// which is shown and put on the clipboard.
class TPWform : public QDialog {
    Q_OBJECT
public:
    TPWform(const ProgramSettings& settings, Services& services, QWidget* parent = nullptr);

    void SelectBtnClick();
    void OKbtnClick();
    void HelpBtnClick();
    void CloseBtnClick();
    // Opens the maker's page.
    void BodyPanelClick();

    static const QString HelpText;
    static const QString InsufficientText;

    GradientPanel* BodyPanel;
    QLineEdit* EdFile;
    ShapeButton* SelectBtn;
    QLineEdit* EdModifier;
    QLineEdit* EdOffset;
    QLabel* LblOff;
    ShapeButton* OKbtn;
    ShapeButton* HelpBtn;
    ShapeButton* CloseBtn;
    QPlainTextEdit* pwdMemo;
    HintStatusBar* StatusBar;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Services& services_;
};
