/*
 * Copies a memo's selected or whole text to the clipboard, with its line breaks made CR LF by
 * LineBreaks.
 */
#include "records/pagekit/ClipboardText.h"

#include <QPlainTextEdit>
#include <QTextDocumentFragment>

#include "common/LineBreaks.h"
#include "common/Shell.h"

QString ClipboardText::Selection(const QPlainTextEdit& memo)
{
    return LineBreaks::WithCrLf(memo.textCursor().selection().toPlainText());
}

void ClipboardText::CopySelection(const QPlainTextEdit& memo, Clipboard& clipboard)
{
    const QString text = Selection(memo);
    if (!text.isEmpty())
        clipboard.setText(text);
}

QString ClipboardText::SelectAll(QPlainTextEdit& memo)
{
    memo.selectAll();
    return Selection(memo);
}

// Selecting first leaves the whole text visibly selected, and CopySelection then copies it; an
// empty memo leaves the clipboard unchanged.
void ClipboardText::CopyAll(QPlainTextEdit& memo, Clipboard& clipboard)
{
    SelectAll(memo);
    CopySelection(memo, clipboard);
}
