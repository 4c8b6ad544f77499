#pragma once

#include "framework/BehaviorBase.h"
#include "platform/core/Json.h"

namespace skirmish {

/// The open capture point: who holds it, and how far they are through the preparation and then the stay.
/// The server's pushes set the times; between them the bars run on by themselves.
class StayStatePanel : public BehaviorBase {
private:
    /// One of the two phases, in seconds.
    struct Stretch {
        Bar bar;
        float length = 0;
        float done = 0;

        /// False, with a full bar, when it is already complete.
        bool Advance(float dt);
    };

    void OnCreate() override;
    void OnStayPointState(int state, int index, const Json& record);
    void OnHoldersChange(const Json& push);
    void Reset();
    void StopCounting(std::string_view holderText);

    Label stayPointName;
    Label curGroupNameText;
    Stretch prepare;
    Stretch stay;
    Timer counting{this};
};

}  // namespace skirmish
