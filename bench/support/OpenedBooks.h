#pragma once

class AppState;
class BenchServices;
struct BooksSize;
struct ProgramSettings;

// The database of a benchmark run, opened the way the program opens it at
// start (tables made where missing). Both raise AppError when the file
// cannot be written or opened.
namespace OpenedBooks {

// The program's database file in the run's data folder, as it stands.
void Open(AppState& state, BenchServices& services);
// Generated books of the given size written to that file, then opened.
void Generate(AppState& state, BenchServices& services, const BooksSize& size);
// The colour scheme of a configured installation, which the tool and help
// windows paint themselves with.
void UseSchemeColours(ProgramSettings& settings);

} // namespace OpenedBooks
