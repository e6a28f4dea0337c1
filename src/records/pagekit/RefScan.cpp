/*
 * Checks that neighbouring rows in the data set's order hold different Ref values and reports each
 * repeat. ReopenAndCheck first reloads the whole table sorted by Ref, then hands over to
 * ShowSameRefPairs, which walks every row once and compares each Ref with the one before it.
 */
#include "records/pagekit/RefScan.h"

#include "common/Dialogs.h"
#include "platform/data/ControlsDisabler.h"
#include "platform/data/Dataset.h"
#include "platform/os/BusyCursor.h"

namespace {
const QString kRef = QStringLiteral("Ref");
}

void RefScan::ShowSameRefPairs(Dataset& rows, Dialogs& dlg, const QString& text)
{
    // The pairs are counted inside the block and reported after it, so the hourglass and the
    // frozen controls are gone before the first message box appears.
    int pairs = 0;
    {
        const BusyCursor busy;
        const ControlsDisabler still(rows);
        rows.CheckBrowseMode();
        rows.First();
        int previous = 0;
        // The first row has nothing before it to compare with. For example, Refs 3, 3, 3 give two
        // pairs.
        bool first = true;
        for (; !rows.Eof(); rows.Next()) {
            const int ref = rows.FieldByName(kRef).AsInteger();
            if (!first && ref == previous)
                ++pairs;
            previous = ref;
            first = false;
        }
        // The walk ends at Eof, so this puts the cursor back on the first row.
        rows.First();
    }
    for (int i = 0; i < pairs; ++i)
        dlg.ShowMessage(text);
}

void RefScan::ReopenAndCheck(Dataset& rows, const QString& table, Dialogs& dlg, const QString& text)
{
    {
        const BusyCursor busy;
        const ControlsDisabler still(rows);
        rows.CheckBrowseMode();
        rows.close();
        rows.setSQL(QStringLiteral("SELECT * FROM %1\r\nORDER by Ref").arg(table));
        rows.setIndexFieldNames(kRef);
        rows.open();
    }
    ShowSameRefPairs(rows, dlg, text);
}
