#pragma once

#include "framework/BehaviorBase.h"

namespace skirmish {

enum class Direction { Vertical, Horizontal };

/// The base of the records of a ReuseScrollView.
struct ReuseItemData {
    virtual ~ReuseItemData() = default;
};

/// The base of its cells.
class ReuseItem : public BehaviorBase {
public:
    virtual void UpdateSetDataToItem(const ReuseItemData& /*data*/) {}

    /// The record that it shows.
    int DataIndex = -1;
};

/// Shows a long list in a Scroller, along either axis, with only the cells that the window needs. A cell that scrolls
/// out at one end comes back at the other with another record. The template gives a cell's length along the axis.
class ReuseScrollView : public BehaviorBase {
public:
    using Records = std::vector<std::shared_ptr<const ReuseItemData>>;

    explicit ReuseScrollView(Direction scrollDirection = Direction::Vertical);

    template <std::derived_from<ReuseItem> Cell>
    void BuildContent(std::string templatePath, Records dataList, float gap) {
        itemTemplate = std::move(templatePath);
        attachCell = [](const SceneObject& object) -> ReuseItem& { return object.AddComponent<Cell>(); };
        itemDataList = std::move(dataList);
        spacing = gap;
        ReloadData();
    }

    /// Lays the list out again from the first record.
    void ReloadData();
    /// Scrolls for a second, until the slot before that record is in the middle.
    void Nevigate(int index);

    Records itemDataList;

private:
    /// The names of the scroller's and the cells' properties along and across the scroll direction.
    struct Axis {
        const char* position;
        const char* length;
        const char* breadth;
        const char* offset;
        const char* contentLength;
        const char* contentBreadth;
    };

    void OnCreate() override;
    void OnResized();
    void OnScrolled();
    bool CreateCell();
    void ShowRecord(ReuseItem& cell, int index) const;

    int Count() const { return static_cast<int>(itemDataList.size()); }
    float Pitch() const { return itemSize + spacing; }
    float Measure(const char* property) const { return Object().Get(property).toFloat(); }

    const Direction direction;
    const Axis axis;
    std::string itemTemplate;
    std::function<ReuseItem&(const SceneObject&)> attachCell;
    float itemSize = 0;
    float spacing = 0;
    std::vector<ReuseItem*> cells;  // they live below this object
    Timer glide{this};
};

}  // namespace skirmish
