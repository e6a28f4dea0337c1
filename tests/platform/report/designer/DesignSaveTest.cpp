// Saving and what the inspector may set: a shipped template saved unchanged
// prepares the very same pages, a value the loader would refuse is refused
// in its words, and a save that cannot be written leaves file and design.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <set>

#include "DesignFixture.h"
#include "common/TimeSource.h"
#include "platform/report/Report.h"
#include "platform/report/designer/DesignAttributes.h"
#include "platform/report/designer/DesignFile.h"
#include "platform/report/prepare/MemoText.h"
#include "platform/report/prepare/MemoryReportSource.h"
#include "platform/report/template/MemoObject.h"
#include "platform/report/template/ReportPage.h"
#include "platform/report/template/ReportTemplate.h"
#include "platform/report/template/TemplateLoader.h"
#include "platform/store/FileSizeLimit.h"

namespace {

// Every data set and field a template reads, each answering a few rows of numbers.
class AnswerEveryField {
public:
    // Builds one MemoryReportSource for each data set the template at path names, either on a band
    // or in a field reference, so that preparing the template finds every field it reads.
    explicit AnswerEveryField(const QString& path)
    {
        // This design is loaded only to collect names; the Report built later in prepared() loads
        // the same file again on its own.
        ReportTemplate design;
        TemplateLoader::load(path, design);
        std::vector<std::pair<QString, QString>> fields;
        std::set<QString> datasets;
        // A std::function rather than a plain auto lambda lets the walk call itself; it follows
        // each band's child and footer links, and a null band ends a chain.
        std::function<void(const ReportBand*)> walk = [&](const ReportBand* band) {
            if (!band)
                return;
            if (!band->datasetName().isEmpty())
                datasets.insert(band->datasetName());
            // The band's condition is read as an expression, so fields used only in a group
            // condition also get columns.
            MemoText(band->condition(), true).collectFields(fields);
            // Only memo objects are searched for field references; the dynamic_cast skips every
            // other kind of object.
            for (const auto& object : band->objects())
                if (const auto* memo = dynamic_cast<const MemoObject*>(object.get()))
                    MemoText(memo->text(), memo->hasExpressions()).collectFields(fields);
            walk(band->child());
            walk(band->footer());
        };
        // The page-level bands, and each data section's group headers and master band, are the
        // roots; every other band is reached through child and footer links.
        for (const auto& page : design.pages()) {
            for (const auto* band :
                 {page->title.get(), page->pageHeader.get(), page->summary.get(), page->pageFooter.get()})
                walk(band);
            for (const DataSection& section : page->sections) {
                for (const auto& header : section.groupHeaders)
                    walk(header.get());
                walk(section.master.get());
            }
        }
        std::map<QString, QStringList> byDataset;
        // Touching each named data set first gives a data set with no field references a source
        // with no columns, rather than no source at all.
        for (const QString& name : datasets)
            byDataset[name];
        // A field reference can name a data set that no band names; such a data set gets a source
        // here too.
        for (const auto& [dataset, field] : fields)
            byDataset[dataset] << field;
        for (auto& [dataset, names] : byDataset) {
            // A field read twice, for example in a condition and in a memo, must become one
            // column.
            names.removeDuplicates();
            auto source = std::make_unique<MemoryReportSource>(names);
            for (int row = 0; row < 3; ++row)
                source->addRow(std::vector<QVariant>(std::size_t(names.size()), QVariant(row * 12.5 + 1)));
            sources.emplace_back(dataset, std::move(source));
        }
    }
    // Hands the report raw pointers owned by sources, so this object is kept alive through both
    // preparations in the test.
    void attach(Report& report)
    {
        for (auto& [name, source] : sources)
            report.AddDataset(name, source.get());
    }

