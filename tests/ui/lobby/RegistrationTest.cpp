/*
 * Covers the two ways to a new account: the registration form with its SMS code, and the WeChat
 * answers that the Android host sends in. Form tests fill the fields, press a button and read the
 * tip, and the web service's record tells whether a request went out at all. Several tests hold a
 * reply back to press or type while it is outstanding. What is stored and what is logged is
 * checked too, since passwords and account ids must stay out of the log.
 */
#include "platform/storage/Prefs.h"
#include "support/AppTest.h"
#include "ui/lobby/account/RegForm.h"

namespace skirmish {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using venue::WebService;

constexpr auto kPhone = "13812345678";
constexpr auto kSecret = "correct horse";

class RegistrationTest : public AppTest {
protected:
    void SetUp() override {
        Launch();
        Click("agreeBtn");
        Click("LoginForm/Register");
    }

    // Closes the tip after reading it, so that the next press starts without one.
    std::string TipAfter(std::string_view button) {
        Click(button);
        const std::string text = TipText();
        AnswerTip();
        return text;
    }

    // Can be called again on a form that is partly filled. The phone number comes before GetCode
    // because the code is sent to, and looked up by, that number. The toggle is pressed only when
    // off, as a second press would withdraw the consent.
    void FillIn() {
        Type("RegForm/UserName", kPhone);
        Click("GetCode");
        Type("RegForm/Code", venue.web.smsCodes.at(kPhone));
        Type("RegForm/Password", kSecret);
        Type("RegForm/Password2", kSecret);
        if (!Toggle(Find("Privace/Toggle")).IsOn()) Click("Privace/Toggle");
    }
};

TEST(PhoneNumber, ItIsElevenDigitsOfAMobileNumber) {
    for (const char* good : {"13000000000", "19999999999"}) EXPECT_TRUE(RegForm::IsHandset(good)) << good;
    // In turn: a wrong second digit, a wrong first digit, ten digits, twelve digits, a letter, and
    // a trailing newline, which a regular expression ending in `$` may let through.
    for (const char* bad : {"12812345678", "23812345678", "1381234567", "138123456789", "1381234567a", "13812345678\n"})
        EXPECT_FALSE(RegForm::IsHandset(bad)) << bad;
}

TEST_F(RegistrationTest, AFailedCodeRequestSaysWhyAndLeavesTheButtonUsable) {
    EXPECT_EQ(TipAfter("GetCode"), "手机号不能为空");
    Type("RegForm/UserName", "12812345678");
    EXPECT_EQ(TipAfter("GetCode"), "手机号格式不正确");
    // Both refusals so far were made by the form itself, without a request.
    EXPECT_THAT(venue.web.Received("sms/getCode"), IsEmpty());
    Type("RegForm/UserName", kPhone);
    venue.web.Override("sms/getCode", nullptr);
    EXPECT_EQ(TipAfter("GetCode"), "错误");
    venue.web.Override("sms/getCode", WebService::Failure(0, "太频繁"));
    EXPECT_EQ(TipAfter("GetCode"), "失败:太频繁");
    // The caption is unchanged, so no countdown was started by the failures.
    EXPECT_EQ(TextOf("GetCode"), "获取验证码");
}

TEST_F(RegistrationTest, OneCountdownRunsHoweverOftenTheButtonWasPressed) {
    Type("RegForm/UserName", kPhone);
    // Holding the reply lets two requests go out before the first answer. Both answers then arrive
    // together, and each could start a countdown of its own.
    venue.web.Hold("sms/getCode");
    Click("GetCode");
    Click("GetCode");
    venue.web.Release("sms/getCode");
    Settle();
    EXPECT_EQ(TextOf("GetCode"), "59s");
    // Three seconds take 59 to 56. Two countdowns at once would have taken it lower.
    Advance(3);
    // A press during the countdown sends nothing, so the list below still has just the two held
    // requests.
    Click("GetCode");
    EXPECT_EQ(TextOf("GetCode"), "56s");
    EXPECT_THAT(venue.web.Received("sms/getCode"), ElementsAre(Json{{"phone", kPhone}}, Json{{"phone", kPhone}}));

    // Reopening the form starts the count afresh. Had it gone on from 56, it would be over after
    // 59 seconds, but it shows 1s, and the caption returns a second later.
    Click("RegForm/Cancel");
    Click("LoginForm/Register");
    Advance(59);
    EXPECT_EQ(TextOf("GetCode"), "1s");
    Advance(1);
    EXPECT_EQ(TextOf("GetCode"), "获取验证码");
    Click("GetCode");
    EXPECT_EQ(TextOf("GetCode"), "59s");
}

TEST_F(RegistrationTest, AnIncompleteFormSendsNothing) {
    // The checks run in a fixed order, each hiding the ones after it: consent, then the missing
    // entries, then the two passwords, of which only the first is typed here.
    EXPECT_EQ(TipAfter("Reg"), "请先同意服务条款");
    Click("Privace/Toggle");
    EXPECT_EQ(TipAfter("Reg"), "用户名或密码不能为空");
    Type("RegForm/Password", kSecret);
    EXPECT_EQ(TipAfter("Reg"), "两次输入的密码不一致");
    EXPECT_THAT(venue.web.ReceivedRoutes(), IsEmpty());
}

TEST_F(RegistrationTest, AWrongCodeKeepsTheFieldsAndARefusalEmptiesThem) {
    FillIn();
    Type("RegForm/Code", "");
    EXPECT_EQ(TipAfter("Reg"), "验证码错误");
    EXPECT_THAT(venue.web.Received("user/register"), IsEmpty());
    EXPECT_EQ(TextOf("RegForm/Password"), kSecret);

    // The number is now taken, so the first pass gets the server's own refusal. The null reply set
    // at the end of that pass gives the second one its network error.
    venue.records.AddAccount(kPhone, "taken");
    for (const char* tip : {"注册失败:该手机号已注册", "注册失败,网络错误"}) {
        Advance(2.1);  // the spinner
        FillIn();
        EXPECT_EQ(TipAfter("Reg"), tip);
        EXPECT_EQ(TextOf("RegForm/UserName") + TextOf("RegForm/Password") + TextOf("RegForm/Password2"), "");
        venue.web.Override("user/register", nullptr);
    }
    // A refused registration must not leave a password in the store.
    EXPECT_THAT(secrets, IsEmpty());
}

TEST_F(RegistrationTest, WhatWasVerifiedIsRegisteredAndReachesTheLobby) {
    FillIn();
    venue.web.Hold("sms/verifyCode");
    Click("Reg");
    // Lets the spinner go while the verification is still out, so that the form can be edited and
    // Reg pressed a second time.
    Advance(2.1);
    Type("RegForm/UserName", "13900000000");
    for (const char* field : {"RegForm/Password", "RegForm/Password2"}) Type(field, "other");
    Click("Reg");
    venue.web.Release("sms/verifyCode");
    Settle();

    const Json account = {{"name", kPhone}, {"password", kSecret}};
    EXPECT_EQ(TipText(), "注册成功");
    // The values are those of the first press, not the ones typed since, and the second press adds
    // no registration.
    EXPECT_THAT(venue.web.Received("user/register"), ElementsAre(account));
    // Name and password are already stored at this point, but signing in waits until the tip is
    // answered.
    EXPECT_THAT(venue.web.Received("user/login"), IsEmpty());
    EXPECT_EQ(Prefs::Instance().GetString("userName"), kPhone);
    EXPECT_EQ(secrets.at("userPass"), kSecret);

    AnswerTip();
    EXPECT_THAT(venue.web.Received("user/login"), ElementsAre(account));
    Type("NamePanel/InputField", "新人");
    Click("Head_3");
    Click("NamePanel/YesBtn");
    EXPECT_EQ(Scene(), "lobby");
    EXPECT_EQ(TextOf("ProfilePanel/Index/Text"), "等级: 1");
    EXPECT_FALSE(log.Has(kSecret));
}

class WechatTest : public AppTest {
protected:
    static constexpr auto kAnswer = R"({"openid":"oX9","unionid":"uY","nickname":"n","icon":""})";

