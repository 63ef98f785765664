#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The game's words the composer offers, each table in the order the main
// window tests its options. objectName is the window control that offers it.
namespace core {

struct KeyOption {
    std::string_view objectName;
    std::string_view caption;
    std::string_view token; // empty for the free key name: Text1 is used instead
    bool fromText1;
};

struct KindOption {
    std::string_view objectName;
    std::string_view caption;
    std::string_view token;
    bool takesMessage; // the tail is a space and Text3; otherwise a sound
};

struct SoundOption {
    std::string_view objectName;
    std::string_view caption;
    std::string_view token;
};

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

struct ColourCode {
    std::string_view objectName;
    std::string_view caption;
    Rgb colour;
    std::string_view code;
};

struct ChatToken {
    int index; // of the Command2 control array
    std::string_view caption;
    std::string_view toolTip;
    std::string_view token;
    int page; // 1: shown with "More", 2: shown with "Back"
};

inline constexpr std::string_view kBindPrefix = "bind ";

inline constexpr std::array<KeyOption, 15> kKeyTable{{
    {"Option7", "KeyPad - Home", "KP_Home", false},
    {"Option6", "KeyPad - 4", "KP_leftarrow", false},
    {"Option8", "KeyPad - End", "KP_End", false},
    {"Option9", "KeyPad - 8", "KP_uparrow", false},
    {"Option28", "Home", "Home", false},
    {"Option10", "KeyPad - 5", "KP_5", false},
    {"Option11", "KeyPad - 2", "KP_downarrow", false},
    {"Option12", "KeyPad - PgUp", "KP_PgUp", false},
    {"Option13", "KeyPad - 6", "KP_rightarrow", false},
    {"Option29", "Delete", "Del", false},
    {"Option14", "KeyPad - PgDn", "KP_PgDn", false},
    {"Option15", "KeyPad - Plus", "KP_Plus", false},
    {"Option16", "KeyPad - Enter", "KP_Enter", false},
    {"Option27", "Insert", "Ins", false},
    {"Option17", "Other", "", true},
}};

inline constexpr std::array<KindOption, 4> kKindTable{{
    {"Typ_name", "Name", " Name", true},
    {"Typ_say", "Say", " Say", true},
    {"Typ_sayteam", "Say_Team", " Say_Team", true},
    {"Typ_vsayteam", "VSay_Team", " VSay_Team", false},
}};

inline constexpr std::array<SoundOption, 10> kSoundTable{{
    {"Option5", "Affirmative", " Affirmative"},
    {"Option18", "Negative", " Negative"},
    {"Option19", "Cover Me", " Cover_Me"},
    {"Option20", "I need Backup", " Need_Backup"},
    {"Option21", "Advance", " Advance"},
    {"Option22", "Waitting Orders", " Waitting_Orders"},
    {"Option23", "Be Carefull", " Be_Carefull"},
    {"Option24", "Clear", " Clear"},
    {"Option25", "Sniper", " Sniper"},
    {"Option26", "Take Cover", " Take_Cover"},
}};

inline constexpr std::array<ColourCode, 11> kColourTable{{
    {"Label2", "Red", {255, 0, 0}, " ^1"},
    {"Label3", "Green", {0, 255, 0}, " ^j"},
    {"Label4", "Yellow", {255, 255, 0}, " ^s"},
    {"Label5", "Orange", {255, 128, 0}, " ^b"},
    {"Label7", "White", {255, 255, 255}, " ^7"},
    {"Label13", "Blue", {0, 0, 128}, " ^4"},
    {"Label12", "Black", {0, 0, 0}, " ^ "},
    {"Label10", "Teal", {0, 255, 255}, " ^a"},
    {"Label8", "Gray", {192, 192, 192}, " ^-"},
    {"Label14", "Pink", {255, 0, 255}, " ^e"},
    {"Label15", "Purple", {128, 0, 128}, " ^r"},
}};

inline constexpr std::array<ChatToken, 9> kChatTokenTable{{
    {2, "Health Stats", "Your Health Stats", " #h ", 1},
    {3, "Armor Stats", "Your Armor Stats", " #a ", 1},
    {4, "Target Name", "The name of who you killed", " #t ", 1},
    {5, "Died By", "The name of who killed you", " #d ", 1},
    {6, "Heath Stats (vis)", "Your Health Stats (Visual)", " #B ", 1},
    {7, "Armor Stats (vis)", "Your Armor Stats (Visual)", " #b ", 1},
    {8, "Friend", "Closest mate to you", " #f ", 1},
    {9, "Prim Weapon", "Your Primary Weapon", " #p ", 1},
    {10, "Sec Weapon", "Your Secondary Weapon", " #s ", 2},
}};

// The message box holds at most this many characters.
inline constexpr std::size_t kMessageLimit = 132;

} // namespace core
