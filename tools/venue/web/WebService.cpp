/*
 * Answers HTTP requests on loopback, either with JSON from a rule or with stored bytes. The path
 * without its leading slash picks the rule, and a path that has none is looked up among the files.
 * Both kinds go through Dispatch with a callback that writes the reply, so that a reply can be
 * held and sent later; a null reply becomes an error status. The constructor fills in the rules
 * and the home page before it starts to listen.
 */
#include "venue/web/WebService.h"

#include <fmt/format.h>

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpSocket>

#include "venue/Grounds.h"

namespace skirmish::venue {
namespace {

using Status = QHttpServerResponder::StatusCode;

constexpr auto kHomePage = R"(<!doctype html>
<meta charset="utf-8"><meta name="viewport" content="width=device-width">
<style>a{display:block;margin:4vw 0;padding:3vw;border-radius:1.5vw;background:#222d39;color:#ffb020;
text-align:center;text-decoration:none}</style>
<body style="margin:0;padding:8vw;background:#0d1218;color:#f2f5f8;font:4.5vw/1.7 sans-serif">
<h1 style="color:#ffb020">松林营地</h1>
<p>七千平方米的林地战场，六种玩法，每天 9:00 至 18:00 开放。</p>
<p>松林路 18 号 · 到店即可领取装备</p>
<a href="skirmish:area?id=a1">进入场地</a>
<a href="skirmish:login">账号登录</a>
)";

// For ten bytes, "bytes=2-5" gives first 2 and end 6, sent as "bytes 2-5/10" with a length of 4. A
// header of another form, such as "bytes=-5", does not match and gets the whole content.
void SendFile(QHttpServerResponder& responder, const QByteArray& content, const Json& request, bool isPage) {
    static const QRegularExpression rangeForm(R"(^bytes=(\d+)-(\d*)$)");
    const auto range = rangeForm.match(QString::fromStdString(request.at("range")));
    const qsizetype first = range.captured(1).toLongLong();
    // `end` is exclusive and is capped at the size, so "bytes=8-99" of ten bytes sends bytes 8 and
    // 9.
    const qsizetype end =
        range.captured(2).isEmpty() ? content.size() : std::min(content.size(), range.captured(2).toLongLong() + 1);
    if (range.hasMatch() && first >= end) return responder.write(Status::RequestRangeNotSatisfiable);

    responder.writeStatusLine(range.hasMatch() ? Status::PartialContent : Status::Ok);
    if (range.hasMatch()) {
        responder.writeHeader("Content-Range", fmt::format("bytes {}-{}/{}", first, end - 1, content.size()).c_str());
    }
    responder.writeHeader("Content-Type", isPage ? "text/html" : "application/octet-stream");
    responder.writeHeader("Content-Length", QByteArray::number(end - first));
    // HEAD gets the same headers as GET, the length included, but no body.
    responder.writeBody(request.at("method") == "HEAD" ? QByteArray() : content.mid(first, end - first));
}

}  // namespace

struct WebService::Server : QAbstractHttpServer {
    explicit Server(WebService& service) : service(service) {}

    // Returning true tells Qt that the request is taken, so missingHandler has nothing to do.
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        service.OnRequest(request, socket);
        return true;
    }
    void missingHandler(const QHttpServerRequest& /*request*/, QTcpSocket* /*socket*/) override {}
    using QAbstractHttpServer::makeResponder;

    WebService& service;
};

WebService::WebService(Records& records) : records(records), server(std::make_unique<Server>(*this)) {
    AddAccountRoutes();
    AddLobbyRoutes();
    AddRoomRoutes();
    AddMapRoutes();
    Serve("home.html", kHomePage);

    // With no port given the system picks a free one, so the address is known only after this
    // call. Zero means that listening failed.
    const auto port = server->listen(QHostAddress::LocalHost);
    if (port == 0) throw std::runtime_error("the web service cannot listen on loopback");
    address = fmt::format("http://127.0.0.1:{}/", port);
}

// Held replies are dropped here, while the files and the server that their callbacks use still
// exist.
WebService::~WebService() { DropHeld(); }

Json WebService::Success(Json data) { return {{"code", {{"code", 1}, {"desc", "成功"}}}, {"data", std::move(data)}}; }

Json WebService::Failure(int code, std::string_view description) {
    return {{"code", {{"code", code}, {"desc", description}}}};
}

void WebService::OnRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    const std::string route = request.url().path().mid(1).toStdString();
    // try_emplace leaves content already stored under this path as it is.
    if (route == kPicturePath) files.try_emplace(route, Grounds::Picture());
    // A responder cannot be copied, so the callbacks share it through a pointer that keeps it
    // alive until the reply.
    const auto pending = std::make_shared<QHttpServerResponder>(server->makeResponder(request, socket));
    const QPointer client(socket);  // a responder does not notice that its client has gone, which a held reply must

    if (const auto rule = rules.find(route); rule != rules.end()) {
        // An empty body counts as {}, and malformed JSON gives a discarded value instead of an
        // exception.
        const Json body =
            request.body().isEmpty() ? Json::object() : Json::parse(request.body().toStdString(), nullptr, false);
        Dispatch(route, body, rule->second, [pending, client](const Json& reply) {
            if (!client) return;
            if (reply.is_null()) return pending->write(Status::InternalServerError);
            pending->write(QByteArray::fromStdString(JsonText(reply)), "application/json");
        });
        return;
    }
    // These are copied out of the request because SendFile may run after it is gone. Every method
    // but HEAD counts as GET.
    const Json fetch = {{"method", request.method() == QHttpServerRequest::Method::Head ? "HEAD" : "GET"},
                        {"range", request.value("Range").toStdString()}};
    const auto exists = [&](const Json&) { return files.contains(route) ? Json(true) : Json(); };
    Dispatch(route, fetch, exists, [=, this](const Json& found) {
        if (!client) return;
        if (found.is_null()) return pending->write(Status::NotFound);
        SendFile(*pending, files[route], fetch, route.ends_with(".html"));
    });
}

}  // namespace skirmish::venue
