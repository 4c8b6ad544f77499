#pragma once

#include "framework/BehaviorBase.h"
#include "platform/core/Json.h"

namespace skirmish {

/// The signed-in player's totals.
class PersonCenterPanel : public BehaviorBase {
public:
    /// Hides the panel, or asks for the totals and shows them.
    Task<> TogglePersonPanel();

private:
    void OnCreate() override;
    void SetData(const Json& data) const;
};

/// The lobby's header. It refreshes itself whenever it is shown, and its portrait opens and closes the totals.
class ProfilePanel : public BehaviorBase {
public:
    explicit ProfilePanel(PersonCenterPanel& totals) : totals(totals) {}

private:
    void OnCreate() override;
    void OnShow() override;
    Task<> ShowLevel();

    PersonCenterPanel& totals;
};

}  // namespace skirmish
