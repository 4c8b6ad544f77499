#pragma once

#include "ui/lobby/room/BrowsePanel.h"

namespace skirmish {

/// The venues, all of them or found by name.
class ShopPanel : public BrowsePanel {
public:
    ShopPanel() : BrowsePanel({"ShopPanel", "ShopMenuPanel", "ShopListPanel", "UI/Prefabs/Shop/ShopCell.prefab"}) {}

private:
    Task<> Refresh() override;
    Task<> OnSearch() override;
    void OnBack() override;
};

/// One venue. Its button leads to the venue's rooms.
class ShopInfoCell : public BehaviorBase {
public:
    void SetData(const Json& record);

private:
    void OnCreate() override { Find<Button>("EnterBtn").OnClick(this, &ShopInfoCell::OnClick); }
    void OnClick();

    std::string groupId;
};

}  // namespace skirmish
