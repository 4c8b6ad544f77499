/*
 * Shows the current circle and its target as the server places them, and shrinks the first toward
 * the second. OnCircleNotify places both; OnCircleState starts or stops the timer that calls
 * Shrink. Centres and radii are kept in the scene objects alone, read through DiscOf and written
 * through Place, so each step continues from what is on display.
 */
#include "battle/points/GameCircle.h"

#include "battle/AvatarDetect.h"
#include "battle/PlayerComponent.h"
#include "framework/Logger.h"
#include "framework/Utils.h"
#include "framework/ui/UIEvents.h"
#include "net/NetEvents.h"

namespace skirmish {

namespace {

// The order matters, because the server's state number is compared with these values: 0, 1 and 2.
// Other numbers are ignored.
enum CircleState { kResting, kShrinking, kStopped };

constexpr float kFirstRadius = 100;
/// The announced shrink time assumes 0.05 m a second, whatever the real speed is.
constexpr double kAnnouncedSecondsPerMetre = 20;

/// Tells the local avatar whether it is inside the current circle.
class LastCircle : public AvatarDetect {
public:
    // A radius of 1, because the object that carries this is scaled to the circle's radius.
    LastCircle() : AvatarDetect(TriggerShape::Circle(1), /*moves=*/true) {}

private:
    void OnEnter(PlayerComponent& player) override {
        Logger::LogError("enter game circle ... ");
        OnStay(player);
    }

    void OnStay(PlayerComponent& player) override { player.EnterGameCircle(); }

    void OnExit(PlayerComponent& player) override {
        Logger::LogError("exit game circle ... ");
        player.LeaveGameCircle();
    }
};

struct Disc {
    Vec2 centre;
    float radius = 0;
};

// The offset moves the centre and leaves the radius alone: with an offset of (-50, -30), x 70 and
// y 40 give (20, 10).
Disc ReadDisc(const Json& circle, Vec2 offset) {
    const auto read = [&](const char* key) { return static_cast<float>(Utils::GetJsonInt(circle, key)); };
    return {offset + Vec2{read("x"), read("y")}, read("radius")};
}

Disc DiscOf(const SceneObject& circle) { return {circle.Position(), static_cast<float>(circle.Item()->scale())}; }

void Place(const SceneObject& circle, Disc disc) {
    circle.SetPosition(disc.centre);
    circle.SetScale(std::max(disc.radius, 0.F));
}

// Clamped before the cast, since converting a double that int cannot hold is undefined. 1e9 still
// fits into 32 bits.
int WholeSeconds(double seconds) { return static_cast<int>(std::clamp(seconds, 0.0, 1e9)); }

}  // namespace

void GameCircle::OnCreate() {
    circleCur = Find("cur");
    circleLast = Find("last");
    // The target keeps the radius that the template gives it until the first placement.
    circleLast.SetScale(kFirstRadius);
    circleLast.AddComponent<LastCircle>();
    Subscribe(NetEvents::OnCircleState, Group::UI, &GameCircle::OnCircleState);
    Subscribe(NetEvents::OnCircleNotify, Group::UI, &GameCircle::OnCircleNotify);
}

void GameCircle::SetData(const Json& settings) {
    // Drops the fraction of a minute before converting: 2.7 becomes 2, and so 120 seconds.
    intervalSecond = WholeSeconds(std::trunc(Utils::GetJsonFloat(settings, "intervalMin")) * 60.0);
    // A negative speed would make the circle grow, so it is taken as 0, which holds the circle
    // still.
    zoomSpeed = std::max(Utils::GetJsonFloat(settings, "zoomSpeed"), 0.F);
}

void GameCircle::OnCircleNotify(const Json& push) {
    const Disc target = ReadDisc(push.at("cur"), offset);
    // Both discs are read before either is placed, so a push that lacks one of them moves nothing.
    const Disc current = ReadDisc(push.at("last"), offset);
    Place(circleCur, target);
    Place(circleLast, current);
    Utils::SendTopNotice(fmt::format("还有 {} 分钟将开始缩圈", Utils::GetJsonInt(push, "left")));
}

void GameCircle::OnCircleState(const Json& push) {
    const int state = Utils::GetJsonInt(push, "state");
    if (state == kShrinking) {
        shrinking.Every(Phase::FixedStep, [this](float dt) { Shrink(dt); });
        // From a radius of 100 to one of 60 is 40 metres, announced as 800 seconds. A target
        // larger than the circle would give a negative time, which WholeSeconds raises to 0.
        const float metres = DiscOf(circleLast).radius - DiscOf(circleCur).radius;
        Utils::SendTopNotice("毒圈收缩，请进入安全位置");
        Fire(UIEvents::OnCircleTime, Group::UI, true, WholeSeconds(std::ceil(metres * kAnnouncedSecondsPerMetre)));
    } else if (state == kResting || state == kStopped) {
        shrinking.Stop();
        if (state == kResting) Utils::SendTopNotice("毒圈静止");
        // The flag tells the UI whether the circle is shrinking. The seconds are the interval
        // while it rests, and 0 once it has stopped.
        Fire(UIEvents::OnCircleTime, Group::UI, false, state == kResting ? intervalSecond : 0);
    }
}

void GameCircle::Shrink(float dt) {
    const Disc current = DiscOf(circleLast);
    const Disc target = DiscOf(circleCur);
    const float step = dt * zoomSpeed;
    const float distance = Distance(current.centre, target.centre);
    // The centre and the radius each move by the same step and stop at their own target, so one
    // may arrive before the other. The first test prevents overshooting and also covers a distance
    // of 0, by which the step must not be divided.
    Place(circleLast, {step >= distance ? target.centre : Lerp(current.centre, target.centre, step / distance),
                       std::max(current.radius - step, target.radius)});
}

}  // namespace skirmish
