/*
 * Compares two version texts by their first three parts, taken as numbers.
 */
#include "framework/resources/BuildUtils.h"

#include <array>

#include "framework/Logger.h"
#include "platform/core/Text.h"

namespace skirmish {

bool BuildUtils::CheckIsNewVersion(const std::string& sourceVersion, const std::string& targetVersion) {
    constexpr std::size_t kParts = 3;
    const auto sourceParts = Split(sourceVersion, '.');
    const auto targetParts = Split(targetVersion, '.');
    // Too few parts, as in an empty text, give false without an error line. Parts after the third
    // are ignored.
    if (sourceParts.size() < kParts || targetParts.size() < kParts) return false;

    std::array<std::optional<int>, kParts> source;
    std::array<std::optional<int>, kParts> target;
    for (std::size_t part = 0; part < kParts; ++part) {
        source[part] = ParseNumber<int>(sourceParts[part]);
        target[part] = ParseNumber<int>(targetParts[part]);
        if (source[part] && target[part]) continue;
        Logger::LogError("parse version error. clientversion: {0} serverversion: {1}\n part {2} is not a number\n",
                         sourceVersion, targetVersion, part + 1);
        return false;
    }
    // Arrays compare from the first part on, so 1.10.0 is newer than 1.9.9 because 10 is above 9.
    return target > source;
}

}  // namespace skirmish
