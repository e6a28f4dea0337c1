#pragma once

#include <QString>
#include <vector>

// Shares one string among the many rows of a column that hold the same short
// text (a business code, a category, a tag), so that a large result costs
// one allocation per distinct text rather than one per row. A column whose
// texts hardly repeat is soon left alone.
class TextInterner {
public:
    TextInterner();
    // The text of these UTF-8 bytes, shared when it was seen before.
    QString text(const char* utf8, int size);

private:
    struct Slot {
        quint32 hash = 0;
        QString text;
    };
    std::vector<Slot> slots_;
    int used_ = 0;
    int lookups_ = 0;
    int hits_ = 0;
    bool active_ = true;
};
