#pragma once

#include "framework/BehaviorBase.h"

namespace skirmish {

/// The sign-in of the venue's staff, which stands in front of the map list.
class StaffLoginPanel : public BehaviorBase {
public:
    /// Opens the map list. While no staff account is signed in, it first asks for one in a dialog over `screen`.
    static void OpenMapList(const SceneObject& screen);

private:
    void OnCreate() override;
    Task<> OnLogin();
    void SetWaiting(bool isWaiting);
    void UpdateLoginButton() const { loginBtn.SetEnabled(CanLogin()); }
    bool CanLogin() const { return !waiting && !name.Text().empty() && !password.Text().empty(); }

    InputField name;
    InputField password;
    Button loginBtn;
    bool waiting = false;
};

}  // namespace skirmish