    std::vector<std::pair<QString, std::unique_ptr<MemoryReportSource>>> sources;
};

// Prepares the template at path with the given data and a fixed clock, so that two preparations
// can differ only through the template file.
PreparedReport prepared(const QString& path, AnswerEveryField& data)
{
    // Static, so the clock outlives every Report that is given its address; the fixed time keeps
    // printed dates and times equal between the two runs.
    static const FixedClock clock{QDateTime(QDate(2026, 12, 14), QTime(9, 5, 31))};
    Report report(QStringLiteral("Rpt"));
    report.setClock(&clock);
    data.attach(report);
    report.LoadFromFile(path);
    return report.PrepareReport();
}

TEST_F(DesignFixture, EveryShippedTemplateSavedUnchangedPreparesTheSamePages)
{
    // The shipped .fr3 files are looked for next to the test executable.
    const QDir installed(QCoreApplication::applicationDirPath());
    const QStringList names = installed.entryList({QStringLiteral("*.fr3")}, QDir::Files);
    // A floor on the count keeps a missing install from passing the test with an empty loop.
    ASSERT_GE(names.size(), 28);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString original = installed.filePath(name);
        auto opened = DesignDocument::open(original);
        const QString saved = dir.filePath(name);
        // An empty reason means the save succeeded; the copy goes to the fixture's temporary
        // folder, so the shipped file itself is never written.
        ASSERT_EQ(DesignFile::save(*opened, saved).toStdString(), "");
        // Saving a design that has not been changed must not leave it marked as modified.
        EXPECT_FALSE(opened->isModified());
        // The data is built from the original and used for both runs, so any difference between
        // the runs comes from the saved file alone.
        AnswerEveryField data(original);
        const PreparedReport before = prepared(original, data);
        const PreparedReport after = prepared(saved, data);
        ASSERT_EQ(after.pageCount(), before.pageCount());
        for (int p = 0; p < before.pageCount(); ++p) {
            // Items are compared by their position, so the saved template must also keep the order
            // in which objects are laid out.
            const PageStore::Page pageBefore = before.pages[p], pageAfter = after.pages[p];
            const auto& a = pageBefore->items;
            const auto& b = pageAfter->items;
            ASSERT_EQ(b.size(), a.size());
            for (std::size_t i = 0; i < a.size(); ++i) {
                EXPECT_EQ(b[i].name, a[i].name);
                EXPECT_EQ(b[i].rect, a[i].rect) << a[i].name.toStdString();
                EXPECT_EQ(b[i].lines, a[i].lines) << a[i].name.toStdString();
            }
        }
    }
}

