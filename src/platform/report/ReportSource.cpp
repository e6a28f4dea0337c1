#include "platform/report/ReportSource.h"

#include "platform/report/Report.h"

PreparedReport ReportSource::prepareFile(const QString& path) const
{
    report_.LoadFromFile(path);
    if (afterLoad_)
        afterLoad_();
    return report_.PrepareReport();
}

PreparedReport ReportSource::prepareDesign(ReportTemplate design) const
{
    report_.LoadDesign(std::move(design));
    if (afterLoad_)
        afterLoad_();
    return report_.PrepareReport();
}
