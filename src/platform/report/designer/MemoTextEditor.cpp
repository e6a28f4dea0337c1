/*
 * Edits the text of one memo node at a time, beside a tree of ready-made pieces. Each tree entry
 * carries its text and a cursor back-step in item data, and a double-click puts that text in at
 * the cursor. Every change to the text reruns the expression check, and a problem is shown in the
 * label under the editor. The document is written only in apply, which runs from the Apply button,
 * when the text box loses focus, and from edit when a different node is chosen.
 */
#include "platform/report/designer/MemoTextEditor.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/report/designer/DesignAttributes.h"
#include "platform/report/designer/DesignDocument.h"
#include "platform/report/template/TemplateNode.h"

namespace {

// What choosing an entry puts in; the cursor goes back by `back` characters,
// into the parentheses of a function.
struct Insertion {
    QString text;
    int back = 0;
};

void addChoice(QTreeWidgetItem* parent, const QString& label, const Insertion& insertion)
{
    auto* item = new QTreeWidgetItem(parent, {label});
    // The text is stored in UserRole and the back-step in UserRole + 1; the double-click handler
    // reads both.
    item->setData(0, Qt::UserRole, insertion.text);
    item->setData(0, Qt::UserRole + 1, insertion.back);
    item->setToolTip(0, insertion.text);
}

} // namespace

MemoTextEditor::MemoTextEditor(DesignDocument& document, const Fields& fields, QWidget* parent)
    : QWidget(parent), document_(document)
{
    setObjectName(QStringLiteral("MemoTextEditor"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("MemoText"));
    text_->setPlaceholderText(QStringLiteral("Choose a memo to edit its text"));
    text_->installEventFilter(this);
    layout->addWidget(text_, 2);
    choices_ = new QTreeWidget(this);
    choices_->setObjectName(QStringLiteral("MemoChoices"));
    choices_->setHeaderHidden(true);
    choices_->setToolTip(QStringLiteral("Double-click to put it in at the cursor"));
    layout->addWidget(choices_, 3);
    auto* foot = new QHBoxLayout;
    layout->addLayout(foot);
    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("ExpressionProblem"));
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #c00000"));
    foot->addWidget(problem_, 1);
    applyButton_ = new QPushButton(QStringLiteral("Apply"), this);
    applyButton_->setObjectName(QStringLiteral("ApplyTextBtn"));
    applyButton_->setToolTip(QStringLiteral("Put the text into the memo"));
    foot->addWidget(applyButton_);
    fillChoices(fields);
    connect(text_, &QPlainTextEdit::textChanged, this, &MemoTextEditor::markProblem);
    connect(applyButton_, &QPushButton::clicked, this, &MemoTextEditor::apply);
    connect(choices_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        const QString text = item->data(0, Qt::UserRole).toString();
        // Heading entries carry no text, so double-clicking them does nothing, and neither does
        // any entry while no memo is being edited.
        if (!memo_ || text.isEmpty())
            return;
        text_->insertPlainText(text);
        QTextCursor cursor = text_->textCursor();
        // For "[SUM()]" with a back-step of 2, the cursor ends between the parentheses.
        cursor.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor,
                            item->data(0, Qt::UserRole + 1).toInt());
        text_->setTextCursor(cursor);
        text_->setFocus();
    });
    // The editor starts empty and read-only until a memo is chosen.
    edit(nullptr);
}

void MemoTextEditor::fillChoices(const Fields& fields)
{
    auto* datasets = new QTreeWidgetItem(choices_, {QStringLiteral("Data sets")});
    for (const auto& [dataset, names] : fields) {
        auto* set = new QTreeWidgetItem(datasets, {dataset});
        for (const QString& field : names)
            addChoice(set, field, {QStringLiteral("[%1.\"%2\"]").arg(dataset, field)});
    }
    auto* variables = new QTreeWidgetItem(choices_, {QStringLiteral("Variables")});
    for (const char* name : {"Page", "TotalPages", "Date", "Now", "Time"})
        addChoice(variables, QLatin1String(name), {QStringLiteral("[%1]").arg(QLatin1String(name))});
    auto* functions = new QTreeWidgetItem(choices_, {QStringLiteral("Functions")});
    addChoice(functions, QStringLiteral("SUM(expression, band)"), {QStringLiteral("[SUM()]"), 2});
    addChoice(functions, QStringLiteral("COUNT(band)"), {QStringLiteral("[COUNT()]"), 2});
    choices_->expandAll();
}

void MemoTextEditor::edit(TemplateNode* memo)
{
    // Text typed into the previous memo is applied before switching, so it is not lost.
    if (memo_ && memo_ != memo)
        apply();
    // A node that is not a Memo is treated as no node at all.
    memo_ = memo && memo->is("Memo") ? memo : nullptr;
    // The blocker stops setPlainText from running markProblem through textChanged; markProblem is
    // called once at the end instead.
    const QSignalBlocker block(text_);
    text_->setPlainText(memo_ ? memo_->text() : QString());
    text_->setReadOnly(!memo_);
    text_->setPlaceholderText(
        memo_ ? QStringLiteral("The memo's text; [brackets] hold what it prints from the data")
              : QStringLiteral("Choose a memo to edit its text"));
    applyButton_->setEnabled(memo_ != nullptr);
    markProblem();
}

void MemoTextEditor::apply()
{
    // Unchanged text writes nothing, so leaving the editor without typing adds no undo step.
    if (!memo_ || memo_->text() == text_->toPlainText())
        return;
    DesignAttributes::setText(document_, *memo_, text_->toPlainText());
}

void MemoTextEditor::focusText()
{
    text_->setFocus();
}

void MemoTextEditor::markProblem()
{
    // With no memo being edited, no problem is shown.
    const QString problem = memo_ ? DesignAttributes::expressionProblem(text_->toPlainText()) : QString();
    problem_->setText(problem);
    text_->setStyleSheet(problem.isEmpty() ? QString()
                                           : QStringLiteral("QPlainTextEdit { border: 2px solid #c00000; }"));
}

bool MemoTextEditor::eventFilter(QObject* watched, QEvent* event)
{
    // Losing focus applies the text; the event is still passed on and is not consumed.
    if (watched == text_ && event->type() == QEvent::FocusOut)
        apply();
    return QWidget::eventFilter(watched, event);
}
