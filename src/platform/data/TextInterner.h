#pragma once

#include <QtGlobal>
#include <vector>

class RowStore;

// Shares one copy of a short text among the many rows of a column that hold
// it (a business code, a category, a tag), so that a large result stores each
// distinct text once. A column whose texts hardly repeat is soon left alone.
class TextInterner {
public:
    TextInterner();
    // The characters of these UTF-8 bytes in the rows' arena, shared when the
    // same text was seen before; sets their count.
    const char16_t* text(const char* utf8, int size, RowStore& rows, quint32& characters);

private:
    struct Slot {
        quint32 hash = 0;
        quint32 size = 0;
        const char16_t* chars = nullptr;
    };
    std::vector<Slot> slots_;
    int used_ = 0;
    int lookups_ = 0;
    int hits_ = 0;
    bool active_ = true;
};
