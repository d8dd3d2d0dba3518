#include "YonConstText.h"

#include <charconv>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace YON {

const YonConstText &YonConstText::Of(std::string_view text) {
    // Interned texts live as long as the process: trees anywhere may point at them.
    static std::mutex *const lock = new std::mutex;
    static auto *const table = new std::unordered_map<std::string_view, const YonConstText *>;
    std::lock_guard<std::mutex> guard(*lock);
    auto found = table->find(text);
    if (found != table->end())
        return *found->second;
    const auto *made = new YonConstText(text);
    table->emplace(made->m_strText, made);
    return *made;
}

const YonConstText *YonConstText::Decimal(int value) {
    if (value < 0 || value >= kDecimalLimit)
        return nullptr;
    static const std::vector<const YonConstText *> *const decimals = [] {
        auto *made = new std::vector<const YonConstText *>(kDecimalLimit);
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
