/*
 * Runs HTTP requests as coroutines over one QNetworkAccessManager, which Init must create before
 * the first request. Post, Get and DownloadTexture build a request and hand it to Send, which
 * checks the address and keeps the count of open requests. Receive then waits for Qt to finish the
 * reply, or aborts it at the deadline, and reports a Response. The public methods log its error
 * and turn it into a null result.
 */
#include "net/web/HttpManager.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "framework/Logger.h"
#include "net/socket/codec/WireJson.h"
#include "platform/core/Text.h"
#include "platform/core/Timer.h"
#include "platform/core/WebAddress.h"
#include "platform/core/WebRequest.h"

namespace skirmish {
namespace {

/// Anything shorter is an error page or a placeholder.
constexpr int kSmallestPicture = 1000;

QNetworkRequest CreateJsonRequest(const std::string& url) {
    QNetworkRequest request = WebRequest(QUrl(ToQt(url)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    return request;
}

Json ParseReply(const std::string& uri, const QByteArray& body) {
    try {
        return ParseJsonObject(body.toStdString());
    } catch (const std::exception& failure) {
        // Adds the address, since the parser's message does not tell which route answered.
        throw std::runtime_error(uri + " did not answer with a JSON object: " + failure.what());
    }
}

}  // namespace

void HttpManager::Init() { network = new QNetworkAccessManager(this); }

Task<Json> HttpManager::Post(std::string uri, Json content) {
    const auto response = co_await Send(CreateJsonRequest(uri), QByteArray::fromStdString(JsonText(content)), TIMEOUT);
    if (!response.error.empty()) {
        Logger::LogError("{} http post error: {}", uri, response.error);
        co_return nullptr;
    }
    co_return ParseReply(uri, response.body);
}

Task<Json> HttpManager::Get(std::string uri) {
    // The empty braces make a null QByteArray, which is how Send knows to use GET.
    const auto response = co_await Send(CreateJsonRequest(uri), {}, TIMEOUT);
    if (!response.error.empty()) {
        Logger::LogError("{} Http Manager Net error: {}", uri, response.error);
        co_return nullptr;
    }
    Logger::Log("{} Http Recv : {}", uri, response.body.toStdString());
    co_return ParseReply(uri, response.body);
}

Task<QImage> HttpManager::DownloadTexture(std::string url) {
    EngineLog::Write(LogLevel::Info, "show tex url: " + url);
    auto response = co_await Send(WebRequest(QUrl(ToQt(url))), {}, 0);
    if (response.error.empty() && response.body.size() >= kSmallestPicture) {
        QImage picture = QImage::fromData(response.body);
        // Qt gives a null image for bytes it cannot decode; the error set below then reaches the
        // log.
        if (!picture.isNull()) co_return picture;
        response.error = "not a picture";
    }
    Logger::LogError("{} Http Manager Net error: {}", url, response.error);
    co_return QImage();
}

Task<HttpManager::Response> HttpManager::Send(QNetworkRequest request, QByteArray body, int timeout) {
    if (!IsWebAddress(request.url())) {
        // Keeps the promise that no call completes before it has returned, which an immediate
        // refusal would break.
        co_await Delay(0);
        co_return Response{.body = {}, .error = "not an http or https address"};
    }
    ++inFlight;
    // The test is for null, not empty: a body of zero length that is not null is still posted.
    Response response = co_await Receive(body.isNull() ? network->get(request) : network->post(request, body), timeout);
    --inFlight;
    co_return response;
}

Task<HttpManager::Response> HttpManager::Receive(QNetworkReply* reply, int timeout) {
    const Completion<> finished;
    // Queued, because abort emits finished itself, and Resolve must run from the event loop rather
    // than inside the deadline's callback.
    connect(reply, &QNetworkReply::finished, this, [finished] { finished.Resolve(); }, Qt::QueuedConnection);
    bool timedOut = false;
    // Declared after `timedOut`, so it is destroyed first and its callback's references stay
    // valid.
    Timer deadline{this};
    if (timeout > 0) {
        deadline.Once(timeout, [&] {
            timedOut = true;
            reply->abort();
        });
    }
    co_await finished.GetTask();

    // Deletion waits for the event loop, so the reply can still be read below.
    reply->deleteLater();
    if (reply->error() == QNetworkReply::NoError) co_return Response{.body = reply->readAll(), .error = {}};
    // An aborted reply reports only a cancelled operation, so the flag supplies the real cause.
    co_return Response{.body = {}, .error = timedOut ? "Request timeout" : reply->errorString().toStdString()};
}

}  // namespace skirmish
