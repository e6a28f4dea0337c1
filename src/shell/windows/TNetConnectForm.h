#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "platform/ui/widgets/DropDownList.h"

class QListWidget;
class QPushButton;
class Services;

// The connection check (Extras > "Check Net Connect"): whether the machine
// is on a network, the connection kind as the classic flag word names it,
// and, when connected, whether the address in EditURL answers.
class TNetConnectForm : public QDialog {
    Q_OBJECT
public:
    // Asks an address whether it answers (CheckUrl in the program).
    using UrlCheck = std::function<bool(const QString& url)>;

    TNetConnectForm(Services& services, UrlCheck checkUrl, QWidget* parent = nullptr);
    // The program's own check: CheckUrl naming the application title as agent.
    TNetConnectForm(Services& services, QWidget* parent = nullptr);

    void BtnCheckClick();

    // The flags of a connected state: a network route is a LAN connection.
    static constexpr unsigned ConnectionLan = 2;
    static constexpr unsigned ConnectionOffline = 32;
    // The line that names a flag word, compared as a whole value.
    static QString ConnectedStateText(unsigned flags);

    QPushButton* BtnCheck;
    DropDownList* EditURL;
    QListWidget* AnsBox;

private:
    Services& services_;
    UrlCheck checkUrl_;
};
