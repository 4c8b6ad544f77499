#pragma once

#include "battle/items/MapItemBase.h"

namespace skirmish {

class MineGameItemInfo : public GameItemBaseInfo {
public:
    void SetData(const Json& record) override;
    std::unique_ptr<GameItemBase> CreateGameItem() override;

    float radius = 0;  ///< of the blast
    float hurt = 0;
    float useTime = 0;
    float clearTime = 0;  ///< how long the mine tool must be held
};

/// A lying mine is a plain item. An armed one shows as a flag, to its owner and to whoever has detected it.
///
/// The phone whose player steps on it tells the server, the server tells every phone that it went off, and each
/// phone within the blast reports its own player hurt.
class MineMapItem : public MapItemBase {
public:
    void Show(bool isShow) override;
    void OnTrigger(PlayerComponent* player) override;
    /// Asks the server to clear every detected mine, not only this one.
    void Picked() override;

    SceneObject flag;

private:
    void OnCreate() override;
    void SetOpDetect() override;
    void SetTriggerDetect() override;
};

}  // namespace skirmish