TEST_F(DesignFixture, ValuesTheLoaderWouldRefuseAreRefusedInItsWordsAndChangeNothing)
{
    // A null node means the page itself; a value of std::nullopt asks for the attribute with no
    // value at all.
    struct Case {
        const char* node;
        const char* attribute;
        std::optional<QString> value;
        const char* message;
    } const cases[] = {
        {"CoLab", "left", "12,5", R"(left="12,5" is not a number)"},
        {"CoLab", "width", "2001", R"(width="2001" must lie from 0 to 2000)"},
        {"CoLab", "size", "0", R"(size="0" must lie from 0.001 to 1000)"},
        {"CoLab", "align", "middle", "align must be left, center or right"},
        {"CoLab", "color", "reddish", R"(color="reddish" is not a colour)"},
        {"CoLab", "frame", "left,around", "frame sides are all, left, top, right and bottom"},
        {"CoLab", "bold", "yes", R"(bold="yes" must be true or false)"},
        {"CoLab", "name", "info", R"(Duplicate name "info" in the report template.)"},
        {"T", "name", "Name", R"(Duplicate name "Name" in the report template.)"},
        {"T", "name", "child",
         R"(Duplicate name "child1" in the report template.)"}, // the grid makes child1, child2
        {"PageHeader1", "height", "300", R"(height="300" must lie from 0 to 297)"},
        {"MasterData1", "dataset", std::nullopt, "<MasterData> needs a dataset"},
        {"GroupHeader1", "condition", "", "<GroupHeader> needs a condition"},
        {"Grid", "columns", "1.5", R"(columns="1.5" is not a whole number)"},
        {"Grid", "cellWidth", "0", "<Grid> needs cellWidth and cellHeight"},
        {nullptr, "marginLeft", "200", "the margins leave no room to print on the page"},
        {nullptr, "orientation", "sideways", "orientation must be portrait or landscape"},
        {nullptr, "paper", "A6", R"(unknown paper "A6")"},
    };
    // The design's text is taken before the loop, so that every refused set can be shown to have
    // left it unchanged.
    const std::string before = text();
    for (const Case& c : cases) {
        TemplateNode& target = c.node ? node(c.node) : page();
        EXPECT_EQ(DesignAttributes::set(*document, {&target}, c.attribute, c.value).toStdString(), c.message);
    }
    EXPECT_EQ(text(), before);
    // Refused values add no undo steps either.
    EXPECT_EQ(document->undoStack().count(), 0);

    // Taken values, several objects at once, as one step.
    EXPECT_EQ(DesignAttributes::set(*document, {&node("CoLab"), &node("Info")}, "bold", "true").toStdString(),
              "");
    // Renaming the object to its own name in other capitals is accepted, while "info" against Info
    // is refused above, so the duplicate check skips the object being renamed.
    EXPECT_EQ(DesignAttributes::set(*document, {&node("CoLab")}, "name", "COLAB").toStdString(), "");
    // There are two steps: the bold set on two objects counts once, and the rename counts once.
    EXPECT_EQ(document->undoStack().count(), 2);
    EXPECT_EQ(node("Info").attribute("bold"), "true");
    // Giving two objects the same name at once would make a duplicate, so the set is refused.
    EXPECT_EQ(DesignAttributes::set(*document, {&node("COLAB"), &node("Info")}, "name", "X").toStdString(),
              R"(Duplicate name "X" in the report template.)");
}

TEST_F(DesignFixture, ExpressionsThatDoNotParseAreToldApart)
{
    // An empty string means the expression parses; the two below fail on an unclosed SUM( and on
    // an operator with no right operand.
    EXPECT_EQ(DesignAttributes::expressionProblem(R"(Total [SUM(<DS."Bank">, MasterData1)] of [Page])"), "");
    EXPECT_NE(DesignAttributes::expressionProblem(R"(Total [SUM(<DS."Bank">] )"), "");
    EXPECT_NE(DesignAttributes::expressionProblem("[1 +]"), "");
}

TEST_F(DesignFixture, AFailedSaveLeavesTheFileAndTheDesignAsTheyWere)
{
    const QString path = dir.filePath("RptTest.fr3");
    ASSERT_EQ(DesignFile::save(*document, path).toStdString(), "");
    // The bytes just written are kept, to show that the failed save below does not touch them.
    const QByteArray saved = document->bytes();
    ASSERT_EQ(DesignAttributes::set(*document, {&node("CoLab")}, "bold", "false").toStdString(), "");
    ASSERT_TRUE(document->isModified());
    const QByteArray edited = document->bytes();

    // A full disk: the new file cannot grow to its size.
    QString reason;
    {
        // The limit lasts only for this block, so later writes in the test are not limited.
        const FileSizeLimit full(100);
        reason = DesignFile::save(*document, path);
    }
    EXPECT_EQ(reason.toStdString(), "File too large");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The earlier save's bytes are still in the file, so the failed save neither emptied the file
    // nor wrote part of it.
    EXPECT_EQ(file.readAll(), saved);
    EXPECT_EQ(document->bytes(), edited);
    EXPECT_TRUE(document->isModified());
    EXPECT_EQ(document->path(), path);
    // Counting hidden files too, the folder holds only the one template, so the failed save left
    // no temporary file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"RptTest.fr3"});
    // A missing folder is refused with the folder named, and the document's path is not switched
    // to the new place.
    EXPECT_EQ(DesignFile::save(*document, dir.filePath("No/Such.fr3")).toStdString(),
              QStringLiteral("the folder %1 does not exist").arg(dir.filePath("No")).toStdString());
    EXPECT_EQ(document->path(), path);
}

} // namespace
