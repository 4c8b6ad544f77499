#pragma once

#include "platform/core/Text.h"
#include "platform/storage/Bundle.h"

namespace skirmish::Kov::AssetExtensions {

/// The lines of a text asset that are not empty.
inline std::vector<std::string> TextAssetToList(const Asset& ta) {
    auto lines = Split(ta.Text(), '\n');
    std::erase(lines, "");
    return lines;
}

}  // namespace skirmish::Kov::AssetExtensions
