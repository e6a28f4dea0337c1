/*
 * Prepares a report by running each template page in turn. It first creates a running total for
 * every SUM/COUNT in the page's memos. Then, for each data section, it walks the master source row
 * by row, printing group footers and headers when a condition changes and the master band chain
 * for every row, and finally the summary. Band layouts from layouter_ go through place() into
 * columns and pages, which startPage and finishPage open and close with their header and footer.
 * The engine is also the EvalContext: fields come from the sources (or from kept last-row values),
 * and totals come from totals_.
 */
#include "platform/report/prepare/ReportEngine.h"

#include <QDateTime>

#include "common/TimeSource.h"
#include "platform/report/ReportError.h"
#include "platform/report/prepare/MemoText.h"
#include "platform/report/prepare/PreparationProgress.h"
#include "platform/report/prepare/ReportDataSource.h"
#include "platform/report/template/MemoObject.h"
#include "platform/report/template/ReportTemplate.h"

namespace {

// Tolerance for comparing heights held as doubles.
constexpr double kEpsilon = 1e-6;
// A run that would go past this has a design that cannot end (or data no one
// prints): it stops with an error instead of filling memory.
constexpr int kMaxPages = 100000;
// Stands in for the page count until the last page is known.
const QString kTotalPagesMark = QStringLiteral("\uE000#\uE001");

// Lowercased so lastRow_ lookups ignore the case of data set and field names.
QString fieldKey(const QString& dataset, const QString& field)
{
    return dataset.toLower() + QLatin1Char('.') + field.toLower();
}

} // namespace

struct ReportEngine::Total {
    const AggregateNode* node;
    const ReportPage* page;
    const ReportBand* host; // the band (chain root) that shows it
    // Cleared by resetTotals whenever the host band starts over.
    double sum = 0;
    int count = 0;
};

// The source text and flag are kept so memoText can tell when the memo has changed and must be
// parsed again.
struct ReportEngine::CachedText {
    QString source;
    bool expressions;
    std::unique_ptr<MemoText> text;
};

// The layouter calls back evaluateMemo for every memo, so texts see the engine's current row, page
// number and totals.
ReportEngine::ReportEngine(ReportTemplate& design, const QHash<QString, ReportDataSource*>& datasets,
                           const TimeSource& clock, const PrintHooks& hooks)
    : design_(design), datasets_(datasets), clock_(clock), hooks_(hooks),
      layouter_(measurer_, hooks_, [this](const MemoObject& memo) { return evaluateMemo(memo); })
{
}

ReportEngine::~ReportEngine() = default;

PreparedReport ReportEngine::prepare(const QString& reportName, PreparationProgress* progress)
{
    // Each call starts an empty result. Errors other than ReportError and ReportCancelled become
    // ReportError.
    report_ = PreparedReport();
    report_.name = reportName;
    progress_ = progress;
    try {
        for (const auto& page : design_.pages())
            runPage(*page);
    } catch (const ReportError&) {
        throw;
    } catch (const ReportCancelled&) {
        throw;
    } catch (const AppError& e) {
        throw ReportError(e.message());
    } catch (const std::exception& e) {
        throw ReportError(QString::fromLocal8Bit(e.what()));
    }
    // The page count is known now: the pages show it where they asked for it.
    report_.pages.finish(kTotalPagesMark);
    return std::move(report_);
}

void ReportEngine::runPage(ReportPage& page)
{
    page_ = &page;
    titlePrinted_ = false;
    // All totals of the page are created before anything prints, so countRow adds to them from the
    // very first row. Each chain's root becomes the host that resets them.
    for (ReportBand* band :
         {page.title.get(), page.pageHeader.get(), page.summary.get(), page.pageFooter.get()})
        registerTotals(band, band);
    for (DataSection& section : page.sections) {
        for (const auto& header : section.groupHeaders) {
            registerTotals(header.get(), header.get());
            registerTotals(header->footer(), header->footer());
        }
        registerTotals(section.master.get(), section.master.get());
    }

    startPage();
    for (DataSection& section : page.sections)
        runSection(section);
    if (page.summary) {
        // The summary goes below the lowest point printed in any column, across the full width.
        y_ = lowest_;
        column_ = 0;
        printChain(*page.summary, true);
    }
    finishPage();
    page_ = nullptr;
}

