/*
 * Passes each registry call on to the system's byte-string (ANSI) functions and hands back their
 * status codes unchanged. Keys travel as plain numbers and are cast back to handles for each call,
 * so a key from openKey stays open until closeKey.
 */
#include "core/registry/registry.h"

#include <windows.h>

namespace platform {
namespace {

using core::Registry;

static_assert(Registry::kKeyRead == KEY_READ, "read access must match the system's KEY_READ");

// Predefined roots are 32-bit values that the system sign-extends into handles.
HKEY rootHandle(Registry::Root root) { return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(root))); }

class WindowsRegistry final : public Registry {
public:
    Status openKey(Root root, const std::string& path, AccessMask access, Key& key) override
    {
        // Starts as null so that key never receives an indeterminate value when opening fails.
        HKEY opened = nullptr;
        const LONG status = ::RegOpenKeyExA(rootHandle(root), path.c_str(), 0, access, &opened);
        key = reinterpret_cast<Key>(opened);
        return status;
    }

    Status queryValue(Key key, const std::string& name, ValueType& type, unsigned char* data,
                      std::uint32_t& size) override
    {
        DWORD valueType = 0;
        // DWORD and std::uint32_t are distinct types here, so a copy goes in as the capacity and
        // comes back as the data's length.
        DWORD dataSize = size;
        const LONG status =
            ::RegQueryValueExA(reinterpret_cast<HKEY>(key), name.c_str(), nullptr, &valueType, data, &dataSize);
        type = valueType;
        size = dataSize;
        return status;
    }

    void closeKey(Key key) override { ::RegCloseKey(reinterpret_cast<HKEY>(key)); }
};

} // namespace
} // namespace platform

std::unique_ptr<core::Registry> core::systemRegistry() { return std::make_unique<platform::WindowsRegistry>(); }
