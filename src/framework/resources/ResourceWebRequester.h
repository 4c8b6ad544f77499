#pragma once

#include <QByteArray>

#include "framework/resources/ResourceAsyncOperation.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace skirmish {

/// One read of one of the app's own files, or of an http or https address.
class ResourceWebRequester : public ResourceAsyncOperation {
public:
    enum class Source { File, Web };

    ResourceWebRequester(std::string name, std::string url, Source source, bool noCache)
        : assetbundleName(std::move(name)), url(std::move(url)), source(source), noCache(noCache) {}

    float Progress() const override;

    std::string Text() const { return bytes.toStdString(); }
    /// Nothing when the bytes are no bundle.
    std::shared_ptr<Bundle> Assetbundle() const;
    /// Ends it with that error.
    void Fail(std::string reason);

    const std::string assetbundleName;
    const std::string url;
    const Source source;
    /// False for a bundle that the manager reads for itself.
    const bool noCache;

    QByteArray bytes;
    std::string error;  ///< empty on success

private:
    friend class AssetBundleManager;

    void ReadFile();
    /// Calls `onAnswer` when Update has something to take.
    void StartDownload(QNetworkAccessManager& network, std::function<void()> onAnswer);
    void Update();

    QPointer<QNetworkReply> www;
};

}  // namespace skirmish
