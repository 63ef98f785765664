#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace core {

// The system registry, seen through three calls: open a key, read one value
// into a buffer the caller sizes, close the key.
// Handles, status codes and value types are the system's own numbers, so the
// Windows implementation passes them straight through.
class Registry {
public:
    using Root = std::uint32_t;
    using Key = std::uintptr_t;
    using Status = long;
    using AccessMask = std::uint32_t;
    using ValueType = std::uint32_t;

    static constexpr Root kCurrentUser = 0x80000001;
    static constexpr Root kLocalMachine = 0x80000002;

    static constexpr Status kSuccess = 0;
    static constexpr Status kFileNotFound = 2;
    static constexpr Status kAccessDenied = 5;
    static constexpr Status kMoreData = 234;

    static constexpr ValueType kText = 1;       // REG_SZ
    static constexpr ValueType kDoubleWord = 4; // REG_DWORD

    // Reading a key's values and listing its subkeys; nothing more.
    static constexpr AccessMask kKeyRead = 0x20019;

    virtual ~Registry() = default;

    // Opens an existing key below `root`; never creates one.
    virtual Status openKey(Root root, const std::string& path, AccessMask access, Key& key) = 0;

    // Copies the value `name` into `data`, which holds `size` bytes. On
    // success `size` is the number of bytes stored; a value larger than the
    // buffer gives kMoreData and stores nothing.
    virtual Status queryValue(Key key, const std::string& name, ValueType& type, unsigned char* data,
                              std::uint32_t& size) = 0;

    virtual void closeKey(Key key) = 0;
};

// The registry of this system: the real one on Windows, null elsewhere.
std::unique_ptr<Registry> systemRegistry();

enum class KeyRead {
    Found,      // read; `keyVal` holds the value as text (or, for other types, is unchanged)
    Unreadable, // the key or the value cannot be read; `keyVal` is empty
    NoData,     // the value holds no bytes at all; `keyVal` is empty
};

// Reads one value as text: REG_SZ as its text, REG_DWORD as "&h" and its bytes
// from last to first in hexadecimal; one trailing NUL is dropped from any type.
// Values larger than 1024 bytes cannot be read.
KeyRead GetKeyValue(Registry& registry, Registry::Root keyRoot, const std::string& keyName,
                    const std::string& subKeyRef, std::string& keyVal);

} // namespace core
