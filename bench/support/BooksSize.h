#pragma once

// How many rows the generated books hold in each table. The full size is a
// business's whole books over ten years; benchmarks measure on it, and smoke
// runs on a small share of it.
struct BooksSize {
    int expenses = 100000;
    int incomes = 100000;
    int clients = 20000;
    int diaryDays = 3650; // one note per day from the first day of the books

    // Every count times factor, rounded, and never below one row.
    BooksSize scaled(double factor) const;
    bool operator==(const BooksSize&) const = default;
};
