#pragma once

#include <QApplication>
#include <QKeyEvent>

#include "records/RecordsFixture.h"
#include "platform/ui/db/DBGrid.h"

// A shown grid of four columns over Expend, which holds three rows dated in
// reverse order of their Ref; the rows are held in Ref order.
class GridFixture : public RecordsFixture {
protected:
    GridFixture()
    {
        for (const char* date : {"03/03/2026", "02/02/2026", "01/01/2026"})
            AddRow(state.Expend, {{"Date", date}, {"Expense", "row"}});
        state.Expend.setIndexFieldNames("Ref");
        state.Expend.First();
        for (const char* field : {"Tag", "Date", "Ref", "Expense"})
            grid.addColumn(field, field, 60);
        grid.setDataset(&state.Expend);
        grid.resize(400, 200);
        grid.show();
    }

    static void sendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, key == Qt::Key_Return ? "\r" : QString());
        QApplication::sendEvent(target, &press);
    }
    int ref() { return state.Expend.FieldByName("Ref").AsInteger(); }

    DBGrid grid;
};
