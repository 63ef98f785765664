#include "platform/ui/keyboard_labels.h"

#include <QGuiApplication>

#ifdef Q_OS_WIN
#include <windows.h>
#elif defined(QUILLET_X11) && QT_CONFIG(xcb)
#define QUILLET_READ_X_LAYOUT
// Xlib's macros (KeyPress, None, Bool) would clash with Qt's names: last.
#include <X11/XKBlib.h>
#include <X11/keysym.h>
#endif

namespace platform {
namespace {

// A label is one printable character, shown as the key shows it.
QString asLabel(char32_t character)
{
    const QString text = QString::fromUcs4(&character, 1);
    if (character == 0 || !text.at(0).isPrint() || text.at(0).isSpace())
        return {};
    return text.toUpper();
}

#ifdef QUILLET_READ_X_LAYOUT
// The character a keysym types: Latin-1 keysyms are their code points,
// Unicode ones carry theirs; a dead key shows the accent it puts on.
char32_t characterOf(KeySym symbol)
{
    if ((symbol >= 0x20 && symbol <= 0x7E) || (symbol >= 0xA0 && symbol <= 0xFF))
        return static_cast<char32_t>(symbol);
    if ((symbol & 0xFF000000) == 0x01000000)
        return static_cast<char32_t>(symbol & 0x00FFFFFF);
    switch (symbol) {
    case XK_dead_grave:
        return U'`';
    case XK_dead_acute:
        return U'\u00B4';
    case XK_dead_circumflex:
        return U'^';
    case XK_dead_tilde:
        return U'~';
    case XK_dead_diaeresis:
        return U'\u00A8';
    case XK_dead_cedilla:
        return U'\u00B8';
    default:
        return 0;
    }
}
#endif

} // namespace

core::console::KeyCodes nativeKeyCodes()
{
#ifdef Q_OS_WIN
    return core::console::KeyCodes::WindowsScanCode;
#else
    return core::console::KeyCodes::XKeyCode;
#endif
}

QString keyboardLabel(core::console::KeyPlace place)
{
#ifdef Q_OS_WIN
    const HKL layout = GetKeyboardLayout(0);
    const UINT scan = static_cast<UINT>(place.scanCode) | (place.extended ? 0xE000u : 0u);
    const UINT virtualKey = MapVirtualKeyExW(scan, MAPVK_VSC_TO_VK_EX, layout);
    if (virtualKey == 0)
        return {};
    // The top bit marks a dead key; the rest is still the accent it shows.
    const UINT character = MapVirtualKeyExW(virtualKey, MAPVK_VK_TO_CHAR, layout) & 0x7FFFFFFFu;
    return asLabel(static_cast<char32_t>(character));
#elif defined(QUILLET_READ_X_LAYOUT)
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    const std::uint32_t code = core::console::codeOfPlace(place, core::console::KeyCodes::XKeyCode);
    if (!display || code == 0)
        return {};
    // The layout in use now, at its first level: what the key types unshifted.
    XkbStateRec state{};
    if (XkbGetState(display, XkbUseCoreKbd, &state) != 0)
        return {};
    const KeySym symbol = XkbKeycodeToKeysym(display, static_cast<KeyCode>(code), state.group, 0);
    return asLabel(characterOf(symbol));
#else
    (void)place;
    return {};
#endif
}

} // namespace platform
