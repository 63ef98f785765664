#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

// A table row's test name from its description: GoogleTest takes only
// letters, digits and underscores, so every other character becomes '_'.
inline std::string rowName(const char* description)
{
    std::string name;
    for (const char* at = description; *at; ++at)
        name += std::isalnum(static_cast<unsigned char>(*at)) ? *at : '_';
    return name;
}

// For INSTANTIATE_TEST_SUITE_P, with rows that have a `name`.
struct RowName {
    template <typename Row> std::string operator()(const testing::TestParamInfo<Row>& info) const
    {
        return rowName(info.param.name);
    }
};
