#pragma once

#include <QPixmap>
#include <QString>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/os/ProgramFiles.h"
#include "platform/report/prepared/PreparedItem.h"

class BandLayouter;
class TemplateNode;
class TextMeasurer;
struct PrintHooks;

// What the designer's surface paints for an object: the item the page
// painter prints, made from the element by the loader's builder and laid out
// by the code that lays out bands for printing, the memo texts as written
// (brackets and all). Each is kept until its element changes.
class DesignItems {
public:
    // folder: where pictures linked by a relative name are found (in the
    // program folder, as files finds them).
    DesignItems(QString folder, ProgramFiles files);
    ~DesignItems();

    // The object's item, placed in its band (or grid cell) as designed; null
    // for an element that does not build.
    const PreparedItem* item(const TemplateNode& object);
    // A memo whose text holds an expression that does not parse.
    bool broken(const TemplateNode& object);
    // The item painted at a scale, kept as a picture so that moving it, or
    // painting it again, does not lay out its text anew. `pad` pixels of it
    // lie outside the item's rectangle on each side (half its lines' width).
    // Null for an item too large to keep so: it is painted as it is.
    const QPixmap* picture(const TemplateNode& object, double pixelsPerMm, qreal ratio, double& pad);
    // Drops what was kept for elements no longer in the design.
    void forgetAllBut(std::size_t liveObjects);

private:
    struct Kept {
        quint64 revision = 0;
        // What the item was made from, but where it stands: an object that
        // only moved keeps its item (its lines broken, its picture read).
        std::vector<std::pair<QString, QString>> shape;
        QString text;
        std::unique_ptr<PreparedItem> item;
        bool broken = false;
        QPixmap picture;
        double pictureScale = 0, pad = 0;
    };
    static bool sameShape(const TemplateNode& object, const Kept& kept);
    Kept& keep(const TemplateNode& object);

    QString folder_;
    ProgramFiles files_;
    std::unique_ptr<TextMeasurer> measurer_;
    std::unique_ptr<PrintHooks> hooks_;
    std::unique_ptr<BandLayouter> layouter_;
    std::unordered_map<const TemplateNode*, Kept> kept_;
};
