#pragma once

#include <QString>
#include <QStringList>

// The desktop calculators we know, in the order we prefer them.
QStringList CalculatorNames();
// The folders searched for them.
QStringList CalculatorFolders();

// Absolute path of the first calculator installed in the folders; empty when none is.
QString FindCalculator(const QStringList& folders = CalculatorFolders());
