#pragma once

#include "framework/MonoSingleton.h"
#include "platform/core/Json.h"

namespace skirmish {

/// Hears the host's answers to the WeChat sign-in, and signs that account in. The host knows it by this class's name.
///
/// The web service takes a WeChat account's id as both its name and its password, so the id is a secret.
class AndroidBridge : public MonoSingleton<AndroidBridge> {
public:
    void Init() override;

private:
    void OnAuthorizeWechat(const std::string& jsonStr);
    void OnLoginWechat(const std::string& openid);

    Task<> CreateWechat(Json account);
    Task<> LoginWechat(std::string openid);
};

}  // namespace skirmish
