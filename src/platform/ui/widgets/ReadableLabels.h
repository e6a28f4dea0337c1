#pragma once

#include <QObject>

class GradientPanel;
class QLabel;

// Keeps the labels that stand on a gradient panel readable on it: each
// label's text takes the panel's text brush over the label (white on the
// dark part, black on the light part), again whenever the label, a box it
// lies in, or the panel moves or changes, and when the label's text does.
// A line of text may stand a few pixels off where its alignment puts it (a
// centred one within its room, one against a side further in), so that it
// needs one colour only or changes colour between words rather than inside
// one.
class ReadableLabels : public QObject {
    Q_OBJECT
public:
    explicit ReadableLabels(GradientPanel& panel);
    ~ReadableLabels() override;

    // Every label of the panel.
    void refresh();
    // One label; those that do not stand on the panel are left as they are.
    void keep(QLabel& label);

    // A label whose text must start where its layout puts it (a caption over
    // the box it names): it never moves, and changes colour between two
    // letters where no space lies at the gradient's turn.
    static void KeepInPlace(QLabel& label);
    static bool KeptInPlace(const QLabel& label);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool standsOnPanel(const QLabel& label) const;

    GradientPanel& panel_;
};
