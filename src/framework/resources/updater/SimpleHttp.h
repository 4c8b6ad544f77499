#pragma once

#include <QByteArray>
#include <map>

#include "framework/BehaviorBase.h"

namespace skirmish {

enum class HTTP_TYPE { GET, POST };

struct HttpReply {
    QByteArray bytes;
    std::string error;  ///< empty on success
};

struct HttpInfo {
    /// Gets null after a time-out. The reply lasts only for the call.
    using Callback = std::function<void(const HttpReply*)>;
    using Headers = std::map<std::string, std::string>;

    std::string url;
    HTTP_TYPE type = HTTP_TYPE::GET;
    Headers formData;
    QByteArray byteData;
    float timeOut = 10;
    Callback callbackDel;
};

/// One HTTP request on an object of its own, which calls its handler once and is then destroyed.
class SimpleHttp : public BehaviorBase {
public:
    static void HttpPost(std::string url, HttpInfo::Headers formData, QByteArray byteData, HttpInfo::Callback callback,
                         float timeOut = 10);
    static void HttpGet(std::string url, HttpInfo::Headers formData, HttpInfo::Callback callback, float timeOut = 10);

private:
    static SimpleHttp& newInstance();
    void StartHttp(HttpInfo info);
    void Complete(const HttpReply* reply);

    HttpInfo::Callback callback;
};

}  // namespace skirmish
