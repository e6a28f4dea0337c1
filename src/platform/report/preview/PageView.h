#pragma once

#include <QWidget>

struct PreparedItem;
struct PreparedPage;

// The preview's page: one prepared page painted at the chosen zoom.
class PageView : public QWidget {
    Q_OBJECT
public:
    explicit PageView(QWidget* parent = nullptr);

    void setPage(const PreparedPage* page, const PreparedItem* highlighted = nullptr);
    void setZoom(double zoom);
    double zoom() const { return zoom_; }
    double pixelsPerMm() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const PreparedPage* page_ = nullptr;
    const PreparedItem* highlighted_ = nullptr;
    double zoom_ = 1.0;
};
