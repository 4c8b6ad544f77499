#pragma once

#include "framework/ui/RecyclingList.h"
#include "framework/ui/RowList.h"
#include "platform/scene/Stage.h"

namespace skirmish {

/// One of each control on the screen, with both kinds of list showing numbers.
struct ControlSheet {
    struct Row : BehaviorBase {
        void SetData(int number) {
            if (number < 0) throw std::invalid_argument("a negative row");
            Label(Object()).SetText(std::to_string(number));
        }
    };

    ControlSheet() { root.FillParent(); }

    static constexpr auto kRow = "UI/Prefabs/Common/ControlSheetRow.prefab";
    SceneObject root = Utils::LoadAsset("UI/Prefabs/Common/ControlSheet.prefab", Stage::Instance().Canvas());
    RowList rows{root.Find("List/Content"), kRow};
    RecyclingList<Row, int>& recycling = root.Find("Scroller").AddComponent<RecyclingList<Row, int>>(kRow, 100);
};

}  // namespace skirmish
