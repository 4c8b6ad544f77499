#pragma once

#include <QImage>
#include <string>

#include "framework/Singleton.h"
#include "platform/core/Json.h"
#include "platform/core/Task.h"

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace skirmish {

/// The HTTP client of the web service.
///
/// A transport or HTTP failure is one error line and a null result. No call completes before it has returned.
/// Only http and https addresses are fetched.
class HttpManager : public Singleton<HttpManager> {
public:
    static constexpr int TIMEOUT = 60;

    void Init() override;

    /// The reply object. A body that is no JSON object fails the task.
    Task<Json> Post(std::string uri, Json content);
    Task<Json> Get(std::string uri);

    /// It has no time-out.
    Task<QImage> DownloadTexture(std::string url);

    /// Requests whose callers have not had their answer yet.
    int RequestsInFlight() const { return inFlight; }

private:
    struct Response {
        QByteArray body;
        std::string error;  ///< empty on success
    };

    /// Posts `body`, or gets when it is null. A time-out of 0 is none.
    Task<Response> Send(QNetworkRequest request, QByteArray body, int timeout);
    Task<Response> Receive(QNetworkReply* reply, int timeout);

    QNetworkAccessManager* network = nullptr;
    int inFlight = 0;
};

}  // namespace skirmish
