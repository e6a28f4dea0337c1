#pragma once

#include <QString>

// What a calculator run reads: the texts of its three typed inputs and the
// payments per year of its frequency list.
struct CalcInputs {
    QString amount; // payment, future value or principal
    QString rate;   // percent per year
    QString term;   // years
    double perYear = 12.0;
};
