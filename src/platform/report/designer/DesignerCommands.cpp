/*
 * Turns the designer's commands into edits of the document. Each edit is wrapped in a DesignEdit
 * that is committed once the change is made. Most commands act on the surface's selection. Copy,
 * cut, duplicate and arranging use the placed selection, while delete uses the whole selection
 * less pages. Paste and band insertion find a page or band from the selection, falling back to the
 * document's first page. Where a helper throws DesignRefusal, the edit is rolled back and the
 * refusal's message is shown as a warning. The data set names given at construction are the ones
 * offered and accepted for a new data band.
 */
#include "platform/report/designer/DesignerCommands.h"

#include "common/Dialogs.h"
#include "common/Shell.h"
#include "platform/report/designer/DesignAttributes.h"
#include "platform/report/designer/DesignClipboard.h"
#include "platform/report/designer/DesignDocument.h"
#include "platform/report/designer/DesignEdit.h"
#include "platform/report/designer/DesignRefusal.h"
#include "platform/report/designer/DesignStructure.h"
#include "platform/report/designer/DesignSurface.h"
#include "platform/report/template/TemplateNode.h"

using namespace DesignStructure;

DesignerCommands::DesignerCommands(DesignDocument& document, DesignSurface& surface, Dialogs& dialogs,
                                   Clipboard& clipboard, QStringList datasets, QObject* parent)
    : QObject(parent), document_(document), surface_(surface), dialogs_(dialogs), clipboard_(clipboard),
      datasets_(std::move(datasets))
{
}

void DesignerCommands::refuse(const QString& message)
{
    dialogs_.MessageDlg(message, MsgType::Warning, mbOK);
}

void DesignerCommands::copy()
{
    // Empty text means nothing could be copied, and the clipboard then keeps what it held.
    const QString text = DesignClipboard::copy(surface_.placedSelection());
    if (!text.isEmpty())
        clipboard_.setText(text);
}

void DesignerCommands::cut()
{
    const auto nodes = surface_.placedSelection();
    if (nodes.empty())
        return;
    // Copying has to come before removal, while the nodes still exist; it reads the same placed
    // selection again.
    copy();
    DesignEdit edit(document_, QStringLiteral("Cut"));
    DesignClipboard::remove(edit, nodes);
    edit.commit();
}

void DesignerCommands::remove()
{
    std::vector<TemplateNode*> nodes;
    // Pages stay even when chosen, so a selection of pages alone does nothing.
    for (TemplateNode* node : surface_.selection())
        if (!isPage(*node))
            nodes.push_back(node);
    if (nodes.empty())
        return;
    DesignEdit edit(document_, QStringLiteral("Delete"));
    DesignClipboard::remove(edit, nodes);
    edit.commit();
}

TemplateNode* DesignerCommands::chosenBand() const
{
    // The first selected node that is a band, or lies in one, decides the result, so the order of
    // the selection matters.
    for (TemplateNode* node : surface_.selection()) {
        if (isBand(*node))
            return node;
        if (TemplateNode* band = bandOf(*node))
            return band;
    }
    return nullptr;
}

TemplateNode* DesignerCommands::chosenPage() const
{
    for (TemplateNode* node : surface_.selection())
        if (TemplateNode* page = pageOf(*node))
            return page;
    // With nothing chosen on a page, the first page among the root's children is used; the result
    // is null only when the root has no page.
    for (const auto& child : document_.root().children())
        if (isPage(*child))
            return child.get();
    return nullptr;
}

TemplateNode* DesignerCommands::pasteTarget() const
{
    for (TemplateNode* node : surface_.selection()) {
        // A grid outranks its band: it is checked before bandOf, so objects pasted inside a grid
        // land in the grid.
        if (isBand(*node) || isGrid(*node))
            return node;
        if (TemplateNode* grid = gridOf(*node))
            return grid;
        if (TemplateNode* band = bandOf(*node))
            return band;
    }
    const TemplateNode* page = chosenPage();
    if (!page)
        return nullptr;
    const auto bands = bandsInPrintOrder(*page);
    // Otherwise the first band in print order of the chosen page is used, or null if that page has
    // no bands.
    return bands.empty() ? nullptr : bands.front();
}

void DesignerCommands::paste()
{
    const QString text = clipboard_.text();
    // Clipboard text that holds no design objects is ignored without a message.
    if (!DesignClipboard::holdsObjects(text))
        return;
    TemplateNode* target = pasteTarget();
    if (!target) {
        refuse(QStringLiteral("The design has no band to paste onto."));
        return;
    }
    // Pasted objects are shifted by two grid steps each way; for example, a step of 2.5 gives an
    // offset of (5, 5).
    const double step = surface_.gridStep() * 2;
    DesignEdit edit(document_, QStringLiteral("Paste"));
    try {
        const auto pasted = DesignClipboard::paste(edit, text, *target, QPointF(step, step));
        // The commit comes before selecting, so the selection names nodes of the committed
        // document.
        edit.commit();
        surface_.select(pasted);
    } catch (const DesignRefusal& refusal) {
        // Rolling back undoes whatever the paste had changed before it refused.
        edit.rollback();
        refuse(refusal.message);
    }
}

