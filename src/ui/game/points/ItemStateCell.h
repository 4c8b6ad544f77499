#pragma once

#include "framework/BehaviorBase.h"
#include "platform/core/Json.h"

namespace skirmish {

/// A row of the item status strip: a picture, a name and a bar that runs down with the thing's life.
class ItemStateCell : public BehaviorBase {
public:
    std::string id;

protected:
    /// Throws when the record lacks its id or its life.
    void Begin(const Json& record, std::string_view name, std::string_view picture);
    void EndLife();

    float lifeTime = 0;

private:
    Bar progress;
    Timer life{this};
};

/// A planted bomb.
class C4StateCell : public ItemStateCell {
public:
    void SetData(const Json& record);
};

/// A capture point, from its opening on. It announces the last seconds aloud, and keeps the outcome once it is closed.
class StayPointStateCell : public ItemStateCell {
public:
    void SetData(const Json& record);
    /// `team` is the one that took it, or -1 when its time ran out.
    void Close(int team);

private:
    void Announce();

    int secondsLeft = 0;
    Timer tick{this};
};

}  // namespace skirmish