void ReportEngine::runSection(DataSection& section)
{
    ReportBand& master = *section.master;
    ReportDataSource& source = dataset(master.datasetName());

    std::vector<std::unique_ptr<MemoText>> conditions;
    for (const auto& header : section.groupHeaders)
        conditions.push_back(std::make_unique<MemoText>(header->condition(), true));
    // The fields the group footers show, kept from each group's last row.
    std::vector<std::pair<QString, QString>> footerFields;
    // Fields read by any memo of a group footer chain, collected here so their values can be kept
    // row by row.
    for (const auto& header : section.groupHeaders)
        for (ReportBand* band = header->footer(); band; band = band->child())
            for (const auto& object : band->objects())
                if (object->kind() == ReportComponent::Kind::Memo)
                    memoText(static_cast<const MemoObject&>(*object)).collectFields(footerFields);

    // Footers print innermost first, down to level downTo. useLastRow_ makes their fields read the
    // group's last row, because the cursor already stands on the next row.
    auto printFooters = [&](size_t downTo) {
        useLastRow_ = true;
        for (size_t i = section.groupHeaders.size(); i-- > downTo;)
            if (ReportBand* footer = section.groupHeaders[i]->footer())
                printChain(*footer, false);
        useLastRow_ = false;
    };

    // Scope guard: endWalk runs even when printing throws.
    struct Walk {
        ReportDataSource& source;
        explicit Walk(ReportDataSource& s) : source(s) { source.beginWalk(); }
        ~Walk() { source.endWalk(); }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
    } walk(source);
    std::vector<QString> current(conditions.size());
    bool firstRow = true;
    for (source.first(); !source.eof(); source.next()) {
        // changed is the outermost level whose condition differs, or 0 on the first row. With
        // groups (A, x) then (A, y), changed is 1: footer 1 prints, then header 1.
        size_t changed = conditions.size();
        std::vector<QString> values(conditions.size());
        for (size_t i = 0; i < conditions.size(); ++i) {
            values[i] = conditions[i]->evaluate(*this, {}, {});
            if (changed == conditions.size() && (firstRow || values[i] != current[i]))
                changed = i;
        }
        if (!firstRow && changed < conditions.size())
            printFooters(changed);
        // A master band that starts a new page does so before every row except the first.
        if (!firstRow && master.startsNewPage()) {
            finishPage();
            startPage();
        }
        for (size_t i = changed; i < conditions.size(); ++i) {
            current[i] = values[i];
            ReportBand& header = *section.groupHeaders[i];
            // Totals hosted by the header and its footer restart, so the group's totals begin with
            // this row.
            resetTotals(&header);
            resetTotals(header.footer());
            if (printChain(header, false))
                report_.outline.push_back({int(i), values[i].simplified(), pageNumber_});
        }
        // The row is counted before the master prints, so totals on the master band include the
        // row itself.
        countRow(master);
        printChain(master, false);
        // Kept after printing, so when the next row starts a new group the footers show this row's
        // values.
        for (const auto& [dataset, field] : footerFields)
            lastRow_.insert(fieldKey(dataset, field), fieldValue(dataset, field));
        firstRow = false;
    }
    if (!firstRow)
        printFooters(0);
}

void ReportEngine::registerTotals(ReportBand* band, ReportBand* root)
{
    ReportBand* savedRoot = root_;
    root_ = root;
    // Each band of the chain is mapped to the chain's root. memoText is called with root_ set, so
    // any total it creates is hosted by that root.
    for (; band; band = band->child()) {
        roots_.insert(band, root);
        for (const auto& object : band->objects())
            if (object->kind() == ReportComponent::Kind::Memo)
                memoText(static_cast<const MemoObject&>(*object));
    }
    root_ = savedRoot;
}

// Asked at every row and every page, so that a long walk that prints little
// can be stopped as well.
void ReportEngine::reportProgress()
{
    if (progress_ && !progress_->proceed(pageNumber_))
        throw ReportCancelled();
}

void ReportEngine::countRow(const ReportBand& master)
{
    reportProgress();
    // Only totals of the current page count, and a total naming a band counts only rows of that
    // master (ignoring case). SUM evaluates its argument on the current row.
    for (const auto& [node, total] : totals_) {
        if (total->page != page_)
            continue;
        const QString& band = total->node->band();
        if (!band.isEmpty() && band.compare(master.name(), Qt::CaseInsensitive) != 0)
            continue;
        ++total->count;
        if (total->node->function() == AggregateNode::Function::Sum)
            total->sum += Expression::toNumber(total->node->argument()->evaluate(*this));
    }
}

void ReportEngine::resetTotals(const ReportBand* host)
{
    // A null host, such as a missing footer, resets nothing.
    if (!host)
        return;
    for (const auto& [node, total] : totals_)
        if (total->host == host) {
            total->sum = 0;
            total->count = 0;
        }
}

