#pragma once

#include <QDateTime>

#include "framework/resources/AssetBundleManager.h"
#include "platform/core/Json.h"

namespace skirmish {

/// The update service, as the updater sees it: which versions it offers, and its files.
///
/// Bundles hold templates, which are code, so nothing is fetched except over https or from this device.
class UpdateSource : public Owner {
public:
    /// Finds the addresses, and replaces the two versions with those on offer.
    Task<> Discover(bool internal);

    /// A file of the resource server. A failure, which includes an address that is not trusted, is in its `error`.
    static AssetBundleManager::Request Download(const std::string& fileName);
    /// As Download, but a failure is put to the player and logged under `label`, and gives nothing.
    Task<std::optional<QByteArray>> DownloadOrReport(std::string fileName, std::string label);
    static Task<> Report(std::string label, std::string fileName, std::string url, std::string error);

    /// The sum of the bundles' sizes in KB.
    Task<int> SizeOf(Manifest::Names bundles);
    Task<> SaveNotice();

    /// Keeps caches from serving a stale copy.
    std::string CacheStamp() const { return "?v" + std::to_string(timeStamp); }

    static bool IsTrusted(const std::string& url);

    std::string appVersion;
    std::string resVersion;

private:
    Task<> ReadInternalServer();
    Task<> QueryStartUp();
    void TakeStartUpReply(const Json& reply);

    qint64 timeStamp = QDateTime::currentMSecsSinceEpoch();
};

}  // namespace skirmish
