/*
 * Carries a WeChat sign-in from the host's callback to the game's web service. An authorization
 * answer is parsed, sent as a new account and then logged in by its openid; a bare openid goes
 * straight to the login. Both paths meet in LoginWechat, which hands the reply's data to
 * HandleLogin. Ids are concealed from the log before a request starts.
 */
#include "ui/lobby/account/AndroidBridge.h"

#include "framework/Logger.h"
#include "framework/channel/AndroidSDKHelper.h"
#include "net/web/GameWebService.h"
#include "ui/lobby/account/AccountReply.h"

namespace skirmish {
namespace {

constexpr int kAccountExists = 10202;

/// Throws when the answer is malformed.
Json ReadAccount(const std::string& answerText) {
    // Without the parser's exceptions, which quote the text.
    const Json answer = Json::parse(answerText, nullptr, false);
    // A missing key throws here, and so does the discarded value that a failed parse leaves.
    const auto text = [&](const char* key) { return Utils::ToText(answer.at(key)); };
    if (text("openid").empty()) throw std::invalid_argument("the WeChat answer names no account");
    return {
        {"openid", text("openid")}, {"unionid", text("unionid")}, {"name", text("nickname")}, {"icon", text("icon")}};
}

}  // namespace

void AndroidBridge::Init() {
    AndroidSDKHelper::Expose(this, "OnAuthorizeWechat", &AndroidBridge::OnAuthorizeWechat);
    AndroidSDKHelper::Expose(this, "OnLoginWechat", &AndroidBridge::OnLoginWechat);
}

void AndroidBridge::OnAuthorizeWechat(const std::string& jsonStr) {
    Logger::Log("OnAuthorizeWechat: ");
    const Json account = ReadAccount(jsonStr);
    EngineLog::Conceal(account.at("openid"));
    EngineLog::Conceal(account.at("unionid"));
    CreateWechat(account);
}

void AndroidBridge::OnLoginWechat(const std::string& openid) {
    Logger::LogError("OnLoginWechat: ");
    if (openid.empty()) return;
    EngineLog::Conceal(openid);
    LoginWechat(openid);
}

// The account is taken by value because the caller does not await this task, and its own copy may
// be gone after the first suspension.
Task<> AndroidBridge::CreateWechat(Json account) {
    Logger::Log("CreateWechat: " + Utils::WithoutNames(account));
    const Json reply = co_await GameWebService::Instance().CreateWechat(account);
    // Code 10202 counts as success here, so a returning player goes on to the login.
    if (AcceptAccountReply(reply, "CreateWechat : ", kAccountExists)) co_await LoginWechat(account.at("openid"));
}

Task<> AndroidBridge::LoginWechat(std::string openid) {
    auto& web = GameWebService::Instance();
    const Json reply = co_await web.UserLogin({{"name", openid}, {"password", openid}});
    if (AcceptAccountReply(reply, "LoginWechat : ")) co_await web.HandleLogin(reply.at("data"));
}

}  // namespace skirmish
