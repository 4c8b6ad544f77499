/*
 * Compares, on each fixed step, the volumes a body touches with those it touched before, and
 * reports Enter, Stay and Exit. A new volume waits in `unplaced` until the next step, which reads
 * its place and puts it in the grid, in `moving` or in `large`; bodies then look in their own
 * cells and in those two sets. Handlers may add and remove volumes and bodies meanwhile, so a step
 * works from copies and shared pointers and looks up each id again before reporting.
 */
#include "platform/physics/TriggerWorld.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/scene/Stage.h"

namespace skirmish {
namespace {

constexpr float kCellSize = 16;
// At 64 metres a volume already covers 9 cells each way, 81 in all. Beyond that it is cheaper to
// test it against each body.
constexpr float kLargestFiled = 4 * kCellSize;

struct Placement {
    Vec2 position;
    float scale = 1;
};

/// In world metres. It stops below the world, so the camera's transform never adds its rounding.
Placement PlacementOf(const SceneObject& object) {
    const QQuickItem* world = Stage::Instance().World().Item();
    Placement placement;
    for (const QQuickItem* item = object.Item(); item && item != world; item = item->parentItem()) {
        const auto scale = static_cast<float>(item->scale());
        // An item's scale applies to the offset gathered below it, and the minus turns Qt's y
        // upwards. An item at x 2 whose parent is at 10 with scale 3 comes out at 16.
        placement.position = placement.position * scale + Vec2{float(item->x()), float(-item->y())};
        placement.scale *= scale;
    }
    return placement;
}

bool Touches(const TriggerShape& shape, Vec2 offset, float bodyRadius) {
    // The gap is zero along an axis on which the body's centre lies within the box. For a half
    // size of 2 by 1 and an offset of (5, 5) it is (3, 4), which a reach of 5 just touches.
    const Vec2 gap{std::max(std::abs(offset.x) - shape.halfSize.x, 0.F),
                   std::max(std::abs(offset.y) - shape.halfSize.y, 0.F)};
    const float reach = shape.radius + bodyRadius;
    // A negative scale can make the reach negative, which squaring would hide.
    return reach >= 0 && gap.x * gap.x + gap.y * gap.y <= reach * reach;
}

// Visits the cells under the square around a centre: x 15 with a reach of 3 spans columns 0 and 1.
// Filing and searching both use it, so a volume and a body that touch share at least one cell.
template <class Visit>
void ForEachCell(Vec2 centre, float reach, Visit visit) {
    // Positions come from servers too, so absurd ones share the outermost cells.
    const auto line = [](float metres) { return int(std::clamp(std::floor(metres / kCellSize), -1e6F, 1e6F)); };
    for (int x = line(centre.x - reach), lastX = line(centre.x + reach); x <= lastX; ++x) {
        for (int y = line(centre.y - reach), lastY = line(centre.y + reach); y <= lastY; ++y) {
            // The cast to 32 bits keeps the sign of a negative y from spilling into the half that
            // holds x.
            visit(std::uint64_t(std::uint32_t(x)) << 32 | std::uint32_t(y));
        }
    }
}

}  // namespace

TriggerWorld& TriggerWorld::Instance() {
    // Only watches the object, which the engine owns; once that is gone, the next call makes
    // another.
    static QPointer<TriggerWorld> instance;
    if (!instance) {
        auto made = std::make_unique<TriggerWorld>();
        instance = made.get();
        Engine::Instance().Keep(std::move(made));
    }
    return *instance;
}

TriggerWorld::Id TriggerWorld::AddVolume(Component& host, const TriggerVolume::Settings& settings,
                                         TriggerVolume::Handler handler) {
    // Ids only grow, so sorting by id gives the order of starting.
    const Id id = ++lastId;
    volumes[id] = std::make_shared<Volume>(Volume{&host, settings, std::move(handler)});
    unplaced.insert(id);
    ++watchers[settings.layers];
    RunWhileNeeded();
    return id;
}

void TriggerWorld::RemoveVolume(Id id) {
    // The id must be present, as an empty node has nothing mapped. The pointer keeps the volume
    // alive until its traces are gone.
    const auto volume = volumes.extract(id).mapped();
    for (const Cell cell : volume->cells) {
        // The grid holds raw pointers, so a volume must leave its cells before it dies.
        std::erase_if(grid[cell], [id](const auto& entry) { return entry.first == id; });
        if (grid[cell].empty()) grid.erase(cell);
    }
    for (auto* group : {&unplaced, &moving, &large}) group->erase(id);
    if (--watchers[volume->settings.layers] == 0) watchers.erase(volume->settings.layers);
    RunWhileNeeded();
}

void TriggerWorld::AddBody(TriggerBody& body) {
    bodies.push_back(std::make_shared<Body>(Body{&body}));
    RunWhileNeeded();
}

void TriggerWorld::RemoveBody(const TriggerBody& body) {
    std::erase_if(bodies, [&](const auto& entry) {
        // Emptied for the sake of a step that is reporting on it just now.
        if (entry->body.Get() == &body) entry->body = nullptr;
        return !entry->body;
    });
    RunWhileNeeded();
}

void TriggerWorld::RunWhileNeeded() {
    if (bodies.empty() || volumes.empty()) {
        step.Stop();
    } else if (!step.IsRunning()) {
        // The timer runs only while there are both bodies and volumes, and one already running is
        // left alone.
        step.Every(Phase::FixedStep, [this](float) { Step(); });
    }
}

void TriggerWorld::Step() {
    for (const Id id : moving) Place(id);
    // Read here and not in Start, so a position set between the two still counts.
    for (const Id id : std::exchange(unplaced, {})) File(id, Place(id));

    TriggerLayers watched = 0;
    for (const auto& [layers, count] : watchers) watched |= layers;
    // A copy, because handlers add and remove bodies.
    std::vector<std::shared_ptr<Body>> noticed;
    std::ranges::copy_if(bodies, std::back_inserter(noticed),
                         [&](const auto& entry) { return entry->body && (entry->body->layers & watched); });
    for (const auto& body : noticed) ReportChanges(*body);
}

TriggerWorld::Volume& TriggerWorld::Place(Id id) {
    Volume& volume = *volumes.at(id);
    // A volume whose host is gone lands at the origin, but IsShown is then false and it reports
    // nothing.
    const auto [position, scale] = volume.host ? PlacementOf(volume.host->Object()) : Placement();
    volume.centre = position;
    volume.shape = {volume.settings.shape.halfSize * scale, volume.settings.shape.radius * scale};
    return volume;
}

void TriggerWorld::File(Id id, Volume& volume) {
    // The half side of a square that holds the whole shape: 5 for a sharp box of 10 by 4.
    const float reach = std::max(volume.shape.halfSize.x, volume.shape.halfSize.y) + volume.shape.radius;
    if (volume.settings.moves || reach > kLargestFiled) {
        (volume.settings.moves ? moving : large).insert(id);
        return;
    }
    ForEachCell(volume.centre, reach, [&](Cell cell) {
        grid[cell].push_back({id, &volume});
        volume.cells.push_back(cell);
    });
}

std::vector<TriggerWorld::Id> TriggerWorld::FindContacts(const TriggerBody& body) const {
    const Vec2 centre = PlacementOf(body.Object()).position;
    std::vector<Id> contacts;
    const auto test = [&](Id id, const Volume& volume) {
        if (!(volume.settings.layers & body.layers) || !Touches(volume.shape, centre - volume.centre, body.radius))
            return;
        if (volume.IsShown()) contacts.push_back(id);
    };
    ForEachCell(centre, body.radius, [&](Cell cell) {
        const auto filed = grid.find(cell);
        if (filed == grid.end()) return;
        for (const auto& [id, volume] : filed->second) test(id, *volume);
    });
    for (const auto* group : {&moving, &large}) {
        for (const Id id : *group) test(id, *volumes.at(id));
    }
    // A volume that shares several cells with the body was found once in each. Sorting brings the
    // repeats together for removal and allows the binary searches in ReportChanges.
    std::ranges::sort(contacts);
    contacts.erase(std::unique(contacts.begin(), contacts.end()), contacts.end());
    return contacts;
}

void TriggerWorld::ReportChanges(Body& body) {
    if (!body.body) return;
    // With 1 and 2 before and 2 and 3 now, this sends Exit for 1, Stay for 2 and Enter for 3.
    const auto before = std::exchange(body.contacts, FindContacts(*body.body.Get()));
    // Exits first, so that what a body leaves cannot undo what it enters on the same step.
    for (const Id id : before) {
        if (!std::ranges::binary_search(body.contacts, id)) Report(id, TriggerEvent::Exit, body);
    }
    for (const Id id : body.contacts) {
        Report(id, std::ranges::binary_search(before, id) ? TriggerEvent::Stay : TriggerEvent::Enter, body);
    }
}

void TriggerWorld::Report(Id id, TriggerEvent event, const Body& body) {
    const auto found = volumes.find(id);
    // An earlier handler on this step may have removed the volume or the body; even an Exit is
    // then dropped.
    if (found == volumes.end() || !body.body) return;
    const auto volume = found->second;  // the handler may stop its own volume
    if (volume->IsShown()) Guarded([&] { volume->handler(event, *body.body.Get()); });
}

}  // namespace skirmish
