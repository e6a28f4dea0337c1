/*
 * Marks a grid column as current on entry and unmarks it on exit. Enter paints its cells in the
 * scheme's StartColStr colour and its title red. Exit restores Grad3Str and a black title.
 * boldTitle switches title weight on and off in step.
 */
#include "records/grid/GridColumnHighlight.h"

#include "platform/ui/db/DBGridColumn.h"
#include "records/grid/GridColour.h"
#include "shell/settings/ProgramSettings.h"

void GridColumnHighlight::Enter(DBGridColumn& column, const ProgramSettings& settings, bool boldTitle)
{
    column.setColor(GridColour(settings.StartColStr));
    column.setTitleColor(Qt::red);
    if (boldTitle)
        column.setTitleBold(true);
}

void GridColumnHighlight::Exit(DBGridColumn& column, const ProgramSettings& settings, bool boldTitle)
{
    column.setColor(GridColour(settings.Grad3Str));
    if (boldTitle)
        column.setTitleBold(false);
    column.setTitleColor(Qt::black);
}