void ReportEngine::startPage()
{
    if (report_.pageCount() >= kMaxPages)
        throw ReportError(QStringLiteral("The report would have more than %L1 pages.").arg(kMaxPages));
    reportProgress();
    // Pages of one report hold about as many items each: room for as many
    // as the last page spares moving them all again as a page fills.
    current_ = PreparedPage();
    current_.items.reserve(lastItemCount_);
    out_ = &current_;
    out_->size = page_->paperSize();
    ++pageNumber_;
    column_ = 0;
    y_ = page_->margins().top();
    // bottom_ leaves room for a visible page footer, which finishPage later draws at the foot of
    // the paper.
    bottom_ = page_->paperSize().height() - page_->margins().bottom();
    if (page_->pageFooter && page_->pageFooter->visible())
        bottom_ -= page_->pageFooter->height();
    lowest_ = y_;
    columnTop_ = y_;
    // Totals shown in the page footer cover one page each.
    resetTotals(page_->pageFooter.get());
    // Remembered because a title that overflows starts further pages from inside printChain; the
    // header is then printed only if the page number is still the same.
    const int page = pageNumber_;
    if (!titlePrinted_ && page_->title) {
        titlePrinted_ = true;
        printChain(*page_->title, true);
    }
    // A title longer than a page has already started the pages after it,
    // each with its header.
    if (page_->pageHeader && page == pageNumber_) {
        headerTop_ = y_;
        printChain(*page_->pageHeader, true);
        headerTop_ = -1;
    }
    // Columns start below the title and the header.
    columnTop_ = y_;
}

void ReportEngine::finishPage()
{
    if (ReportBand* footer = page_->pageFooter.get()) {
        ReportBand* savedRoot = root_;
        root_ = footer;
        hooks_.before(*footer);
        if (footer->visible()) {
            BandLayout layout = layouter_.layout(*footer);
            // The footer sits at the bottom margin wherever y_ ended on the page.
            const double top = page_->paperSize().height() - page_->margins().bottom() - layout.height;
            for (PreparedItem& item : layout.items) {
                item.rect.translate(page_->margins().left(), top);
                out_->items.push_back(std::move(item));
            }
            hooks_.after(*footer);
        }
        root_ = savedRoot;
    }
    // Done: the page goes to the store, which writes a long report's pages
    // to its cache file as they come.
    lastItemCount_ = out_->items.size();
    out_ = nullptr;
    report_.pages.append(std::move(current_));
}

void ReportEngine::nextColumnOrPage()
{
    // Columns fill left to right; only after the last column does a new page start.
    if (column_ + 1 < page_->columns()) {
        ++column_;
        y_ = columnTop_;
        return;
    }
    finishPage();
    startPage();
}

bool ReportEngine::printChain(ReportBand& band, bool fullWidth)
{
    ReportBand* savedRoot = root_;
    // Bands not registered as part of a chain act as their own root. before runs ahead of the
    // visibility test, so the hook can hide the band; a hidden band hides its children too.
    root_ = roots_.value(&band, &band);
    hooks_.before(band);
    const bool shown = band.visible();
    if (shown) {
        BandLayout layout = layouter_.layout(band);
        if (band.type() == ReportBand::Type::MasterData)
            for (PreparedItem& item : layout.items)
                item.fromDataBand = true;
        place(band, layout, fullWidth);
        hooks_.after(band);
        if (ReportBand* child = band.child())
            printChain(*child, fullWidth);
    }
    root_ = savedRoot;
    // Reports the visibility of this band only, not of its children.
    return shown;
}

double ReportEngine::freshCapacity() const
{
    // The next column starts at columnTop_; a new page starts below the top margin and the visible
    // page header.
    if (column_ + 1 < page_->columns())
        return bottom_ - columnTop_;
    double top = page_->margins().top();
    if (page_->pageHeader && page_->pageHeader->visible())
        top += page_->pageHeader->height();
    return bottom_ - top;
}

