// Prepared pages saved to our own file and opened again.
#include <QFile>
#include <QImage>

#include "platform/report/ReportError.h"
#include "platform/report/prepared/GroupedReportFixture.h"
#include "platform/report/prepared/PreparedReportFile.h"

namespace {

class PreparedFileTest : public GroupedReportFixture {
protected:
    // Returns an empty array when the file cannot be opened, so a missing file compares as empty.
    QByteArray bytes(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(PreparedFileTest, ASavedReportOpensAsTheSamePages)
{
    ASSERT_GE(prepared.pageCount(), 2);
    PreparedReportFile::Save(prepared, path("Saved.prr"));
    const PreparedReport opened = PreparedReportFile::Open(path("Saved.prr"));

    EXPECT_EQ(opened.name, "RptTest");
    ASSERT_EQ(opened.pageCount(), prepared.pageCount());
    for (int p = 0; p < prepared.pageCount(); ++p) {
        // Dereferencing a page yields a copy of it, whether it came from the cache or from memory.
        const PreparedPage a = *prepared.pages[p];
        const PreparedPage b = *opened.pages[p];
        EXPECT_EQ(a.size, b.size);
        ASSERT_EQ(a.items.size(), b.items.size());
        EXPECT_EQ(a.texts(), b.texts());
        for (std::size_t i = 0; i < a.items.size(); ++i) {
            SCOPED_TRACE(a.items[i].name.toStdString());
            EXPECT_EQ(a.items[i].kind, b.items[i].kind);
            EXPECT_EQ(a.items[i].rect, b.items[i].rect);
            EXPECT_EQ(a.items[i].fromDataBand, b.items[i].fromDataBand);
            EXPECT_EQ(a.items[i].font, b.items[i].font);
            EXPECT_EQ(a.items[i].textColor, b.items[i].textColor);
            EXPECT_EQ(a.items[i].alignment, b.items[i].alignment);
            EXPECT_EQ(a.items[i].fillColor, b.items[i].fillColor);
            EXPECT_EQ(a.items[i].frame.bottom, b.items[i].frame.bottom);
            // Both images are converted to ARGB32, so only the pixels are compared and not the
            // pixel format they came back in.
            EXPECT_EQ(a.items[i].image.convertToFormat(QImage::Format_ARGB32),
                      b.items[i].image.convertToFormat(QImage::Format_ARGB32));
        }
    }
    // One outline entry for each group, Car and Rent. The Rent entry must still point at its page.
    ASSERT_EQ(opened.outline.size(), 2u);
    EXPECT_EQ(opened.outline[1].text, "Rent");
    EXPECT_EQ(opened.outline[1].page, prepared.outline[1].page);
    // Nothing is lost on the way: saving what was opened writes the same file.
    PreparedReportFile::Save(opened, path("Again.prr"));
    // Equal bytes after a resave show that Open kept everything Save writes.
    EXPECT_EQ(bytes("Again.prr"), bytes("Saved.prr"));
}

TEST_F(PreparedFileTest, AFileThatIsNotOursNewerOrDamagedIsRefusedWithItsReason)
{
    PreparedReportFile::Save(prepared, path("Good.prr"));
    const QByteArray good = bytes("Good.prr");
    QByteArray newer = good;
    // This relies on the saved text holding version="1" exactly.
    newer.replace("version=\"1\"", "version=\"2\"");
    QByteArray badNumber = good;
    // Puts a letter in place of the first character of the first x value, so that number can no
    // longer be read.
    badNumber.replace(badNumber.indexOf("x=\"") + 3, 1, "z");
    QByteArray fewerPages = good;
    // The file now claims one page while it still holds every page.
    fewerPages.replace(QByteArray("pages=\"%1\"").replace("%1", QByteArray::number(prepared.pageCount())),
                       "pages=\"1\"");
    const struct {
        const char* name;
        QByteArray content;
        const char* reason;
    } cases[] = {
        {"Text.prr", "just some text", "is not a saved report"},
        {"Template.prr", "<Report><Page/></Report>", "is not a saved report"},
        {"Newer.prr", newer, "saved by a newer version"},
        {"Cut.prr", good.left(good.size() / 2), "is damaged"},
        {"BadNumber.prr", badNumber, "is damaged"},
        {"FewerPages.prr", fewerPages, "is damaged"},
        {"Empty.prr", "", "is not a saved report"},
    };
    // Each case gets its own file, and the message must name that file as well as the reason.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(path(c.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        file.close();
        try {
            PreparedReportFile::Open(path(c.name));
            // Reached only if Open returned instead of throwing.
            ADD_FAILURE() << "opened";
        } catch (const ReportError& e) {
            EXPECT_TRUE(e.message().contains(c.reason)) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(path(c.name))) << e.message().toStdString();
        }
    }
    // A missing file also throws ReportError; its message is not checked here.
    EXPECT_THROW(PreparedReportFile::Open(path("Missing.prr")), ReportError);
}

TEST_F(PreparedFileTest, TextsTheXmlCannotCarryComeBackWhole)
{
    PreparedPage page;
    page.size = QSizeF(210, 297);
    PreparedItem text;
    text.name = "Odd";
    text.rect = QRectF(1, 2, 3, 4);
    // Control characters, blanks at both ends and an empty line must all survive a save and an
    // open.
    text.lines = {QString("bell\x07 and form\x0C feed"), "  blanks kept  ", ""};
    page.items.push_back(text);
    PreparedReport odd;
    odd.pages.append(page);
    PreparedReportFile::Save(odd, path("Odd.prr"));
    EXPECT_EQ(PreparedReportFile::Open(path("Odd.prr")).pages[0]->items[0].lines, text.lines);
}

} // namespace
