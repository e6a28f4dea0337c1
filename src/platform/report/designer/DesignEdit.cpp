/*
 * Records one design change as a list of reversible steps, each applied the moment it is added so
 * views show it while the change goes on. Each step kind keeps both its before and after state and
 * can apply or revert itself: an attribute, a text, a node placed or taken out, a move, or a
 * parent's trailing whitespace. The edit holds the steps until commit() hands them to a
 * DesignCommand on the document's undo stack, or rollback() reverts them newest first; the
 * destructor rolls back an edit that was not finished. The command skips its first redo, since its
 * steps are already in effect; later redos reapply in order and undos revert in reverse, each then
 * notifying the document.
 */
#include "platform/report/designer/DesignEdit.h"

#include <QUndoCommand>

#include "platform/report/designer/DesignDocument.h"
#include "platform/report/template/TemplateNode.h"

namespace {

// The whitespace after the last newline of a leading text, or empty when there is no newline or
// something other than whitespace follows it: "\n    " gives four spaces, "\n  x" gives nothing.
QString indentationOf(const QString& leading)
{
    const qsizetype newline = leading.lastIndexOf(QLatin1Char('\n'));
    if (newline < 0)
        return {};
    QString indent = leading.mid(newline + 1);
    return indent.trimmed().isEmpty() ? indent : QString();
}

// Where a new child of `parent` starts: on a line of its own, indented as
// its siblings are, or a step further in than its parent.
QString leadingForChildOf(const TemplateNode& parent)
{
    if (parent.childCount() > 0)
        return QLatin1Char('\n') + indentationOf(parent.child(0)->leading());
    return QLatin1Char('\n') + indentationOf(parent.leading()) + QStringLiteral("  ");
}

} // namespace

// A reversible change. add() applies it as soon as it is made, so revert always runs on a step
// already in effect.
struct DesignEdit::Step {
    virtual ~Step() = default;
    virtual void apply() = 0;
    virtual void revert() = 0;
};

namespace {

// before and after are nullopt for an attribute that is absent.
struct AttributeStep : DesignEdit::Step {
    TemplateNode* node;
    QString name;
    std::optional<QString> before, after;
    int place = -1; // where it stood before; a removed one comes back there

    // A value that comes back after being removed is inserted at its old place, so undo keeps the
    // attribute order; with no recorded place (negative) or an attribute already present,
    // setAttribute is used.
    void put(const std::optional<QString>& value)
    {
        if (!value)
            node->removeAttribute(name);
        else if (!node->has(name) && place >= 0)
            node->insertAttribute(place, name, *value);
        else
            node->setAttribute(name, *value);
    }
    void apply() override { put(after); }
    void revert() override { put(before); }
};

struct TextStep : DesignEdit::Step {
    TemplateNode* node;
    QString before, after;
    void apply() override { node->setText(after); }
    void revert() override { node->setText(before); }
};

// A node going into the tree (forward) or out of it (backward); while out,
// the step owns it.
struct PlaceStep : DesignEdit::Step {
    TemplateNode* parent;
    int index;
    TemplateNode* node;
    // Owns the node while it is out of the tree; empty while the parent holds it.
    std::unique_ptr<TemplateNode> held;
    bool inserting;

    // put and take use the same index. This holds because steps revert newest first, so the
    // parent's children around index are as this step left them.
    void put() { parent->insertChild(index, std::move(held)); }
    void take() { held = parent->takeChild(index); }
    void apply() override { inserting ? put() : take(); }
    void revert() override { inserting ? take() : put(); }
};

// toIndex counts the children left once the node is out, which is the index insertChild needs
// right after takeChild. fromLeading brings back the node's own whitespace on revert.
struct MoveStep : DesignEdit::Step {
    TemplateNode* node;
    TemplateNode *fromParent, *toParent;
    int fromIndex, toIndex;
    QString fromLeading, toLeading;

    static void shift(TemplateNode* from, int fromIndex, TemplateNode* to, int toIndex,
                      const QString& leading)
    {
        auto held = from->takeChild(fromIndex);
        held->setLeading(leading);
        to->insertChild(toIndex, std::move(held));
    }
    void apply() override { shift(fromParent, fromIndex, toParent, toIndex, toLeading); }
    void revert() override { shift(toParent, toIndex, fromParent, fromIndex, fromLeading); }
};

// What stands before a parent's end tag, once it gets its first child.
struct TrailingStep : DesignEdit::Step {
    TemplateNode* node;
    QString before, after;
    void apply() override { node->setTrailing(after); }
    void revert() override { node->setTrailing(before); }
};

class DesignCommand : public QUndoCommand {
public:
    DesignCommand(DesignDocument& document, const QString& text,
                  std::vector<std::unique_ptr<DesignEdit::Step>> steps)
        : QUndoCommand(text), document_(document), steps_(std::move(steps))
    {
    }
    // The steps took effect as the owner made them; the first redo, from
    // the push, has nothing left to do.
    void redo() override
    {
        if (applied_) {
            applied_ = false;
            return;
        }
        for (auto& step : steps_)
            step->apply();
        document_.notifyChanged();
    }
    void undo() override
    {
        // Reverse order, so each step meets the tree exactly as it left it.
        for (auto it = steps_.rbegin(); it != steps_.rend(); ++it)
            (*it)->revert();
        document_.notifyChanged();
    }

private:
    DesignDocument& document_;
    std::vector<std::unique_ptr<DesignEdit::Step>> steps_;
    bool applied_ = true;
};

} // namespace

// text is the label the undo command is given.
DesignEdit::DesignEdit(DesignDocument& document, QString text) : document_(document), text_(std::move(text))
{
}

