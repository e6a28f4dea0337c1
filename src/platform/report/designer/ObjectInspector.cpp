/*
 * Shows and edits the attributes of the chosen nodes as a form with one editor per attribute.
 * inspect stores the nodes, or the root's first child when none are given. rebuild makes an editor
 * for each attribute that every node has with the same name and kind, and refresh fills those
 * editors with current values while their signals are blocked. Each editor's handler calls apply,
 * which writes through DesignAttributes::set and then refreshes. The kShown property keeps an
 * untouched editor from writing, and the applying_ flag makes refresh and apply return at once
 * while a write is under way.
 */
#include "platform/report/designer/ObjectInspector.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/Dialogs.h"
#include "platform/report/designer/DesignAttributes.h"
#include "platform/report/designer/DesignDocument.h"
#include "platform/report/designer/DesignStructure.h"
#include "platform/report/template/TemplateNode.h"

using TemplateSchema::Attribute;
using TemplateSchema::Kind;

namespace {

// This placeholder is shown when the chosen nodes hold different values.
const QString kVarious = QStringLiteral("(various)");
// The text an editor was last given, so leaving it unchanged applies nothing.
constexpr const char* kShown = "shownValue";
const QStringList kSides = {QStringLiteral("left"), QStringLiteral("top"), QStringLiteral("right"),
                            QStringLiteral("bottom")};

QString editorName(const QString& attribute)
{
    // showValue finds widgets by these names: the frame boxes add "_" and their side, and pick
    // buttons add "_Pick".
    return QStringLiteral("Inspector_") + attribute;
}

// Lists as narrow as the inspector: their widest entry does not widen it.
void narrow(QComboBox* box)
{
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(6);
}

QString heading(const std::vector<TemplateNode*>& nodes)
{
    // Several nodes give a count such as "3 selected"; one node gives "Page", a band label, or its
    // element with its name, as in "Memo: Title".
    if (nodes.size() > 1)
        return QStringLiteral("%1 selected").arg(nodes.size());
    // This requires at least one node; rebuild calls it only when nodes_ is not empty.
    const TemplateNode& node = *nodes.front();
    if (DesignStructure::isPage(node))
        return QStringLiteral("Page");
    if (DesignStructure::isBand(node))
        return DesignStructure::bandLabel(node);
    const QString name = node.attribute(QStringLiteral("name"));
    return name.isEmpty() ? node.element() : node.element() + QStringLiteral(": ") + name;
}

bool sideSet(const QString& frame, const QString& side)
{
    // The frame text is a comma list with spaces allowed, and "all" counts for every side: "left,
    // top" sets left and top.
    for (const QString& s : frame.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (s.trimmed() == side || s.trimmed() == QLatin1String("all"))
            return true;
    return false;
}

} // namespace

ObjectInspector::ObjectInspector(DesignDocument& document, Dialogs& dialogs, QStringList datasets,
                                 QWidget* parent)
    : QWidget(parent), document_(document), dialogs_(dialogs), datasets_(std::move(datasets))
{
    setObjectName(QStringLiteral("ObjectInspector"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("InspectorHeading"));
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    layout->addWidget(heading_);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    layout->addWidget(scroll, 1);
    body_ = new QWidget;
    form_ = new QFormLayout(body_);
    form_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form_->setContentsMargins(2, 2, 2, 2);
    form_->setVerticalSpacing(2);
    scroll->setWidget(body_);
    inspect({});
}

void ObjectInspector::inspect(std::vector<TemplateNode*> nodes)
{
    // If the root has no children, the list stays empty and rebuild only clears the heading.
    if (nodes.empty() && document_.root().childCount() > 0)
        nodes.push_back(document_.root().child(0));
    nodes_ = std::move(nodes);
    rebuild();
}

std::vector<Attribute> ObjectInspector::shared() const
{
    if (nodes_.empty())
        return {};
    std::vector<Attribute> out;
    // The order follows the first node's schema; an attribute is kept only if every node's element
    // has one of the same name and kind.
    for (const Attribute& a : TemplateSchema::attributesOf(nodes_.front()->element())) {
        bool everywhere = true;
        for (const TemplateNode* node : nodes_) {
            const Attribute* other = TemplateSchema::find(node->element(), a.name);
            everywhere = everywhere && other && other->kind == a.kind;
        }
        // One name cannot stand for several objects.
        if (everywhere && !(a.name == QLatin1String("name") && nodes_.size() > 1))
            out.push_back(a);
    }
    return out;
}

std::optional<QString> ObjectInspector::value(const Attribute& attribute) const
{
    std::optional<QString> common;
    for (const TemplateNode* node : nodes_) {
        const Attribute* own = TemplateSchema::find(node->element(), attribute.name);
        // Each node is read with its own element's fallback. Reading stops at the first
        // difference, so "10", "10", "12" gives nothing, and so does an empty list of nodes.
        const QString v = node->attribute(attribute.name, own ? own->fallback : attribute.fallback);
        if (common && *common != v)
            return std::nullopt;
        common = v;
    }
    return common;
}

bool ObjectInspector::written(const QString& name) const
{
    // True if any node has the attribute written. Text and colour editors then show the value
    // itself instead of leaving it as a placeholder.
    for (const TemplateNode* node : nodes_)
        if (node->has(name))
            return true;
    return false;
}

void ObjectInspector::rebuild()
{
    // Removing a row deletes its widgets, so the pointers in editors_ are cleared along with them.
    while (form_->rowCount() > 0)
        form_->removeRow(0);
    editors_.clear();
    if (nodes_.empty()) {
        heading_->clear();
        return;
    }
    heading_->setText(heading(nodes_));
    for (const Attribute& attribute : shared()) {
        QWidget* editor = editorFor(attribute);
        editors_.emplace_back(attribute, editor);
        form_->addRow(attribute.name, editor);
    }
    refresh();
}

QWidget* ObjectInspector::editorFor(const Attribute& attribute)
{
    // Font and data set attributes share the list editor, and any other kind gets a line edit.
    switch (attribute.kind) {
    case Kind::Flag:
        return flagEditor(attribute);
    case Kind::Choice:
    case Kind::Font:
    case Kind::Dataset:
        return choiceEditor(attribute);
    case Kind::Colour:
        return colourEditor(attribute);
    case Kind::FrameSides:
        return frameEditor(attribute);
    case Kind::File:
        return fileEditor(attribute);
    default:
        return textEditor(attribute);
    }
}

QWidget* ObjectInspector::textEditor(const Attribute& attribute)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(editorName(attribute.name));
    const QString name = attribute.name;
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, name] {
        const QString typed = edit->text().trimmed();
        // Text that matches what was shown writes nothing, and an emptied field passes no value.
        if (typed == edit->property(kShown).toString())
            return;
        apply(name, typed.isEmpty() ? std::nullopt : std::optional<QString>(typed));
    });
    return edit;
}

