/*
 * Looks paper names up in one fixed table of portrait sizes in millimetres, and lists those names
 * in the table's order.
 */
#include "platform/report/template/TemplatePaper.h"

namespace {

struct PaperName {
    const char* name;
    double width, height; // mm, portrait
};

constexpr PaperName kPapers[] = {
    {"A3", 297, 420},        {"A4", 210, 297}, {"A5", 148, 210}, {"Letter", 215.9, 279.4},
    {"Legal", 215.9, 355.6}, {"DL", 110, 220}, {"C5", 162, 229}, {"C4", 229, 324},
};

} // namespace

bool TemplatePaper::sizeOf(const QString& name, QSizeF& size)
{
    for (const PaperName& p : kPapers)
        if (name.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0) {
            size = QSizeF(p.width, p.height);
            return true;
        }
    return false;
}

QStringList TemplatePaper::names()
{
    QStringList out;
    for (const PaperName& p : kPapers)
        out << QLatin1String(p.name);
    return out;
}
