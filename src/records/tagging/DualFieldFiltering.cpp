/*
 * Runs the two-stage dual-field filter on one record page. The page is shown unfiltered and the
 * clear-tags answer is taken, then one TFilterForm is shown twice, with each stage's field and
 * value read back through AppState. The display names become table columns, checked against the
 * table, before DualFilter builds the query that ApplySelection runs. The matching rows are then
 * tagged and summed; each earlier way out reports through abort or the incorrect-inputs message.
 */
#include "records/tagging/DualFieldFiltering.h"

#include <QComboBox>
#include <QLabel>
#include <optional>

#include "common/Dialogs.h"
#include "platform/data/Dataset.h"
#include "platform/ui/widgets/DropDownList.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "records/tagging/DualFilter.h"
#include "records/tagging/TFilterForm.h"
#include "shell/AppState.h"

DualFieldFiltering::DualFieldFiltering(AppState& state, Dialogs& dialogs, QWidget* owner)
    : state_(state), dialogs_(dialogs), owner_(owner)
{
}

void DualFieldFiltering::abort(RecordPage page)
{
    // Clients shows the abort as an error, the two ledgers as information.
    dialogs_.MessageDlg(DualFilter::Aborted,
                        page == RecordPage::Clients ? MsgType::Error : MsgType::Information, mbOK);
}

void DualFieldFiltering::Run(const Page& page)
{
    page.showPage();
    page.showAll();
    const bool clear = dialogs_.MessageDlg(DualFilter::ClearTagsQuestion, MsgType::Confirmation,
                                           mbYes | mbNo) == ModalResult::Yes;

    QString field1, value1, field2, value2;
    bool answered = false;
    {
        TFilterForm form(state_.settings, state_.FilterField, state_.FilterValue, owner_);
        form.setHints(DualFilter::Stage1Lines(page.page));
        for (int i = 0; i < page.selector.count(); ++i)
            form.ExpSel->addItem(page.selector.itemText(i));
        // Set after the page's selector texts are listed, so stage 1 starts with no field chosen.
        form.ExpSel->setCurrentIndex(-1);
        // Cancel or the close box at stage 1 ends the command: stage 2 is not asked.
        if (form.exec() == QDialog::Accepted) {
            // The form's done override has already copied both boxes into state_. The name is
            // mapped here, so Clients "DOB Tool" becomes empty and is refused below.
            field1 = DualFilter::Column(page.page, state_.FilterField);
            value1 = state_.FilterValue;

            form.setWindowTitle(DualFilter::Stage2Caption(page.page));
            form.HeadPanel->setFontColor(Qt::black);
            form.SecondLab->show();
            form.HeadPanel->setCaption(DualFilter::Stage2Header(page.page));
            form.setHints(DualFilter::Stage2Lines(page.page, field1, value1));
            answered = form.exec() == QDialog::Accepted;
            // Read even after Cancel, but used only when answered is true.
            field2 = DualFilter::Column(page.page, state_.FilterField);
            value2 = state_.FilterValue;
        }
    }
    if (!answered) {
        abort(page.page);
        return;
    }
    // Taken only after both OKs and before the empty check, so tags are cleared even when that
    // check then aborts.
    if (clear)
        page.clearTags();
    if (field1.isEmpty() || value1.isEmpty() || field2.isEmpty() || value2.isEmpty()) {
        abort(page.page);
        return;
    }
    const QString table = PageTable(page.page);
    const std::optional<QString> column1 = DualFilter::TableColumn(state_.FDCon, table, field1);
    const std::optional<QString> column2 = DualFilter::TableColumn(state_.FDCon, table, field2);
    if (!column1 || !column2) {
        dialogs_.MessageDlg(DualFilter::IncorrectInputs, MsgType::Error, mbOK);
        return;
    }
    try {
        // A query that fails to run shows the same message and leaves the rows untagged.
        ApplySelection(page.rows, DualFilter::Plan(page.page, *column1, value1, *column2, value2));
    } catch (const std::exception&) {
        dialogs_.MessageDlg(DualFilter::IncorrectInputs, MsgType::Error, mbOK);
        return;
    }
    page.tagAll();
    if (page.sum)
        page.sum();
}
