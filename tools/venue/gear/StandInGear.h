#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "gear/codec/GearFrame.h"
#include "platform/core/Timer.h"

namespace skirmish::venue {

/// A model of a player's gear, free of any transport: frames are written in, and notifications come out.
///
/// It obeys and echoes the set-up commands, answers the queries from what it was set to, answers a reset with 17 and,
/// while someone listens, reports its battery every three seconds.
class StandInGear : public Owner {
public:
    using Listener = std::function<void(const GearFrame::Bytes& notification)>;

    /// What the phone has set it to. A reset restores these values.
    struct Settings {
        int gameMode = 0;
        int clipBullets = 0;
        int clipTime = 0;
        int playerNo = 0;
        int bullets = 0;  ///< left in the gun
        bool started = false;
        bool locked = false;
        bool lit = false;
    };

    explicit StandInGear(std::string address = "C0:DE:00:00:00:01", std::string name = "G1")
        : address(std::move(address)), name(std::move(name)) {}

    // For the transport

    /// Sends the notifications to `newListener`, which may be called from inside Write. An empty one ends them.
    void SetListener(Listener newListener);
    bool HasListener() const { return static_cast<bool>(listener); }
    void Write(GearFrame::View frame);

    // What happens to it in the field

    void BeHit(int zone, int shooterNo);
    /// Fires up to `rounds` and reports what is left. False when the gun is locked, empty or not in a game.
    bool PullTrigger(int rounds = 1);
    /// Asks for a reload. The bullets come when the phone fills them in.
    void Reload();
    /// A fix in degrees.
    void SendGps(double longitude, double latitude);
    void ReportBattery();
    /// Forgets its settings and says so, as after a reset command or a loose battery.
    void Restart();
    /// Any notification, as hex text.
    void Notify(std::string_view hex);

    /// The frames in `written` that have this code.
    std::vector<std::string> Written(std::string_view code) const;

    const std::string address;
    const std::string name;
    Settings state;
    /// The latest frames written to it, as hex text, oldest first.
    std::vector<std::string> written;

    std::array<int, 3> batteries = {92, 85, 78};
    int moduleLinks = 0b1111;

    /// As if out of range: it obeys nothing, sends nothing, and cannot be found or connected.
    bool silent = false;
    /// That many of the next set-up commands are obeyed but not echoed.
    int echoesToLose = 0;

private:
    void Obey(const std::string& code, GearFrame::View data);
    void Answer(const std::string& code);
    void Send(std::string_view code, const std::vector<int>& data = {});
    void Emit(const GearFrame::Bytes& notification) const;

    Listener listener;
    Timer batteryReports{this};
};

}  // namespace skirmish::venue
