#pragma once

#include <QObject>
#include <QString>

struct ProgramSettings;

// The rate of the goods-and-services tax that the allocation buttons use:
// the one value ApplyRate of the settings. The rate boxes of the Expenses and
// Income pages are its two views: each shows it and follows `changed`; the
// Expenses box hands what is typed into it to set(), the Income box takes no
// typing of its own.
class TaxRate : public QObject {
    Q_OBJECT
public:
    explicit TaxRate(ProgramSettings& settings);

    const QString& text() const;
    // The rate becomes `rate`, and every view is told, changed or not: a
    // view that shows another text takes it.
    void set(const QString& rate);

signals:
    void changed(const QString& rate);

private:
    ProgramSettings& settings_;
};
