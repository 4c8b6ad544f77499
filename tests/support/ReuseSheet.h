/*
 * Builds a vertical and a horizontal scroll view from one list of numbered records, so a test can
 * tell by a cell's label which record it shows at the moment. The prefab is loaded and both views
 * are attached by the member initialisers, before the constructor body fills them.
 */
#pragma once

#include "framework/Utils.h"
#include "framework/ui/ReuseScrollView.h"
#include "platform/scene/Stage.h"

namespace skirmish {

/// A recycling scroll view along each axis, showing numbered cells of 240 x 120 with a gap of 20.
struct ReuseSheet {
    struct Number : ReuseItemData {
        explicit Number(int value) : value(value) {}
        int value;
    };

    struct Cell : ReuseItem {
        void UpdateSetDataToItem(const ReuseItemData& data) override {
            // The cast is unchecked, so the records given to a view of these cells must all be
            // Number.
            Label(Object()).SetText(std::to_string(static_cast<const Number&>(data).value));
        }
    };

    explicit ReuseSheet(int count) {
        root.FillParent();
        ReuseScrollView::Records records;
        for (int value = 0; value < count; ++value) records.push_back(std::make_shared<Number>(value));
        for (auto* view : {&vertical, &horizontal}) {
            view->BuildContent<Cell>("UI/Prefabs/Common/ReuseSheetCell.prefab", records, 20);
        }
    }

    // Has to stay the first member: the two views below are looked up in it while they are
    // initialised.
    SceneObject root = Utils::LoadAsset("UI/Prefabs/Common/ReuseSheet.prefab", Stage::Instance().Canvas());
    ReuseScrollView& vertical = root.Find("Vertical").AddComponent<ReuseScrollView>(Direction::Vertical);
    ReuseScrollView& horizontal = root.Find("Horizontal").AddComponent<ReuseScrollView>(Direction::Horizontal);
};

}  // namespace skirmish
