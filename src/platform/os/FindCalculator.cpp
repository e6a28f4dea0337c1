/*
 * Searches the folders for the known calculator programs. Every folder is tried for one name
 * before moving to the next name, so preference order beats folder order.
 */
#include "platform/os/FindCalculator.h"

#include <QDir>
#include <QFileInfo>

QStringList CalculatorNames()
{
    return {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"};
}

QStringList CalculatorFolders()
{
    return {"/usr/bin", "/usr/local/bin", "/bin"};
}

QString FindCalculator(const QStringList& folders)
{
    for (const QString& name : CalculatorNames()) {
        for (const QString& folder : folders) {
            const QFileInfo candidate(QDir(folder).filePath(name));
            if (candidate.isFile() && candidate.isExecutable())
                return candidate.absoluteFilePath();
        }
    }
    return {};
}
