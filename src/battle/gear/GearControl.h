#pragma once

#include "battle/gear/GearCommands.h"
#include "framework/GameTypes.h"
#include "platform/core/Timer.h"

namespace skirmish {

/// Keeps the gear in step with the match.
///
/// Joining a game queues the set-up, then polls until the gear holds the parameters. Role states lock and unlock the
/// gun. The end of a game resets the gear and waits for its word; a reset in mid-game sets it up again.
class GearControl : public Owner, public GearCommands {
public:
    GearControl();

    /// Runs HandleHardwareGameData1 on the next frame at which the clip is known.
    void ScheduleJoinSetUp();
    /// The set-up on joining a game. The gun stays locked until a role state allows play.
    void HandleHardwareGameData1();
    /// The set-up after the gear was changed or reset in mid-game. A player who is down stays locked and lit.
    void HandleHardwareGameData3();
    /// Drops a set-up that has not run yet, and the parameter poll.
    void CancelSetUp();
    void OnGameParamsCheck(int mode, int bullets, int reloadTime, int playerNo);

    void HandleHardwareRoleState(ROLE_STATE state);

    /// Ends the game on the gear and resets it.
    void HardReset();
    /// The gear reports that it has been reset.
    void HandleOnReset();

private:
    void SetUp(bool locked, bool lit);
    void CheckReset();

    Timer joinSetUp{this};
    Timer delayCheck{this};
    Timer resetWait{this};
    int resetChecks = 0;
};

}  // namespace skirmish
