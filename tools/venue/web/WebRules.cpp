// What each route of the web service answers.

#include <fmt/format.h>

#include <QRandomGenerator>
#include <algorithm>

#include "venue/Grounds.h"
#include "venue/web/WebService.h"

namespace skirmish::venue {
namespace {

// The client knows the first two.
constexpr int kNotExist = 10201;
constexpr int kAlreadyExists = 10202;
constexpr int kDenied = 10001;

// Copies the rows that pass, in their order. Starting from an array makes an empty result go out
// as [] and not as null.
template <class Predicate>
Json Filter(const Json& rows, Predicate keep) {
    Json kept = Json::array();
    std::ranges::copy_if(rows, std::back_inserter(kept), keep);
    return kept;
}

// Gives a pointer into `rows`, so callers can edit the row in place, or null when no row has the
// id. Adding or removing rows may leave the pointer dangling.
Json* FindRow(Json& rows, const Json& id) {
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const Json& each) { return each.at("_id") == id; });
    return row != rows.end() ? &*row : nullptr;
}

}  // namespace

// For routes that take the account for granted: an unknown id throws here instead of giving a
// Failure reply. The reference is to the stored account, so changes to it last.
Account& WebService::AccountOf(const Json& id) {
    auto* account = records.FindById(id.get<std::string>());
    if (!account) throw std::runtime_error("no such account");
    return *account;
}

void WebService::AddAccountRoutes() {
    rules["version/verify"] = rules["version/verify2"] = rules["gm/beat"] = [](const Json&) { return Success(); };

    rules["user/login"] = [this](const Json& body) {
        // An unknown name and a wrong password get the same reply.
        const auto* account = records.FindByName(body.at("name").get<std::string>());
        if (!account || account->password != body.at("password").get<std::string>())
            return Failure(kDenied, "用户名或密码错误");
        // The index comes from the digits after the id's first character: an id of "a7" gives
        // 10007. An id without digits there would make stoi throw.
        return Success(
            {{"_id", account->id}, {"index", 10000 + std::stoi(account->id.substr(1))}, {"name", account->name}});
    };
    rules["user/register"] = [this](const Json& body) {
        if (records.FindByName(body.at("name").get<std::string>())) return Failure(kAlreadyExists, "该手机号已注册");
        records.AddAccount(body.at("name"), body.at("password"));
        return Success();
    };
    // The openid becomes both the name and the password of the new account, which is why
    // user/queryWechat can find it by name.
    rules["user/createWechat"] = [this](const Json& body) {
        if (records.FindByName(body.at("openid").get<std::string>())) return Failure(kAlreadyExists, "账号已存在");
        records.AddAccount(body.at("openid"), body.at("openid")).icon = body.at("icon");
        return Success();
    };
    rules["user/queryWechat"] = [this](const Json& body) {
        const auto* account = records.FindByName(body.at("name").get<std::string>());
        if (!account) return Failure(kNotExist, "账号不存在");
        Json reply = Success({{"icon", account->icon}});
        // The nickname goes beside "data" at the top level of the reply, while the icon goes
        // inside it.
        reply["nickname"] = account->nickName;
        return reply;
    };
    rules["sms/getCode"] = [this](const Json& body) {
        // The upper bound is exclusive, so codes run from 100000 to 999999 and have six digits. A
        // new code replaces the phone's earlier one, and the reference lets onSms hear exactly
        // what was stored.
        const auto& code = smsCodes[body.at("phone")] =
            std::to_string(QRandomGenerator::global()->bounded(100000, 1000000));
        if (onSms) onSms(body.at("phone"), code);
        return Success();
    };
    rules["sms/verifyCode"] = [this](const Json& body) {
        const auto code = smsCodes.find(body.at("phone"));
        // A phone that never asked for a code is refused just like a wrong code.
        const bool right = code != smsCodes.end() && code->second == body.at("phoneCode").get<std::string>();
        return right ? Success() : Failure(kDenied, "验证码错误");
    };
    rules["gameRole/query"] = [this](const Json& body) {
        const auto& account = AccountOf(body.at("userId"));
        // An empty nickname marks an account that has no role yet; gameRole/create ends that state
        // by setting one.
        if (account.nickName.empty()) return Failure(kNotExist, "角色不存在");
        return Success({{"nickName", account.nickName}, {"roleIndex", account.roleIndex}, {"icon", account.icon}});
    };
    rules["gameRole/create"] = [this](const Json& body) {
        const std::string nickName = body.at("nickName");
        // This check comes before any change, so a refused request leaves the account as it was.
        // It counts the caller's own nickname too, so sending the same one twice is refused.
        if (std::ranges::count(records.accounts, nickName, &Account::nickName) > 0)
            return Failure(kAlreadyExists, "昵称已被使用");
        auto& account = AccountOf(body.at("userId"));
        account.roleIndex = body.at("roleIndex");
        account.nickName = nickName;
        return Success();
    };
    // The staff login is checked against constants and not against the records, so AccountOf plays
    // no part in it.
    rules["groupUser/login"] = [](const Json& body) {
        if (body.at("name") != kStaffName || body.at("password") != kPassword)
            return Failure(kDenied, "用户名或密码错误");
        return Success({{"_id", "s1"}, {"name", kStaffName}, {"group", kGroupId}});
    };
    rules["groupUser/register"] = rules["room/create"] = [](const Json&) { return Failure(kDenied, "请联系场地前台"); };
}

