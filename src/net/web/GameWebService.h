#pragma once

#include <list>
#include <string>

#include "framework/MonoSingleton.h"
#include "net/web/WebReply.h"

namespace skirmish {

namespace WebRoutes {
inline constexpr auto QueryWechat = "user/queryWechat";
}  // namespace WebRoutes

/// The routes of the web service, the sign-in that follows "user/login", and the heartbeat of a match.
class GameWebService : public MonoSingleton<GameWebService> {
public:
    /// Posts to any route. This and the group below give the whole reply, or null; read it with WebReply.
    Task<Json> query(const std::string& url, Json data);

    Task<Json> UserRegister(Json data) { return query("user/register", std::move(data)); }
    Task<Json> UserLogin(Json data) { return QueryWithSpinner("user/login", std::move(data)); }
    Task<Json> CreateWechat(Json data) { return query("user/createWechat", std::move(data)); }
    Task<Json> GetCode(Json data) { return query("sms/getCode", std::move(data)); }
    Task<Json> VerifyCode(Json data) { return query("sms/verifyCode", std::move(data)); }
    Task<Json> QueryRole(Json data) { return query("gameRole/query", std::move(data)); }
    Task<Json> CreateRole(Json data) { return query("gameRole/create", std::move(data)); }
    Task<Json> QueryBattle(Json data) { return query("battle/query", std::move(data)); }
    Task<Json> QueryBattlePage2(Json data) { return query("battle/queryPage2", std::move(data)); }
    Task<Json> QueryBattleRank(Json data) { return query("battle/queryPage", std::move(data)); }
    Task<Json> QueryMail(Json data) { return query("userMail/query", std::move(data)); }
    Task<Json> readMail(Json data) { return query("userMail/read", std::move(data)); }
    Task<Json> delMail(Json data) { return query("userMail/delete", std::move(data)); }
    Task<Json> shopQuery(Json data) { return query("shop/query", std::move(data)); }
    Task<Json> shopQueryByName(Json data) { return query("shop/queryByName", std::move(data)); }
    Task<Json> shopQueryPage(Json data) { return query("shop/queryPage", std::move(data)); }
    Task<Json> CreateRoom(Json data) { return query("room/create", std::move(data)); }
    Task<Json> CreateMap(Json data) { return query("map/create", std::move(data)); }
    Task<Json> UpdateMap(Json data) { return query("map/update", std::move(data)); }
    Task<Json> DeleteMap(Json data) { return query("map/delete", std::move(data)); }
    Task<Json> QueryMapResource(Json data) { return query("mapResource/query", std::move(data)); }
    Task<Json> queryGameServer(Json data) { return QueryWithSpinner("server/query", std::move(data)); }
    Task<Json> QueryArea(Json data) { return query("area/query", std::move(data)); }
    Task<Json> VerifyVersion(Json data) { return query("version/verify2", std::move(data)); }
    Task<Json> GroupUserRegister(Json data) { return query("groupUser/register", std::move(data)); }

    // These give the reply's data. A refusal or no reply is only logged, and gives null.

    Task<Json> queryRankTitle() { return Unwrap(query("user/queryLevel", Json::object())); }
    Task<Json> QueryNoCloseRoom(Json data) { return Unwrap(query("room/query5", std::move(data))); }
    Task<Json> QueryRoom(Json data) { return Unwrap(query("room/query2", std::move(data))); }
    Task<Json> QueryMap(Json data) { return Unwrap(query("map/queryAll", std::move(data))); }
    Task<Json> QueryMapById(Json data) { return Unwrap(query("map/query", std::move(data))); }
    Task<Json> PropsQueryType();

    /// The result code for this version of the app; 0 without a reply.
    Task<int> verifyVersion();
    /// The address prefix of map pictures; empty without a reply.
    Task<std::string> QueryObsPath(Json data);

    // Signing in

    /// Takes the data of a successful "user/login" and goes on to the lobby or to role creation.
    Task<> HandleLogin(Json data);
    Task<> CheckRole(std::string userId);
    Task<> HandleWechatLogin(std::string userName);
    /// Signs in a member of the venue's staff.
    Task<> GroupUserLogin(Json data);

    // The heartbeat

    void BeginBeat();
    void EndBeat() { beats.clear(); }
    Task<Json> sendBeat();

private:
    Task<Json> QueryWithSpinner(std::string url, Json data);
    Task<Json> Unwrap(Task<Json> request);
    Task<> EnterLobby(Json role);

    std::list<Timer> beats;
};

}  // namespace skirmish
