/*
 * Gives each new memo a 10-point Arial font, and clones a memo by copying it whole.
 */
#include "platform/report/template/MemoObject.h"

MemoObject::MemoObject()
{
    font_.setFamily(QStringLiteral("Arial"));
    font_.setPointSizeF(10);
}

std::unique_ptr<ReportObject> MemoObject::clone() const
{
    return std::make_unique<MemoObject>(*this);
}
