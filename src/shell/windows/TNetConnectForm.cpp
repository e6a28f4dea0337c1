/*
 * Checks the network from a small dialog and lists the outcome in bold red lines. The address
 * check is a function object given at construction; the shorter constructor supplies one that
 * calls CheckUrl with the application name. Each click clears the list and writes a report framed
 * by rules: connected or not, the flag name, and, only when connected, whether the address
 * answers.
 */
#include "shell/windows/TNetConnectForm.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Services.h"
#include "platform/os/BusyCursor.h"
#include "platform/os/CheckUrl.h"
#include "platform/ui/TitleRoom.h"
#include "platform/ui/widgets/DropDownList.h"
#include "shell/windows/MakerAddresses.h"
#include "shell/windows/NamedControl.h"

namespace {

// Frames each report, above and below.
const QString kRule = QStringLiteral("==================");

} // namespace

TNetConnectForm::TNetConnectForm(Services& services, QWidget* parent)
    : TNetConnectForm(
          services, [](const QString& url) { return CheckUrl(url, QCoreApplication::applicationName()); },
          parent)
{
}

TNetConnectForm::TNetConnectForm(Services& services, UrlCheck checkUrl, QWidget* parent)
    : QDialog(parent), services_(services), checkUrl_(std::move(checkUrl))
{
    setObjectName("NetConnectForm");
    setWindowTitle("Check Internet Connection");
    BtnCheck = Named(new QPushButton(QStringLiteral("Check  Connection"), this), "BtnCheck");
    // The address as typed or picked; typing adds nothing to the list.
    EditURL = Named(new DropDownList(this), "EditURL");
    // TestAddresses fills the list, and the first address is preselected.
    EditURL->addItems(TestAddresses);
    EditURL->setCurrentIndex(0);
    AnsBox = Named(new QListWidget(this), "AnsBox");
    QFont bold = AnsBox->font();
    bold.setBold(true);
    AnsBox->setFont(bold);
    QPalette red = AnsBox->palette();
    red.setColor(QPalette::Text, Qt::red);
    AnsBox->setPalette(red);

    auto* top = new QHBoxLayout;
    top->addWidget(BtnCheck);
    top->addWidget(EditURL, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(AnsBox, 1);
    resize(419, 151);
    TitleRoom::Fit(*this);

    connect(BtnCheck, &QPushButton::clicked, this, &TNetConnectForm::BtnCheckClick);
}

QString TNetConnectForm::ConnectedStateText(unsigned flags)
{
    // Compares the whole word, so a combination such as 3 (modem and LAN) gives
    // "ConnectedState=3".
    switch (flags) {
    case 1:
        return QStringLiteral("INTERNET_CONNECTION_MODEM");
    case 2:
        return QStringLiteral("INTERNET_CONNECTION_LAN");
    case 4:
        return QStringLiteral("INTERNET_CONNECTION_PROXY");
    case 8:
        return QStringLiteral("INTERNET_CONNECTION_MODEM_BUSY");
    case 32:
        return QStringLiteral("INTERNET_CONNECTION_OFFLINE");
    case 64:
        return QStringLiteral("INTERNET_CONNECTION_CONFIGURED");
    default:
        return QStringLiteral("ConnectedState=%1").arg(flags);
    }
}

void TNetConnectForm::BtnCheckClick()
{
    // Held for the whole method, including the address check.
    const BusyCursor busy;
    AnsBox->clear();
    AnsBox->addItem(QString());
    AnsBox->addItem(kRule);
    // Only the route is known, so the flag line is derived from it: LAN when connected, OFFLINE
    // otherwise.
    const bool connected = services_.connection->HasNetworkRoute();
    AnsBox->addItem(connected ? QStringLiteral("Connected") : QStringLiteral("Not Connected"));
    AnsBox->addItem(ConnectedStateText(connected ? ConnectionLan : ConnectionOffline));
    // The typed or picked text is checked only when a route exists.
    if (connected)
        AnsBox->addItem(checkUrl_(EditURL->currentText()) ? QStringLiteral("URL is Valid")
                                                          : QStringLiteral("URL is InValid"));
    AnsBox->addItem(kRule);
}
