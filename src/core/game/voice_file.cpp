#include "core/game/voice_file.h"

#include "core/console/console_text.h"

#include <algorithm>

namespace core {
namespace {

// The game's tokens hold at most this many characters: a longer quoted one
// is cut, a longer bare word is dropped and reads as the end of the text.
constexpr std::size_t kMaxTokenChars = 1024;

// The game's characters are signed: every byte from 0x80 on is below the space.
bool isBlank(char character)
{
    const auto byte = static_cast<unsigned char>(character);
    return byte <= ' ' || byte >= 0x80;
}

// The game's general tokenizer, as its script files are read: blanks
// separate, "//" and "/* */" are comments, double quotes group with no
// escape. An empty token is all the reader gets at the end of the text, and
// it cannot tell it from an empty quoted one.
class Tokens {
public:
    explicit Tokens(std::string_view text) : text_(console::visiblePart(text)) {}

    std::string_view next()
    {
        if (!skipToToken())
            return {};
        if (text_[at_] == '"') {
            const std::size_t start = ++at_;
            const std::size_t end = std::min(text_.find('"', start), text_.size());
            at_ = end < text_.size() ? end + 1 : end;
            return text_.substr(start, std::min(end - start, kMaxTokenChars));
        }
        const std::size_t start = at_;
        while (at_ < text_.size() && !isBlank(text_[at_]))
            ++at_;
        if (at_ - start >= kMaxTokenChars)
            return {};
        return text_.substr(start, at_ - start);
    }

private:
    char charAt(std::size_t at) const { return at < text_.size() ? text_[at] : '\0'; }

    // Moves past blanks and comments; false at the end of the text.
    bool skipToToken()
    {
        for (;;) {
            while (at_ < text_.size() && isBlank(text_[at_]))
                ++at_;
            if (at_ >= text_.size())
                return false;
            if (text_[at_] == '/' && charAt(at_ + 1) == '/') {
                at_ = std::min(text_.find('\n', at_ + 2), text_.size());
            } else if (text_[at_] == '/' && charAt(at_ + 1) == '*') {
                const std::size_t end = text_.find("*/", at_ + 2);
                at_ = end == std::string_view::npos ? text_.size() : end + 2;
            } else {
                return true;
            }
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

std::string cut(std::string_view text) { return std::string(text.substr(0, kMaxCallText)); }

bool isGender(std::string_view word)
{
    return console::sameName(word, "male") || console::sameName(word, "female") || console::sameName(word, "neuter");
}

} // namespace

RadioCallList readVoiceFile(std::string_view text)
{
    RadioCallList calls;
    if (text.size() >= kVoiceFileLimit)
        return calls;
    Tokens tokens(text);
    if (!isGender(tokens.next()))
        return calls;

    for (;;) {
        const std::string_view id = tokens.next();
        if (id.empty() || tokens.next() != "{")
            return calls;
        RadioCall call{cut(id), {}};
        for (;;) {
            const std::string_view sound = tokens.next();
            if (sound.empty())
                return calls;
            if (sound == "}")
                break;
            const std::string_view chat = tokens.next();
            if (chat.empty())
                return calls;
            call.texts.push_back(cut(chat));
            // The block's remaining words are then read as the next call.
            if (call.texts.size() >= kMaxCallSounds)
                break;
        }
        calls.push_back(std::move(call));
        if (calls.size() >= kMaxRadioCalls)
            return calls;
    }
}

const RadioCall* findRadioCall(const RadioCallList& calls, std::string_view id)
{
    const std::string_view wanted = id.substr(0, kMaxCallText);
    for (const RadioCall& call : calls)
        if (console::sameName(call.id, wanted))
            return &call;
    return nullptr;
}

} // namespace core
