#pragma once

#include "framework/BehaviorBase.h"

namespace skirmish {

class LoginPanel;

/// Creates an account for a phone number that an SMS code confirms, and signs it in.
class RegForm : public BehaviorBase {
public:
    explicit RegForm(const LoginPanel& panel) : panel(panel) {}

    static bool IsHandset(const std::string& text);

private:
    static constexpr int kResendSeconds = 60;

    void OnCreate() override;
    void OnShow() override { curTimeCount = kResendSeconds; }

    Task<> OnGetCode();
    void UpdateCodeState();

    Task<> OnReg();
    /// When it is not, the player has been told why.
    bool IsComplete() const;
    Task<> OnRegSuccess(std::string phone, std::string secret);
    void ClearFields();

    const LoginPanel& panel;
    InputField userName;
    InputField password;
    InputField password2;
    Button getCodeBtn;
    Timer countdown{this};
    int curTimeCount = 0;
    bool registering = false;
};

}  // namespace skirmish
