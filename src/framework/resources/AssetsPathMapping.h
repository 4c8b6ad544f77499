#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace skirmish {

/// Says which bundle holds each package path.
class AssetsPathMapping {
public:
    /// Each line is a bundle name, a comma and a package path. The first line for a path counts.
    void Initialize(const std::string& content);

    std::optional<std::string> GetAssetBundleName(const std::string& assetName) const;
    /// The bundle's package paths, in file order.
    std::vector<std::string> GetAllAssetNames(const std::string& assetbundleName) const;

private:
    std::unordered_map<std::string, std::string> assetbundleLookup;
    std::unordered_map<std::string, std::vector<std::string>> assetsLookup;
};

}  // namespace skirmish
