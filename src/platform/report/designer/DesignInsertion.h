#pragma once

#include <QRectF>
#include <QString>

#include "platform/report/template/ReportBand.h"

class DesignEdit;
class TemplateNode;

// New objects and bands, as the designer's tool bar puts them in: each named
// uniquely (Memo1, Memo2 ...; MasterData1 ...), each band where the loader
// wants it and with what it requires.
namespace DesignInsertion {

enum class ObjectKind { Memo, Picture, Line, Shape, Gradient, Grid };
QString elementOf(ObjectKind kind);

// An object of that kind on a band, or in a grid's cells; rect is in the
// band's (or the cell's) millimetres. A mere click (an empty rectangle)
// gives the kind's usual size.
TemplateNode& insertObject(DesignEdit& edit, TemplateNode& host, ObjectKind kind, QRectF rect);

struct BandRequest {
    ReportBand::Type type = ReportBand::Type::ReportTitle;
    QString dataset;   // a data band's
    QString condition; // a group header's
};
// A band on the page. A child band goes under the chosen band (at the end
// of its children), a group header around the data band of the chosen band
// (the page's first data band when none is chosen, as the innermost group),
// a group footer into the chosen group header. Raises DesignRefusal, in the
// loader's words where it has them.
TemplateNode& insertBand(DesignEdit& edit, TemplateNode& page, const BandRequest& request,
                         TemplateNode* chosen);

// Where objects go among a band's elements: before its child band and group
// footer, so a band reads as its objects first.
int objectIndex(const TemplateNode& band);

} // namespace DesignInsertion
