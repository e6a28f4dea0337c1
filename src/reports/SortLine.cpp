/*
 * Builds the sort line of list reports and clears a title-click sort once a band has printed.
 */
#include "reports/SortLine.h"

#include "platform/report/template/ReportComponent.h"

QString SortLine::Text(const QString& sortField, const QString& selector, const QString& filter,
                       const QString& sortList)
{
    // Example: field "Date" gives "All Records   Sorted by Date"; with no field, selector "Bus",
    // filter "A" and list "Date" give "Bus = A    Sorted by Date".
    if (!sortField.isEmpty())
        return QStringLiteral("All Records   Sorted by ") + sortField;
    return selector + QStringLiteral(" = ") + filter + QStringLiteral("    Sorted by ") + sortList;
}

QString SortLine::Text(const QString& sortField, const HeaderTexts& header)
{
    return Text(sortField, header.selector, header.filter, header.sort);
}

void SortLine::SpendAfterBand(const ReportComponent& component, QString& sortField)
{
    if (component.kind() == ReportComponent::Kind::Band)
        sortField.clear();
}
