#pragma once

#include <QNetworkRequest>

namespace skirmish {

/// A request that neither sends nor keeps cookies, as all of the app's are.
inline QNetworkRequest WebRequest(const QUrl& address) {
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    return request;
}

}  // namespace skirmish
