/*
 * Parses the path map into two lookups that mirror each other, from path to bundle and from bundle
 * to its paths. Initialize adds to what is there, so a reload needs a fresh object.
 */
#include "framework/resources/AssetsPathMapping.h"

#include "framework/Logger.h"
#include "platform/core/Text.h"

namespace skirmish {

void AssetsPathMapping::Initialize(const std::string& content) {
    if (content.empty()) return Logger::LogError("ResourceNameMap empty!!");
    for (auto& line : Split(content, '\n')) {
        // Lines may end in CR LF, and a CR left on would become part of the path.
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty()) continue;
        const auto fields = Split(line, ',');
        if (fields.size() < 2) {
            Logger::LogError("splitArr length < 2 : " + line);
        } else if (assetbundleLookup.try_emplace(fields[1], fields[0]).second) {
            // This runs for new paths, so a repeated path is not listed under a second bundle.
            assetsLookup[fields[0]].push_back(fields[1]);
        }
    }
}

std::optional<std::string> AssetsPathMapping::GetAssetBundleName(const std::string& assetName) const {
    const auto found = assetbundleLookup.find(assetName);
    return found != assetbundleLookup.end() ? std::optional(found->second) : std::nullopt;
}

std::vector<std::string> AssetsPathMapping::GetAllAssetNames(const std::string& assetbundleName) const {
    const auto found = assetsLookup.find(assetbundleName);
    return found != assetsLookup.end() ? found->second : std::vector<std::string>();
}

}  // namespace skirmish
