/*
 * Shares short ASCII texts of a column through a fixed open-addressing table of 1024 slots, so
 * repeated values point at one copy in the `RowStore` arena instead of one copy per row. `text`
 * hashes the bytes, probes up to eight neighbouring slots, and returns the stored characters on a
 * match or a new copy otherwise. A new copy is recorded in an empty slot only while fewer than
 * half the slots are used. After 2000 look-ups with fewer than a quarter of them hits, the table
 * is dropped and every later call just copies.
 */
#include "platform/data/TextInterner.h"

#include "platform/data/RowStore.h"

#include <cstring>

namespace {

constexpr std::size_t kSlots = 1024; // a power of two
constexpr int kMaxUsed = int(kSlots / 2);
constexpr int kMaxLength = 48;
constexpr int kProbes = 8;
// After this many look-ups a column that found few repeats stops sharing.
constexpr int kTrial = 2000;

bool sameAscii(const char16_t* chars, quint32 length, const char* utf8, int size)
{
    if (length != quint32(size))
        return false;
    for (int i = 0; i < size; ++i)
        if (chars[i] != char16_t(static_cast<unsigned char>(utf8[i])))
            return false;
    return true;
}

// A hash of the bytes taken eight at a time, and whether they are all ASCII.
quint32 asciiHash(const char* utf8, int size, bool& ascii)
{
    constexpr quint64 kHighBits = 0x8080808080808080ull;
    quint64 hash = 0x9E3779B97F4A7C15ull ^ quint64(size);
    quint64 high = 0;
    int i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, utf8 + i, 8);
        high |= word;
        hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
        hash ^= hash >> 29;
    }
    if (i < size) {
        quint64 word = 0;
        // The last one to seven bytes go into a zeroed word. Mixing the length into the seed keeps
        // `"ab"` apart from `"ab"` followed by zero bytes.
        std::memcpy(&word, utf8 + i, std::size_t(size - i));
        high |= word;
        hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
        hash ^= hash >> 29;
    }
    // OR-ing every word together and testing the top bit of each byte shows whether any byte was
    // 128 or above, that is, not ASCII.
    ascii = (high & kHighBits) == 0;
    return quint32(hash ^ (hash >> 32));
}

} // namespace

TextInterner::TextInterner() : slots_(kSlots) {}

const char16_t* TextInterner::text(const char* utf8, int size, RowStore& rows, quint32& characters)
{
    if (!active_ || size > kMaxLength)
        return rows.copyText(utf8, size, characters);
    bool ascii = true;
    const quint32 hash = asciiHash(utf8, size, ascii);
    if (!ascii)
        return rows.copyText(utf8, size, characters); // only plain ASCII is shared
    // The trial is judged once, at exactly 2000 look-ups. With 400 hits, 1600 < 2000 and sharing
    // stops; with 500 hits, 2000 is not below 2000 and sharing goes on.
    if (++lookups_ == kTrial && hits_ * 4 < lookups_) {
        active_ = false;
        slots_ = {};
        return rows.copyText(utf8, size, characters);
    }
    for (int probe = 0; probe < kProbes; ++probe) {
        Slot& slot = slots_[(hash + quint32(probe)) & (kSlots - 1)];
        if (slot.chars == nullptr) {
            const char16_t* chars = rows.copyText(utf8, size, characters);
            // Once 512 slots are used, new texts are still copied but no longer recorded.
            if (used_ < kMaxUsed) {
                slot.hash = hash;
                slot.size = characters;
                slot.chars = chars;
                ++used_;
            }
            return chars;
        }
        // Comparing as ASCII is exact, because only all-ASCII texts are ever stored here.
        if (slot.hash == hash && sameAscii(slot.chars, slot.size, utf8, size)) {
            ++hits_;
            characters = slot.size;
            return slot.chars;
        }
    }
    // All eight probed slots held other texts.
    return rows.copyText(utf8, size, characters);
}
