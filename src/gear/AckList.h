#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "platform/core/Timer.h"

namespace skirmish {

/// The commands that wait for the gear's echo.
///
/// Only the head is sent: every 0.6 s, five times at most. After that it is reported as failed at the same pace, and
/// it holds up the rest until it is released or the list is cleared.
class AckList : public Owner {
public:
    using Sender = std::function<void(const std::string& cmd, const std::string& content)>;

    explicit AckList(Sender send) : send(std::move(send)) {}

    void Add(const std::string& cmd, const std::string& content);

    /// Tells the list of every command that goes out, plain ones too, so that it knows what an echo confirms.
    void NoteSent(const std::string& cmd, const std::string& content) { lastSent[cmd] = content; }

    /// Releases the code's entries from the front, up to the first whose data the gear has not been sent.
    /// That keeps the echo of a lock from swallowing the unlock behind it.
    void OnEcho(const std::string& cmd);

    void RemoveAck(const std::string& cmd);
    void Clear() { cmdAckQueue.clear(); }
    bool IsEmpty() const { return cmdAckQueue.empty(); }

private:
    struct CmdAck {
        std::string cmd;
        std::string content;
        int curTryTimes = 0;
    };

    void Pump(float dt);
    void TrySend(CmdAck& head);

    Sender send;
    std::deque<CmdAck> cmdAckQueue;
    std::map<std::string, std::string> lastSent;
    double curInterval = 0;
    Timer pump{this};
};

}  // namespace skirmish
