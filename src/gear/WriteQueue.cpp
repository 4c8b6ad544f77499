/*
 * Sends hex frames to the gear one at a time and repeats those that go unconfirmed. Add starts a
 * per-frame pump, which either ages the write in flight, starts the next one or, with nothing
 * left, stops itself. The callback only empties curCmd, so the next write waits for a later pump.
 */
#include "gear/WriteQueue.h"

#include "framework/Logger.h"
#include "gear/BleConst.h"
#include "gear/codec/GearFrame.h"
#include "platform/core/Devices.h"
#include "platform/devices/bluetooth/BleCentral.h"

namespace skirmish {
namespace {

constexpr double kLifeTime = 1.5 - 1e-5;  // less the rounding of summed frame times

/// Empty for a text too short to have one.
std::string_view CodeOf(std::string_view hexFrame) {
    // The code is digits 6 and 7: "55aa02310134fe" gives "31". The min matters because substr
    // throws for a start past the end.
    return hexFrame.substr(std::min(hexFrame.size(), 2 * GearFrame::kCodeOffset), 2);
}

}  // namespace

void WriteQueue::Add(const std::string& address, const std::string& content) {
    if (content.empty() || !GearFrame::FromHex(content)) {
        Logger::LogError("not sent, for it is not hex text: [{}]", content);
        return;
    }
    cmdQueue.push_back({address, content});
    if (!pump.IsRunning()) pump.Every(Phase::LateFrame, [this](float dt) { Pump(dt); });
}

void WriteQueue::KeepOnly(const std::string& address) {
    std::erase_if(cmdQueue, [&](const BleCmd& cmd) { return cmd.address != address; });
    // Once forgotten here, a write to another device cannot time out and be queued again.
    if (curCmd && curCmd->address != address) curCmd.reset();
}

void WriteQueue::Pump(float dt) {
    if (curCmd) {
        curLife += dt;
        if (curLife >= kLifeTime) Requeue(*std::exchange(curCmd, std::nullopt));
    } else if (cmdQueue.empty()) {
        pump.Stop();
    } else {
        Write();
    }
}

void WriteQueue::Requeue(BleCmd cmd) {
    // Behind the unlock that came after it, a lock would have the last word.
    const bool isOutdated = std::ranges::any_of(cmdQueue, [&](const BleCmd& newer) {
        // Equal content does not count as newer, so a waiting repeat of the same frame does not
        // discard the retry.
        return newer.address == cmd.address && CodeOf(newer.content) == CodeOf(cmd.content) &&
               newer.content != cmd.content;
    });
    if (!isOutdated) cmdQueue.push_back(std::move(cmd));
}

void WriteQueue::Write() {
    const BleCmd cmd = std::move(cmdQueue.front());
    cmdQueue.pop_front();
    curCmd = cmd;
    curLife = 0;
    Logger::Log("SendDataNoSpace : address: [{0}],value: [{1}]", cmd.address, cmd.content);
    // Add let in only text that FromHex can parse, so the result always holds a value.
    Devices::Get<BleCentral>().Write({cmd.address, BleConst::serviceUUID, BleConst::recvUUID},
                                     *GearFrame::FromHex(cmd.content), Bind(this, &WriteQueue::WriteCallback));
}

void WriteQueue::WriteCallback() {
    Logger::Log("WriteCallback: {}", BleConst::recvUUID);
    curCmd.reset();
}

}  // namespace skirmish