// A band that does not fit moves whole to the next column or page; only a
// band taller than a whole page is split, from where it starts.
void ReportEngine::place(const ReportBand& band, BandLayout& layout, bool fullWidth)
{
    for (;;) {
        const double x = page_->margins().left() + (fullWidth ? 0 : column_ * page_->columnWidth());
        const double available = bottom_ - y_;
        if (layout.height <= available + kEpsilon) {
            put(layout, x);
            return;
        }
        // Every page repeats its header, so a header that does not fit from
        // the top of a page would start page after page without end.
        if (headerTop_ >= 0 && headerTop_ <= page_->margins().top() + kEpsilon)
            throw ReportError(
                QStringLiteral("Band \"%1\" of the page header does not fit on a page.").arg(bandName(band)));
        // atTop means nothing has been placed yet in this column.
        const bool atTop = y_ <= columnTop_ + kEpsilon;
        if (atTop && available <= kEpsilon && layout.height > kEpsilon)
            throw ReportError(
                QStringLiteral("Band \"%1\" finds no room on a page: the page header and footer fill it.")
                    .arg(bandName(band)));
        const double fresh = freshCapacity();
        // Moves only when the band fits the fresh column or page and this one has less room. For
        // example, with 20 available, a 50-high band and 700 fresh, it moves; a 900-high band is
        // split instead.
        if (layout.height <= fresh + kEpsilon && available + kEpsilon < fresh) {
            nextColumnOrPage();
            continue;
        }
        const double before = layout.height;
        // takeTop removes the part that fits from layout, leaving the rest to place on the next
        // column or page.
        BandLayout part = layout.takeTop(std::max(0.0, available));
        if (part.items.empty() && atTop && layout.height >= before - kEpsilon) {
            put(layout, x); // nothing splits off (one tall picture): print it clipped
            return;
        }
        put(part, x);
        nextColumnOrPage();
    }
}

QString ReportEngine::bandName(const ReportBand& band)
{
    // In the order of ReportBand::Type, as the template names the elements.
    static const char* const kElements[] = {"ReportTitle", "PageHeader",  "MasterData",    "Child",
                                            "GroupHeader", "GroupFooter", "ReportSummary", "PageFooter"};
    // An unnamed band is called by its element name, indexed by its type.
    return band.name().isEmpty() ? QString::fromLatin1(kElements[int(band.type())]) : band.name();
}

void ReportEngine::put(BandLayout& layout, double x)
{
    for (PreparedItem& item : layout.items) {
        item.rect.translate(x, y_);
        out_->items.push_back(std::move(item));
    }
    // The items have been moved out, so layout is emptied before its height is added.
    layout.items.clear();
    y_ += layout.height;
    lowest_ = std::max(lowest_, y_);
}

MemoText& ReportEngine::memoText(const MemoObject& memo)
{
    // Keyed by the memo object. The text is parsed again when a before-print hook changes the
    // memo's text or its expression flag.
    auto& cached = texts_[&memo];
    if (!cached || cached->source != memo.text() || cached->expressions != memo.hasExpressions()) {
        auto text = std::make_unique<MemoText>(memo.text(), memo.hasExpressions());
        std::vector<AggregateNode*> nodes;
        text->collectAggregates(nodes);
        for (AggregateNode* node : nodes)
            totals_[node] = std::make_unique<Total>(Total{node, page_, root_});
        cached =
            std::make_unique<CachedText>(CachedText{memo.text(), memo.hasExpressions(), std::move(text)});
    }
    return *cached->text;
}

QString ReportEngine::evaluateMemo(const MemoObject& memo)
{
    return memoText(memo).evaluate(*this, memo.numberFormat(), memo.dateFormat());
}

ReportDataSource& ReportEngine::dataset(const QString& name) const
{
    // Names match ignoring case; entries holding a null source are skipped.
    for (auto it = datasets_.begin(); it != datasets_.end(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0 && it.value())
            return *it.value();
    throw ReportError(QStringLiteral("Dataset \"%1\" not found.").arg(name));
}

QVariant ReportEngine::fieldValue(const QString& dataset, const QString& field) const
{
    // Only while footers print, and only for the collected fields; any other field falls back to
    // the live row.
    if (useLastRow_) {
        const auto it = lastRow_.constFind(fieldKey(dataset, field));
        if (it != lastRow_.constEnd())
            return it.value();
    }
    return this->dataset(dataset).fieldValue(field);
}

QVariant ReportEngine::variable(const QString& name) const
{
    if (name.compare(QLatin1String("Page"), Qt::CaseInsensitive) == 0)
        return pageNumber_;
    // A placeholder text that report_.pages.finish replaces with the page count at the end of
    // prepare.
    if (name.compare(QLatin1String("TotalPages"), Qt::CaseInsensitive) == 0)
        return kTotalPagesMark;
    if (name.compare(QLatin1String("Date"), Qt::CaseInsensitive) == 0)
        return clock_.today();
    if (name.compare(QLatin1String("Now"), Qt::CaseInsensitive) == 0)
        return clock_.now();
    if (name.compare(QLatin1String("Time"), Qt::CaseInsensitive) == 0)
        return clock_.now().time();
    throw ReportError(QStringLiteral("Unknown variable [%1].").arg(name));
}

QVariant ReportEngine::aggregateValue(const AggregateNode& node) const
{
    const auto it = totals_.find(&node);
    // A node with no registered total gives 0.
    if (it == totals_.end())
        return 0;
    const Total& total = *it->second;
    if (node.function() == AggregateNode::Function::Count)
        return total.count;
    return total.sum;
}
