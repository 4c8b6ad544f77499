#pragma once

#include "framework/BehaviorBase.h"
#include "framework/Utils.h"

namespace skirmish {

/// The canvas of one screen: it builds the screen's panels for a visit and takes them down afterwards.
class ScreenCanvas : public BehaviorBase {
public:
    virtual Task<> LoadAssets() = 0;

    virtual void UnloadAssets() {
        Utils::ClearChild(Object());
        SetActive(false);
    }

protected:
    /// Stretches a copy of the template over the canvas and attaches its panel class.
    template <class Panel>
    Panel& AddPanel(const std::string& templatePath, bool active = true) {
        const SceneObject panel =
            active ? Utils::LoadAsset(templatePath, Object()) : Utils::LoadAsset2(templatePath, Object());
        panel.FillParent();
        return panel.AddComponent<Panel>();
    }
};

}  // namespace skirmish
