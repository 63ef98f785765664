/*
 * Lets registry readers be tested without a real registry. Tests fill it through set or setText;
 * the code under test then opens a key, queries values by the handle it got and closes it, while
 * public records note each step.
 */
#pragma once

#include "core/registry/registry.h"

#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

// A registry held in memory: typed byte values under keys of the local
// machine (or of another root), answering as the system does. It remembers how keys were opened
// and whether every opened key was closed.
class MemoryRegistry final : public core::Registry {
public:
    void set(const std::string& key, const std::string& name, ValueType type, std::vector<unsigned char> bytes,
             Root root = kLocalMachine)
    {
        keys_[{root, key}][name] = {type, std::move(bytes)};
    }

    void setText(const std::string& key, const std::string& name, const std::string& text, Root root = kLocalMachine)
    {
        std::vector<unsigned char> bytes(text.begin(), text.end());
        // Text is stored with its closing zero, so "ab" takes three bytes.
        bytes.push_back(0);
        set(key, name, kText, std::move(bytes), root);
    }

    Status openKey(Root root, const std::string& path, AccessMask access, Key& key) override
    {
        // Noted before the lookup, so failed opens are recorded too.
        accessRequested.push_back(access);
        const auto found = keys_.find({root, path});
        if (found == keys_.end())
            return kFileNotFound;
        // The pointer stays good when more keys are set, because std::map does not move its
        // elements.
        opened_.push_back(&found->second);
        // Handles count from 1, so 0 is never a handle; queryValue subtracts the 1 again.
        key = opened_.size();
        ++openKeys;
        return kSuccess;
    }

    Status queryValue(Key key, const std::string& name, ValueType& type, unsigned char* data,
                      std::uint32_t& size) override
    {
        readValues.push_back(name);
        const Values& values = *opened_.at(key - 1);
        const auto found = values.find(name);
        if (found == values.end())
            return kFileNotFound;
        const std::vector<unsigned char>& bytes = found->second.second;
        // With 5 bytes stored and room for 4, size becomes 5 and neither data nor type is written,
        // so the caller can retry with a larger buffer.
        if (bytes.size() > size) {
            size = static_cast<std::uint32_t>(bytes.size());
            return kMoreData;
        }
        if (!bytes.empty())
            std::memcpy(data, bytes.data(), bytes.size());
        type = found->second.first;
        size = static_cast<std::uint32_t>(bytes.size());
        return kSuccess;
    }

    // The entry in opened_ stays, so later handles keep their numbers.
    void closeKey(Key) override { --openKeys; }

    // Back at 0 once every successful open has been matched by a close.
    int openKeys = 0;
    std::vector<AccessMask> accessRequested;
    std::vector<std::string> readValues;

private:
    using Values = std::map<std::string, std::pair<ValueType, std::vector<unsigned char>>>;
    std::map<std::pair<Root, std::string>, Values> keys_;
    std::vector<Values*> opened_;
};
