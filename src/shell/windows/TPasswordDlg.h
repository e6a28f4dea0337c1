#pragma once

#include <QDialog>

class Dialogs;
enum class MsgType;
class GradientPanel;
class QLineEdit;
class QPushButton;
class QStatusBar;
struct ProgramSettings;

// The start-up password window. One attempt: the right password lets the
// start go on; a wrong or empty one, Cancel, or closing the window another
// way ends the program.
class TPasswordDlg : public QDialog {
    Q_OBJECT
public:
    TPasswordDlg(ProgramSettings& settings, Dialogs& dialogs, QWidget* parent = nullptr);

    void OKBtnClick();
    void CancelBtnClick();

    GradientPanel* BodyPanel;
    QLineEdit* PasswordInfo;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QStatusBar* StatusBar;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void refuse(const QString& text, MsgType type);

    ProgramSettings& settings_;
    Dialogs& dialogs_;
    bool finished_ = false;
};
