#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QString>

#include "shell/SettingsTargets.h"

// Stand-ins for the record pages' controls that the settings reach: real
// captions and rate edits, and grid titles recorded by designed position.
struct RecordedTargets {
    RecordedTargets()
    {
        targets.Apply = &apply;
        targets.ApplyInc = &applyInc;
        for (std::size_t i = 0; i < 7; ++i)
            targets.LabF[i] = &labF[i];
        for (std::size_t i = 0; i < 5; ++i)
            targets.Spare[i] = &spare[i];
        targets.ExpTaxLabel = &expTax;
        targets.IncTaxLabel = &incTax;
        targets.ExpendGridTitle = [this](int pos, const QString& t) { expendTitles[pos] = t; };
        targets.IncomeGridTitle = [this](int pos, const QString& t) { incomeTitles[pos] = t; };
        targets.NamesGridTitle = [this](int pos, const QString& t) { namesTitles[pos] = t; };
    }
    RecordedTargets(const RecordedTargets&) = delete;
    RecordedTargets& operator=(const RecordedTargets&) = delete;

    QLineEdit apply, applyInc;
    QLabel labF[7], spare[5], expTax, incTax;
    QMap<int, QString> expendTitles, incomeTitles, namesTitles;
    SettingsTargets targets;
};
