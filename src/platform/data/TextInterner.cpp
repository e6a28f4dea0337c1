#include "platform/data/TextInterner.h"

namespace {

constexpr std::size_t kSlots = 1024; // a power of two
constexpr int kMaxUsed = int(kSlots / 2);
constexpr int kMaxLength = 48;
constexpr int kProbes = 8;
// After this many look-ups a column that found few repeats stops sharing.
constexpr int kTrial = 2000;

bool sameAscii(const QString& text, const char* utf8, int size)
{
    if (text.size() != size)
        return false;
    const QChar* chars = text.constData();
    for (int i = 0; i < size; ++i)
        if (chars[i].unicode() != char16_t(static_cast<unsigned char>(utf8[i])))
            return false;
    return true;
}

} // namespace

TextInterner::TextInterner() : slots_(kSlots) {}

QString TextInterner::text(const char* utf8, int size)
{
    if (!active_ || size > kMaxLength)
        return QString::fromUtf8(utf8, size);
    quint32 hash = 2166136261u;
    for (int i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte >= 0x80)
            return QString::fromUtf8(utf8, size); // only plain ASCII is shared
        hash = (hash ^ byte) * 16777619u;
    }
    if (++lookups_ == kTrial && hits_ * 4 < lookups_) {
        active_ = false;
        slots_ = {};
        return QString::fromUtf8(utf8, size);
    }
    for (int probe = 0; probe < kProbes; ++probe) {
        Slot& slot = slots_[(hash + quint32(probe)) & (kSlots - 1)];
        if (slot.text.isNull()) {
            QString text = QString::fromLatin1(utf8, size);
            if (used_ < kMaxUsed) {
                slot.hash = hash;
                slot.text = text;
                ++used_;
            }
            return text;
        }
        if (slot.hash == hash && sameAscii(slot.text, utf8, size)) {
            ++hits_;
            return slot.text;
        }
    }
    return QString::fromLatin1(utf8, size);
}
