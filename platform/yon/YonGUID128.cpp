#include "YonGUID128.h"

#include <array>
#include <cstring>
#include <random>

namespace YON {

namespace {

// xoshiro256** per thread, seeded once from std::random_device: newID runs for every object made, so it
// must cost a few nanoseconds, not a system call.
class FastRandom {
public:
    FastRandom() {
        std::random_device device;
        for (auto& word : m_state)
            word = (static_cast<std::uint64_t>(device()) << 32) ^ device();
        if ((m_state[0] | m_state[1] | m_state[2] | m_state[3]) == 0)
            m_state[0] = 0x9E3779B97F4A7C15ull;
    }

    std::uint64_t Next() {
        const std::uint64_t result = Rotl(m_state[1] * 5, 7) * 9;
        const std::uint64_t t = m_state[1] << 17;
        m_state[2] ^= m_state[0];
        m_state[3] ^= m_state[1];
        m_state[1] ^= m_state[2];
        m_state[0] ^= m_state[3];
        m_state[2] ^= t;
        m_state[3] = Rotl(m_state[3], 45);
        return result;
    }

private:
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t m_state[4];
};

constexpr bool IsHyphenPosition(int i) { return i == 8 || i == 13 || i == 18 || i == 23; }

// The value of each byte as a hex digit (either case); -1 for every other byte.
struct HexDigits {
    signed char of[256] = {};
    constexpr HexDigits() {
        for (int c = 0; c < 256; ++c)
            of[c] = -1;
        for (int c = '0'; c <= '9'; ++c)
            of[c] = static_cast<signed char>(c - '0');
        for (int c = 'a'; c <= 'f'; ++c)
            of[c] = static_cast<signed char>(c - 'a' + 10);
        for (int c = 'A'; c <= 'F'; ++c)
            of[c] = static_cast<signed char>(c - 'A' + 10);
    }
};
constexpr HexDigits kHexDigits;

// Where the 32 digits and the 4 hyphens of the text form stand.
struct TextLayout {
    int digits[32] = {};
    int hyphens[4] = {};
    constexpr TextLayout() {
        int digit = 0;
        int hyphen = 0;
        for (int i = 0; i < 36; ++i) {
            if (IsHyphenPosition(i))
                hyphens[hyphen++] = i;
            else
                digits[digit++] = i;
        }
    }
};
constexpr TextLayout kTextLayout;

} // namespace

void YonGUID128::newID() {
    thread_local FastRandom random;
    m_hi = (random.Next() & ~0xF000ull) | 0x4000ull;             // version 4
    m_lo = (random.Next() & ~(0xC0ull << 56)) | (0x80ull << 56); // variant 10xx
}

std::string YonGUID128::toStdString() const {
    std::string text(kTextSize, '-');
    ToChars(text.data());
    return text;
}

void YonGUID128::ToChars(char* out) const {
    // Two hex digits per byte from one table, high byte first, into the places of the 8-4-4-4-12 form.
    static constexpr auto kPairs = [] {
        std::array<char, 512> pairs{};
        constexpr char digits[] = "0123456789abcdef";
        for (int i = 0; i < 256; ++i) {
            pairs[2 * i] = digits[i >> 4];
            pairs[2 * i + 1] = digits[i & 0xF];
        }
        return pairs;
    }();
    static constexpr int kPlaces[16] = {0, 2, 4, 6, 9, 11, 14, 16, 19, 21, 24, 26, 28, 30, 32, 34};
    for (int byte = 0; byte < 8; ++byte) {
        const auto high = static_cast<unsigned>((m_hi >> (56 - 8 * byte)) & 0xFF);
        const auto low = static_cast<unsigned>((m_lo >> (56 - 8 * byte)) & 0xFF);
        std::memcpy(out + kPlaces[byte], &kPairs[2 * high], 2);
        std::memcpy(out + kPlaces[byte + 8], &kPairs[2 * low], 2);
    }
    out[8] = out[13] = out[18] = out[23] = '-';
}

bool YonGUID128::fromStdString(std::string_view text) {
    if (text.size() != 36)
        return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (int position : kTextLayout.hyphens)
        if (bytes[position] != '-')
            return false;
    // Any byte that is not a digit turns invalid negative.
    int invalid = 0;
    const auto word = [&](int first) {
        std::uint64_t value = 0;
        for (int nibble = first; nibble < first + 16; ++nibble) {
            const int digit = kHexDigits.of[bytes[kTextLayout.digits[nibble]]];
            invalid |= digit;
            value = (value << 4) | static_cast<std::uint64_t>(digit & 0xF);
        }
        return value;
    };
    const std::uint64_t hi = word(0);
    const std::uint64_t lo = word(16);
    if (invalid < 0)
        return false;
    m_hi = hi;
    m_lo = lo;
    return true;
}

} // namespace YON
