#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "platform/report/template/FrameStyle.h"
#include "platform/report/template/ReportObject.h"

// A text object. A text from the template may hold expressions in square
// brackets ([DS."Field"], [SUM(...)], [Page] ...), evaluated when the memo
// prints. A text set from code prints exactly as given, so a client's notes
// or a help text with brackets in it are never taken for expressions.
class MemoObject : public ReportObject {
public:
    MemoObject();
    Kind kind() const override { return Kind::Memo; }
    std::unique_ptr<ReportObject> clone() const override;

    const QString& text() const { return text_; }
    void setText(const QString& text)
    {
        text_ = text;
        expressions_ = false;
    }
    void setTemplateText(const QString& text)
    {
        text_ = text;
        expressions_ = true;
    }
    bool hasExpressions() const { return expressions_; }

    // Point size, family and style; the colour is separate, as in the designer.
    QFont& font() { return font_; }
    const QFont& font() const { return font_; }
    void setFont(const QFont& font) { font_ = font; }
    const QColor& fontColor() const { return fontColor_; }
    void setFontColor(const QColor& colour) { fontColor_ = colour; }
    // An invalid colour leaves the background transparent.
    const QColor& fillColor() const { return fillColor_; }
    void setFillColor(const QColor& colour) { fillColor_ = colour; }

    Qt::Alignment horizontalAlignment() const { return hAlign_; }
    void setHorizontalAlignment(Qt::Alignment a) { hAlign_ = a; }
    Qt::Alignment verticalAlignment() const { return vAlign_; }
    void setVerticalAlignment(Qt::Alignment a) { vAlign_ = a; }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on) { wordWrap_ = on; }
    // Grows downwards to the height its text needs.
    bool stretches() const { return stretches_; }
    void setStretches(bool on) { stretches_ = on; }
    // Prints its text in a smaller font where it would not fit its box.
    bool shrinks() const { return shrinks_; }
    void setShrinks(bool on) { shrinks_ = on; }
    FrameStyle& frame() { return frame_; }
    const FrameStyle& frame() const { return frame_; }

    // Display formats for the values of the bracketed expressions: numbers
    // through FormatFloat, dates and times through FormatDateTime.
    const QString& numberFormat() const { return numberFormat_; }
    void setNumberFormat(const QString& pattern) { numberFormat_ = pattern; }
    const QString& dateFormat() const { return dateFormat_; }
    void setDateFormat(const QString& pattern) { dateFormat_ = pattern; }

private:
    QString text_;
    bool expressions_ = false;
    QFont font_;
    QColor fontColor_ = Qt::black;
    QColor fillColor_;
    Qt::Alignment hAlign_ = Qt::AlignLeft;
    Qt::Alignment vAlign_ = Qt::AlignTop;
    bool wordWrap_ = true;
    bool stretches_ = false;
    bool shrinks_ = false;
    FrameStyle frame_;
    QString numberFormat_;
    QString dateFormat_;
};
