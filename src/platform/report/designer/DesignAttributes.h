#pragma once

#include <QString>
#include <optional>
#include <vector>

class DesignDocument;
class TemplateNode;

// Edits the inspector makes: one attribute (or a memo's text) of one or
// several nodes at once, as one undo step. A value the loader would refuse
// is refused in its words and changes nothing.
namespace DesignAttributes {

// std::nullopt removes the attribute, so the default applies again. Returns
// why the value was refused; empty when it was taken.
QString set(DesignDocument& document, const std::vector<TemplateNode*>& nodes, const QString& name,
            const std::optional<QString>& value);
void setText(DesignDocument& document, TemplateNode& memo, const QString& text);

// Why a memo text would stop the preparation: an expression in brackets
// that does not parse. Empty when it parses.
QString expressionProblem(const QString& text);

} // namespace DesignAttributes
