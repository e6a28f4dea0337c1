#pragma once

#include <QComboBox>

#include "platform/ui/db/DBImage.h"
#include "platform/ui/widgets/DropDownList.h"
#include "records/PageFixture.h"
#include "records/clients/ClientsPage.h"
#include "records/grid/GridColumns.h"

// The Clients page alone, with the captions, picture display, selection, sort
// list and empty report pickers the start gives it, in a shown page control
// that opens on another page.
class ClientsPageFixture : public PageFixture {
protected:
    ClientsPageFixture() : page_(new ClientsPage(state, services, &pages))
    {
        pages.addTab(page_, "Clients");
        page_->linkPages(pages, FailingLinks());

        const ProgramSettings& s = state.settings;
        page_->ShowCaptions(s);
        GridColumns::SetTitle(*page_->NamesGrid, QStringLiteral("ABN"), QStringLiteral("ABN"));
        page_->Pix->setAutoDisplay(s.PixStr == QLatin1String("Yes"));

        page_->NamesSel->setCurrentIndex(0);
        page_->NamesCombo->setCurrentIndex(18);
        state.NamesSortField = page_->NamesCombo->currentText();
        for (QComboBox* picker :
             {page_->FinanceRptPicker, page_->HomeRptCombo, page_->WorkRptCombo, page_->OtherCombo})
            picker->setCurrentIndex(-1);
        showPages();
    }

    ClientsPage& page() { return *page_; }
    Dataset& names() { return state.Names; }

private:
    ClientsPage* page_;
};
