/*
 * Keeps one template element with its attributes in file order, its text and the child nodes it
 * owns. Lookups go by exact name through a small vector. The parent pointer is kept in step as
 * children are put in or taken out. Every change of attributes or text draws a fresh revision from
 * one counter that all nodes share; putting in or taking out a child changes no revision.
 */
#include "platform/report/template/TemplateNode.h"

#include <algorithm>
#include <atomic>

namespace {
// Atomic, so two nodes that draw at the same moment still get different revisions.
std::atomic<quint64> lastRevision{0};
}

TemplateNode::TemplateNode(QString element) : element_(std::move(element))
{
    touch();
}

void TemplateNode::touch()
{
    // Pre-increment means the first node gets 1, so 0 is never handed out.
    revision_ = ++lastRevision;
}

bool TemplateNode::has(const QString& name) const
{
    return std::any_of(attributes_.begin(), attributes_.end(),
                       [&](const Attribute& a) { return a.first == name; });
}

QString TemplateNode::attribute(const QString& name, const QString& fallback) const
{
    for (const Attribute& a : attributes_)
        if (a.first == name)
            return a.second;
    return fallback;
}

void TemplateNode::setAttribute(const QString& name, const QString& value)
{
    touch();
    for (Attribute& a : attributes_)
        if (a.first == name) {
            a.second = value;
            return;
        }
    attributes_.emplace_back(name, value);
}

void TemplateNode::removeAttribute(const QString& name)
{
    touch();
    std::erase_if(attributes_, [&](const Attribute& a) { return a.first == name; });
}

int TemplateNode::attributeIndex(const QString& name) const
{
    for (std::size_t i = 0; i < attributes_.size(); ++i)
        if (attributes_[i].first == name)
            return int(i);
    return -1;
}

void TemplateNode::insertAttribute(int index, const QString& name, const QString& value)
{
    touch();
    // An index out of range is clamped: -1 puts the attribute first, and one past the end appends
    // it.
    attributes_.insert(attributes_.begin() + std::clamp(index, 0, int(attributes_.size())), {name, value});
}

void TemplateNode::setText(const QString& text)
{
    touch();
    text_ = text;
}

int TemplateNode::indexOf(const TemplateNode* child) const
{
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child)
            return int(i);
    return -1;
}

void TemplateNode::insertChild(int index, std::unique_ptr<TemplateNode> child)
{
    child->parent_ = this;
    children_.insert(children_.begin() + std::clamp(index, 0, childCount()), std::move(child));
}

std::unique_ptr<TemplateNode> TemplateNode::takeChild(int index)
{
    // at() throws for a bad index, a negative one included, before anything is moved.
    std::unique_ptr<TemplateNode> child = std::move(children_.at(std::size_t(index)));
    children_.erase(children_.begin() + index);
    child->parent_ = nullptr;
    return child;
}

std::unique_ptr<TemplateNode> TemplateNode::clone() const
{
    // Made through the constructor, so the copy draws a revision of its own instead of sharing
    // this node's, and its parent stays null.
    auto copy = std::make_unique<TemplateNode>(element_);
    copy->attributes_ = attributes_;
    copy->text_ = text_;
    copy->leading_ = leading_;
    copy->trailing_ = trailing_;
    copy->selfClosing_ = selfClosing_;
    copy->line_ = line_;
    copy->endLine_ = endLine_;
    for (const auto& child : children_)
        copy->appendChild(child->clone());
    return copy;
}
