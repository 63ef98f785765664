#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The game's words the composer offers, one row each. The main window pairs
// its options, colour labels and token buttons with these rows in order.
namespace core {

struct KeyOption {
    std::string_view token; // empty for Other: the key name the player typed is used instead
    bool typedByPlayer;
};

// What the game does with the words after a bind's kind: a new name, chat
// to all, chat to the team, or a radio call.
enum class Delivery {
    NewName,  // the first word becomes the player's name
    Chat,     // said to every player
    TeamChat, // said to the player's team
    Sound,    // a radio sound, not a message
};

struct KindOption {
    std::string_view token;
    Delivery delivery;

    constexpr bool takesMessage() const { return delivery != Delivery::Sound; }
};

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

constexpr bool operator==(const Rgb& left, const Rgb& right)
{
    return left.red == right.red && left.green == right.green && left.blue == right.blue;
}

struct ColourCode {
    std::string_view code;
    Rgb labelColour;
};

struct ChatToken {
    std::string_view token;
    std::string_view previewName; // what the preview shows for the live value

    constexpr char letter() const { return token[2]; }
};

inline constexpr std::string_view kBindPrefix = "bind ";

inline constexpr std::array<KeyOption, 15> kKeyTable{{
    {"KP_Home", false},
    {"KP_leftarrow", false},
    {"KP_End", false},
    {"KP_uparrow", false},
    {"Home", false},
    {"KP_5", false},
    {"KP_downarrow", false},
    {"KP_PgUp", false},
    {"KP_rightarrow", false},
    {"Del", false},
    {"KP_PgDn", false},
    {"KP_Plus", false},
    {"KP_Enter", false},
    {"Ins", false},
    {"", true},
}};

inline constexpr std::array<KindOption, 4> kKindTable{{
    {" Name", Delivery::NewName},
    {" Say", Delivery::Chat},
    {" Say_Team", Delivery::TeamChat},
    {" VSay_Team", Delivery::Sound},
}};

inline constexpr std::array<std::string_view, 10> kSoundTable{{
    " Affirmative",
    " Negative",
    " Cover_Me",
    " Need_Backup",
    " Advance",
    " Waitting_Orders",
    " Be_Carefull",
    " Clear",
    " Sniper",
    " Take_Cover",
}};

inline constexpr std::array<ColourCode, 11> kColourTable{{
    {" ^1", {255, 0, 0}},
    {" ^j", {0, 255, 0}},
    {" ^s", {255, 255, 0}},
    {" ^b", {255, 128, 0}},
    {" ^7", {255, 255, 255}},
    {" ^4", {0, 0, 128}},
    {" ^ ", {0, 0, 0}},
    {" ^a", {0, 255, 255}},
    {" ^-", {192, 192, 192}},
    {" ^e", {255, 0, 255}},
    {" ^r", {128, 0, 128}},
}};

inline constexpr std::array<ChatToken, 9> kChatTokenTable{{
    {" #h ", "health"},
    {" #a ", "armor"},
    {" #t ", "killed"},
    {" #d ", "killer"},
    {" #B ", "health bar"},
    {" #b ", "armor bar"},
    {" #f ", "friend"},
    {" #p ", "primary"},
    {" #s ", "secondary"},
}};

} // namespace core
