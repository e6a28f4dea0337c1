/*
 * Sets one grid cell's background and boldness from the colour texts in the settings, read afresh
 * at each paint.
 */
#include "records/grid/GridBanding.h"

#include "platform/ui/db/DBGridCell.h"
#include "records/grid/GridColour.h"
#include "shell/settings/ProgramSettings.h"

void GridBanding::DrawColumnCell(const ProgramSettings& settings, const DBGridCell& cell,
                                 DBGridCellStyle& style)
{
    // Odd recNo values (1, 3, 5 …) take Grad4. Even rows keep the background the style already
    // had.
    if (cell.recNo % 2 == 1)
        style.background = GridColour(settings.Grad4Str);
    // Checked after banding, so the current row and the focused cell override the band colour.
    if (cell.currentRow || cell.focused) {
        style.background = GridColour(settings.StartColStr);
        style.font.setBold(true);
    }
}
