/*
 * Turns the JSON text inside a manifest bundle into a name list and a record map, then answers
 * questions about hashes and dependencies from them. Parse fills names and records together, so
 * each listed name has a record. The raw bytes handed to SaveBytes are held apart from the parsed
 * data, and SaveToDiskCahce writes them unchanged.
 */
#include "framework/resources/Manifest.h"

#include "framework/Logger.h"
#include "framework/resources/AssetBundleUtility.h"
#include "framework/resources/GameUtility.h"
#include "platform/core/Json.h"
#include "platform/core/Owner.h"
#include "platform/storage/Bundle.h"

namespace skirmish {
namespace {

/// A manifest can come from a server, and its names become file paths.
std::string CheckedName(const std::string& name) {
    // Two dots are refused anywhere, so even "a..b" stops the load.
    if (name.empty() || name.starts_with('/') || name.find("..") != std::string::npos) {
        throw std::runtime_error("the manifest holds a bad bundle name: " + name);
    }
    return name;
}

}  // namespace

void Manifest::LoadFromAssetbundle(const std::shared_ptr<Bundle>& assetbundle) {
    const auto asset = assetbundle ? assetbundle->LoadAsset("AssetBundleManifest") : nullptr;
    if (!asset) return Logger::LogError("Manifest LoadFromAssetbundle assetbundle null!");
    Guarded([&] { Parse(asset->Text()); });
}

void Manifest::Parse(const std::string& text) {
    const Json stored = Json::parse(text);
    // Everything is read into a local manifest first. A missing field or a bad name throws before
    // the moves below, so names and records change together or not at all.
    Manifest parsed;
    for (const auto& entry : stored.items()) {
        parsed.names.push_back(CheckedName(entry.key()));
        Record& record = parsed.records[entry.key()];
        entry.value().at("hash").get_to(record.hash);
        entry.value().at("dependencies").get_to(record.dependencies);
        // Called for its exception only; the returned copies are dropped.
        std::ranges::for_each(record.dependencies, CheckedName);
    }
    names = std::move(parsed.names);
    records = std::move(parsed.records);
}

Manifest::Names Manifest::GetDirectDependencies(const std::string& assetbundleName) const {
    const auto record = records.find(assetbundleName);
    return record != records.end() ? record->second.dependencies : Names();
}

Manifest::Names Manifest::GetAllDependencies(const std::string& assetbundleName) const {
    Names reached = {assetbundleName};
    // The list is both result and work queue, so it is walked by index while it grows. If A needs
    // B and C, and B needs C and A, it goes from {A} to {A, B, C}, B adds nothing, and {B, C} is
    // returned. The search for known names is also what ends a cycle.
    for (std::size_t next = 0; next < reached.size(); ++next) {
        for (auto& dependency : GetDirectDependencies(reached[next])) {
            if (std::ranges::find(reached, dependency) == reached.end()) reached.push_back(std::move(dependency));
        }
    }
    reached.erase(reached.begin());
    return reached;
}

std::string Manifest::GetAssetBundleHash(const std::string& name) const {
    const auto record = records.find(name);
    return record != records.end() ? record->second.hash : std::string();
}

Manifest::Names Manifest::CompareTo(const Manifest& otherManifest) const {
    Names changed = otherManifest.names;
    std::erase_if(changed, [&](const std::string& name) {
        // The contains test is needed because an unlisted name gives an empty hash, which could
        // equal an empty hash in the other manifest.
        return records.contains(name) && GetAssetBundleHash(name) == otherManifest.GetAssetBundleHash(name);
    });
    return changed;
}

bool Manifest::SaveToDiskCahce() const {
    return manifestBytes.isEmpty() ||
           GameUtility::SafeWriteAllBytes(AssetBundleUtility::GetPersistentDataPath(AssetbundleName), manifestBytes);
}

}  // namespace skirmish
