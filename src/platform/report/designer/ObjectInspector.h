#pragma once

#include <QHash>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

#include "platform/report/template/TemplateSchema.h"

class DesignDocument;
class Dialogs;
class QComboBox;
class QFormLayout;
class QLabel;
class QToolButton;
class TemplateNode;

// Every attribute of what is selected (an object, a band, the page), each
// with an editor of its kind: millimetres and other numbers typed, colours
// from the named ones or the colour chooser, the font family, flags as check
// boxes, the choices as lists, the frame's sides as check boxes. A value the
// loader would refuse is refused in its words and not applied. Several
// objects selected edit the attributes they share, together.
class ObjectInspector : public QWidget {
    Q_OBJECT
public:
    ObjectInspector(DesignDocument& document, Dialogs& dialogs, QStringList datasets,
                    QWidget* parent = nullptr);

    // Shows these nodes' attributes; none shows the first page's.
    void inspect(std::vector<TemplateNode*> nodes);
    // The editors show the values as they now are.
    void refresh();

private:
    void rebuild();
    QWidget* editorFor(const TemplateSchema::Attribute& attribute);
    QWidget* textEditor(const TemplateSchema::Attribute& attribute);
    QWidget* flagEditor(const TemplateSchema::Attribute& attribute);
    QWidget* choiceEditor(const TemplateSchema::Attribute& attribute);
    QWidget* colourEditor(const TemplateSchema::Attribute& attribute);
    QWidget* frameEditor(const TemplateSchema::Attribute& attribute);
    QWidget* fileEditor(const TemplateSchema::Attribute& attribute);
    // A list's value is applied when one is picked or typed and left.
    void applyOnChoice(QComboBox* box, const QString& name);
    static QToolButton* pickButton(const QString& name, const QString& hint);
    // The attributes every inspected node has.
    std::vector<TemplateSchema::Attribute> shared() const;
    // The value all inspected nodes give the attribute, with its default for
    // those that leave it out; nothing when they differ.
    std::optional<QString> value(const TemplateSchema::Attribute& attribute) const;
    // Whether some inspected node writes the attribute itself.
    bool written(const QString& name) const;
    void apply(const QString& name, const std::optional<QString>& value);
    void showValue(const TemplateSchema::Attribute& attribute, QWidget* editor);

    DesignDocument& document_;
    Dialogs& dialogs_;
    QStringList datasets_;
    std::vector<TemplateNode*> nodes_;
    QLabel* heading_ = nullptr;
    QFormLayout* form_ = nullptr;
    QWidget* body_ = nullptr;
    std::vector<std::pair<TemplateSchema::Attribute, QWidget*>> editors_;
    bool applying_ = false;
};
