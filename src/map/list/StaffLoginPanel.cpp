#include "map/list/StaffLoginPanel.h"

#include <QScopeGuard>

#include "framework/scenes/GameSceneManager.h"
#include "net/web/GameDataManager.h"
#include "net/web/GameWebService.h"

namespace skirmish {
namespace {

bool IsSignedIn() { return GameDataManager::Instance().groupUser.has_value(); }

Task<> LoadMapList() { return GameSceneManager::Instance().LoadScene(SceneNames::map, SceneType::Map); }

/// It belongs to the run: a sign-in that succeeds reloads the lobby, and the dialog goes with that.
Task<> SignIn(Json account) {
    co_await GameWebService::Instance().GroupUserLogin(std::move(account));
    if (IsSignedIn()) co_await LoadMapList();
}

}  // namespace

void StaffLoginPanel::OpenMapList(const SceneObject& screen) {
    if (IsSignedIn()) {
        LoadMapList();
    } else {
        Utils::LoadAsset("UI/Prefabs/Map/StaffLoginPanel.prefab", screen).AddComponent<StaffLoginPanel>();
    }
}

void StaffLoginPanel::OnCreate() {
    Object().SetName("StaffLoginPanel");
    name = Find<InputField>("Name");
    password = Find<InputField>("Password");
    loginBtn = Find<Button>("LoginBtn");

    for (const auto& field : {name, password}) {
        field.OnChange(this, [this](const std::string&) { UpdateLoginButton(); });
        field.OnSubmit(this, &StaffLoginPanel::OnLogin);
    }
    loginBtn.OnClick(this, &StaffLoginPanel::OnLogin);
    Find<Button>("CancelBtn").OnClick(this, [this] { Object().Destroy(); });
    UpdateLoginButton();
}

Task<> StaffLoginPanel::OnLogin() {
    if (!CanLogin()) co_return;
    SetWaiting(true);
    const auto done = qScopeGuard(Bind(this, [this] { SetWaiting(false); }));
    co_await SignIn({{"name", name.Text()}, {"password", password.Text()}});
}

void StaffLoginPanel::SetWaiting(bool isWaiting) {
    waiting = isWaiting;
    // The reply changes the scene, so the player must not be somewhere else by then.
    Find("CancelBtn").SetEnabled(!waiting);
    UpdateLoginButton();
}

}  // namespace skirmish