DesignEdit::~DesignEdit()
{
    // An edit dropped without commit or rollback takes its steps back, so the document is left as
    // it was.
    if (!done_)
        rollback();
}

void DesignEdit::add(std::unique_ptr<Step> step)
{
    // Applied before it is stored, which is why revert may assume the step is in effect.
    step->apply();
    steps_.push_back(std::move(step));
}

void DesignEdit::setAttribute(TemplateNode& node, const QString& name, const std::optional<QString>& value)
{
    // One step per node and attribute name within an edit.
    const auto key = qMakePair(static_cast<const TemplateNode*>(&node), name);
    const auto found = attributeSteps_.constFind(key);
    // Setting the same attribute again only moves that step's end value, so before stays the value
    // from the start of the edit. For example, width 10 then 12 then 15 gives one step from 10 to
    // 15.
    if (found != attributeSteps_.constEnd()) {
        // The map holds only indices that setAttribute added, and steps_ only grows until both are
        // cleared together, so the index names an AttributeStep.
        auto& step = static_cast<AttributeStep&>(*steps_[found.value()]);
        step.after = value;
        step.apply();
        return;
    }
    const std::optional<QString> before =
        node.has(name) ? std::optional<QString>(node.attribute(name)) : std::nullopt;
    // No step for a value that does not change, so an edit that changes nothing stays empty and
    // commit pushes nothing.
    if (before == value)
        return;
    auto step = std::make_unique<AttributeStep>();
    step->node = &node;
    step->name = name;
    step->before = before;
    step->after = value;
    // Read before the change, so a removal can later be undone back to the same place.
    step->place = node.attributeIndex(name);
    // Taken before add pushes the step, so it equals the step's index in steps_.
    attributeSteps_.insert(key, steps_.size());
    add(std::move(step));
}

void DesignEdit::setText(TemplateNode& node, const QString& text)
{
    if (node.text() == text)
        return;
    auto step = std::make_unique<TextStep>();
    step->node = &node;
    step->before = node.text();
    step->after = text;
    add(std::move(step));
}

// Only a parent that has no children and no trailing text is opened up. Its before stays empty, so
// undo writes the parent empty again.
void DesignEdit::openUp(TemplateNode& parent)
{
    if (parent.childCount() > 0 || !parent.trailing().isEmpty())
        return;
    auto trailing = std::make_unique<TrailingStep>();
    trailing->node = &parent;
    // The end tag goes on a line of its own, indented like the parent's start tag.
    trailing->after = QLatin1Char('\n') + indentationOf(parent.leading());
    add(std::move(trailing));
}

TemplateNode& DesignEdit::insert(TemplateNode& parent, int index, std::unique_ptr<TemplateNode> node)
{
    // Opening up is a step of its own, added before the place step, so undo takes the node out
    // first and then restores the empty parent.
    openUp(parent);
    // For example, a childless parent whose leading is "\n  " gives the child "\n    ".
    node->setLeading(leadingForChildOf(parent));
    auto step = std::make_unique<PlaceStep>();
    step->parent = &parent;
    // An index past the end appends; a negative one puts the node first.
    step->index = std::clamp(index, 0, parent.childCount());
    step->node = node.get();
    step->held = std::move(node);
    step->inserting = true;
    // The reference is taken while the step still owns the node, before the step itself is moved
    // into steps_.
    TemplateNode& placed = *step->node;
    add(std::move(step));
    return placed;
}

void DesignEdit::remove(TemplateNode& node)
{
    auto step = std::make_unique<PlaceStep>();
    step->parent = node.parent();
    // The node must have a parent. After the step it lives on, owned by the step, so undo can put
    // the same node back.
    step->index = node.parent()->indexOf(&node);
    step->node = &node;
    step->inserting = false;
    add(std::move(step));
}

void DesignEdit::move(TemplateNode& node, TemplateNode& parent, int index)
{
    TemplateNode* from = node.parent();
    const int fromIndex = from->indexOf(&node);
    auto step = std::make_unique<MoveStep>();
    step->node = &node;
    step->fromParent = from;
    step->fromIndex = fromIndex;
    step->toParent = &parent;
    // The index among the children left once the node is out.
    step->toIndex = std::clamp(index, 0, parent.childCount() - (from == &parent ? 1 : 0));
    // With three children in one parent, an index of 5 clamps to 2, the last place among the two
    // left. A node landing where it already stands adds no step.
    if (from == &parent && step->toIndex == fromIndex)
        return;
    // Within its own parent the node is already a child, so the parent needs no opening up.
    if (from != &parent)
        openUp(parent);
    step->fromLeading = node.leading();
    // A move within one parent keeps the node's whitespace; a move into another parent takes its
    // new siblings' indentation.
    step->toLeading = from == &parent ? node.leading() : leadingForChildOf(parent);
    add(std::move(step));
}

void DesignEdit::commit()
{
    // Marks the edit finished, so the destructor does not roll it back.
    done_ = true;
    if (steps_.empty())
        return;
    // QUndoStack::push calls redo once, which the command skips through its applied_ flag.
    document_.undoStack().push(new DesignCommand(document_, text_, std::move(steps_)));
    steps_.clear();
    // The stored indices would otherwise point into a list that no longer holds those steps.
    attributeSteps_.clear();
    document_.notifyChanged();
}

void DesignEdit::rollback()
{
    done_ = true;
    // Newest first, as in undo.
    for (auto it = steps_.rbegin(); it != steps_.rend(); ++it)
        (*it)->revert();
    const bool changed = !steps_.empty();
    steps_.clear();
    attributeSteps_.clear();
    if (changed)
        document_.notifyChanged();
}
