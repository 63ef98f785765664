/*
 * Reads one registry value through the given `Registry` and hands it back as text, with a double
 * word written as "&h" and hex digits. The key is open only during the call, so each return after
 * a successful opening closes it first.
 */
#include "core/registry/registry.h"

#include <array>

namespace core {
namespace {

constexpr std::size_t kBufferSize = 1024;

std::string hexFromLastToFirst(const unsigned char* bytes, std::size_t count)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "&h";
    // The last byte is written first: a double word stored as 34 12 00 00 arrives without its last
    // zero byte and gives &h001234.
    for (std::size_t i = count; i-- > 0;) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0F];
    }
    return text;
}

} // namespace

KeyRead GetKeyValue(Registry& registry, Registry::Root keyRoot, const std::string& keyName,
                    const std::string& subKeyRef, std::string& keyVal)
{
    Registry::Key key{};
    if (registry.openKey(keyRoot, keyName, Registry::kKeyRead, key) != Registry::kSuccess) {
        keyVal.clear();
        return KeyRead::Unreadable;
    }

    std::array<unsigned char, kBufferSize> buffer{};
    Registry::ValueType type = 0;
    std::uint32_t stored = kBufferSize;
    const Registry::Status status = registry.queryValue(key, subKeyRef, type, buffer.data(), stored);
    // An empty value has to leave here, because the byte at `stored - 1` is read next.
    if (status != Registry::kSuccess || stored == 0 || stored > kBufferSize) {
        keyVal.clear();
        registry.closeKey(key);
        return status == Registry::kSuccess && stored == 0 ? KeyRead::NoData : KeyRead::Unreadable;
    }

    // A closing NUL is dropped whatever the type, so a DWORD loses its top byte when it is zero.
    const std::size_t kept = buffer[stored - 1] == 0 ? stored - 1 : stored;
    if (type == Registry::kText)
        keyVal.assign(reinterpret_cast<const char*>(buffer.data()), kept);
    else if (type == Registry::kDoubleWord)
        keyVal = hexFromLastToFirst(buffer.data(), kept);

    registry.closeKey(key);
    return KeyRead::Found;
}

} // namespace core
