#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/core/Timer.h"

namespace skirmish {

/// The frames on their way to the gear. One write is in flight at a time, and at most one starts in a frame.
/// A write that is not confirmed within 1.5 s goes to the back of the queue, however often, unless a newer
/// setting of the same code waits there.
class WriteQueue : public Owner {
public:
    /// `content` is a whole frame as hex text; anything else is logged and refused.
    void Add(const std::string& address, const std::string& content);

    /// Drops what is waiting, and leaves the write in flight.
    void Clear() { cmdQueue.clear(); }
    /// Drops every write to another device.
    void KeepOnly(const std::string& address);

private:
    struct BleCmd {
        std::string address;
        std::string content;
    };

    void Pump(float dt);
    void Requeue(BleCmd cmd);
    void Write();
    void WriteCallback();

    std::deque<BleCmd> cmdQueue;
    std::optional<BleCmd> curCmd;
    double curLife = 0;
    Timer pump{this};
};

}  // namespace skirmish
