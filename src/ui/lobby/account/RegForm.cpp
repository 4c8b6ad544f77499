/*
 * Registers a phone number in steps that depend on each other: OnGetCode requests a code, OnReg
 * has the web service verify it and create the account, and OnRegSuccess logs that account in. The
 * last step starts when the player closes the success tip. A failure is reported in a tip and ends
 * the step. After a code has been requested, a countdown keeps its button disabled for a while.
 */
#include "ui/lobby/account/RegForm.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include "framework/Logger.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UINoticeTip.h"
#include "net/web/GameWebService.h"
#include "platform/core/Text.h"
#include "ui/lobby/account/AccountReply.h"
#include "ui/lobby/account/LoginPanel.h"
#include "ui/lobby/account/StoredAccount.h"

namespace skirmish {
namespace {

constexpr auto kLogPrefix = "reg msg : ";

void ShowTip(const std::string& text, UINoticeTip::Callback onClose = {}) {
    UINoticeTip::Instance().ShowOneButtonTip("注意", text, "确定", std::move(onClose));
}

}  // namespace

// Accepts exactly 11 digits: a 1, one of 3 to 9, then nine more. The anchors tie the match to the
// whole text, so a trailing space or line break fails.
bool RegForm::IsHandset(const std::string& text) {
    static const QRegularExpression mobileNumber(R"(\A1[3-9][0-9]{9}\z)");
    return mobileNumber.match(ToQt(text)).hasMatch();
}

void RegForm::OnCreate() {
    userName = Find<InputField>("UserName");
    password = Find<InputField>("Password");
    password2 = Find<InputField>("Password2");
    getCodeBtn = Find<Button>("GetCode");
    getCodeBtn.OnClick(this, &RegForm::OnGetCode);
    Find<Button>("Reg").OnClick(this, &RegForm::OnReg);
    Find<Button>("Cancel").OnClick(this, [] { Fire(LoginPanel::kShowLoginEvent, LoginPanel::kGroup); });
    Find<Button>("Privace/View").OnClick(this, [this] { panel.ShowPrivacy(true); });
}

Task<> RegForm::OnGetCode() {
    const std::string phone = userName.Text();
    if (phone.empty()) co_return ShowTip("手机号不能为空");
    if (!IsHandset(phone)) co_return ShowTip("手机号格式不正确");

    const Json reply = co_await GameWebService::Instance().GetCode({{"phone", phone}});
    if (reply.is_null()) co_return ShowTip("错误");
    if (!AcceptAccountReply(reply, kLogPrefix)) co_return;

    curTimeCount = kResendSeconds;
    countdown.Repeat(1, 1, [this] { UpdateCodeState(); });
    // Called at once as well, so the button is disabled without waiting for the timer's first
    // step.
    UpdateCodeState();
}

// Counts down before it looks: the first call turns 60 into 59 and shows "59s". The call that
// reaches 0 restores the button and stops the timer.
void RegForm::UpdateCodeState() {
    const bool waiting = --curTimeCount > 0;
    getCodeBtn.SetEnabled(!waiting);
    getCodeBtn.SetText(waiting ? fmt::format("{}s", curTimeCount) : "获取验证码");
    if (!waiting) countdown.Stop();
}

// The checks form a chain, so the player hears only of the first problem.
bool RegForm::IsComplete() const {
    if (!Find<Toggle>("Privace/Toggle").IsOn()) {
        ShowTip("请先同意服务条款");
    } else if (password.Text().empty()) {
        LoginPanel::ShowEmptyFieldTip();
    } else if (password.Text() != password2.Text()) {
        ShowTip("两次输入的密码不一致");
    } else {
        return true;
    }
    return false;
}

Task<> RegForm::OnReg() {
    if (std::exchange(registering, true)) co_return;
    const auto release = qScopeGuard([this] { registering = false; });
    if (!IsComplete()) co_return;

    // Taken now: the fields can change while the requests run, and only this number is being verified.
    const std::string phone = userName.Text();
    const std::string secret = password.Text();
    auto& web = GameWebService::Instance();
    UIManager::Instance().ShowLoading(2, "");
    const Json check = co_await web.VerifyCode({{"phone", phone}, {"phoneCode", Find<InputField>("Code").Text()}});
    if (!WebReply::IsOk(check)) co_return ShowTip("验证码错误");

    const Json reply = co_await web.UserRegister({{"name", phone}, {"password", secret}});
    if (reply.is_null()) co_return ShowTip("注册失败,网络错误", Bind(this, &RegForm::ClearFields));
    Logger::Log(kLogPrefix + Utils::WithoutNames(reply));
    if (!WebReply::IsOk(reply)) {
        co_return ShowTip("注册" + WebReply::FailureText(reply), Bind(this, &RegForm::ClearFields));
    }
    StoredAccount::Remember(phone, secret);
    // The strings are copied into the callback, since OnReg's frame may be gone by the time the
    // tip closes.
    ShowTip("注册成功", Bind(this, [=, this] { OnRegSuccess(phone, secret); }));
}

Task<> RegForm::OnRegSuccess(std::string phone, std::string secret) {
    auto& web = GameWebService::Instance();
    const Json reply = co_await web.UserLogin({{"name", phone}, {"password", secret}});
    if (AcceptAccountReply(reply, kLogPrefix)) {
        StoredAccount::Remember(phone, secret);
        co_await web.HandleLogin(reply.at("data"));
    }
    // Reached whether or not the login was accepted.
    ClearFields();
}

void RegForm::ClearFields() {
    for (const auto& field : {userName, password, password2}) field.SetText("");
}

}  // namespace skirmish