QWidget* ObjectInspector::flagEditor(const Attribute& attribute)
{
    auto* box = new QCheckBox;
    box->setObjectName(editorName(attribute.name));
    const QString name = attribute.name;
    connect(box, &QCheckBox::clicked, this,
            [this, name](bool on) { apply(name, on ? QStringLiteral("true") : QStringLiteral("false")); });
    return box;
}

QWidget* ObjectInspector::choiceEditor(const Attribute& attribute)
{
    // A fixed choice list cannot be typed into; font and data set lists are editable, so any name
    // may be entered.
    QComboBox* box = attribute.kind == Kind::Font ? new QFontComboBox : new QComboBox;
    box->setObjectName(editorName(attribute.name));
    if (attribute.kind == Kind::Choice)
        box->addItems(attribute.choices);
    else if (attribute.kind == Kind::Dataset)
        box->addItems(datasets_);
    box->setEditable(attribute.kind != Kind::Choice);
    applyOnChoice(box, attribute.name);
    return box;
}

void ObjectInspector::applyOnChoice(QComboBox* box, const QString& name)
{
    narrow(box);
    // take runs both when an item is chosen and when typing ends; the comparison with kShown stops
    // a second write of the same text.
    auto take = [this, box, name] {
        const QString text = box->currentText().trimmed();
        if (text != box->property(kShown).toString())
            apply(name, text.isEmpty() ? std::nullopt : std::optional<QString>(text));
    };
    connect(box, &QComboBox::activated, this, take);
    if (box->lineEdit())
        connect(box->lineEdit(), &QLineEdit::editingFinished, this, take);
}

