#pragma once

#include <QString>
#include <QStringList>

// The loan details block the loan windows copy to the clipboard:
// plain lines, "label = value" lines padded so that the "=" signs line up in
// the fonts the block is pasted into, and a closing rule. Every line ends
// with CR LF.
class LoanSpecs {
public:
    void line(const QString& text = {}) { lines_ << text; }
    // The label, `blanks` spaces, "=  ", the value and two tabs.
    void value(const QString& label, int blanks, const QString& value);
    // `hyphens` hyphens, a space and a tab.
    void rule(int hyphens);

    QString text() const;

private:
    QStringList lines_;
};
