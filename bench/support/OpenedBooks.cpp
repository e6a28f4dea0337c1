/*
 * Opens the run's database through the program's own opener, optionally after generating its
 * books. It also sets the colour strings a configured installation would hold.
 */
#include "support/OpenedBooks.h"

#include "common/AppError.h"
#include "shell/AppState.h"
#include "shell/books/DatabaseOpener.h"
#include "support/BenchServices.h"
#include "support/BooksGenerator.h"

namespace OpenedBooks {

void Open(AppState& state, BenchServices& services)
{
    if (!DatabaseOpener(state, services.dlg()).OpenDatabase())
        throw AppError("Cannot open the database.");
}

void Generate(AppState& state, BenchServices& services, const BooksSize& size)
{
    // The file is written in full before it is opened.
    BooksGenerator(size).write(state.paths.DatabaseFileName);
    Open(state, services);
}

void UseSchemeColours(ProgramSettings& settings)
{
    settings.Grad1Str = "16711680";
    settings.Grad2Str = "clNavy";
    settings.Grad3Str = "clWhite";
    settings.Grad4Str = "clSilver";
    settings.StartColStr = "clYellow";
}

} // namespace OpenedBooks
