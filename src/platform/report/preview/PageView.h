#pragma once

#include <QWidget>
#include <memory>

struct PreparedItem;
struct PreparedPage;

// The preview's page: one prepared page painted at the chosen zoom. It holds
// the page, so the page stays in memory while it is shown.
class PageView : public QWidget {
    Q_OBJECT
public:
    explicit PageView(QWidget* parent = nullptr);

    // `highlighted` is an item of `page`, or null.
    void setPage(std::shared_ptr<const PreparedPage> page, const PreparedItem* highlighted = nullptr);
    const PreparedPage* page() const { return page_.get(); }
    const PreparedItem* highlighted() const { return highlighted_; }
    void setZoom(double zoom);
    double zoom() const { return zoom_; }
    double pixelsPerMm() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<const PreparedPage> page_;
    const PreparedItem* highlighted_ = nullptr;
    double zoom_ = 1.0;
};
