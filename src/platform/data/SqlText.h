#pragma once

#include <QString>
#include <QStringList>

// What a data set needs to know from its SQL text before it runs it. Both
// skip quoted texts, quoted names and comments.

// The names of the ":name" parameters in order of first appearance, each once
// (compared without case).
QStringList SqlParameterNames(const QString& sql);

// The table named right after the first FROM, without quotes; empty when the
// text has no FROM.
QString SqlFromTable(const QString& sql);
