#pragma once

#include <QString>
#include <cstdint>

#include "support/BooksSize.h"

// Writes a business's books into a new database file in the program's own
// schema: diary notes, clients, expenses and income over ten years. The draws
// come from fixed seeds, so every run writes the same rows.
class BooksGenerator {
public:
    explicit BooksGenerator(BooksSize size = {}) : size_(size) {}

    // Creates the file, its four tables and all rows in one transaction.
    // Raises AppError when the file exists already (the books are never
    // written over someone's data) and DatabaseError when the engine fails;
    // either way no file is left behind by the failed run.
    void write(const QString& path) const;

    const BooksSize& size() const { return size_; }

    // The diary draws from kSeed, the clients from the next seed, the
    // expenses from ExpenseSeed and the income from the one after.
    static constexpr std::uint32_t kSeed = 20150101;
    static constexpr std::uint32_t ExpenseSeed = kSeed + 2;

private:

    BooksSize size_;
};
