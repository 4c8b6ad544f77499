/*
 * Cycles through the capture points with one timer. Open starts the point that turn selects,
 * SetInPoint tracks who is inside, and OnTick adds up the time one team has it alone. Close ends
 * it by capture or timeout, moves on to the next point and schedules Open again after the pause.
 * The held time belongs to the current holder and restarts whenever the holder changes.
 */
#include "venue/game/CaptureMatch.h"

#include <fmt/format.h>

#include "venue/Grounds.h"

namespace skirmish::venue {

std::optional<Vec2> CaptureMatch::Objective(const Player& player) {
    // Only some go for the point, or it would never be held by one team alone.
    return open && player.number % 3 == 0 ? std::optional(ToVec2(Point().at("position"))) : std::nullopt;
}

void CaptureMatch::SetInPoint(Player& player, bool inside) {
    // A call that changes nothing sends nothing, which lets OnTick repeat it on each tick.
    if (!open || present.contains(player.Id()) == inside) return;
    const int before = Holder();
    if (inside) {
        present.insert(player.Id());
    } else {
        present.erase(player.Id());
    }
    const int holder = Holder();
    // If team 1 has held for 8 seconds and an opponent steps in, the holder goes from 1 to 0 and
    // the time is lost. A second member of team 1 leaves it running.
    if (holder != before) held = 0;

    const Json members = Members();
    // Splits the held time at prepareTime: 5.5 seconds become 3000 of prepare and 2500 of stay.
    const double prepare = std::min(held, Point().at("prepareTime").get<double>());
    const auto milliseconds = [&](double seconds) { return ByTeam({{holder, static_cast<int>(seconds * 1000)}}); };
    room.Broadcast(inside ? "OnStayPointEnter" : "OnStayPointLeave",
                   {{"data", members},
                    {"user", {{"id", player.Id()}, {"group", player.Group()}}},
                    {"time", {{"prepare", milliseconds(prepare)}, {"stay", milliseconds(held - prepare)}}}});
}

void CaptureMatch::Open() {
    if (IsOver() || std::exchange(open, true)) return;
    Point()["itemState"] = 1;
    room.Broadcast("OnStayPointState", {{"id", Point().at("id")}, {"itemState", 1}, {"index", -1}});
    next.Once(Point().at("lifeTime"), [this] { Close(-1); });
}

void CaptureMatch::OnBegin() {
    for (const Vec2 position : Grounds::kCapturePoints) {
        Json point = field.Make("capturePoint", position);
        // The letter and index use the size before the id is added below, so the first point is A
        // with index 1. The string has letters for three points.
        point.update({{"name", fmt::format("{}点", "ABC"[pointIds.size()])}, {"index", pointIds.size() + 1}});
        field.ground[pointIds.emplace_back(point.at("id"))] = point;
    }
    next.Once(kPauseSeconds, [this] { Open(); });
}

void CaptureMatch::OnTick() {
    if (!open) return;
    for (auto& player : room.players) {
        const bool near = Distance(player.position, ToVec2(Point().at("position"))) < 3;
        // Scripted players are moved in and out by distance. A client is touched here just to take
        // it out when it no longer stands.
        if (player.scripted || !player.IsStanding()) SetInPoint(player, near && player.IsStanding());
    }
    const int holder = Holder();
    if (holder == 0) return;
    held += kTick;
    // Those inside hear that the point is theirs now.
    const double prepareTime = Point().at("prepareTime");
    // True on the single tick that crosses prepareTime, so the push goes out once per hold.
    if (held >= prepareTime && held - kTick < prepareTime) room.Broadcast("OnStayPointMembers", {{"data", Members()}});
    if (held >= Point().at("prepareTime").get<double>() + Point().at("stayTime").get<double>()) Close(holder);
}

int CaptureMatch::Leader() const {
    const int fewer = Match::Leader();
    // The base class picks the lower score, but here the score counts captures and more is better.
    // Subtracting from 3 swaps teams 1 and 2, while 0 remains a tie.
    return fewer == 0 ? 0 : 3 - fewer;
}

void CaptureMatch::Close(int takenBy) {
    if (IsOver()) return;
    Point()["itemState"] = 2;
    room.Broadcast("OnStayPointState", {{"id", Point().at("id")}, {"itemState", 2}, {"index", takenBy}});
    open = false;
    // Everyone counts as outside again and has to enter the next point anew. Point depends on
    // turn, so the closing push above must precede the increment.
    present.clear();
    held = 0;
    ++turn;
    next.Once(kPauseSeconds, [this] { Open(); });
    if (takenBy < 0) return;
    ++score[takenBy];
    PublishScore();
    if (score[takenBy] >= kCapturesToWin) End(takenBy);
}

Json CaptureMatch::Members() const {
    Json members = Json::array();
    for (const auto& other : room.players) {
        if (present.contains(other.Id())) members.push_back({{"userId", other.Id()}, {"group", other.Group()}});
    }
    return members;
}

int CaptureMatch::Holder() {
    // Two players of one team still make one entry, so the size is 1 when a single team is inside.
    // An empty or contested point gives 0.
    std::set<int> teams;
    for (const auto& player : room.players) {
        if (present.contains(player.Id())) teams.insert(player.team);
    }
    return teams.size() == 1 ? *teams.begin() : 0;
}

}  // namespace skirmish::venue
