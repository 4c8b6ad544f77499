#pragma once

#include <string>

#include "platform/core/Json.h"

namespace skirmish {

/// Stored settings: texts and integers by key, in one file of the data folder. Each change is written at once.
/// Nothing here is protected, so no password belongs in it.
class Prefs {
public:
    explicit Prefs(std::string file);

    static Prefs& Instance();

    /// Empty when the key is missing or holds an integer.
    std::string GetString(const std::string& key) const;
    /// 0 when the key is missing or holds a text.
    int GetInt(const std::string& key) const;

    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    void Remove(const std::string& key);

private:
    void Save() const;

    std::string file;
    Json values;
};

}  // namespace skirmish
