#pragma once

#include <QMainWindow>

#include "platform/os/HttpGet.h"
#include "platform/ui/widgets/DropDownList.h"
#include "update/NovoliftSettings.h"
#include "update/UpdateValues.h"

class BlinkLabel;
class GradientPanel;
class QLabel;
class QCloseEvent;
class QShowEvent;
class QStatusBar;
class QTextEdit;
class Services;
class ShapeButton;

// Novolift's only window: tells whether the machine is online, shows the
// installed version of the chosen product, offers the upgrades page and
// downloads the product's current executable over the installed one.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    TMainForm(Services& services, const NovoliftSettings& settings, QWidget* parent = nullptr);

    void FormCreate();
    void FormShow();
    void SelectaChange();
    void CheckBtnClick();
    void CancelBtnClick();
    void CheckConnection();
    void DownloadUpgrade();

    const UpdateValues& values() const { return values_; }
    // How long a download may take; the defaults except in tests.
    void setDownloadLimits(const HttpLimits& limits) { downloadLimits_ = limits; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    // The memo works in lines, as the program's texts are written; a text
    // with LF CR pairs in it adds one line for each part.
    void MemoAdd(const QString& text);
    void MemoClear();
    void MemoReplace(const QStringList& lines);

    Services& services_;
    NovoliftSettings settings_;
    UpdateValues values_;
    // -1 while the list's text was typed rather than chosen from the list.
    bool memoHasLines_ = false;
    HttpLimits downloadLimits_;
    bool downloading_ = false;
    bool stopDownload_ = false;
    bool closeAfterDownload_ = false;

    GradientPanel* BodyPanel = nullptr;
    QLabel* Label1 = nullptr;
    DropDownList* Selecta = nullptr;
    ShapeButton* CheckBtn = nullptr;
    BlinkLabel* CurVer = nullptr;
    ShapeButton* CancelBtn = nullptr;
    QTextEdit* Memo1 = nullptr;
    QStatusBar* StatusBar = nullptr;
};
