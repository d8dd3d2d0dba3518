/*
 * Interns texts for the life of the process and makes their XDL forms once, in the constructor. Of
 * tries a small cache of the calling thread and takes the lock on the shared table only on a miss.
 * Decimal passes its whole range through Of on first use and answers by index afterwards.
 */
#include "YonConstText.h"

#include "YonXDLText.h"

#include <array>
#include <charconv>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace YON {

YonConstText::YonConstText(std::string_view text) : m_strText(text) {
    // The 3 covers the leading space, the equals sign and the opening quote; the name starts at
    // index 1, and the later resize cuts the unused tail.
    m_strXDLAttribute.resize(3 + YonXDLText::MaxNameSize(text.size()));
    char* end = YonXDLText::WriteName(m_strXDLAttribute.data() + 1, text, true);
    m_strXDLAttribute[0] = ' ';
    *end++ = '=';
    *end++ = '"';
    m_strXDLAttribute.resize(static_cast<std::size_t>(end - m_strXDLAttribute.data()));
    m_strXDLValue.resize(YonXDLText::MaxValueSize(text.size()));
    m_strXDLValue.resize(
        static_cast<std::size_t>(YonXDLText::WriteValue(m_strXDLValue.data(), text) - m_strXDLValue.data()));
}

const YonConstText& YonConstText::Of(std::string_view text) {
    // Savers ask for the same few type names again and again: a small cache per thread answers most
    // look-ups without taking the lock.
    thread_local std::array<const YonConstText*, 64> recent{};
    const std::size_t n = text.size();
    // The slot is only a hint, as different texts can share one, so the hit below compares the
    // full text. For "T" (code 84): 31 + 588 + 11004 + 84 = 11707, which modulo 64 gives slot 59.
    const std::size_t slot =
        n == 0 ? 0
               : (n * 31 + static_cast<unsigned char>(text[0]) * 7 +
                  static_cast<unsigned char>(text[n / 2]) * 131 + static_cast<unsigned char>(text[n - 1])) %
                     recent.size();
    if (const YonConstText* hit = recent[slot]; hit && hit->m_strText == text)
        return *hit;
    // Interned texts live as long as the process: trees anywhere may point at them.
    static std::mutex* const lock = new std::mutex;
    static auto* const table = new std::unordered_map<std::string_view, const YonConstText*>;
    std::lock_guard<std::mutex> guard(*lock);
    auto found = table->find(text);
    if (found == table->end()) {
        const auto* made = new YonConstText(text);
        // The key views the entry's own string, because the caller's text may be gone after the
        // call.
        found = table->emplace(made->m_strText, made).first;
    }
    recent[slot] = found->second;
    return *found->second;
}

const YonConstText* YonConstText::Decimal(int value) {
    if (value < 0 || value >= kDecimalLimit)
        return nullptr;
    static const std::vector<const YonConstText*>* const decimals = [] {
        auto* made = new std::vector<const YonConstText*>(kDecimalLimit);
        for (int i = 0; i < kDecimalLimit; ++i) {
            char buffer[8];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, i);
            (*made)[static_cast<std::size_t>(i)] =
                &Of(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
        }
        return made;
    }();
    return (*decimals)[static_cast<std::size_t>(value)];
}

} // namespace YON
