#pragma once

#include "battle/worn/PlayerItemBase.h"

namespace skirmish {

/// What the helmet and the armour share: a level, and an endurance that hits wear down.
class PlayerProtection : public PlayerItemBase {
public:
    void SetData(const Json& record) override;

    int level = 0;
    float defense = 0;
    int endurance = 0;

protected:
    struct Kind {
        const char* nameSuffix;
        const char* pushKey;
        const char* event;
    };

    explicit PlayerProtection(Kind kind) : kind(kind) {}

private:
    void OnCreate() override;
    void OnEquipState(const Json& push);

    Kind kind;
};

}  // namespace skirmish
