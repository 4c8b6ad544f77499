#pragma once

#include <set>
#include <unordered_map>

#include "platform/core/Timer.h"
#include "platform/physics/TriggerVolume.h"

namespace skirmish {

/// Tests the bodies against the trigger volumes on the fixed step. Use TriggerBody and TriggerVolume, not this.
///
/// Resting volumes are filed in a grid, so a step costs what lies near the bodies and not what lies on the map.
/// Volumes report in the order in which they were started.
class TriggerWorld : public Owner {
public:
    using Id = std::uint64_t;

    static TriggerWorld& Instance();

    Id AddVolume(Component& host, const TriggerVolume::Settings& settings, TriggerVolume::Handler handler);
    void RemoveVolume(Id id);
    void AddBody(TriggerBody& body);
    void RemoveBody(const TriggerBody& body);

private:
    using Cell = std::uint64_t;

    struct Volume {
        Weak<Component> host;
        TriggerVolume::Settings settings;
        TriggerVolume::Handler handler;
        Vec2 centre{};
        TriggerShape shape{};  // as scaled by its object
        std::vector<Cell> cells{};

        bool IsShown() const { return host && host->IsShown(); }
    };

    struct Body {
        Weak<TriggerBody> body;
        std::vector<Id> contacts{};  // sorted
    };

    void Step();
    Volume& Place(Id id);
    void File(Id id, Volume& volume);
    std::vector<Id> FindContacts(const TriggerBody& body) const;
    void ReportChanges(Body& body);
    void Report(Id id, TriggerEvent event, const Body& body);
    void RunWhileNeeded();

    std::unordered_map<Id, std::shared_ptr<Volume>> volumes;
    std::unordered_map<Cell, std::vector<std::pair<Id, const Volume*>>> grid;
    std::set<Id> unplaced;
    std::set<Id> moving;
    std::set<Id> large;                     // too large for the grid
    std::map<TriggerLayers, int> watchers;  // how many volumes watch each set of layers
    std::vector<std::shared_ptr<Body>> bodies;
    Id lastId = 0;
    Timer step{this};
};

}  // namespace skirmish
