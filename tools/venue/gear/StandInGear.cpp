/*
 * Plays a gun's electronics: it takes command frames, keeps the settings they make, and sends
 * notifications to one listener. Write is the way in; it records the frame and then restarts,
 * answers a question, or obeys and echoes the command. Tests and tools cause the gear's own
 * events, such as hits, shots and positions, through the other methods. Whatever is sent passes
 * through Emit, so a silent gear sends nothing, though it still records what is written to it.
 */
#include "venue/gear/StandInGear.h"

#include <QDateTime>
#include <numeric>

#include "gear/BleConst.h"

namespace skirmish::venue {
namespace {

constexpr double kBatteryPeriod = 3;
constexpr std::size_t kFramesKept = 4096;
constexpr std::size_t kTrailerSize = 2;
constexpr int kLightOff = 0x08;

/// Degrees, minutes to four places, and the hemisphere's letter.
std::string AngleText(double angle, int degreeDigits, std::string_view letters) {
    constexpr long kUnitsPerMinute = 10'000;
    // Rounding once, in ten-thousandths of a minute, keeps the minutes from ever showing as 60.
    // With three degree digits, 12.5 degrees makes 7,500,000 units or 750 minutes, written as
    // 01230.0000 and the first letter; a negative angle takes the second letter.
    const long units = std::lround(std::abs(angle) * 60 * kUnitsPerMinute);
    const long minutes = units / kUnitsPerMinute;
    return fmt::format("{:0{}}{:02}.{:04}{}", minutes / 60, degreeDigits, minutes % 60, units % kUnitsPerMinute,
                       letters[angle < 0]);
}

std::vector<int> ClockFields() {
    const auto now = QDateTime::currentDateTime();
    const QDate day = now.date();
    const QTime time = now.time();
    // The year is cut to two digits, so that each field fits in a byte. This is local time, while
    // SendGps uses UTC.
    return {day.year() % 100, day.month(), day.day(), time.hour(), time.minute(), time.second()};
}

/// The longest answer: it makes a notification of 49 bytes.
std::vector<int> ModuleIds() {
    std::vector<int> ids(43);
    std::iota(ids.begin(), ids.end(), 1);
    return ids;
}

}  // namespace

void StandInGear::SetListener(Listener newListener) {
    listener = std::move(newListener);
    // Battery reports run only while someone listens; an empty listener stops them.
    if (listener) {
        batteryReports.Repeat(0, kBatteryPeriod, [this] { ReportBattery(); });
    } else {
        batteryReports.Stop();
    }
}

void StandInGear::Write(GearFrame::View frame) {
    // Frames are recorded before any check, so silent or invalid ones are kept too. When the list
    // is full, the oldest makes room.
    if (written.size() == kFramesKept) written.erase(written.begin());
    written.push_back(GearFrame::ToHex(frame));
    // The length check also protects the slicing below: a frame of exactly this size carries no
    // data, and a shorter one would have no room for its trailer.
    if (silent || !GearFrame::IsValidData(frame) || frame.size() < GearFrame::kDataOffset + kTrailerSize) return;

    const auto code = GearFrame::CodeOf(frame);
    if (code == BleConst::Reset) return Restart();
    if (!BleConst::IsAcknowledged(code)) return Answer(code);

    Obey(code, frame.first(frame.size() - kTrailerSize).subspan(GearFrame::kDataOffset));
    // A lost echo still leaves the command obeyed, so the sender sees no acknowledgement although
    // the setting has changed.
    if (echoesToLose > 0) {
        --echoesToLose;
    } else {
        Emit({frame.begin(), frame.end()});
    }
}

void StandInGear::Obey(const std::string& code, GearFrame::View data) {
    // Only the last data byte counts, and a command without data reads as 0.
    const int value = data.empty() ? 0 : data.back();
    if (code == BleConst::GameMode) state.gameMode = value;
    // Setting the size of the clip also fills it, whereas FillBullet changes only what is left.
    if (code == BleConst::ClipBulletNum) state.clipBullets = state.bullets = value;
    if (code == BleConst::FillBullet) state.bullets = value;
    if (code == BleConst::ClipTime) state.clipTime = value;
    if (code == BleConst::PlayerNo) state.playerNo = value;
    if (code == BleConst::GameStart) state.started = true;
    if (code == BleConst::GameEnd) state.started = false;
    if (code == BleConst::LokcGun) state.locked = value == 0;
    if (code == BleConst::LightMode) state.lit = value != kLightOff;
}

// A code that is not listed here gets no answer at all.
void StandInGear::Answer(const std::string& code) {
    if (code == BleConst::HardwareVersion) Send(code, {2, 1});
    if (code == BleConst::SoftwareVersion) Send(code, {1, 4});
    if (code == BleConst::Time) Send(code, ClockFields());
    if (code == BleConst::DeviceId) Send(code, {1, 0, 0, 1});
    if (code == BleConst::DeviceInfo) Send(code, ModuleIds());
    if (code == BleConst::DeviceState) Send(code, {0, 0});
    if (code == BleConst::Connect2) Send(code, {moduleLinks});
    if (code == BleConst::GameParams) Send(code, {state.gameMode, state.clipBullets, state.clipTime, state.playerNo});
}

void StandInGear::BeHit(int zone, int shooterNo) { Send(BleConst::Shot, {zone, shooterNo}); }

bool StandInGear::PullTrigger(int rounds) {
    if (!state.started || state.locked || state.bullets == 0) return false;
    // Cannot fire more than is left: 5 rounds with 3 bullets fire 3, and the two notifications
    // then report 3 fired and 0 remaining.
    const int fired = std::min(rounds, state.bullets);
    state.bullets -= fired;
    Send(BleConst::Fire, {fired});
    Send(BleConst::Bullet, {0, state.bullets});
    return true;
}

// Only reports the reload. The bullets stay as they are until a command such as FillBullet sets
// them.
void StandInGear::Reload() { Send(BleConst::Reload, {1}); }

void StandInGear::SendGps(double longitude, double latitude) {
    // The data is text, one byte for each character: 11 for the longitude, 10 for the latitude and
    // 12 for the date and time, 33 in all.
    const auto text = AngleText(longitude, 3, "EW") + AngleText(latitude, 2, "NS") +
                      QDateTime::currentDateTimeUtc().toString("ddMMyyHHmmss").toStdString();
    Send(BleConst::GPS, {text.begin(), text.end()});
}

void StandInGear::ReportBattery() {
    Send(BleConst::Battery,
         {batteries[0], batteries[1], batteries[2], moduleLinks, 0, 0, state.bullets, state.playerNo});
}

void StandInGear::Restart() {
    // Puts the settings back to their defaults, but the record of frames, the listener and the
    // echoes still to lose stay. The sender gets ResetAck in place of an echo.
    state = {};
    Send(BleConst::ResetAck);
}

// Sends the bytes as given, without checking that they form a valid frame; text that is not hex
// throws.
void StandInGear::Notify(std::string_view hex) { Emit(GearFrame::FromHex(hex).value()); }

std::vector<std::string> StandInGear::Written(std::string_view code) const {
    std::vector<std::string> frames;
    std::ranges::copy_if(written, std::back_inserter(frames), [code](std::string_view frame) {
        // Each byte takes two hex characters, hence the doubled offset. The minimum keeps substr
        // from throwing on a frame too short to hold a code.
        return frame.substr(std::min(2 * GearFrame::kCodeOffset, frame.size())).starts_with(code);
    });
    return frames;
}

void StandInGear::Send(std::string_view code, const std::vector<int>& data) {
    Emit(GearFrame::Encode(code, GearFrame::Bytes(data.begin(), data.end())).value());
}

void StandInGear::Emit(const GearFrame::Bytes& notification) const {
    // Calls the listener directly, on the caller's thread and before the sending method returns.
    if (listener && !silent) listener(notification);
}

}  // namespace skirmish::venue
