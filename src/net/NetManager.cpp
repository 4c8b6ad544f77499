/*
 * Holds the one live socket client, `nc`, and stands between it and the rest of the game. Connect
 * swaps in a new client, hooks its disconnect event and passes on the result of the handshake.
 * Listen registers the names that StartGame collected, so it needs both StartGame and Connect to
 * have run before it. From then on a push goes through PublishOnEvent to the event bus.
 */
#include "net/NetManager.h"

#include "framework/Logger.h"
#include "framework/ui/UINoticeTip.h"
#include "net/GameClient.h"
#include "net/NetEvents.h"
#include "net/socket/NetworkClient.h"

namespace skirmish {
namespace {

/// `{}` at a call makes a null, where the server wants an object.
const Json& AsBody(const Json& msg) {
    static const Json empty = Json::object();
    return msg.is_null() ? empty : msg;
}

}  // namespace

void NetManager::StartGame() { onMsgs.assign(NetEvents::kAll.begin(), NetEvents::kAll.end()); }

void NetManager::Connect(const std::string& host, int port, Callback handleCallback) {
    Logger::Log("<color=yellow>连接主机</color>{} port {}", host, port);
    Disconnect();
    nc = std::make_shared<NetworkClient>(host, port);
    // A client that has been replaced is disposed, and so never reports.
    nc->on(NetworkClient::kDisconnect, Bind(this, &NetManager::onDisconnect));
    nc->connect({}, [handleCallback = std::move(handleCallback)](const Json& user) {
        Logger::Log("<color=yellow>网络连接成功</color>");
        if (handleCallback) handleCallback(user);
    });
}

void NetManager::Disconnect() {
    if (!nc) return;
    nc->Dispose();
    // The exchange makes `nc` null at once, so HasClient refuses further sends, while the clock
    // holds the reference until the frame ends. onDisconnect is called by this very client, which
    // must not be destroyed while its own code is still running.
    Clock::Instance().ReleaseAtEndOfFrame(std::exchange(nc, nullptr));
}

void NetManager::Send(const std::string& route, const Json& msg, Callback callback) {
    if (!HasClient()) return;
    Logger::Log("<color=green>{}</color> -send <color=yellow>{}</color>", route, JsonText(AsBody(msg)));
    // `route` is captured by copy, since the caller's string may be gone when the reply comes.
    nc->send(route, AsBody(msg), [route, callback = std::move(callback)](const Json& reply) {
        Logger::Log("<color=green>{}</color> - receive: <color=yellow>{}</color>", route, JsonText(reply));
        if (callback) callback(reply);
    });
}

void NetManager::Send(const std::string& route, const Json& msg) {
    if (HasClient()) nc->send(route, AsBody(msg));
}

void NetManager::Listen() {
    for (const auto& name : onMsgs) On(name);
}

void NetManager::On(const std::string& route) {
    if (!HasClient()) return;
    Logger::Log("register <color=green>{}</color>", route);
    nc->on(route, [route](const Json& msg) { PublishOnEvent(route, msg); });
}

void NetManager::PublishOnEvent(const std::string& route, const Json& msg) {
    // The bus logs what its subscribers throw; this is for what fails on the way to them.
    try {
        EventManager::Instance().Fire(route, Group::Net, msg);
    } catch (const std::exception& failure) {
        Logger::LogError(std::string("PublishOnEvent: ") + failure.what());
    }
}

void NetManager::onDisconnect(const Json&) {
    // Comes before the checks below, so the dead client is let go even when no reconnect is
    // offered.
    Disconnect();
    Logger::Log("<color=yellow>网络断开</color>");
    if (!isInRoom || GameClient::Instance().IsLeaving()) return;
    UINoticeTip::Instance().ShowTwoButtonTip("注意", "网络断开,点击 确定 重新连接.\n", "确定", "取消",
                                             [] { GameClient::Instance().ReConnect(); }, {});
}

bool NetManager::HasClient() const {
    if (!nc) Logger::LogError("Client Net is null");
    return nc != nullptr;
}

}  // namespace skirmish
