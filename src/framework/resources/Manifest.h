#pragma once

#include <QByteArray>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace skirmish {

class Bundle;

/// Lists the bundles, each with its content hash and the bundles it needs. It is empty until it is loaded.
class Manifest {
public:
    using Names = std::vector<std::string>;

    static constexpr auto AssetbundleName = "AssetBundles";

    /// A missing or malformed manifest is logged and leaves this one as it was.
    void LoadFromAssetbundle(const std::shared_ptr<Bundle>& assetbundle);

    const Names& GetAllAssetBundleNames() const { return names; }
    std::size_t Length() const { return names.size(); }
    Names GetDirectDependencies(const std::string& assetbundleName) const;
    /// Direct and indirect ones; never the bundle itself.
    Names GetAllDependencies(const std::string& assetbundleName) const;
    /// As Bundle::Hash gives it; empty for a bundle that is not listed.
    std::string GetAssetBundleHash(const std::string& name) const;

    /// The bundles of the other manifest that this one lacks, or has with another hash.
    Names CompareTo(const Manifest& otherManifest) const;

    void SaveBytes(QByteArray bytes) { manifestBytes = std::move(bytes); }
    /// Stores the bytes of SaveBytes, if any, as the writable copy of the manifest bundle. False on a failure.
    bool SaveToDiskCahce() const;

private:
    struct Record {
        std::string hash;
        Names dependencies;
    };

    void Parse(const std::string& text);

    Names names;
    std::map<std::string, Record> records;
    QByteArray manifestBytes;
};

}  // namespace skirmish
