/*
 * set first checks a new name, then applies the value to every node within one edit. It then asks
 * the document whether the loader would now refuse the whole design, and rolls the edit back if
 * so. expressionProblem only parses, changing nothing.
 */
#include "platform/report/designer/DesignAttributes.h"

#include "platform/report/ReportError.h"
#include "platform/report/designer/DesignDocument.h"
#include "platform/report/designer/DesignEdit.h"
#include "platform/report/designer/DesignNames.h"
#include "platform/report/prepare/MemoText.h"
#include "platform/report/template/TemplateFault.h"
#include "platform/report/template/TemplateNode.h"

QString DesignAttributes::set(DesignDocument& document, const std::vector<TemplateNode*>& nodes,
                              const QString& name, const std::optional<QString>& value)
{
    // No nodes means nothing to refuse.
    if (nodes.empty())
        return {};
    if (name == QLatin1String("name") && value) {
        // One name for several objects is a duplicate whatever it is.
        if (nodes.size() > 1 && !value->isEmpty())
            return TemplateFault::duplicateName(*value);
        const QString problem = DesignNames::renameProblem(document.root(), *nodes.front(), *value);
        if (!problem.isEmpty())
            return problem;
    }
    DesignEdit edit(document, QStringLiteral("Change %1").arg(name));
    for (TemplateNode* node : nodes)
        edit.setAttribute(*node, name, value);
    // The check runs on the edited design before committing, so a refused value leaves neither a
    // change nor an undo step.
    const QString problem = document.problem();
    if (!problem.isEmpty()) {
        edit.rollback();
        return problem;
    }
    edit.commit();
    return {};
}

void DesignAttributes::setText(DesignDocument& document, TemplateNode& memo, const QString& text)
{
    DesignEdit edit(document, QStringLiteral("Change text"));
    edit.setText(memo, text);
    edit.commit();
}

QString DesignAttributes::expressionProblem(const QString& text)
{
    try {
        // The parse is the whole check: its ReportError becomes the answer.
        MemoText parsed(text, true);
    } catch (const ReportError& e) {
        return e.message();
    }
    return {};
}
