/*
 * Sends requests to the web service and carries a sign-in through to the next scene. A plain query
 * gives the whole reply, or null after a transport failure, and Unwrap narrows that to the reply's
 * data. A player's sign-in runs from HandleLogin to CheckRole and on to EnterLobby or the role
 * scene, filling PlayerManager on the way. A staff sign-in stores its data in GameDataManager and
 * opens the lobby without a role check. These steps are coroutines, so other code may run at each
 * co_await.
 */
#include "net/web/GameWebService.h"

#include "battle/PlayerManager.h"
#include "framework/Consts.h"
#include "framework/Logger.h"
#include "framework/launch/GameApp.h"
#include "framework/scenes/GameSceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UINoticeTip.h"
#include "net/web/GameDataManager.h"
#include "net/web/HttpManager.h"

namespace skirmish {
namespace {

constexpr float kSpinnerSeconds = 10;
constexpr double kFirstBeat = 15;
constexpr double kBeatPeriod = 60;

void ShowTip(const std::string& text) { UINoticeTip::Instance().ShowOneButtonTip("注意", text); }

Task<> OpenLobby() { return GameSceneManager::Instance().LoadScene(SceneNames::lobby, SceneType::Lobby); }

}  // namespace

// Not a coroutine itself: it hands on the task of Post, which takes the joined address by value,
// so `url` need not outlive this call.
Task<Json> GameWebService::query(const std::string& url, Json data) {
    return HttpManager::Instance().Post(Consts::webHost + url, std::move(data));
}

Task<Json> GameWebService::QueryWithSpinner(std::string url, Json data) {
    UIManager::Instance().ShowLoading(kSpinnerSeconds, "");
    Json reply = co_await query(url, std::move(data));
    UIManager::Instance().HideLoading();
    co_return reply;
}

Task<Json> GameWebService::Unwrap(Task<Json> request) {
    const Json reply = co_await request;
    // A success without data also gives null, so a caller cannot tell it from a refusal.
    if (WebReply::IsOk(reply)) co_return reply.value("data", Json());
    // Without a reply there is no code to look up, so null is passed on instead.
    UIManager::ShowCodeMsg(reply.is_null() ? Json() : reply.at("code"));
    co_return nullptr;
}

Task<Json> GameWebService::PropsQueryType() {
    return Unwrap(HttpManager::Instance().Get(Consts::webHost + "props/query_type"));
}

Task<int> GameWebService::verifyVersion() {
    const Json reply = co_await query("version/verify", {{"version", GameApp::Instance().appVersion}});
    co_return reply.is_null() ? 0 : WebReply::CodeOf(reply);
}

Task<std::string> GameWebService::QueryObsPath(Json data) {
    co_return Utils::GetJsonString(co_await query("update/obsPath", std::move(data)), "data");
}

Task<> GameWebService::HandleLogin(Json data) {
    // Both keys are required. They are read before PlayerManager is touched, so a reply that lacks
    // one leaves the player as it was.
    const std::string userId = Utils::ToText(data.at("_id"));
    const std::string name = Utils::ToText(data.at("name"));
    data.erase("name");  // a missing key logs the whole object, and a social account's name is its password
    auto& player = PlayerManager::Instance();
    player.playerIndex = Utils::GetJsonString(data, "index");
    player.playerName = name;
    player.userId = userId;
    co_await CheckRole(userId);
}

Task<> GameWebService::CheckRole(std::string userId) {
    const Json reply = co_await QueryRole({{"userId", userId}});
    if (reply.is_null()) co_return;
    Logger::Log("checkRole: " + Utils::WithoutNames(reply));
    // An account without a role is a normal outcome: code 1 enters the lobby, 10201 opens role
    // creation, and another code such as -100 ends with a tip.
    switch (static_cast<Code>(WebReply::CodeOf(reply))) {
        case Code::Ok: co_await EnterLobby(reply.at("data")); break;
        case Code::NotExist: co_await GameSceneManager::Instance().LoadScene(SceneNames::role, SceneType::Role); break;
        default: ShowTip("角色错误"); Logger::LogError("check role error");
    }
}

Task<> GameWebService::EnterLobby(Json role) {
    UIManager::Instance().ShowLoading(kSpinnerSeconds, "");
    auto& player = PlayerManager::Instance();
    // Replaces the account name that HandleLogin stored with the name of the role.
    player.playerName = Utils::ToText(role.at("nickName"));
    player.roleIndex = Utils::ToInt(role.at("roleIndex"));
    // Must come before the icon is read, for the reason given in HandleLogin.
    role.erase("name");
    const std::string icon = Utils::GetJsonString(role, "icon");
    Logger::Log("begin enter scene");
    // The lobby waits for the picture, so the icon is in place when the scene loads. A failed
    // download gives a null image and does not stop the entry.
    if (!icon.empty()) player.wechatHeadIcon = co_await HttpManager::Instance().DownloadTexture(icon);
    co_await OpenLobby();
    UIManager::Instance().HideLoading();
}

Task<> GameWebService::HandleWechatLogin(std::string userName) {
    const Json reply = co_await query(WebRoutes::QueryWechat, {{"name", userName}});
    if (reply.is_null()) co_return;
    Logger::Log("wechat info: " + Utils::WithoutNames(reply));
    if (!WebReply::IsOk(reply)) co_return;
    const std::string icon = Utils::ToText(reply.at("data").at("icon"));
    // Without an icon the player's picture and name both stay unchanged.
    if (icon.empty()) co_return;
    auto& player = PlayerManager::Instance();
    player.wechatHeadIcon = co_await HttpManager::Instance().DownloadTexture(icon);
    player.playerName = Utils::ToText(reply.at("nickname"));
}

Task<> GameWebService::GroupUserLogin(Json data) {
    const Json reply = co_await query("groupUser/login", std::move(data));
    if (reply.is_null()) co_return ShowTip("失败,网络错误");
    Logger::Log("reg msg : " + Utils::WithoutNames(reply));
    if (!WebReply::IsOk(reply)) co_return ShowTip(WebReply::FailureText(reply));
    // Stored before the scene loads, so the lobby can already find the staff account.
    GameDataManager::Instance().AfterLogin(reply.at("data"));
    co_await OpenLobby();
}

void GameWebService::BeginBeat() {
    // Each call adds a timer beside those already in the list, and EndBeat drops them all
    // together.
    beats.emplace_back(this).Repeat(kFirstBeat, kBeatPeriod, [this] { sendBeat(); });
}

// The id is read anew for each beat, so a change of player shows in the next one.
Task<Json> GameWebService::sendBeat() { return query("gm/beat", {{"userId", PlayerManager::Instance().userId}}); }

}  // namespace skirmish
