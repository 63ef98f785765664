#pragma once

#include <cstdint>
#include <string_view>

namespace core {

// FNV-1a: small, and stable across runs and systems. Plenty for telling a
// player's few folders apart, or whether a file still holds what it held.
inline std::uint64_t contentHash(std::string_view bytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

} // namespace core