void DesignerCommands::duplicate()
{
    const auto nodes = surface_.placedSelection();
    if (nodes.empty())
        return;
    // Copies are offset by two grid steps each way, the same offset a paste uses.
    const double step = surface_.gridStep() * 2;
    DesignEdit edit(document_, QStringLiteral("Duplicate"));
    const auto copies = DesignClipboard::duplicate(edit, nodes, QPointF(step, step));
    edit.commit();
    surface_.select(copies);
}

std::optional<QString> DesignerCommands::askDataset()
{
    const QString prompt =
        datasets_.isEmpty()
            ? QStringLiteral("Data set of the new data band:")
            : QStringLiteral("Data set of the new data band (%1):").arg(datasets_.join(QStringLiteral(", ")));
    const auto answer =
        dialogs_.InputQuery(QStringLiteral("Data band"), prompt,
                            datasets_.isEmpty() ? QString() : datasets_.front(), InputEcho::Shown);
    if (!answer)
        return std::nullopt;
    const QString name = answer->trimmed();
    // An empty answer is passed through unchecked; with no known data sets, any name is accepted
    // as typed.
    if (name.isEmpty() || datasets_.isEmpty())
        return name;
    // The match ignores case and returns the known spelling, so "orders" becomes "Orders" when
    // that is the known name.
    for (const QString& known : datasets_)
        if (known.compare(name, Qt::CaseInsensitive) == 0)
            return known;
    // An unknown name is refused and yields nothing, so the band is not inserted.
    refuse(QStringLiteral("Dataset \"%1\" not found.").arg(name));
    return std::nullopt;
}

std::optional<QString> DesignerCommands::askCondition()
{
    const auto answer = dialogs_.InputQuery(
        QStringLiteral("Group header"),
        QStringLiteral("Condition of the new group: the rows whose value of it is the same "
                       "make one group (for example [DS.\"Field\"]):"),
        QString(), InputEcho::Shown);
    if (!answer)
        return std::nullopt;
    // The check runs on the answer as typed, and the trimmed answer is what is returned.
    const QString problem = DesignAttributes::expressionProblem(*answer);
    if (!problem.isEmpty()) {
        refuse(problem);
        return std::nullopt;
    }
    return answer->trimmed();
}

void DesignerCommands::insertBand(ReportBand::Type type)
{
    TemplateNode* page = chosenPage();
    if (!page)
        return;
    // Only a master data band asks for a data set and only a group header for a condition; every
    // other type goes with both left empty.
    DesignInsertion::BandRequest request{type, {}, {}};
    if (type == ReportBand::Type::MasterData) {
        const auto dataset = askDataset();
        if (!dataset)
            return;
        request.dataset = *dataset;
    } else if (type == ReportBand::Type::GroupHeader) {
        const auto condition = askCondition();
        if (!condition)
            return;
        request.condition = *condition;
    }
    // The undo text is built from the band's caption in lower case.
    DesignEdit edit(document_, QStringLiteral("Insert %1").arg(bandCaption(type).toLower()));
    try {
        // The chosen band, which may be null, is passed so the helper can place the new band by
        // it.
        TemplateNode& band = DesignInsertion::insertBand(edit, *page, request, chosenBand());
        edit.commit();
        surface_.select({&band});
    } catch (const DesignRefusal& refusal) {
        edit.rollback();
        refuse(refusal.message);
    }
}

template <class Change> void DesignerCommands::arrange(const QString& text, Change change)
{
    const auto nodes = surface_.placedSelection();
    // With nothing placed in the selection, no edit is opened, so no empty undo step is made.
    if (nodes.empty())
        return;
    DesignEdit edit(document_, text);
    change(edit, nodes);
    edit.commit();
}

void DesignerCommands::align(DesignArrange::Align how)
{
    // Each arranging command captures only its option in a lambda; arrange supplies the edit and
    // the nodes.
    arrange(QStringLiteral("Align"),
            [how](DesignEdit& e, const auto& nodes) { DesignArrange::align(e, nodes, how); });
}

void DesignerCommands::sameSize(Qt::Orientation which)
{
    arrange(QStringLiteral("Same size"),
            [which](DesignEdit& e, const auto& nodes) { DesignArrange::sameSize(e, nodes, which); });
}

void DesignerCommands::spread(Qt::Orientation direction)
{
    arrange(QStringLiteral("Spread"),
            [direction](DesignEdit& e, const auto& nodes) { DesignArrange::spread(e, nodes, direction); });
}

void DesignerCommands::toFront()
{
    arrange(QStringLiteral("Bring to front"),
            [](DesignEdit& e, const auto& nodes) { DesignArrange::toFront(e, nodes); });
}

void DesignerCommands::toBack()
{
    arrange(QStringLiteral("Send to back"),
            [](DesignEdit& e, const auto& nodes) { DesignArrange::toBack(e, nodes); });
}
