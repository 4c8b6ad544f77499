/*
 * Runs one HTTP request per component: the two static entry points create a fresh object on the
 * stage canvas and hand it the request. StartHttp leaves three ways to end, a refused address, a
 * finished reply or the time-out, and each leads to Complete, which destroys the object and calls
 * the handler.
 */
#include "framework/resources/updater/SimpleHttp.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "framework/Logger.h"
#include "platform/core/Text.h"
#include "platform/core/WebAddress.h"
#include "platform/scene/Stage.h"

namespace skirmish {

void SimpleHttp::HttpPost(std::string url, HttpInfo::Headers formData, QByteArray byteData, HttpInfo::Callback callback,
                          float timeOut) {
    newInstance().StartHttp(
        {std::move(url), HTTP_TYPE::POST, std::move(formData), std::move(byteData), timeOut, std::move(callback)});
}

void SimpleHttp::HttpGet(std::string url, HttpInfo::Headers formData, HttpInfo::Callback callback, float timeOut) {
    newInstance().StartHttp({std::move(url), HTTP_TYPE::GET, std::move(formData), {}, timeOut, std::move(callback)});
}

SimpleHttp& SimpleHttp::newInstance() {
    return SceneObject::Create("SimpleHttp", Stage::Instance().Canvas()).AddComponent<SimpleHttp>();
}

void SimpleHttp::StartHttp(HttpInfo info) {
    // Stored before the address check, because a refusal also reaches the handler through
    // Complete.
    callback = std::move(info.callbackDel);
    QNetworkRequest request(ToQt(info.url));
    if (!IsWebAddress(request.url())) {
        // Deferred, so that the handler does not run while the caller is still inside HttpGet or
        // HttpPost.
        After(0, [this, refusal = HttpReply{{}, "not an http or https address"}] { Complete(&refusal); });
        return;
    }
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    // These pairs go out as request headers, not as a form body. Being set later, a Content-Type
    // entry here replaces the default above.
    for (const auto& [name, value] : info.formData) request.setRawHeader(name.c_str(), value.c_str());

    auto* network = new QNetworkAccessManager(this);
    auto* www = info.type == HTTP_TYPE::POST ? network->post(request, info.byteData) : network->get(request);
    connect(www, &QNetworkReply::finished, this, Bind(this, [this, www] {
                // The bytes are read even when the request failed, so a handler has to look at
                // `error` first.
                const HttpReply reply{www->readAll(), www->error() ? www->errorString().toStdString() : std::string()};
                Complete(&reply);
            }));
    After(info.timeOut, [this] { Complete(nullptr); });
}

void SimpleHttp::Complete(const HttpReply* reply) {
    Object().Destroy();  // ends the request and the time-out, whichever is left
    try {
        // Emptied before the call, so the handler cannot run twice.
        if (callback) std::exchange(callback, nullptr)(reply);
    } catch (const std::exception& failure) {
        const std::string line =
            (reply ? "http complete callback got exception " : "http timeout callback got exception ") +
            std::string(failure.what());
        Logger::LogError(line);
        if (reply) Logger::Log(line);
    }
}

}  // namespace skirmish
