#pragma once

#include "framework/MonoSingleton.h"
#include "platform/scene/Stage.h"

namespace skirmish {

/// Turns the screen for the two portrait scenes, and back.
class ScreenManager : public MonoSingleton<ScreenManager> {
public:
    void Portrait() { Stage::Instance().SetOrientation(Orientation::Portrait); }
    void Landscape() { Stage::Instance().SetOrientation(Orientation::Landscape); }
};

}  // namespace skirmish
