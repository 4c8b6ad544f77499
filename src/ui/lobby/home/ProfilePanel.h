#pragma once

#include "framework/BehaviorBase.h"

namespace skirmish {

/// The lobby's header. It refreshes itself whenever it is shown.
class ProfilePanel : public BehaviorBase {
    void OnShow() override;
};

}  // namespace skirmish
