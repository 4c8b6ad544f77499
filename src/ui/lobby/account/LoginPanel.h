#pragma once

#include "framework/ui/PanelCanvas.h"

namespace skirmish {

/// The first screen: consent, the ways to sign in, and the choice of server.
class LoginPanel : public BehaviorBase {
public:
    static constexpr auto kTemplate = "UI/Prefabs/Login/LoginPanel.prefab";
    /// Brings the login form back in place of the registration form.
    static constexpr auto kShowLoginEvent = "OnShowLogin";
    static constexpr auto kGroup = "LoginPanel";

    static void ShowEmptyFieldTip();
    void ShowPrivacy(bool isShow) const { Find("Privacy").SetActive(isShow); }

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override { UnsubscribeAll(); }

    void BindConsent();
    void BindServerChoice();
    Task<> Prefill();
    void ShowRegistration(bool show) const;

    Task<> OnLogin();
    void OnRegister() { ShowRegistration(true); }
    void OnShowLogin() { ShowRegistration(false); }
    void OnWechatLogin();
    void OnQQLogin();

    InputField userName;
    InputField password;
    bool signingIn = false;
};

using LoginCanvas = PanelCanvas<LoginPanel>;

}  // namespace skirmish
