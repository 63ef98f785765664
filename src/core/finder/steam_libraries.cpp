/*
 * Finds Steam's library folders by reading its libraryfolders.vdf. steamLibraries loads the text,
 * libraryFoldersIn follows the nesting of braces and pairs keys with values, and VdfTokens cuts
 * the text into strings and braces. Broken or missing text is no error: whatever was read up to
 * that point counts.
 */
#include "core/finder/steam_libraries.h"

#include "core/files/regular_file.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <optional>

namespace fs = std::filesystem;

namespace finder {
namespace {

using core::isFolder;

// Far larger than any real list of libraries; a bigger file is not Steam's.
constexpr std::streamsize kLargestVdf = 1 << 20;

// The tokens of Valve's KeyValues text: strings (quoted or bare) and braces.
class VdfTokens {
public:
    // Keeps a reference to the text, which must outlive the tokens.
    explicit VdfTokens(const std::string& text) : text_(text) {}

    struct Token {
        enum Kind { Text, Open, Close } kind;
        std::string text;
    };

    std::optional<Token> next()
    {
        skipBlanksAndComments();
        if (at_ >= text_.size())
            return std::nullopt;
        const char c = text_[at_];
        if (c == '{' || c == '}') {
            ++at_;
            return Token{c == '{' ? Token::Open : Token::Close, {}};
        }
        return Token{Token::Text, c == '"' ? quoted() : bare()};
    }

private:
    void skipBlanksAndComments()
    {
        while (at_ < text_.size()) {
            if (std::isspace(static_cast<unsigned char>(text_[at_])))
                ++at_;
            else if (text_.compare(at_, 2, "//") == 0)
                at_ = std::min(text_.find('\n', at_), text_.size());
            else
                break;
        }
    }

    // Undoes the escapes, so "D:\\Games" in the file gives D:\Games. When the closing quote is
    // missing, the string runs to the end of the text and next() then finds nothing more.
    std::string quoted()
    {
        std::string value;
        for (++at_; at_ < text_.size() && text_[at_] != '"'; ++at_) {
            char c = text_[at_];
            if (c == '\\' && at_ + 1 < text_.size()) {
                c = text_[++at_];
                if (c == 'n')
                    c = '\n';
                else if (c == 't')
                    c = '\t';
            }
            value += c;
        }
        ++at_; // the closing quote
        return value;
    }

    // next() calls this only on a character that is no blank, brace or quote, so at least one is
    // taken and the reading always moves on.
    std::string bare()
    {
        const std::size_t start = at_;
        while (at_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[at_])) && text_[at_] != '{'
               && text_[at_] != '}' && text_[at_] != '"')
            ++at_;
        return text_.substr(start, at_ - start);
    }

    const std::string& text_;
    std::size_t at_ = 0;
};

bool isNumber(const std::string& text)
{
    return !text.empty()
           && std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

} // namespace

std::vector<std::string> libraryFoldersIn(const std::string& vdfText)
{
    std::vector<std::string> folders;
    VdfTokens tokens(vdfText);
    int depth = 0;
    // Holds the first string of a pair until its value comes. A brace clears it, because a key
    // followed by a block has no text value.
    std::optional<std::string> key;
    while (const auto token = tokens.next()) {
        if (token->kind == VdfTokens::Token::Open) {
            ++depth;
            key.reset();
        } else if (token->kind == VdfTokens::Token::Close) {
            // A closing brace too many ends the reading, keeping the folders found so far.
            if (--depth < 0)
                break;
            key.reset();
        } else if (!key) {
            key = token->text;
        } else {
            // Today: "N" { "path" "..." }. Before: "N" "..." right in the top block.
            if ((depth == 2 && *key == "path") || (depth == 1 && isNumber(*key)))
                folders.push_back(token->text);
            key.reset();
        }
    }
    return folders;
}

std::vector<fs::path> steamLibraries(const fs::path& steamFolder)
{
    if (!isFolder(steamFolder))
        return {};
    // Steam's own folder comes first and stays the only one when the list cannot be opened. The
    // list may name it again; newLibrariesOf drops such repeats.
    std::vector<fs::path> libraries{steamFolder};

    std::ifstream in(steamFolder / "steamapps" / "libraryfolders.vdf", std::ios::binary);
    std::string text;
    if (in) {
        text.resize(static_cast<std::size_t>(kLargestVdf));
        in.read(&text[0], kLargestVdf);
        // Cuts the buffer to the bytes really read. A shorter file makes read() fail at its end,
        // yet gcount still tells how much arrived; of a longer one only the first 1048576 bytes
        // are used.
        text.resize(static_cast<std::size_t>(in.gcount()));
    }
    for (const std::string& folder : libraryFoldersIn(text))
        if (!folder.empty())
            libraries.emplace_back(folder);
    return libraries;
}

} // namespace finder