QToolButton* ObjectInspector::pickButton(const QString& name, const QString& hint)
{
    auto* pick = new QToolButton;
    pick->setObjectName(editorName(name) + QStringLiteral("_Pick"));
    pick->setText(QStringLiteral("..."));
    pick->setToolTip(hint);
    return pick;
}

QWidget* ObjectInspector::colourEditor(const Attribute& attribute)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* box = new QComboBox;
    box->setObjectName(editorName(attribute.name));
    box->setEditable(true);
    // The empty first item stands for the default colour.
    box->addItem(QString()); // none: the default
    for (const QString& colour : QColor::colorNames())
        box->addItem(colour);
    applyOnChoice(box, attribute.name);
    QToolButton* pick = pickButton(attribute.name, QStringLiteral("Choose a colour"));
    layout->addWidget(box, 1);
    layout->addWidget(pick);
    const QString name = attribute.name;
    connect(pick, &QToolButton::clicked, this, [this, box, name] {
        // The dialog starts from the current text as a colour, or from black if that text does not
        // parse.
        QColor colour = QColor::fromString(box->currentText());
        if (!colour.isValid())
            colour = Qt::black;
        if (dialogs_.ChooseColour(colour))
            apply(name, colour.name().toUpper());
    });
    return row;
}

QWidget* ObjectInspector::frameEditor(const Attribute& attribute)
{
    auto* row = new QWidget;
    row->setObjectName(editorName(attribute.name));
    auto* layout = new QGridLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    std::vector<QCheckBox*> boxes;
    for (const QString& side : kSides) {
        auto* box = new QCheckBox(side);
        box->setObjectName(editorName(attribute.name) + QLatin1Char('_') + side);
        // The boxes fill a two-by-two grid: left and top in the first row, right and bottom in the
        // second.
        layout->addWidget(box, int(boxes.size()) / 2, int(boxes.size()) % 2);
        boxes.push_back(box);
    }
    const QString name = attribute.name;
    for (QCheckBox* box : boxes)
        connect(box, &QCheckBox::clicked, this, [this, boxes, name] {
            QStringList sides;
            for (std::size_t i = 0; i < boxes.size(); ++i)
                if (boxes[i]->isChecked())
                    sides << kSides[qsizetype(i)];
            if (sides.isEmpty())
                apply(name, std::nullopt);
            else
                apply(name, sides.size() == 4 ? QStringLiteral("all") : sides.join(QLatin1Char(',')));
        });
    return row;
}

QWidget* ObjectInspector::fileEditor(const Attribute& attribute)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* edit = textEditor(attribute);
    QToolButton* pick = pickButton(attribute.name, QStringLiteral("Choose a picture file"));
    layout->addWidget(edit, 1);
    layout->addWidget(pick);
    const QString name = attribute.name;
    connect(pick, &QToolButton::clicked, this, [this, name] {
        const QString chosen =
            dialogs_.OpenFileName(QStringLiteral("Picture"), document_.folder(),
                                  QStringLiteral("Pictures|*.jpg;*.jpeg;*.png;*.bmp|All|*"));
        if (chosen.isEmpty())
            return;
        // Beside the template, it is linked by its name alone, so the template moves with it.
        const QString relative = QDir(document_.folder()).relativeFilePath(chosen);
        // A path that starts with ".." lies outside the template's folder, so the full chosen path
        // is kept.
        apply(name, relative.startsWith(QStringLiteral("..")) ? chosen : relative);
    });
    return row;
}

