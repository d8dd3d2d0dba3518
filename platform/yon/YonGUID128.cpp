#include "YonGUID128.h"

#include "YonWordBytes.h"

#include <array>
#include <bit>
#include <cstdint>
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

// Eight hex digits in the bytes of word, the first in the lowest byte, read at once: true with their value in
// value (the first digit the highest); false when a byte is no hex digit.
[[gnu::always_inline]] inline bool EightDigits(std::uint64_t word, std::uint32_t& value) {
    constexpr std::uint64_t kOnes = YonWordBytes::kOnes;
    constexpr std::uint64_t kHigh = YonWordBytes::kHighBits;
    if (word & kHigh)
        return false;
    // With every byte below 0x80, adding to each byte carries into none: a byte's high bit then tells whether
    // it is at least low (below + 0x80 - low), and whether it is above high.
    const auto within = [](std::uint64_t bytes, unsigned low, unsigned high) {
        const std::uint64_t atLeast = bytes + kOnes * (0x80 - low);
        const std::uint64_t above = bytes + kOnes * (0x7F - high);
        return atLeast & ~above & kHigh;
    };
    // '0'..'9', or a letter a..f in either case (setting the case bit maps exactly A..F onto a..f).
    if ((within(word, '0', '9') | within(word | kOnes * 0x20, 'a', 'f')) != kHigh)
        return false;
    // A digit's value is its low four bits, plus 9 for a letter (bit 6 set).
    std::uint64_t nibbles = (word & kOnes * 0x0F) + ((word >> 6) & kOnes) * 9;
    // First digit to the top, then pairs, fours and eights of nibbles side by side.
    nibbles = __builtin_bswap64(nibbles);
    nibbles = (nibbles | nibbles >> 4) & 0x00FF00FF00FF00FFull;
    nibbles = (nibbles | nibbles >> 8) & 0x0000FFFF0000FFFFull;
    nibbles = (nibbles | nibbles >> 16) & 0x00000000FFFFFFFFull;
    value = static_cast<std::uint32_t>(nibbles);
    return true;
}

} // namespace

void YonGUID128::newID() {
    // The library is loaded with the program, never opened later, so its thread's state is reached
    // directly rather than through a look-up on every call.
    [[gnu::tls_model("initial-exec")]] thread_local FastRandom random;
    m_hi = (random.Next() & ~0xF000ull) | 0x4000ull;             // version 4
    m_lo = (random.Next() & ~(0xC0ull << 56)) | (0x80ull << 56); // variant 10xx
}

std::string YonGUID128::toStdString() const {
    std::string text(kTextSize, '-');
    ToChars(text.data());
    return text;
}

namespace {

// The hex digits of the eight nibbles of x, most significant first, one per byte in memory order.
std::uint64_t HexDigits(std::uint32_t x) {
    // Each nibble into a byte of its own (least significant first), then in memory order.
    std::uint64_t v = x;
    v = (v | (v << 16)) & 0x0000FFFF0000FFFFull;
    v = (v | (v << 8)) & 0x00FF00FF00FF00FFull;
    v = (v | (v << 4)) & 0x0F0F0F0F0F0F0F0Full;
    v = __builtin_bswap64(v);
    // '0' + nibble, and 'a' - '0' - 10 more where the nibble is ten or more.
    const std::uint64_t letters = ((v + 0x0606060606060606ull) >> 4) & 0x0101010101010101ull;
    return v + 0x3030303030303030ull + letters * ('a' - '0' - 10);
}

} // namespace

void YonGUID128::ToChars(char* out) const {
    if constexpr (std::endian::native == std::endian::little) {
        // Eight digits at a time into the places of the 8-4-4-4-12 form.
        const std::uint64_t digits[4] = {
            HexDigits(static_cast<std::uint32_t>(m_hi >> 32)), HexDigits(static_cast<std::uint32_t>(m_hi)),
            HexDigits(static_cast<std::uint32_t>(m_lo >> 32)), HexDigits(static_cast<std::uint32_t>(m_lo))};
        const char* text = reinterpret_cast<const char*>(digits);
        std::memcpy(out, text, 8);
        out[8] = '-';
        std::memcpy(out + 9, text + 8, 4);
        out[13] = '-';
        std::memcpy(out + 14, text + 12, 4);
        out[18] = '-';
        std::memcpy(out + 19, text + 16, 4);
        out[23] = '-';
        std::memcpy(out + 24, text + 20, 12);
        return;
    }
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
    const char* const chars = text.data();
    if (chars[8] != '-' || chars[13] != '-' || chars[18] != '-' || chars[23] != '-')
        return false;
    std::uint64_t hi = 0;
    std::uint64_t lo = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // Eight digits at a time, each group gathered into one word (first digit in the lowest byte).
        const auto eight = [chars](int at) {
            std::uint64_t word;
            std::memcpy(&word, chars + at, 8);
            return word;
        };
        const auto fourAndFour = [chars](int first, int second) {
            std::uint32_t a;
            std::uint32_t b;
            std::memcpy(&a, chars + first, 4);
            std::memcpy(&b, chars + second, 4);
            return static_cast<std::uint64_t>(a) | static_cast<std::uint64_t>(b) << 32;
        };
        std::uint32_t group[4];
        if (!EightDigits(eight(0), group[0]) || !EightDigits(fourAndFour(9, 14), group[1]) ||
            !EightDigits(fourAndFour(19, 24), group[2]) || !EightDigits(eight(28), group[3]))
            return false;
        hi = static_cast<std::uint64_t>(group[0]) << 32 | group[1];
        lo = static_cast<std::uint64_t>(group[2]) << 32 | group[3];
    } else {
        const auto* bytes = reinterpret_cast<const unsigned char*>(chars);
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
        hi = word(0);
        lo = word(16);
        if (invalid < 0)
            return false;
    }
    m_hi = hi;
    m_lo = lo;
    return true;
}

} // namespace YON
