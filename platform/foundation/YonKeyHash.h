#pragma once
// YonKeyHash<K>: tells whether keys of type K can be hashed consistently with their operator== and,
// if so, which hasher to use: YonGUID128 (its own hash), pointers (identity) and every type with an
// enabled std::hash. Keys without a hash (list and table indexes) are searched linearly by the maps.

#include "YonGUID128.h"

#include <cstddef>
#include <functional>
#include <type_traits>

namespace YON {

template <typename K> struct YonKeyHash {
    static constexpr bool IsHashable = std::is_pointer_v<K> || std::is_same_v<K, YonGUID128> ||
                                       std::is_default_constructible_v<std::hash<K>>;

    /// The hash of key; only for hashable keys.
    static std::size_t Hash(const K& key) requires IsHashable {
        if constexpr (std::is_same_v<K, YonGUID128>)
            return key.Hash();
        else
            return std::hash<K>{}(key);
    }
};

} // namespace YON
