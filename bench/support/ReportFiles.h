#pragma once

#include <QString>
#include <initializer_list>

// The files a report run reads from the program folder: the templates
// installed beside the benchmark program, and the owner's logo.
namespace ReportFiles {

// Copies each template from beside the running program into programFolder;
// raises AppError naming the first one that is missing.
void InstallTemplates(const QString& programFolder, std::initializer_list<const char*> names);

// Writes a plain 300 x 150 JPEG logo to path; raises AppError when it cannot.
void WriteLogo(const QString& path);

} // namespace ReportFiles
