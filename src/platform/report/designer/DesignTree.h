#pragma once

#include <QHash>
#include <QWidget>
#include <vector>

class DesignDocument;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TemplateNode;

// The design as a tree: its pages, their bands in the order they print and
// the objects on each in the order they are painted. Choosing entries
// selects what they name; Up and Down move a data band (with its group
// headers), a group header or an object one place.
class DesignTree : public QWidget {
    Q_OBJECT
public:
    explicit DesignTree(DesignDocument& document, QWidget* parent = nullptr);

    // Marks the entries of these nodes chosen, without selecting anew.
    void showSelection(const std::vector<TemplateNode*>& nodes);
    std::vector<TemplateNode*> chosen() const;
    // Entries again after the design changed; a memo whose text does not
    // parse is marked.
    void refresh();

signals:
    void chosenChanged(const std::vector<TemplateNode*>& nodes);

private:
    void rebuild();
    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, TemplateNode* node);
    static QString label(const TemplateNode& node);
    void shiftChosen(int step);
    void updateButtons();

    DesignDocument& document_;
    QTreeWidget* tree_ = nullptr;
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
    QHash<const TemplateNode*, QTreeWidgetItem*> items_;
    std::vector<const TemplateNode*> shape_; // the nodes listed, in order, as last built
};
