#pragma once

#include <QDialog>

class GradientPanel;
class QLabel;
class ShapeButton;
class SystemInfo;
struct ProgramSettings;

// The about box: the program's version and the machine's memory and
// operating system.
class TAboutForm : public QDialog {
    Q_OBJECT
public:
    TAboutForm(const ProgramSettings& settings, const SystemInfo& system, QWidget* parent = nullptr);

    void ShowSystemInfo();
    void ShowOSVersion();
    void FormShow();

    // Bytes of memory as the box shows them: whole kilobytes with thousands separators.
    static QString MemoryText(quint64 bytes);

    GradientPanel* BodyPanel;
    GradientPanel* Banner;
    QLabel* VerLab;
    QLabel* PhysMem;
    QLabel* OS;
    ShapeButton* CloseBtn;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void paintCloseButton();

    const ProgramSettings& settings_;
    const SystemInfo& system_;
};
