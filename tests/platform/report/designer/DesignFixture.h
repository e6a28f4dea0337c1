/*
 * Gives every designer test a fresh document parsed from the in-memory design below, so tests
 * start with no file on disk. The document is given the path RptTest.fr3 inside a temporary
 * directory that belongs to the test. Elements are found by a depth-first search on their name
 * attribute; the unnamed grid is found as "Grid". Tests may swap or replace `document`, and every
 * helper then works on whatever it currently holds.
 */
#pragma once

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>
#include <memory>

#include "platform/report/designer/DesignDocument.h"
#include "platform/report/template/TemplateNode.h"
#include "platform/report/template/TemplateReader.h"

// A small design of every band kind and object kind, opened as the designer
// opens a file, and a way to find its elements by name.
class DesignFixture : public ::testing::Test {
public:
    // Tests rely on these exact numbers. The title is 30 high, with CoLab at 40 and Info at 150.
    // The summary grid has two 40 mm cells with a 5 mm gap. Child1 is inside MasterData1 and
    // GroupFooter1 is inside GroupHeader1.
    static constexpr const char* kDesign = R"(<?xml version="1.0" encoding="UTF-8"?>
<Report name="RptTest">
<Page paper="A4" marginLeft="10" marginTop="10" marginRight="10" marginBottom="10">
  <ReportTitle name="ReportTitle1" height="30">
    <Picture name="Picture1" left="0" top="0" width="30" height="20"/>
    <Memo name="CoLab" left="40" top="0" width="100" height="8" size="14" bold="true">Company</Memo>
    <Memo name="Info" left="150" top="0" width="40" height="5"></Memo>
  </ReportTitle>
  <PageHeader name="PageHeader1" height="8">
    <Memo name="HeadName" left="0" top="1" width="60" height="6">Name</Memo>
  </PageHeader>
  <GroupHeader name="GroupHeader1" height="6" condition='[DS."Cat"]'>
    <Memo name="CatLab" left="0" top="0" width="60" height="6">[DS."Cat"]</Memo>
    <GroupFooter name="GroupFooter1" height="6"/>
  </GroupHeader>
  <MasterData name="MasterData1" dataset="DS" height="6">
    <Gradient name="RptGrad2" left="0" top="0" width="190" height="6" fillBand="true"/>
    <Memo name="Name" left="0" top="0" width="60" height="6">[DS."Name"]</Memo>
    <Memo name="Bank" left="100" top="0" width="30" height="6" align="right">[DS."Bank"]</Memo>
    <Child name="Child1" height="5" stretch="true">
      <Memo name="Notes" left="0" top="0" width="190" height="5" stretch="true">[DS."Notes"]</Memo>
    </Child>
  </MasterData>
  <ReportSummary name="ReportSummary1" height="10">
    <Line name="SumLine" left="0" top="0" width="190" height="0"/>
    <Shape name="Box" left="0" top="1" width="20" height="8" shape="roundRectangle"/>
    <Grid left="100" top="1" columns="2" rows="1" cellWidth="40" cellHeight="8" columnGap="5">
      <Memo name="T" left="0" top="0" width="40" height="4">Card</Memo>
    </Grid>
  </ReportSummary>
  <PageFooter name="PageFooter1" height="8">
    <Memo name="PageNo" left="0" top="1" width="70" height="5">Page [Page]</Memo>
  </PageFooter>
</Page>
</Report>
)";

    DesignFixture() { document = openText(kDesign); }

    // Reads the bytes through a read-only in-memory buffer and ties the parsed tree to RptTest.fr3
    // in the temporary directory.
    std::unique_ptr<DesignDocument> openText(const QByteArray& text)
    {
        QBuffer buffer;
        buffer.setData(text);
        buffer.open(QIODevice::ReadOnly);
        return std::make_unique<DesignDocument>(TemplateReader::read(buffer), dir.filePath("RptTest.fr3"));
    }

    // The band or object of that name; the grid for "Grid".
    TemplateNode& node(const QString& name) const { return *find(document->root(), name); }
    // Pre-order search: a child is tested before its own descendants, and the first match in
    // document order wins, so "Grid" returns the summary's grid if no earlier grid exists.
    static TemplateNode* find(const TemplateNode& from, const QString& name)
    {
        for (const auto& child : from.children()) {
            if (child->attribute("name") == name || (name == "Grid" && child->is("Grid")))
                return child.get();
            if (TemplateNode* found = find(*child, name))
                return found;
        }
        return nullptr;
    }
    // The design's first root child is its page.
    TemplateNode& page() const { return *document->root().child(0); }
    // The whole document serialized; undo checks compare these bytes exactly.
    std::string text() const { return document->bytes().toStdString(); }

    // Declared before `document`, so the document is destroyed before the directory is removed.
    QTemporaryDir dir;
    std::unique_ptr<DesignDocument> document;
};
