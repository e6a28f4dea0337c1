#pragma once

#include <QDialog>
#include <QString>

class ColorBox;
class Dialogs;
class GradientPanel;
class MainWindowColours;
class QLabel;
class QFrame;
class HintStatusBar;
class ShapeButton;
struct ProgramSettings;

// The colour window (Configure > "Colors"): five boxes for the five colours
// of the scheme, a preview of them on its own panels, "Save", which repaints
// the main window at once and stores the scheme, and "Quit", which drops the
// previewed colours. Creation raises ConvertError when a colour setting
// names no colour, so the window never opens on a broken scheme.
class TColourForm : public QDialog {
    Q_OBJECT
public:
    TColourForm(ProgramSettings& settings, MainWindowColours& mainWindow, Dialogs& dialogs,
                QString configFolder, QWidget* parent = nullptr);

    void FormShow();
    // One handler for all five boxes: the window's own panels show the choice.
    void ColorBoxChange();
    void SaveBtnClick();
    void QuitBtnClick();

    GradientPanel* HeadPanel;
    ColorBox* ColorBox1;
    ColorBox* ColorBox2;
    ShapeButton* SaveBtn;
    QFrame* GridNotes;
    ColorBox* ColorBox3;
    QLabel* AltLabel;
    ColorBox* ColorBox4;
    QLabel* CurrentCol;
    ColorBox* ColorBox5;
    ShapeButton* QuitBtn;
    HintStatusBar* StatusBar;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void writeRegistry();

    ProgramSettings& settings_;
    MainWindowColours& mainWindow_;
    Dialogs& dialogs_;
    QString configFolder_;
};
