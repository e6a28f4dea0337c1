#pragma once

#include <QString>
#include <memory>
#include <utility>
#include <vector>

// One element of a template file as it is written: its attributes in their
// order (unknown ones too), its text, its child elements, and what stands
// around them in the file (blanks and comments). The loader builds the
// design from these; the designer edits them and writes them back, so
// whatever it did not change keeps its value and its place.
class TemplateNode {
public:
    using Attribute = std::pair<QString, QString>;

    explicit TemplateNode(QString element);
    TemplateNode(const TemplateNode&) = delete;
    TemplateNode& operator=(const TemplateNode&) = delete;

    const QString& element() const { return element_; }
    bool is(const char* element) const { return element_ == QLatin1String(element); }

    const std::vector<Attribute>& attributes() const { return attributes_; }
    bool has(const QString& name) const;
    // The attribute's text; the fallback when the element has none.
    QString attribute(const QString& name, const QString& fallback = {}) const;
    // Changes the value where the attribute stands, or adds it at the end.
    void setAttribute(const QString& name, const QString& value);
    void removeAttribute(const QString& name);
    // Where the attribute stands among the others; -1 when absent.
    int attributeIndex(const QString& name) const;
    // Puts a removed attribute back where it stood.
    void insertAttribute(int index, const QString& name, const QString& value);

    // A memo's text, taken exactly as written.
    const QString& text() const { return text_; }
    void setText(const QString& text);

    TemplateNode* parent() const { return parent_; }
    const std::vector<std::unique_ptr<TemplateNode>>& children() const { return children_; }
    int childCount() const { return int(children_.size()); }
    TemplateNode* child(int index) const { return children_.at(std::size_t(index)).get(); }
    int indexOf(const TemplateNode* child) const;
    void insertChild(int index, std::unique_ptr<TemplateNode> child);
    void appendChild(std::unique_ptr<TemplateNode> child) { insertChild(childCount(), std::move(child)); }
    std::unique_ptr<TemplateNode> takeChild(int index);

    // What stands in the file before the start tag (since the element before
    // it, or its parent's start tag), and before the end tag. Raw XML.
    const QString& leading() const { return leading_; }
    void setLeading(const QString& xml) { leading_ = xml; }
    const QString& trailing() const { return trailing_; }
    void setTrailing(const QString& xml) { trailing_ = xml; }
    // Written as <Element/> when it has nothing inside.
    bool selfClosing() const { return selfClosing_; }
    void setSelfClosing(bool on) { selfClosing_ = on; }

    // Where the start tag ends and where the end tag ends in the file, for
    // the loader's messages; 0 for a node made in the designer.
    qint64 line() const { return line_; }
    qint64 endLine() const { return endLine_; }
    void setLines(qint64 start, qint64 end)
    {
        line_ = start;
        endLine_ = end;
    }

    // Changes with every change of this node's own attributes or text, and
    // no two nodes ever share one, so views can tell which of their copies
    // are out of date.
    quint64 revision() const { return revision_; }

    // A deep copy, children and all, not placed anywhere.
    std::unique_ptr<TemplateNode> clone() const;

private:
    void touch();

    QString element_;
    std::vector<Attribute> attributes_;
    QString text_;
    TemplateNode* parent_ = nullptr;
    std::vector<std::unique_ptr<TemplateNode>> children_;
    QString leading_, trailing_;
    bool selfClosing_ = false;
    qint64 line_ = 0, endLine_ = 0;
    quint64 revision_ = 0;
};

// A whole template file: what stands before the <Report> element (the XML
// declaration, comments), the element, and what follows it.
struct TemplateDocument {
    QString prolog;
    std::unique_ptr<TemplateNode> root;
    QString epilog;
};
