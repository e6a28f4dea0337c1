// Templates read into their elements and written back: every shipped
// template comes back byte for byte, and what a hand-written file may hold
// (comments, quotes, entities, unknown attributes) keeps its value and place.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "platform/report/ReportError.h"
#include "platform/report/template/TemplateFault.h"
#include "platform/report/template/TemplateLoader.h"
#include "platform/report/template/TemplateNode.h"
#include "platform/report/template/TemplateReader.h"
#include "platform/report/template/TemplateWriter.h"

namespace {

// Wraps the bytes in an in-memory buffer opened read-only, so literal text goes through the same
// reader entry point as a file; a parse fault leaves this helper as a thrown TemplateFault, as the
// last test relies on.
TemplateDocument readBytes(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return TemplateReader::read(buffer);
}

// Returns full paths of the *.fr3 files in the folder of the running test executable; a folder
// without them gives an empty list, which the minimum count below turns into a failure.
QStringList shippedTemplates()
{
    const QDir folder(QCoreApplication::applicationDirPath());
    QStringList paths;
    for (const QString& name : folder.entryList({QStringLiteral("*.fr3")}, QDir::Files))
        paths << folder.filePath(name);
    return paths;
}

TEST(TemplateWriter, EveryShippedTemplateComesBackByteForByte)
{
    const QStringList paths = shippedTemplates();
    // The minimum count keeps the loop from passing on no files at all when the templates are not
    // beside the executable.
    ASSERT_GE(paths.size(), 28);
    for (const QString& path : paths) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray original = file.readAll();
        // Comparing as std::string lets a mismatch print both texts, and the streamed path names
        // the template that differed.
        EXPECT_EQ(TemplateWriter::write(readBytes(original)).toStdString(), original.toStdString())
            << path.toStdString();
    }
}

TEST(TemplateWriter, HandWrittenDetailsKeepTheirValueAndPlace)
{
    // The text holds, at once, a declaration, comments before, inside and after the root, a
    // single-quoted attribute, entities, an attribute the reader has no use for, self-closing and
    // empty-pair elements, and loose text, and each spelling must be written back exactly.
    const QByteArray original = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- heading -->
<Report name="R" custom="kept">
  <Page>
    <!-- a comment inside -->
    <GroupHeader name="G" condition='[DS."Cat"]' height="5"/>
    <MasterData name="M" dataset="DS" height="5"><Memo name="A" width="5">&lt;DS."F"&gt; &amp; 'q'</Memo><Memo name="B"/><Line name="L"></Line></MasterData>
    text between
  </Page>
</Report>
<!-- after -->
)";
    const TemplateDocument document = readBytes(original);
    EXPECT_EQ(TemplateWriter::write(document).toStdString(), original.toStdString());
    // Child indexes count elements only: in Page, GroupHeader is 0 and MasterData is 1 although a
    // comment and text also sit there.
    const TemplateNode& master = *document.root->child(0)->child(1);
    // text() gives decoded characters, so the entities become '<', '>' and '&' while the literal
    // quotes stay as they are.
    EXPECT_EQ(master.child(0)->text(), QStringLiteral("<DS.\"F\"> & 'q'"));
    EXPECT_EQ(document.root->attribute("custom"), QStringLiteral("kept"));

    // What a file spells in other ways reads back to the same values.
    const TemplateDocument spelled = readBytes(
        R"(<Report><Page><ReportTitle height="5"><Memo name="A" title="a&#10;b&quot;c"><![CDATA[x<y]]></Memo></ReportTitle></Page></Report>)");
    // The check runs on a second read, so whatever spelling the writer picks for the character
    // reference, &quot; and the CDATA section must decode to the same newline, quote and '<'.
    const TemplateDocument again = readBytes(TemplateWriter::write(spelled));
    const TemplateNode& memo = *again.root->child(0)->child(0)->child(0);
    EXPECT_EQ(memo.attribute("title"), QStringLiteral("a\nb\"c"));
    EXPECT_EQ(memo.text(), QStringLiteral("x<y"));
}

TEST(TemplateWriter, ChangedAttributesStayInPlaceAndNewOnesFollow)
{
    TemplateDocument document = readBytes(
        R"(<Report><Page><ReportTitle height="5"><Memo name="A" left="1" top="2" width="3"></Memo></ReportTitle></Page></Report>)");
    TemplateNode& memo = *document.root->child(0)->child(0)->child(0);
    // An existing attribute changed keeps its position, a new one goes after the rest, and a
    // removed one leaves no gap.
    memo.setAttribute("left", "12.5");
    memo.setAttribute("bold", "true");
    memo.removeAttribute("top");
    memo.setText("Total\r\n[Page]");
    // The carriage return is written as &#13; while the newline stays literal, because an XML
    // reader turns a literal CRLF into LF and the '\r' would otherwise be lost on the read checked
    // below.
    EXPECT_EQ(TemplateWriter::element(memo),
              R"(<Memo name="A" left="12.5" width="3" bold="true">Total&#13;
[Page]</Memo>)");
    EXPECT_EQ(readBytes(TemplateWriter::write(document)).root->child(0)->child(0)->child(0)->text(),
              QStringLiteral("Total\r\n[Page]"));
}

TEST(TemplateReader, RefusesWhatIsNoTemplateNamingTheLine)
{
    // Each case gives the input, the line the fault must name, and a piece of its reason; an empty
    // piece matches any reason.
    struct Case {
        QByteArray bytes;
        qint64 line;
        const char* reason;
    } const cases[] = {
        {"", 1, "no <Report> element"},
        {"<Other/>", 1, "no <Report> element"},
        {"<Report>\n<Page>\n<Memo><b/></Memo></Page></Report>", 3, ""},
        {"<Report>\n<Page>\n", 3, ""},
    };
    for (const Case& c : cases) {
        try {
            readBytes(c.bytes);
            // ADD_FAILURE rather than FAIL, so the remaining cases still run after one that
            // parsed.
            ADD_FAILURE() << "no fault for " << c.bytes.constData();
        } catch (const TemplateFault& fault) {
            // The truncated input ends after the second newline, so the fault falls on the third
            // line, where the nested element in the other case also sits.
            EXPECT_EQ(fault.line, c.line) << c.bytes.constData();
            EXPECT_TRUE(fault.reason.contains(QLatin1String(c.reason))) << fault.reason.toStdString();
        }
    }
}

} // namespace
