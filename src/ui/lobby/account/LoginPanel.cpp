/*
 * Wires the login screen and signs a player in by name and password. OnCreate binds the controls,
 * while OnShow decides whether to ask for consent, fills in the remembered account and listens for
 * the event that brings the login form back. OnLogin sends the fields to the web service, stores
 * them once the reply is accepted, and passes the reply's data to HandleLogin. The WeChat and QQ
 * buttons only start a request to the host.
 */
#include "ui/lobby/account/LoginPanel.h"

#include <QScopeGuard>

#include "framework/Consts.h"
#include "framework/Logger.h"
#include "framework/channel/AndroidSDKHelper.h"
#include "framework/launch/GameApp.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UINoticeTip.h"
#include "net/web/GameWebService.h"
#include "ui/lobby/account/AccountReply.h"
#include "ui/lobby/account/RegForm.h"
#include "ui/lobby/account/StoredAccount.h"

namespace skirmish {

void LoginPanel::OnCreate() {
    userName = Find<InputField>("LoginForm/UserName");
    password = Find<InputField>("LoginForm/Password");
    userName.OnSubmit(this, &LoginPanel::OnLogin);
    password.OnSubmit(this, &LoginPanel::OnLogin);
    Find<Button>("LoginForm/Login").OnClick(this, &LoginPanel::OnLogin);
    Find<Button>("LoginForm/Register").OnClick(this, &LoginPanel::OnRegister);
    Find<Button>("LoginForm/Wechat").OnClick(this, &LoginPanel::OnWechatLogin);
    Find<Button>("LoginForm/QQ").OnClick(this, &LoginPanel::OnQQLogin);
    Find("RegForm").AddComponent<RegForm>(*this);
    BindConsent();
    BindServerChoice();
    Find<Label>("Version/Value").SetText(Utils::getColorText("测试:" + GameApp::Instance().appVersion, TextColor::Red));
}

void LoginPanel::OnShow() {
    Find("PrivacyPopPanel").SetActive(!StoredAccount::HasConsented());
    Prefill();
    // OnHide drops this subscription, so it has to be made again on each show.
    Subscribe(kShowLoginEvent, kGroup, &LoginPanel::OnShowLogin);
}

void LoginPanel::BindConsent() {
    Find<Button>("privacyBtn").OnClick(this, [this] { ShowPrivacy(true); });
    Find<Button>("PrivacyPopPanel/bg/viewBtn").OnClick(this, [this] { ShowPrivacy(true); });
    Find<Button>("Privacy/privacyBack").OnClick(this, [this] { ShowPrivacy(false); });
    Find<Button>("PrivacyPopPanel/bg/disagreeBtn").OnClick(this, &Engine::Quit);
    Find<Button>("PrivacyPopPanel/bg/agreeBtn").OnClick(this, [this] {
        StoredAccount::RememberConsent();
        Find("PrivacyPopPanel").SetActive(false);
    });
}

void LoginPanel::BindServerChoice() {
    Find("ServerList").SetActive(Consts::servers.size() > 1);
    int number = 0;
    for (const ServerPair& server : Consts::servers) {
        const auto toggle = Find<Toggle>(fmt::format("ServerList/Server{}", ++number));
        toggle.SetActive(true);
        // Set before OnChange is bound, so that marking the current server does not run the
        // handler below. Both hosts must match, since a server is chosen as a pair.
        toggle.SetOn(server.webHost == Consts::webHost && server.gameHost == Consts::gameHost);
        toggle.OnChange(this, [server](bool on) {
            // A toggle going off carries no choice; only the one going on writes its pair of
            // hosts.
            if (!on) return;
            Consts::webHost = server.webHost;
            Consts::gameHost = server.gameHost;
        });
    }
}

// OnShow does not await this, so the panel is usable while the password is still being read. With
// no stored name the key store is not asked at all.
Task<> LoginPanel::Prefill() {
    const std::string name = StoredAccount::Name();
    userName.SetText(name);
    if (name.empty()) co_return;
    const std::string stored = co_await StoredAccount::Password();
    // The key store can take a while, and the player may have begun to type.
    if (userName.Text() == name && password.Text().empty()) password.SetText(stored);
}

void LoginPanel::ShowRegistration(bool show) const {
    Find("RegForm").SetActive(show);
    Find("LoginForm").SetActive(!show);
}

void LoginPanel::ShowEmptyFieldTip() { UINoticeTip::Instance().ShowOneButtonTip("错误", "用户名或密码不能为空"); }

Task<> LoginPanel::OnLogin() {
    // A second click or submit returns here while a request runs. The guard lives in the
    // coroutine's frame and clears the flag on every way out, an exception included.
    if (std::exchange(signingIn, true)) co_return;
    const auto release = qScopeGuard([this] { signingIn = false; });

    const std::string name = userName.Text();
    const std::string secret = password.Text();
    // A name equal to the password is masked, because logging it would reveal the password.
    Logger::Log("login: " + (name == secret ? "***" : name));
    if (name.empty() || secret.empty()) {
        Logger::Log("user name is null");
        co_return ShowEmptyFieldTip();
    }

    const Json reply = co_await GameWebService::Instance().UserLogin({{"name", name}, {"password", secret}});
    if (!AcceptAccountReply(reply, "login msg : ")) co_return;

    StoredAccount::Remember(name, secret);
    co_await GameWebService::Instance().HandleLogin(reply.at("data"));
}

void LoginPanel::OnWechatLogin() {
    Logger::Log("click OnWechatLogin... ");
    UIManager::Instance().ShowLoading(5, "");
    // The call only starts the host's side; the answer arrives later in AndroidBridge.
    AndroidSDKHelper::Instance().Call("AuthorizeWechat");
}

void LoginPanel::OnQQLogin() { AndroidSDKHelper::Instance().Call("AuthorizeQQ"); }

}  // namespace skirmish
