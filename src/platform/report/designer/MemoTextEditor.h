#pragma once

#include <QStringList>
#include <QWidget>
#include <utility>
#include <vector>

class DesignDocument;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class TemplateNode;

// A memo's text, in an editor beside the list of what it may show: the
// report's data sets with their fields (those its run attached), the
// variables and the functions of the expressions. Choosing one puts it in at
// the cursor. An expression that does not parse is marked as it is typed.
// The text is applied (one undo step) with Apply or on leaving the editor.
class MemoTextEditor : public QWidget {
    Q_OBJECT
public:
    using Fields = std::vector<std::pair<QString, QStringList>>; // data set, its fields

    MemoTextEditor(DesignDocument& document, const Fields& fields, QWidget* parent = nullptr);

    // The memo edited; null leaves the editor empty and closed to typing.
    void edit(TemplateNode* memo);
    TemplateNode* memo() const { return memo_; }
    void apply();
    void focusText();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillChoices(const Fields& fields);
    void markProblem();

    DesignDocument& document_;
    TemplateNode* memo_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QTreeWidget* choices_ = nullptr;
    QLabel* problem_ = nullptr;
    QPushButton* applyButton_ = nullptr;
};
