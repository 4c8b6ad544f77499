/*
 * Collects a nickname and a portrait and creates the account's role with them. A click on a
 * portrait runs RoleSelectBtn::Select, which lights its own frame and then calls RolePanel::Select
 * to clear the previous one and record the number. OnNameClick sends the choice, and on success
 * updates PlayerManager and loads the lobby.
 */
#include "ui/lobby/account/RolePanel.h"

#include <QScopeGuard>

#include "battle/PlayerManager.h"
#include "framework/Logger.h"
#include "framework/scenes/GameSceneManager.h"
#include "framework/ui/UINoticeTip.h"
#include "net/web/GameWebService.h"
#include "platform/core/Text.h"
#include "ui/lobby/HeadPictures.h"

namespace skirmish {

void RolePanel::OnCreate() {
    nameInput = Find<InputField>("NamePanel/InputField");
    nameInput.OnSubmit(this, &RolePanel::OnNameClick);
    Find<Button>("NamePanel/YesBtn").OnClick(this, &RolePanel::OnNameClick);
    for (const SceneObject& head : Find("RightPanel/Heads").Children()) {
        if (head.Name().starts_with("Head_")) head.AddComponent<RoleSelectBtn>(*this);
    }
}

void RolePanel::Select(RoleSelectBtn& head) {
    auto* before = curSelectRole ? curSelectRole.GetComponent<RoleSelectBtn>() : nullptr;
    // A second click on the same portrait must not unselect it, as its frame has just been lit.
    if (before && before != &head) before->UnSelect();
    curSelectRole = head.Object();
    // The number comes from the object's name: "Head_3" splits into "Head" and "3", which gives 3.
    roleIndex = ParseNumber<int>(Split(head.Object().Name(), '_').at(1)).value();
    HeadPictures::Show(Find<Picture>("NamePanel/Preview"), roleIndex);
    Logger::Log("select role {}", roleIndex);
}

void RoleSelectBtn::OnCreate() {
    frame = Object().Find("frame");
    frame.SetActive(false);
    Button(Object()).OnClick(this, &RoleSelectBtn::Select);
}

void RoleSelectBtn::Select() {
    frame.SetActive(true);
    panel.Select(*this);
}

void RoleSelectBtn::UnSelect() { frame.SetActive(false); }

Task<> RolePanel::OnNameClick() {
    if (std::exchange(creating, true)) co_return;
    const auto release = qScopeGuard([this] { creating = false; });
    const auto tell = [](const std::string& text) { UINoticeTip::Instance().ShowOneButtonTip("注意", text); };

    // The controls stay live while the request runs.
    const std::string name = nameInput.Text();
    const int head = roleIndex;
    if (name.empty()) co_return tell("昵称不能为空");
    // The mark for no choice is -1, so a portrait numbered 0 would still count as chosen.
    if (head == kNoHead) co_return tell("请选择头像");

    auto& player = PlayerManager::Instance();
    const Json reply = co_await GameWebService::Instance().CreateRole(
        {{"userId", player.userId}, {"nickName", name}, {"sex", 0}, {"personal", "普通"}, {"roleIndex", head}});
    if (reply.is_null()) co_return tell("注册失败,网络错误");
    Logger::Log("create role msg : " + Utils::WithoutNames(reply));
    if (!WebReply::IsOk(reply)) co_return tell("注册" + WebReply::FailureText(reply));

    // The local player changes only after the service has accepted the role, and takes the values
    // that were sent, not what the controls hold by now.
    player.playerName = name;
    player.roleIndex = head;
    co_await GameSceneManager::Instance().LoadScene(SceneNames::lobby, SceneType::Lobby);
}

}  // namespace skirmish
