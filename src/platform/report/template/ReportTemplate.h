#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

#include "platform/report/template/ReportPage.h"

// The loaded design: its pages and a name index over every band and object.
// The names are unique: the builder refuses a template that repeats one.
class ReportTemplate {
public:
    const std::vector<std::unique_ptr<ReportPage>>& pages() const { return pages_; }
    bool isEmpty() const { return pages_.empty(); }
    void addPage(std::unique_ptr<ReportPage> page);
    void clear();

    // Names compare without regard to case, as in the designer.
    ReportComponent* find(const QString& name) const;

private:
    void indexBand(ReportBand* band);
    void index(ReportComponent* component);

    std::vector<std::unique_ptr<ReportPage>> pages_;
    QHash<QString, ReportComponent*> byName_;
};
