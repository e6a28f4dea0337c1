/*
 * Holds a report's design, named data sources and hooks, and runs the preparation engine over
 * them. PrepareReport records where each data source stands, and the kept values, before
 * preparing. PrepareAgain restores both first, so repeated preparations in one run start alike.
 * Each preparation builds a fresh ReportEngine from the current design, sources, clock and hooks.
 */
#include "platform/report/Report.h"

#include <QFileInfo>
#include <algorithm>

#include "common/TimeSource.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportSource.h"
#include "platform/report/prepare/PreparationProgress.h"
#include "platform/report/prepare/ReportEngine.h"
#include "platform/report/preview/ReportViewer.h"
#include "platform/report/template/TemplateLoader.h"

Report::Report(QString name) : name_(std::move(name)) {}

Report::~Report() = default;

bool Report::LoadFromFile(const QString& path)
{
    templatePath_ = path;
    design_.clear();
    if (!QFileInfo(path).isFile())
        return false;
    // On any exception the partly loaded design is dropped before the error goes on to the caller.
    try {
        TemplateLoader::load(path, design_, files_);
    } catch (...) {
        design_.clear();
        throw;
    }
    return true;
}

void Report::LoadDesign(ReportTemplate design)
{
    design_ = std::move(design);
}

void Report::Clear()
{
    design_.clear();
}

void Report::AddDataset(const QString& userName, ReportDataSource* source)
{
    datasets_.insert(userName, source);
}

void Report::KeepForRun(QString& value)
{
    kept_.push_back(&value);
}

void Report::noteRunStart()
{
    RunStart start;
    for (ReportDataSource* source : std::as_const(datasets_)) {
        // A source registered under two names is noted once, and null entries are skipped.
        const bool noted = std::any_of(start.places.begin(), start.places.end(),
                                       [source](const auto& place) { return place.first == source; });
        if (source && !noted)
            start.places.emplace_back(source, source->place());
    }
    for (const QString* value : kept_)
        start.kept.push_back(*value);
    runStart_ = std::move(start);
}

void Report::returnToRunStart()
{
    // Values kept after the run started have no saved copy, so they keep their current text.
    for (std::size_t i = 0; i < kept_.size() && i < runStart_->kept.size(); ++i)
        *kept_[i] = runStart_->kept[i];
    for (const auto& [source, place] : runStart_->places)
        source->returnTo(place);
}

PreparedReport Report::PrepareReport(PreparationProgress* progress)
{
    noteRunStart();
    return prepare(progress);
}

PreparedReport Report::PrepareAgain(PreparationProgress* progress)
{
    if (!runStart_)
        return PrepareReport(progress);
    returnToRunStart();
    return prepare(progress);
}

PreparedReport Report::prepare(PreparationProgress* progress)
{
    // Used when setClock was never called or was given null.
    static const SystemClock systemClock;
    PrintHooks hooks{OnBeforePrint, OnAfterPrint};
    ReportEngine engine(design_, datasets_, clock_ ? *clock_ : systemClock, hooks);
    return engine.prepare(name_, progress);
}

void Report::ShowReport(ReportViewer& viewer, const std::function<void()>& afterLoad)
{
    PreparedReport prepared;
    {
        // The progress window closes before the preview opens.
        const std::unique_ptr<PreparationProgress> progress = viewer.preparing();
        // A cancel just returns with nothing shown; a ReportError goes on to the caller.
        try {
            prepared = PrepareReport(progress.get());
        } catch (const ReportCancelled&) {
            return;
        }
    }
    // The source lives in this stack frame, so it stays valid for the whole of showReport.
    const ReportSource source(*this, afterLoad);
    viewer.showReport(std::move(prepared), &source);
}
