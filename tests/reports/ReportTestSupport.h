#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <initializer_list>

#include "platform/report/prepared/PreparedReport.h"

// What the report tests need around a run: the installed templates copied
// into the test's program folder, a logo, and the texts a template object
// printed.
namespace ReportTestSupport {

inline void InstallTemplates(const QString& programFolder, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        EXPECT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + '/' + name, programFolder + name))
            << name;
}

inline void WriteLogo(const QString& path, const QColor& colour)
{
    QImage logo(60, 30, QImage::Format_RGB32);
    logo.fill(colour);
    EXPECT_TRUE(logo.save(path, "JPG"));
}

// The texts printed by one template object, page after page.
inline QStringList Printed(const PreparedReport& report, const QString& name)
{
    QStringList texts;
    for (const PreparedPage& page : report.pages)
        for (const PreparedItem* item : page.itemsNamed(name))
            texts << item->text();
    return texts;
}

} // namespace ReportTestSupport
