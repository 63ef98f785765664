#pragma once

#include <QString>

#include <string_view>

// A caption, code or name from the vocabulary tables, all plain ASCII.
inline QString fromVocabulary(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}
