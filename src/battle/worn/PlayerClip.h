#pragma once

#include "battle/worn/PlayerItemBase.h"

namespace skirmish {

class PlayerComponent;

/// The loaded clip. The gun counts its own shots; this keeps the matching picture, warns the player, refills from the
/// avatar's reserve and reports to the server. It listens only while the avatar is shown.
class PlayerClip : public PlayerItemBase {
public:
    void SetData(const Json& record) override;

    void OnSetBullet(int location, int count);
    /// Takes a count without the low-ammunition warnings.
    void OnSetBullet2(int count);
    void OnReload(int);
    /// Applies the server's own view of a reload.
    void OnReloadCallback(const Json& reply);

    int GetBulletNum() { return bulletNum = std::max(bulletNum, 0); }
    int getReloadNeed() const { return capacity - bulletNum; }

    int itemType = 0;   ///< its grade
    float time = 0.4F;  ///< seconds that a refill takes
    int capacity = 150;
    int bulletNum = 0;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnClipState(const Json& push);
    void CountSpent(int spent);
    const char* ReloadRefusal() const;
    void RunOutOfBullets() const;
    void Refill() const;
    void ReportBullets();

    PlayerComponent* playerComponent = nullptr;
    int lastBulletNum = 0;
    Timer report{this};
    Timer reminder{this};
};

}  // namespace skirmish
