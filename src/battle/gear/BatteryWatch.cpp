/*
 * Two counters form a switch with a delay: the third low reading posts the warning, and the third
 * high one after that posts the recovery.
 */
#include "battle/gear/BatteryWatch.h"

#include <fmt/format.h>

#include "battle/PlayerManager.h"
#include "framework/MessageLines.h"

namespace skirmish {
namespace {
constexpr int kLowLevel = 30;
constexpr int kReadings = 3;
}  // namespace

void BatteryWatch::CountBattery(int level) {
    if (!PlayerManager::Instance().isInGameScene) return;
    // The low count doubles as the state. Readings need not be consecutive: 25, 40, 28, 30 warns
    // at the 30, as the 40 is ignored.
    const bool wasLow = curLowBatCount == kReadings;
    if (level <= kLowLevel && !wasLow && ++curLowBatCount == kReadings) {
        curHighBatCount = 0;
        PostLogLine(MsgTextType::Notice, InRed(fmt::format("低电量,锁枪 {},请更换电池", level)));
    } else if (level > kLowLevel && wasLow && ++curHighBatCount == kReadings) {
        curLowBatCount = 0;
        PostLogLine(MsgTextType::Notice, InRed("电量恢复，解锁枪"));
    }
}

}  // namespace skirmish
