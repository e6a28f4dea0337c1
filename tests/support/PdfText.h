#pragma once

#include <QString>
#include <optional>

// The text of a PDF file as pdftotext lays it out (-layout); nothing when
// pdftotext is not installed, so that a test can skip. A run that fails or
// takes longer than 20 s is a test failure and gives the empty text.
std::optional<QString> PdfText(const QString& pdfPath);
