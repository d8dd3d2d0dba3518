#pragma once
// YonWordBytes: tests on the eight bytes of a 64-bit word at once, for the text scans that look for bytes
// needing care eight at a time. Nothing but constants and pure functions.

#include <cstdint>

namespace YON {

struct YonWordBytes {
    static constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    static constexpr std::uint64_t kHighBits = kOnes * 0x80;

    /// The high bit of each zero byte of word set: exact for the lowest zero byte; bytes above it may be
    /// marked too (borrows run upwards).
    static constexpr std::uint64_t ZeroBytes(std::uint64_t word) {
        return (word - kOnes) & ~word & kHighBits;
    }
    /// The same for the bytes of word that are c.
    static constexpr std::uint64_t BytesOf(std::uint64_t word, unsigned char c) {
        return ZeroBytes(word ^ (kOnes * c));
    }
};

} // namespace YON
