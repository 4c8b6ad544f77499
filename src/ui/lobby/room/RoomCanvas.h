#pragma once

#include "framework/ui/ScreenCanvas.h"

namespace skirmish {

/// The venue list and the room list, which take turns. The venues come first.
class RoomCanvas : public ScreenCanvas {
public:
    /// True shows the rooms of the chosen venue, and false the venues.
    static constexpr auto kToggleEvent = "ToggleRoomPanel";
    static constexpr auto kGroup = "RoomCanvas";

    Task<> LoadAssets() override;

private:
    void OnCreate() override { Subscribe(kToggleEvent, kGroup, &RoomCanvas::OnToggleRoomPanel); }
    void OnToggleRoomPanel(bool show);

    SceneObject roomPanel;
    SceneObject shopPanel;
};

}  // namespace skirmish
