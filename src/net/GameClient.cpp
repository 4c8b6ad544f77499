/*
 * Carries a stay in a room as a chain of coroutines: web queries give the host, the handshake
 * callback subscribes to pushes, and Entry sends its requests one by one. First entry and
 * reconnection share Entry and part at its last reply. Since leaving can happen during any wait,
 * the steps share `entering`, `leaving` and `epoch`; CancelPending raises the epoch, and a step
 * that kept the old number stops. LeaveRoom is the common end, reached from Leave or from
 * ConnectConnector when an earlier stay is still open.
 */
#include "net/GameClient.h"

#include "battle/PlayerManager.h"
#include "framework/Consts.h"
#include "framework/Logger.h"
#include "framework/MessageLines.h"
#include "framework/Utils.h"
#include "framework/scenes/GameSceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UINoticeTip.h"
#include "map/DownloadManager.h"
#include "map/GameMapManager.h"
#include "net/NetManager.h"
#include "net/Routes.h"
#include "net/SocketReply.h"
#include "net/pushes/PushHandlers.h"
#include "net/web/GameWebService.h"
#include "net/web/HttpManager.h"
#include "ui/lobby/room/RoomInfo.h"

namespace skirmish {
namespace {

constexpr double kRejoinDelay = 2;

PlayerManager& Players() { return PlayerManager::Instance(); }
NetManager& Net() { return NetManager::Instance(); }
GameWebService& Web() { return GameWebService::Instance(); }
UIManager& Overlay() { return UIManager::Instance(); }

void Warn(const std::string& text) { UINoticeTip::Instance().ShowOneButtonTip("注意", text); }

// Throws instead of returning null. The shared pointer lets a coroutine keep its room across a
// wait, even when another room becomes current.
std::shared_ptr<RoomInfo> CurrentRoom() {
    if (!Players().curRoomInfo) throw std::runtime_error("no room has been chosen");
    return Players().curRoomInfo;
}

bool CheckRoomId() {
    if (!Players().curRoomId.empty()) return true;
    UINoticeTip::Instance().ShowOneButtonTip("提示", "roomId 错误", "确认");
    return false;
}

bool CheckRoomReply(const Json& reply) {
    if (SocketReply::IsOk(reply)) return true;
    Warn("进入房间失败:" + std::to_string(SocketReply::CodeOf(reply)));
    return false;
}

Task<Json> QueryMapResource() {
    const auto room = CurrentRoom();
    return Web().QueryMapResource({{"groupId", room->groupId}, {"areaId", room->areaId}});
}

bool CheckMapReply(const Json& reply) {
    Logger::Log("show result map " + JsonText(reply));
    if (WebReply::IsOk(reply)) return true;
    // A null reply also fails, but without a notice here.
    if (!reply.is_null()) Warn("下载游戏地图失败" + std::to_string(WebReply::CodeOf(reply)));
    return false;
}

// A missing key gives 0, 0, which as an offset moves nothing.
Vec2 PointOrZero(const Json& data, const std::string& key) {
    if (!data.contains(key)) return {};
    return {Utils::GetJsonFloat(data.at(key), "x"), Utils::GetJsonFloat(data.at(key), "y")};
}

void TakeRoomReply(const Json& reply) {
    // Set before the reply is read: if `data` is missing and `at` throws, the next
    // ConnectConnector still knows there is a room to leave.
    Net().isInRoom = true;
    Players().curRoomOwnerId = Utils::GetJsonString(reply, "ownerId");
    for (const Json& member : reply.at("data")) Guarded([&] { Players().AddPlayer(member); });
}

// States count from 1, so 2 gives START; 0 or 4 falls outside the table and is printed as a
// number.
std::string GameStateName(int state) {
    constexpr std::array kNames = {"INIT", "START", "END"};
    return state >= 1 && state <= std::ssize(kNames) ? kNames[state - 1] : std::to_string(state);
}

/// Cancelled as soon as no reply can come.
Task<Json> Request(const std::string& route, const Json& body) {
    const Completion<Json> reply;
    // The callback holds a copy of the completion, which keeps it alive after this function has
    // returned.
    Net().Send(route, body, [reply](const Json& answer) { reply.Resolve(answer); });
    return reply.GetTask();
}

}  // namespace

// Entering

Task<> GameClient::HandleMapResource() {
    Overlay().ShowLoading(20, "");
    const Json reply = co_await QueryMapResource();
    Overlay().HideLoading();
    if (!CheckMapReply(reply)) co_return;

    const Json& data = reply.at("data");
    const auto fileName = Utils::GetJsonString(data, "map");
    const auto id = Utils::GetJsonString(data, "_id");
    const auto updateAt = Utils::GetJsonString(data, "updateAt");
    auto& cache = DownloadManager::Instance();
    cache.curFileName = fileName;
    if (!DownloadManager::CheckNeedDownloadMap(id, fileName, updateAt)) {
        Logger::Log("使用原有地图");
        co_return cache.LoadMapRun();
    }

    Logger::Log("下载新地图");
    const auto prefix = co_await Web().QueryObsPath(Json::object());
    // Without a prefix the address would be just the file name. The two are joined below with
    // nothing between them, so the prefix must bring its own separator.
    if (prefix.empty()) co_return UINoticeTip::Instance().ShowOneButtonTip("提示", "地图地图下载地址异常");
    cache.DownLoadFile(prefix + fileName, id, fileName, updateAt);
}

Task<> GameClient::DownloadGameMap() {
    // Held through both waits, so the picture lands in the room it was fetched for.
    const auto room = CurrentRoom();
    const Json reply = co_await QueryMapResource();
    if (!CheckMapReply(reply)) co_return;
    const auto url = Utils::getDownloadFileUrl(Utils::GetJsonString(reply.at("data"), "map"));
    Overlay().ShowLoading(800, "");
    room->mapTex = co_await HttpManager::Instance().DownloadTexture(url);
    Overlay().HideLoading();
}

Task<> GameClient::BeginConnectRoomServer() {
    const Json reply = co_await Web().queryGameServer({{"server", curServerId}});
    if (reply.is_null()) co_return;
    // A reply with no code at all counts as a failure, like one with an error code.
    if (!reply.contains("code") || !WebReply::IsOk(reply)) co_return Warn("查询服务器出错");
    const auto roomHost = Utils::ToText(reply.at("data").at("host"));
    const int roomPort = Utils::ToInt(reply.at("data").at("port"));
    Logger::Log("connect game server :{0},{1},{2}", curServerId, roomHost, roomPort);
    ConnectConnector(roomHost, roomPort);
}

void GameClient::ConnectGameGate(const std::string& serverId) {
    // The id is captured by value, because the callback runs after this call and its reference
    // parameter are gone.
    Net().Connect(Consts::gameHost, Consts::gamePort,
                  Bind(this, [this, serverId](const Json&) { GateQueryEntry(serverId); }));
}

Task<> GameClient::GateQueryEntry(std::string serverId) {
    const Json reply = co_await Request(Routes::GateQueryEntry, {{"uid", Players().userId}, {"serverId", serverId}});
    if (!SocketReply::IsOk(reply)) co_return UIManager::ShowCodeMsg(reply);
    ConnectConnector(Utils::ToText(reply.at("host")), Utils::ToInt(reply.at("port")));
}

void GameClient::ConnectConnector(std::string newHost, int newPort) {
    // A failed entry, or a leave that was refused or is still unanswered, must bring nothing into this room.
    if (entering || leaving || Net().isInRoom) LeaveRoom();
    // Must follow LeaveRoom, whose CancelPending clears the flag. The address is kept for
    // ReConnect.
    entering = true;
    host = std::move(newHost);
    port = newPort;
    Overlay().ShowLoading(10, "");
    Net().Connect(host, port, Bind(this, [this](const Json&) {
                      // Before Entry, so that a push arriving between the requests already finds
                      // its handler.
                      SubscribeEvents();
                      Entry(EntryKind::First);
                  }));
}

void GameClient::SubscribeEvents() {
    UnSubscribeEvents();
    Net().Listen();
    for (const auto& [name, handler] : PushHandlers()) {
        EventManager::Instance().Subscribe(name, Group::Net, this, std::function(handler));
    }
}

void GameClient::UnSubscribeEvents() { UnsubscribeAll(); }

// A request whose link ends is cancelled, and ends this task quietly.
Task<> GameClient::Entry(EntryKind kind) {
    // The reply is not examined; the wait only keeps the next request behind it.
    co_await Request(Routes::Entry, {{"uid", Players().userId}});

    const Json player = co_await Request(Routes::enter, Json::object());
    Logger::Log("AfterEntry: " + JsonText(player));
    if (!SocketReply::IsOk(player)) co_return;
    Players().SpawnLocalPlayer(player.at("data"));

    if (!CheckRoomId()) co_return;
    // A reconnection skips this and keeps the group information it had.
    if (kind == EntryKind::First) Players().ResetGroupInfo();
    const Json room = co_await Request(Routes::enterRoom, {{"roomId", Players().curRoomId}});
    if (kind == EntryKind::First) co_return co_await EnterRoomCallback(room);
    ReEnterRoomCallback(room);
}

Task<> GameClient::EnterRoomCallback(Json reply) {
    Logger::Log("EnterRoomCallback: " + JsonText(reply));
    Overlay().HideLoading();
    if (!CheckRoomReply(reply)) co_return;

    const int state = Utils::GetJsonInt(reply.value("game", Json()), "state");
    Players().remoteGameState = static_cast<GameState>(state);
    Logger::Log("当前游戏状态 : " + GameStateName(state));
    TakeRoomReply(reply);
    Players().ToggleGps();

    // With 4 noted here, a Leave during the area query makes the epoch 5, and this run ends below
    // without opening the pre-game lobby.
    const int began = epoch;
    Overlay().ShowLoading(3, "");
    try {
        co_await GetAreaOffset();
    } catch (const std::exception& failure) {
        Logger::LogError(failure);  // the room is usable without the offset
    }
    if (epoch != began) co_return;
    // Cleared before the call of StartGame below, which returns at once while it is set.
    entering = false;
    const auto lobby = GameSceneManager::Instance().LoadScene(SceneNames::gamelobby, SceneType::GameLobby);
    if (Players().curGameState == GameState::START) StartGame();
    co_await lobby;
    Overlay().HideLoading();
}

Task<> GameClient::GetAreaOffset() {
    const auto room = CurrentRoom();
    const Json reply = co_await Web().QueryArea({{"areaId", room->areaId}});
    if (reply.is_null()) {
        Warn("获取场地信息失败");
        co_return Logger::LogError("no area info ");
    }
    Logger::Log("show area " + JsonText(reply));
    if (!WebReply::IsOk(reply)) co_return Warn("获取场地信息失败:" + std::to_string(WebReply::CodeOf(reply)));
    room->areaOrigin = PointOrZero(reply.at("data"), "origin");
    // GPSTransform adds this to each fix: an offset of 2, -1 turns 10, 10 into 12, 9.
    room->gpsOffset = PointOrZero(reply.at("data"), "gpsOffset");
}

Task<> GameClient::StartGame() {
    // The map needs the area's offset, and the pre-game lobby would open over the game. The entry calls again.
    if (entering) co_return;
    Logger::Log("准备进入房间 {} server {}", Players().curRoomId, curServerId);
    if (Players().curMapData.is_null()) co_return Logger::LogError("query map failed");
    Logger::Log("map info: " + JsonText(Players().curMapData));
    GameMapInfo info;
    info.SetData(Players().curMapData);
    GameMapManager::Instance().CreateMap(std::move(info));

    const int began = epoch;
    // The loader gets this test as well, and it is repeated after the wait, so a player who left
    // during loading does not join the match.
    const auto isWanted = [this, began] { return epoch == began; };
    co_await GameSceneManager::Instance().LoadScene(SceneNames::game, SceneType::Game, isWanted);
    if (isWanted()) Players().LocalPlayerReady();
}

// Reconnecting

void GameClient::ReConnect() {
    // A rejoin still pending from the previous attempt must not fire while the link is being
    // rebuilt.
    rejoin.Stop();
    UnSubscribeEvents();
    Net().Connect(host, port, Bind(this, [this](const Json&) {
                      SubscribeEvents();
                      // A player on the way out gets the link back but is not entered into the
                      // room again.
                      if (!leaving) ReEntry();
                  }));
}

void GameClient::ReEntry() {
    Overlay().ShowLoading(20, InRed("请勿退出游戏，断网重连中"));
    Entry(EntryKind::Again);
}

void GameClient::ReEnterRoomCallback(const Json& reply) {
    // Leaving is tested here too, since it may have begun while the request was out.
    if (leaving || !CheckRoomReply(reply)) return Overlay().HideLoading();
    TakeRoomReply(reply);
    // The loading overlay of ReEntry stays up until DelayRenterGame hides it.
    rejoin.Once(kRejoinDelay, DelayRenterGame);
}

void GameClient::DelayRenterGame() {
    Players().LocalPlayerReady2();
    Overlay().HideLoading();
}

// Leaving

Task<> GameClient::Leave(RoomExit exit) {
    if (leaving || (exit == RoomExit::PreGameLobby && !CheckRoomId())) co_return;
    leaving = true;
    CancelPending();
    // Read after CancelPending, which changes it; read earlier, this exit would take itself for
    // cancelled.
    const int began = epoch;

    // Starts as true, so an exit that throws still ends in LeaveRoom.
    bool accepted = true;
    try {
        accepted = co_await RunExit(exit);
    } catch (...) {
        // Cancelled, when the link was or became unable to answer. The room is left all the same.
        ReportFailure(std::current_exception());
    }
    // A new ConnectConnector has already closed the old room by now, and going on would close the
    // new one.
    if (epoch != began) co_return;
    leaving = false;
    if (accepted) LeaveRoom();
}

Task<bool> GameClient::RunExit(RoomExit exit) {
    // First, or the gear's answer to the reset would be taken for a reset in mid-game and start it again.
    Players().curGameState = GameState::INIT;
    if (exit == RoomExit::Menu) Players().gear.HardReset();

    const bool toRoomList = exit == RoomExit::PreGameLobby;
    co_await GameSceneManager::Instance().LoadScene(toRoomList ? SceneNames::room : SceneNames::lobby,
                                                    toRoomList ? SceneType::Room : SceneType::Lobby);

    const Json reply = co_await Request(Routes::leaveRoom, {{"roomId", Players().curRoomId}});
    if (exit == RoomExit::Menu) co_await Request(Routes::leave, Json::object());
    // Only the exit to the room list can be refused; the other two count as accepted whatever the
    // code, with no warning.
    co_return !toRoomList || CheckRoomReply(reply);
}

void GameClient::LeaveRoom() {
    leaving = false;
    CancelPending();
    UnSubscribeEvents();
    // Guarded, so that trouble in clearing the players does not keep the connection open.
    Guarded([] { Players().LeaveRoom(); });
    Net().isInRoom = false;
    Net().Disconnect();
}

void GameClient::CancelPending() {
    ++epoch;
    entering = false;
    // Stopping the timer means DelayRenterGame will not hide the overlay, so it is done here,
    // before Stop makes this test false.
    if (rejoin.IsRunning()) Overlay().HideLoading();
    rejoin.Stop();
}

}  // namespace skirmish
