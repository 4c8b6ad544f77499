#pragma once

#include "battle/effects/AvatarEffect.h"

namespace skirmish {

/// For developers: walks the local avatar eastward by made-up fixes.
class MoveSimulator : public AvatarEffect {
public:
    /// Starts or stops one step a second, of a random length in metres. Each leaves a marker.
    void Toggle(float shortest, float longest);
    /// Ten short steps.
    void Creep();

private:
    void OnDestroy() override;
    void DropMarker(Vec2 position);
    void MoveTo(Vec2 position) const;

    Timer walk{this};
    Timer creep{this};
    std::vector<SceneObject> markers;
};

}  // namespace skirmish
