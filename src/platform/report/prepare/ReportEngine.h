#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/report/prepare/BandLayouter.h"
#include "platform/report/prepare/EvalContext.h"
#include "platform/report/prepare/PrintHooks.h"
#include "platform/report/prepare/TextMeasurer.h"
#include "platform/report/prepared/PreparedReport.h"

class TimeSource;
class MemoObject;
class PreparationProgress;
class MemoText;
class ReportBand;
class ReportDataSource;
class ReportPage;
class ReportTemplate;
struct DataSection;

// Prepares a template into pages: walks the data bands' sources, raises the
// hooks, keeps the totals and flows the bands down pages and columns.
class ReportEngine : private EvalContext {
public:
    ReportEngine(ReportTemplate& design, const QHash<QString, ReportDataSource*>& datasets,
                 const TimeSource& clock, const PrintHooks& hooks);
    ~ReportEngine() override;

    // Raises ReportError for anything that stops the preparation, and
    // ReportCancelled when `progress` says to stop.
    PreparedReport prepare(const QString& reportName, PreparationProgress* progress = nullptr);

private:
    struct Total;
    struct CachedText;

    void runPage(ReportPage& page);
    void runSection(DataSection& section);
    void registerTotals(ReportBand* band, ReportBand* root);
    void countRow(const ReportBand& master);
    void reportProgress();
    void resetTotals(const ReportBand* host);

    void startPage();
    void finishPage();
    void nextColumnOrPage();
    // Prints a band and the children under it; false when it was hidden.
    bool printChain(ReportBand& band, bool fullWidth);
    void place(const ReportBand& band, BandLayout& layout, bool fullWidth);
    // The band's name, or its type for an unnamed band: for error messages.
    static QString bandName(const ReportBand& band);
    void put(BandLayout& layout, double x);
    double freshCapacity() const;

    MemoText& memoText(const MemoObject& memo);
    QString evaluateMemo(const MemoObject& memo);
    ReportDataSource& dataset(const QString& name) const;

    QVariant fieldValue(const QString& dataset, const QString& field) const override;
    QVariant variable(const QString& name) const override;
    QVariant aggregateValue(const AggregateNode& node) const override;

    ReportTemplate& design_;
    const QHash<QString, ReportDataSource*>& datasets_;
    const TimeSource& clock_;
    const PrintHooks& hooks_;
    PreparationProgress* progress_ = nullptr;
    TextMeasurer measurer_;
    BandLayouter layouter_;

    PreparedReport report_;
    ReportPage* page_ = nullptr;  // the design being run
    PreparedPage current_;        // the page being filled, until it is finished
    PreparedPage* out_ = nullptr; // it, while it is being filled
    std::size_t lastItemCount_ = 0;
    ReportBand* root_ = nullptr; // the band whose chain is printing
    bool titlePrinted_ = false;
    int pageNumber_ = 0;
    int column_ = 0;
    double y_ = 0, columnTop_ = 0, lowest_ = 0, bottom_ = 0;
    double headerTop_ = -1; // where the page header began while it prints, else -1

    std::unordered_map<const MemoObject*, std::unique_ptr<CachedText>> texts_;
    std::unordered_map<const AggregateNode*, std::unique_ptr<Total>> totals_;
    QHash<const ReportBand*, ReportBand*> roots_;
    // Group footers print after the cursor has left their group's last row,
    // so the fields they show are kept from that row.
    QHash<QString, QVariant> lastRow_;
    bool useLastRow_ = false;
};
