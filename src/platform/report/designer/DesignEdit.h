#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class DesignDocument;
class TemplateNode;

// One change to a design, made step by step as the owner acts and undone as
// one: a drag that moves twenty objects over a hundred mouse moves is one
// undo step. Every step takes effect at once, so views show it while the
// change goes on; commit() puts the change on the document's undo stack,
// rollback() (or leaving the edit without commit) takes it all back.
class DesignEdit {
public:
    DesignEdit(DesignDocument& document, QString text);
    ~DesignEdit();
    DesignEdit(const DesignEdit&) = delete;
    DesignEdit& operator=(const DesignEdit&) = delete;

    DesignDocument& document() const { return document_; }

    // A value of std::nullopt removes the attribute. Setting one attribute
    // again in the same edit only changes where it ends.
    void setAttribute(TemplateNode& node, const QString& name, const std::optional<QString>& value);
    void setText(TemplateNode& node, const QString& text);
    // The node, placed at index among the parent's children and written on
    // a line of its own like its new siblings.
    TemplateNode& insert(TemplateNode& parent, int index, std::unique_ptr<TemplateNode> node);
    void remove(TemplateNode& node);
    void move(TemplateNode& node, TemplateNode& parent, int index);

    bool isEmpty() const { return steps_.empty(); }
    // Records the change as one undo step; nothing when it changed nothing.
    void commit();
    void rollback();

    struct Step;

private:
    void add(std::unique_ptr<Step> step);
    // A parent written empty gets its end tag on a line of its own.
    void openUp(TemplateNode& parent);

    DesignDocument& document_;
    QString text_;
    std::vector<std::unique_ptr<Step>> steps_;
    QHash<QPair<const TemplateNode*, QString>, std::size_t> attributeSteps_;
    bool done_ = false;
};
