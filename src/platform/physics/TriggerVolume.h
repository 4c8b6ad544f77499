#pragma once

#include "platform/physics/TriggerBody.h"

namespace skirmish {

class TriggerWorld;

/// An upright box with rounded corners around an object's position, in metres. Circles and boxes are its extremes.
struct TriggerShape {
    static TriggerShape Circle(float radius) { return {{}, radius}; }
    static TriggerShape Box(float width, float height) { return {{width / 2, height / 2}, 0}; }

    Vec2 halfSize;
    float radius = 0;
};

/// Stay is reported on every fixed step after Enter, moving or not.
enum class TriggerEvent { Enter, Stay, Exit };

/// A region around a component's object that reports, on the fixed step, the bodies that touch it.
///
///     TriggerVolume volume{this};
///     volume.Start({.shape = TriggerShape::Circle(3), .layers = kPlayers}, [](TriggerEvent, TriggerBody&) {});
///
/// It reports while it is started and its component is shown. A contact that ends because either side is stopped,
/// hidden or destroyed ends without an Exit. A handler may stop, hide or destroy anything.
class TriggerVolume {
public:
    using Handler = std::function<void(TriggerEvent, TriggerBody&)>;

    struct Settings {
        TriggerShape shape;
        TriggerLayers layers = 0;
        /// Follows its object's position and scale on every step. Otherwise they are read once, on the first step
        /// after Start, and the volume costs nothing while no body is near.
        bool moves = false;
    };

    explicit TriggerVolume(Component* host) : host(*host) {}
    ~TriggerVolume() { Stop(); }
    Q_DISABLE_COPY_MOVE(TriggerVolume)

    /// Starts afresh: a body that is inside already enters on the next step.
    void Start(const Settings& settings, Handler handler);
    void Stop();

private:
    Component& host;
    Weak<TriggerWorld> world;
    std::uint64_t id = 0;
};

}  // namespace skirmish
