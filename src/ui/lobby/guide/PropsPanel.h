#pragma once

#include "framework/ui/PanelCanvas.h"
#include "ui/lobby/guide/TabbedPanel.h"

namespace skirmish {

/// Offers the names of the data store's props record in a drop-down list.
class PropsAddPanel : public BehaviorBase {
    void OnCreate() override;
    void OnShow() override;
    void OnTemplateChosen() const;

    Label templateDropdown;
};

/// The props screen: the catalogue of its template, and the add form.
class PropsPanel : public TabbedPanel {
public:
    static constexpr auto kTemplate = "UI/Prefabs/Props/PropsPanel.prefab";

    PropsPanel();

private:
    void OnCreate() override;
};

using PropsCanvas = PanelCanvas<PropsPanel>;

}  // namespace skirmish