    void Send(const std::string& method, const std::string& text) {
        host->Send("AndroidBridge", method, text);
        Settle();
    }
};

TEST_F(WechatTest, AKnownAccountSignsInWithItsIdWhichTheLogNeverShows) {
    venue.records.AddAccount("oX9", "oX9").nickName = "微信玩家";
    // Code 10202 with an account in its data is not treated as an error: the client signs in with
    // that account as both name and password. The message holds both ids, so that logging the
    // reply would be noticed below.
    Json exists = WebService::Failure(10202, "oX9 of uY exists");
    exists["data"] = {{"account", "oX9"}};
    venue.web.Override("user/createWechat", exists);
    Send("OnAuthorizeWechat", kAnswer);

    EXPECT_THAT(venue.web.Received("user/createWechat"),
                ElementsAre(Json{{"openid", "oX9"}, {"unionid", "uY"}, {"name", "n"}, {"icon", ""}}));
    EXPECT_THAT(venue.web.Received("user/login"), ElementsAre(Json{{"name", "oX9"}, {"password", "oX9"}}));
    EXPECT_EQ(Scene(), "lobby");
    EXPECT_THAT(log.Lines("oX9"), IsEmpty());
    EXPECT_THAT(log.Lines("uY"), IsEmpty());
    EXPECT_THAT(secrets, IsEmpty());
}

TEST_F(WechatTest, ANewAccountGoesOnToRoleCreation) {
    Send("OnAuthorizeWechat", kAnswer);
    EXPECT_EQ(Scene(), "role");
}

TEST_F(WechatTest, AMalformedAnswerSendsNothing) {
    // Among these are an array, an object cut off in the middle and one without a nickname. Some
    // carry the id oZ7, to show whether a rejected answer ends up in the log.
    for (const char* answer : {"", "[]", R"({"openid":"oZ7)", R"({"openid":"oZ7","unionid":"","icon":""})",
                               R"({"openid":"","unionid":"","nickname":"n","icon":""})"}) {
        Send("OnAuthorizeWechat", answer);
    }
    Send("OnLoginWechat", "");
    EXPECT_THAT(venue.web.ReceivedRoutes(), IsEmpty());
    EXPECT_EQ(TipText(), "");
    EXPECT_FALSE(log.Has("oZ7"));
}

TEST_F(WechatTest, AFailureSaysWhyAndGoesNoFurther) {
    venue.web.Override("user/createWechat", nullptr);
    Send("OnAuthorizeWechat", kAnswer);
    EXPECT_EQ(TipText(), "网络错误");
    venue.web.Override("user/createWechat", WebService::Failure(7, "已封禁"));
    Send("OnAuthorizeWechat", kAnswer);
    EXPECT_EQ(TipText(), "失败:已封禁");
    // Has to be checked before the next part, which does send a login.
    EXPECT_THAT(venue.web.Received("user/login"), IsEmpty());

    venue.web.Override("user/login", WebService::Failure(7, "no oQ5"));
    // This message skips user/createWechat and signs in directly with the text it brings. The tip
    // may show the server's message with the id in it, but the log may not.
    Send("OnLoginWechat", "oQ5");
    EXPECT_EQ(TipText(), "失败:no oQ5");
    EXPECT_THAT(venue.web.Received("user/login"), ElementsAre(Json{{"name", "oQ5"}, {"password", "oQ5"}}));
    EXPECT_FALSE(log.Has("oQ5"));
}

}  // namespace
}  // namespace skirmish
