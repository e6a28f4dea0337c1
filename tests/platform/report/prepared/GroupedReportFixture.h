/*
 * Builds one grouped report over 60 in-memory rows and prepares it in the constructor, so each
 * test that derives from it starts with finished pages in prepared. The constructor runs in a
 * fixed order: it makes the rows, registers source under the name DS, loads the landscape
 * template, writes a half-transparent logo into the test folder and loads it into Picture1. Only
 * then does it call PrepareReport. The pages therefore carry the picture as well as the group
 * headers, gradients, memos and shapes the template lays out.
 */
#pragma once

#include <QImage>

#include "platform/report/ReportFixture.h"
#include "platform/report/template/PictureObject.h"

// A grouped report over three landscape pages: a title with a translucent
// logo and a rule, group headers, and rows of a gradient, memos and a shape.
class GroupedReportFixture : public ReportFixture {
protected:
    GroupedReportFixture()
    {
        std::vector<std::vector<QVariant>> values;
        // Rows 1 to 40 fall under "Car" and rows 41 to 60 under "Rent", so the group condition
        // breaks once. Each name holds quotes, an ampersand and angle brackets that any XML or
        // HTML writer of these pages has to escape.
        for (int i = 1; i <= 60; ++i)
            values.push_back(
                {i <= 40 ? "Car" : "Rent", QStringLiteral("Row %1, \"quoted\" & <b>").arg(i), i * 1.5});
        source = rows({"Cat", "Name", "Bank"}, values);
        report.AddDataset("DS", source.get());
        load(R"(
<Page paper="A4" orientation="landscape">
  <ReportTitle name="ReportTitle1" height="35">
    <Memo name="Head" left="40" top="0" width="100" height="10" size="16" bold="true" italic="true" align="center">Expense  Report</Memo>
    <Picture name="Picture1" left="0" top="0" width="30" height="30"/>
    <Line name="Rule" left="0" top="32" width="190" height="0"/>
  </ReportTitle>
  <GroupHeader name="GroupHeader1" height="8" condition='[DS."Cat"]'>
    <Memo name="GroupName" left="0" top="0" width="100" height="8" color="#336699" frame="bottom">[DS."Cat"]</Memo>
  </GroupHeader>
  <MasterData name="MasterData1" dataset="DS" height="7">
    <Gradient name="RptGrad2" left="0" top="0" width="190" height="7" startColor="#87CEEB" endColor="white"/>
    <Memo name="Name" left="0" top="0" width="60" height="7">[DS."Name"]</Memo>
    <Memo name="Bank" left="120" top="0" width="40" height="7" align="right" numberFormat="###,###.##">[DS."Bank"]</Memo>
    <Shape name="Box" left="165" top="1" width="5" height="5" shape="ellipse" fill="red"/>
  </MasterData>
</Page>)");
        // A fill with alpha 128 leaves every pixel half transparent, so the picture carries an
        // alpha channel through preparation.
        QImage logo(40, 20, QImage::Format_ARGB32);
        logo.fill(QColor(10, 20, 200, 128));
        logo.save(path("Logo.png"));
        // The picture is loaded before PrepareReport because the prepared pages are made from the
        // template as it stands at that call.
        report.FindObjectAs<PictureObject>("Picture1")->loadFromFile(path("Logo.png"));
        prepared = report.PrepareReport();
    }

    std::unique_ptr<MemoryReportSource> source;
    PreparedReport prepared;
};
