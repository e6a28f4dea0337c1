#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/report/template/ReportObject.h"

// A horizontal strip of a page that prints once, once per page or once per
// row, depending on its type.
class ReportBand : public ReportComponent {
public:
    enum class Type {
        ReportTitle,
        PageHeader,
        MasterData,
        Child,
        GroupHeader,
        GroupFooter,
        ReportSummary,
        PageFooter
    };

    explicit ReportBand(Type type) : type_(type) {}
    Kind kind() const override { return Kind::Band; }
    Type type() const { return type_; }

    double height() const { return height_; } // mm, as designed
    void setHeight(double mm) { height_ = mm; }
    // Grows to the objects that stretch (memos with more text than fits).
    bool stretches() const { return stretches_; }
    void setStretches(bool on) { stretches_ = on; }

    // Master data: the data set the band walks, and whether each row after the
    // first starts a new page.
    const QString& datasetName() const { return datasetName_; }
    void setDatasetName(const QString& name) { datasetName_ = name; }
    bool startsNewPage() const { return startsNewPage_; }
    void setStartsNewPage(bool on) { startsNewPage_ = on; }

    // Group header: a text with bracketed expressions; a new group starts
    // whenever its value changes from one row to the next.
    const QString& condition() const { return condition_; }
    void setCondition(const QString& text) { condition_ = text; }
    // Group header: the footer that closes its group.
    ReportBand* footer() const { return footer_.get(); }
    void setFooter(std::unique_ptr<ReportBand> footer) { footer_ = std::move(footer); }

    // The band printed right under this one each time this one prints.
    ReportBand* child() const { return child_.get(); }
    void setChild(std::unique_ptr<ReportBand> child) { child_ = std::move(child); }

    const std::vector<std::unique_ptr<ReportObject>>& objects() const { return objects_; }
    void addObject(std::unique_ptr<ReportObject> object) { objects_.push_back(std::move(object)); }

private:
    Type type_;
    double height_ = 0;
    bool stretches_ = false;
    QString datasetName_;
    bool startsNewPage_ = false;
    QString condition_;
    std::unique_ptr<ReportBand> footer_;
    std::unique_ptr<ReportBand> child_;
    std::vector<std::unique_ptr<ReportObject>> objects_;
};
