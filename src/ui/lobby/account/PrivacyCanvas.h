#pragma once

#include "framework/ui/ScreenCanvas.h"

namespace skirmish {

/// The privacy notice as a screen of its own. It leads to the app-home page or to the login screen.
class PrivacyCanvas : public ScreenCanvas {
public:
    static constexpr auto kTemplate = "UI/Prefabs/Privacy/PrivacyCanvas.prefab";

    Task<> LoadAssets() override;
    void UnloadAssets() override { SetActive(false); }

private:
    void ShowContent(bool isShow) const;
    Task<> OnAgree();

    bool agreeing = false;
};

}  // namespace skirmish
