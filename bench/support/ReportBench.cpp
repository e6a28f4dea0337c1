/*
 * Sets up a report benchmark: it installs the recorder as the viewer, then writes the templates
 * and the logo, then optionally opens the database.
 */
#include "support/ReportBench.h"

#include "common/AppError.h"
#include "shell/books/DatabaseOpener.h"
#include "support/ReportFiles.h"

// state reads services.paths, which works because services is declared, and so built, before
// state.
ReportBench::ReportBench(std::initializer_list<const char*> templates, Database database)
    : state(FixedPaths::From(services.paths))
{
    services.reportViewer = &viewer;
    ReportFiles::InstallTemplates(services.paths.programFolder, templates);
    ReportFiles::WriteLogo(state.paths.LogoFileName());
    if (database == Database::Open && !DatabaseOpener(state, services.dlg()).OpenDatabase())
        throw AppError("Cannot open the database.");
}
