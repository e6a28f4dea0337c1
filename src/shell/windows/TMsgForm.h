#pragma once

#include <QDialog>

#include "platform/report/Report.h"
#include "shell/reportrun/SharedObjects.h"

class AppState;
class BlinkLabel;
class GradientPanel;
class HintStatusBar;
class QPlainTextEdit;
class QPushButton;
class Services;
class ShapeButton;

// The help window: shows a longer text (AppState::HelpText, lines separated
// by CR LF, its first line the heading) with commands to copy and print it.
// The text shows as plain text only, so nothing in it is taken for markup.
// The user may type into it; Copy and Print take what it holds then. A
// click into the text, Enter or " Close" closes the window.
//
// Every caller sets HelpText, then creates, shows and frees the window; the
// window reads the text when it is shown. ShowText does all of that.
class TMsgForm : public QDialog {
    Q_OBJECT
public:
    TMsgForm(AppState& state, Services& services, QWidget* parent = nullptr);

    // HelpText := text, then a fresh help window owned by owner shows it;
    // returns when it is closed.
    static void ShowText(AppState& state, Services& services, QWidget* owner, const QString& text);

    void FormShow();
    void CopyBtnClick();
    void PrintBtnClick();
    void HMsgClick();

    GradientPanel* HeadPanel;
    BlinkLabel* FlashHelp;
    ShapeButton* CopyBtn;
    ShapeButton* PrintBtn;
    QPushButton* CloseBtn;
    QPlainTextEdit* HMsg;
    HintStatusBar* StatusBar;
    Report RptMsg;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString firstLine() const;

    AppState& state_;
    Services& services_;
    SharedObjects objects_;
};
