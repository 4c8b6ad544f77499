#pragma once

#include "battle/PlayerManager.h"
#include "framework/ui/UIEvents.h"
#include "gear/BluetoothManager.h"
#include "support/AppTest.h"

namespace skirmish {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

inline constexpr auto kLinkLostTip = "蓝牙已断开，是否重新连接?";

class GearTest : public AppTest {
protected:
    static BluetoothManager& Link() { return BluetoothManager::Instance(); }

    /// Notes each such event in `heard`, as its name and its payload.
    template <class... Payload>
    void Listen(const std::string& event, const char* group = Group::Bluetooth) {
        EventManager::Instance().Subscribe(event, group, &listener, [this, event](Payload... values) {
            heard.push_back((event + ... + fmt::format(" {}", values)));
        });
    }

    /// What was heard since the last call.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    venue::StandInGear otherGear{"C0:DE:00:00:00:02", "G2"};

private:
    Owner listener;
    std::vector<std::string> heard;
};

}  // namespace skirmish