void WebService::AddLobbyRoutes() {
    rules["user/queryLevel"] = [this](const Json&) { return Success({{"levels", records.levels}}); };
    rules["props/query_type"] = [](const Json&) { return Success(); };
    rules["battle/query"] = [this](const Json& body) { return Success(AccountOf(body.at("id")).Statistics()); };
    rules["battle/queryPage2"] = [this](const Json& body) { return Success(AccountOf(body.at("userId")).history); };
    // The ranking ignores the request and leaves out accounts without a nickname. Scores of 10, 30
    // and 20 come out as 30, 20, 10; equal scores have no promised order.
    rules["battle/queryPage"] = [this](const Json&) {
        std::vector<Json> rows;
        for (const auto& account : records.accounts) {
            if (!account.nickName.empty()) rows.push_back(account.Statistics());
        }
        std::ranges::sort(rows, std::greater(), [](const Json& row) { return row.at("score").get<int>(); });
        return Success(rows);
    };

    constexpr int kDeleted = 0;
    constexpr int kRead = 1;
    // Builds the rule for both mail routes, which differ in the state they set and in the key that
    // carries the mail's id. The row is changed in place, so a deleted mail stays in the records
    // and is only hidden by userMail/query.
    const auto markMail = [this](const char* idKey, int state) {
        return [=, this](const Json& body) {
            Json* mail = FindRow(AccountOf(body.at("userId")).mails, body.at(idKey));
            if (mail) (*mail)["state"] = state;
            return mail ? Success() : Failure(kNotExist, "邮件不存在");
        };
    };
    rules["userMail/read"] = markMail("id", kRead);
    rules["userMail/delete"] = markMail("mailId", kDeleted);
    rules["userMail/query"] = [this](const Json& body) {
        // The unary plus turns kDeleted into a plain value. Without it the comparison would bind a
        // reference to the local constant, which this lambda does not capture, and would not
        // compile.
        return Success(
            Filter(AccountOf(body.at("userId")).mails, [](const Json& mail) { return mail.at("state") != +kDeleted; }));
    };
}

void WebService::AddRoomRoutes() {
    rules["shop/query"] = rules["shop/queryPage"] = [this](const Json&) { return Success(records.shops); };
    rules["shop/queryByName"] = [this](const Json& body) {
        return Success(Filter(records.shops, [&](const Json& shop) {
            // The two names are joined without a gap, so a search may span them: "BC" finds group
            // "AB" with shop "CD". An empty search finds every shop.
            const auto names = shop.at("groupName").get<std::string>() + shop.at("name").get<std::string>();
            return names.find(body.at("name").get<std::string>()) != std::string::npos;
        }));
    };

    // Wraps a test of request and room into a rule that first checks the secret. The test is
    // copied into the rule, since the rule outlives this function.
    const auto queryRooms = [this](auto matches) {
        return [this, matches](const Json& body) {
            if (body.at("secret") != kSecret) return Failure(kDenied, "无权访问");
            return Success(Filter(records.rooms, [&](const Json& room) { return matches(body, room); }));
        };
    };
    // The test looks only at the request, so the reply holds either all the rooms or none.
    rules["room/query5"] = queryRooms([](const Json& body, const Json&) { return body.at("groupId") == kGroupId; });
    rules["room/query2"] =
        queryRooms([](const Json& body, const Json& room) { return body.at("cond").at("index") == room.at("index"); });

    rules["mapResource/query"] = [](const Json&) {
        return Success({{"_id", "res1"}, {"map", "grounds.png"}, {"updateAt", "2026-01-01 08:00:00"}});
    };
    // The address must be read at the time of the request: the constructor adds the routes before
    // it listens, when the address is still empty. The same goes for gamePort below, which can be
    // set after construction.
    rules["update/obsPath"] = [this](const Json&) { return Success(address + "resources/pics/"); };
    rules["server/query"] = [this](const Json&) { return Success({{"host", "127.0.0.1"}, {"port", gamePort}}); };
    rules["area/query"] = [](const Json&) {
        const Vec2 origin = Grounds::kOrigin * Grounds::kPixelsPerMetre;
        return Success({{"origin", {{"x", origin.x}, {"y", origin.y}}}, {"gpsOffset", {{"x", 0}, {"y", 0}}}});
    };
}

void WebService::AddMapRoutes() {
    // Finds the map by the request's id and hands the action the stored row itself, so an action
    // can change it. What the action returns becomes the reply's data.
    const auto onMap = [this](auto action) {
        return [this, action](const Json& body) {
            Json* map = FindRow(records.maps, body.at("id"));
            return map ? Success(action(*map, body)) : Failure(kNotExist, "地图不存在");
        };
    };
    rules["map/query"] = onMap([](const Json& map, const Json&) { return map; });
    // Only the top-level keys sent are replaced or added: {"a":1,"b":2} updated with {"b":3}
    // becomes {"a":1,"b":3}.
    rules["map/update"] = onMap([](Json& map, const Json& body) {
        map.update(body);
        return map;
    });
    rules["map/delete"] = onMap([this](const Json& map, const Json&) {
        // Rows are told apart by address, so exactly the found one goes. The assignment ends the
        // life of the row behind `map`, which must not be used after it.
        records.maps = Filter(records.maps, [&](const Json& other) { return &other != &map; });
        return Json::object();
    });
    rules["map/create"] = [this](Json map) {
        // Any "_id" in the request is overwritten. The number is raised before use, so the first
        // map created is "map1".
        map["_id"] = fmt::format("map{}", ++lastMapNumber);
        records.maps.push_back(map);
        return Success(map);
    };
    rules["map/queryAll"] = [this](const Json& body) {
        return Success(Filter(records.maps, [&](const Json& map) { return map.at("group") == body.at("group"); }));
    };
}

}  // namespace skirmish::venue
