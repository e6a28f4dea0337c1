/*
 * Puts a memo's selected or whole text on the clipboard, with every line break turned into CR LF.
 */
#include "records/page/ClipboardText.h"

#include <QPlainTextEdit>
#include <QTextDocumentFragment>

#include "common/Shell.h"

// The order of steps matters: CR LF pairs first become LF so they are not doubled, then lone CRs
// become LF, and last every LF becomes CR LF. For example, "a\r\nb\rc\nd" turns into
// "a\r\nb\r\nc\r\nd".
QString ClipboardText::WithCrLf(const QString& text)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

QString ClipboardText::Selection(const QPlainTextEdit& memo)
{
    return WithCrLf(memo.textCursor().selection().toPlainText());
}

// An empty selection leaves the clipboard as it is.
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

void ClipboardText::CopyAll(QPlainTextEdit& memo, Clipboard& clipboard)
{
    SelectAll(memo);
    CopySelection(memo, clipboard);
}
