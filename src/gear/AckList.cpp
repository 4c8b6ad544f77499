/*
 * Sends queued commands one at a time and repeats the first until an echo releases it. Add starts
 * the timer and Pump stops it once the queue is empty. Matching an echo relies on NoteSent, which
 * the code that sends must call, since this class does not.
 */
#include "gear/AckList.h"

#include "framework/Logger.h"
#include "framework/ui/UINoticeTip.h"

namespace skirmish {
namespace {
constexpr double kCheckInterval = 0.6 - 1e-5;  // less the rounding of summed steps
constexpr int kTryTimes = 5;
}  // namespace

void AckList::Add(const std::string& cmd, const std::string& content) {
    cmdAckQueue.push_back({cmd, content});
    if (!pump.IsRunning()) pump.Every(Phase::FixedStep, [this](float dt) { Pump(dt); });
}

void AckList::OnEcho(const std::string& cmd) {
    const auto sent = lastSent.find(cmd);
    // If contents A and B wait under one code and A was sent last, the echo erases A and stops at
    // B. With nothing noted for the code, all its entries are erased.
    for (auto entry = cmdAckQueue.begin(); entry != cmdAckQueue.end();) {
        if (entry->cmd != cmd) {
            ++entry;
        } else if (sent == lastSent.end() || entry->content == sent->second) {
            entry = cmdAckQueue.erase(entry);
        } else {
            return;
        }
    }
}

void AckList::RemoveAck(const std::string& cmd) {
    std::erase_if(cmdAckQueue, [&](const CmdAck& entry) { return entry.cmd == cmd; });
}

void AckList::Pump(float dt) {
    if (cmdAckQueue.empty()) return pump.Stop();
    curInterval += dt;
    if (curInterval < kCheckInterval) return;
    curInterval = 0;

    CmdAck& head = cmdAckQueue.front();
    if (head.curTryTimes < kTryTimes) {
        TrySend(head);
    } else {
        UINoticeTip::Instance().ShowOneButtonTip2("", "硬件初始化出错:" + head.cmd);
    }
}

void AckList::TrySend(CmdAck& head) {
    if (++head.curTryTimes > 1) {
        Logger::LogError("try send,times: {0},cmd: {1}, content: {2}", head.curTryTimes, head.cmd, head.content);
    }
    send(head.cmd, head.content);
}

}  // namespace skirmish
