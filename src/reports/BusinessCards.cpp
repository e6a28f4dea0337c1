#include "reports/BusinessCards.h"

#include <algorithm>

#include "common/Dialogs.h"
#include "common/Services.h"
#include "platform/report/template/MemoObject.h"
#include "platform/report/template/PictureObject.h"
#include "shell/AppState.h"
#include "records/pagekit/PageViews.h"

namespace {

// A memo of every card: its letter, its text, the particular whose font it
// takes, and how many points it differs from that font.
struct CardLine {
    const char* letter;
    QString text;
    const OfficeEntry& fontFrom;
    int sizeChange;
};

QString PhoneLine(const QString& afterHours, const QString& office)
{
    QString line;
    if (!afterHours.isEmpty())
        line += "H:" + afterHours;
    if (!office.isEmpty())
        line += "  W:" + office;
    return line;
}

void Apply(MemoObject& memo, const CardLine& line)
{
    memo.setText(line.text);
    QFont font = line.fontFrom.font;
    // A font picked in a small size would otherwise go below what prints.
    font.setPointSizeF(std::max(1.0, line.fontFrom.font.pointSizeF() + line.sizeChange));
    memo.setFont(font);
    // An edit keeps its colour apart from its font.
    memo.setFontColor(line.fontFrom.colour);
}

} // namespace

BusinessCards::BusinessCards(AppState& state, Services& services, const OfficePageView& office)
    : state_(state), services_(services), office_(office), run_(services)
{
    RptBusCard1.OnBeforePrint = [this](ReportComponent& c) { RptBusCard1BeforePrint(c); };
    RptBusCard2.OnBeforePrint = [this](ReportComponent& c) { RptBusCard2BeforePrint(c); };
}

void BusinessCards::show(const QString& message, Report& report)
{
    services_.dlg().ShowMessage(message);
    run_.Run(report);
}

void BusinessCards::BusCardBtnClick()
{
    show(QStringLiteral("Business Cards on Sheets 10 * 2 (Avery 8413 ?\?)"), RptBusCard1);
}

void BusinessCards::BusCardBtn2Click()
{
    show(QStringLiteral("Business Cards on A4 Plain Paper 10 * 2 cards"), RptBusCard2);
}

void BusinessCards::OtherComboCards()
{
    show(QStringLiteral("Bus Cards on Avery A4 8413 ?? Sheets 10 * 2"), RptBusCard1);
}

void BusinessCards::RptBusCard1BeforePrint(ReportComponent&)
{
    fill(RptBusCard1);
}

void BusinessCards::RptBusCard2BeforePrint(ReportComponent&)
{
    fill(RptBusCard2);
}

void BusinessCards::fill(const Report& report) const
{
    const OfficeParticulars o = office_.particulars();
    const QString mobile = o.MPhone.text.isEmpty() ? QString() : "Mobile " + o.MPhone.text;
    // The post code comes second, as the owner's cards have always had it.
    const QString address = o.Addr1.text + " " + o.Addr6.text + " " + o.Addr3.text + " " +
                            o.Addr4.text + " " + o.Addr5.text;
    const CardLine lines[] = {
        {"T", o.Co.text, o.Co, 0},
        {"D", o.Services.text, o.Services, -1},
        {"N", o.OwnerName.text, o.OwnerName, 4},
        {"P", PhoneLine(o.HPhone.text, o.WPhone.text), o.CoDet, -2},
        {"M", mobile, o.CoDet, -2},
        {"A", address, o.CoDet, -2},
        {"E", o.Email.text, o.CoDet, -2},
        {"W", o.Web.text, o.CoDet, -2},
    };
    for (int n = 1; n <= kCards; ++n) {
        for (const CardLine& line : lines)
            if (auto* memo = report.FindObjectAs<MemoObject>(QString::fromLatin1(line.letter) + QString::number(n)))
                Apply(*memo, line);
        // Linked by name: a missing logo leaves the card without one, silently.
        if (auto* logo = report.FindObjectAs<PictureObject>(QStringLiteral("L%1").arg(n)))
            logo->setFileLink(state_.paths.LogoFileName());
    }
}
