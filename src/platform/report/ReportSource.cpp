/*
 * Both preparations load a design into the shared report, run the owner's after-load step so it
 * can find the objects it fills, and only then prepare again.
 */
#include "platform/report/ReportSource.h"

#include "platform/report/Report.h"

void ReportSource::load(const QString& path) const
{
    report_.LoadFromFile(path);
    if (afterLoad_)
        afterLoad_();
}

PreparedReport ReportSource::prepareFile(const QString& path, PreparationProgress* progress) const
{
    load(path);
    return report_.PrepareAgain(progress);
}

PreparedReport ReportSource::prepareDesign(ReportTemplate design, PreparationProgress* progress) const
{
    report_.LoadDesign(std::move(design));
    if (afterLoad_)
        afterLoad_();
    return report_.PrepareAgain(progress);
}
