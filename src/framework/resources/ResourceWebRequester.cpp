/*
 * Carries out one read, from a file or over the network, and keeps its bytes and error. ReadFile
 * is finished when it returns, whereas StartDownload only starts a request, and Update must be
 * called after the answer to take the bytes. Both paths end by setting isOver, with Fail as the
 * way out for errors.
 */
#include "framework/resources/ResourceWebRequester.h"

#include <QFile>
#include <QNetworkReply>

#include "framework/Logger.h"
#include "platform/core/Text.h"
#include "platform/core/WebAddress.h"
#include "platform/core/WebRequest.h"
#include "platform/storage/Bundle.h"

namespace skirmish {

float ResourceWebRequester::Progress() const {
    if (isOver) return 1;
    // The body stays in the reply until Update reads it, so the bytes waiting there measure the
    // progress. Without a content length it stays 0 until the end.
    const float total = www ? www->header(QNetworkRequest::ContentLengthHeader).toFloat() : 0;
    return total > 0 ? std::min(static_cast<float>(www->bytesAvailable()) / total, 1.0F) : 0;
}

std::shared_ptr<Bundle> ResourceWebRequester::Assetbundle() const {
    auto bundle = Bundle::Open(bytes);
    // After a failed read the reason is already logged by Fail, so it is not logged twice.
    if (!bundle && error.empty()) Logger::LogError("not a bundle: " + url);
    return bundle;
}

void ResourceWebRequester::ReadFile() {
    constexpr std::string_view kFileScheme = "file://";
    QFile file(ToQt(url.substr(url.starts_with(kFileScheme) ? kFileScheme.size() : 0)));
    if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
    if (file.error() != QFile::NoError) return Fail(url + ": " + file.errorString().toStdString());
    isOver = true;
}

void ResourceWebRequester::StartDownload(QNetworkAccessManager& network, std::function<void()> onAnswer) {
    const QUrl address(ToQt(url));
    if (!IsWebAddress(address)) {
        Fail("not an http or https address: " + url);
        // Here the callback runs before StartDownload returns, with the request already over.
        return onAnswer();
    }
    QNetworkRequest request = WebRequest(address);
    request.setTransferTimeout();
    www = network.get(request);
    QObject::connect(www, &QNetworkReply::finished, www, std::move(onAnswer));
}

void ResourceWebRequester::Update() {
    if (isOver || !www || !www->isFinished()) return;
    // Deletion waits for the event loop, so the reply can still be read below.
    www->deleteLater();
    if (www->error() != QNetworkReply::NoError) return Fail(www->errorString().toStdString());
    bytes = www->readAll();
    isOver = true;
}

void ResourceWebRequester::Fail(std::string reason) {
    // An empty error means success to the readers of this object, so the reason must not be empty.
    error = std::move(reason);
    isOver = true;
    Logger::LogError(error);
}

}  // namespace skirmish