void ObjectInspector::showValue(const Attribute& attribute, QWidget* editor)
{
    const std::optional<QString> v = value(attribute);
    const bool own = written(attribute.name);
    switch (attribute.kind) {
    case Kind::Flag: {
        auto* box = static_cast<QCheckBox*>(editor);
        // The box allows a third state only when the values differ, and then shows it partly
        // checked.
        box->setTristate(!v);
        box->setCheckState(!v                            ? Qt::PartiallyChecked
                           : *v == QLatin1String("true") ? Qt::Checked
                                                         : Qt::Unchecked);
        return;
    }
    case Kind::FrameSides:
        for (const QString& side : kSides)
            if (auto* box =
                    editor->findChild<QCheckBox*>(editorName(attribute.name) + QLatin1Char('_') + side))
                box->setChecked(v && sideSet(*v, side));
        return;
    case Kind::Choice:
    case Kind::Font:
    case Kind::Dataset:
    case Kind::Colour: {
        // The colour list sits inside a row widget and is found by its name; the other list
        // editors are the combo box itself.
        auto* box = editor->findChild<QComboBox*>(editorName(attribute.name));
        if (!box)
            box = static_cast<QComboBox*>(editor);
        // A colour left at its default shows empty: choosing one writes it.
        const QString text = v && (own || attribute.kind != Kind::Colour) ? *v : QString();
        const int index = box->findText(text);
        if (index >= 0)
            box->setCurrentIndex(index);
        // An editable list is given the text even when it is not one of its items.
        if (box->isEditable())
            box->setEditText(text);
        box->setProperty(kShown, text);
        if (box->lineEdit())
            box->lineEdit()->setPlaceholderText(v ? attribute.fallback : kVarious);
        return;
    }
    default: {
        // The file editor's line edit sits inside a row widget; a plain text editor is the line
        // edit itself.
        auto* edit = editor->findChild<QLineEdit*>(editorName(attribute.name));
        if (!edit)
            edit = static_cast<QLineEdit*>(editor);
        // Only a value some node has written appears as text; a default is left to the
        // placeholder.
        edit->setText(v && own ? *v : QString());
        edit->setProperty(kShown, edit->text());
        edit->setPlaceholderText(v ? attribute.fallback : kVarious);
    }
    }
}

void ObjectInspector::refresh()
{
    // A refresh started during apply's own write is skipped, and apply refreshes once the write is
    // done.
    if (applying_)
        return;
    for (const auto& [attribute, editor] : editors_) {
        const QSignalBlocker block(editor);
        // Signals of every inner widget are blocked as well, such as check boxes and a list's line
        // edit, so showing values triggers no write; the blockers are released at the end of each
        // pass.
        QList<QWidget*> inner = editor->findChildren<QWidget*>();
        std::vector<std::unique_ptr<QSignalBlocker>> blockers;
        for (QWidget* w : inner)
            blockers.push_back(std::make_unique<QSignalBlocker>(w));
        showValue(attribute, editor);
    }
}

void ObjectInspector::apply(const QString& name, const std::optional<QString>& value)
{
    if (applying_ || nodes_.empty())
        return;
    applying_ = true;
    // set returns a problem text, which is empty when the write succeeded.
    const QString problem = DesignAttributes::set(document_, nodes_, name, value);
    applying_ = false;
    // The editor shows the value in force again before the message takes
    // the focus, so leaving the editor does not offer the value once more.
    refresh();
    // The heading is recomputed because the write may have changed the node's name.
    heading_->setText(heading(nodes_));
    if (!problem.isEmpty())
        dialogs_.MessageDlg(problem, MsgType::Warning, mbOK);
}
