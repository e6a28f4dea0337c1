#pragma once

#include <QComboBox>
#include <QPlainTextEdit>

#include "platform/ui/widgets/ShapeButton.h"
#include "records/PageFixture.h"
#include "records/diary/DiaryPage.h"

// The Diary page alone, shown on today as the start shows it: its memos
// loaded, the selector on "All" and today's row found or made. The important
// memo, which sits on the Office page, is a memo of the fixture's own.
class DiaryPageFixture : public PageFixture {
protected:
    DiaryPageFixture() : page_(new DiaryPage(state, services, impt, &pages))
    {
        pages.addTab(page_, "Diary");
        page_->LoadToDo();
        page_->LoadImpt();
        page_->DiarySel->setCurrentIndex(0);
        pages.setCurrentWidget(page_);
        showPages();
        page_->NowBtn->click();
        page_->EventClick();
    }
    // The page goes before the memo it holds.
    ~DiaryPageFixture() override { delete page_; }

    DiaryPage& page() { return *page_; }
    Dataset& diary() { return state.Diary; }

    QPlainTextEdit impt;

private:
    DiaryPage* page_;
};
