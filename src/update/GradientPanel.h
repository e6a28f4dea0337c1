#pragma once

#include <QColor>
#include <QWidget>

// A panel painted with a vertical gradient from one colour at the top to
// another at the bottom; its children sit on it as on any panel.
class GradientPanel : public QWidget {
    Q_OBJECT
public:
    explicit GradientPanel(QWidget* parent = nullptr);

    void setColours(const QColor& top, const QColor& bottom);
    QColor topColour() const { return top_; }
    QColor bottomColour() const { return bottom_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor top_ = Qt::white;
    QColor bottom_ = Qt::white;
};
