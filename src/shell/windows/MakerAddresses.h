#pragma once

#include <QString>
#include <QStringList>

// The web addresses the connection check offers, the maker's page first
// (it is the one preselected).
inline const QStringList TestAddresses = {
    QStringLiteral("https://www.corvane.example/"),
    QStringLiteral("https://www.debian.org/"),
    QStringLiteral("https://www.wikipedia.org/"),
};

// The maker's page, opened by a click on the password generator's body.
inline const QString PublisherPageAddress = QStringLiteral("https://www.corvane.example/");
