/*
 * Sets up the props screen's views and fills the drop-down of its add form from GameDataManager.
 * The names are read again on each show; choosing one looks up its entry and only logs it.
 */
#include "ui/lobby/guide/PropsPanel.h"

#include "framework/Logger.h"
#include "net/web/GameDataManager.h"
#include "platform/core/Text.h"

namespace skirmish {

void PropsAddPanel::OnCreate() {
    templateDropdown = Find<Label>("LeftPanel/OptionCell/Value");
    templateDropdown.On("chosen()", this, &PropsAddPanel::OnTemplateChosen);
}

void PropsAddPanel::OnShow() {
    const Json& props = GameDataManager::Instance().props;
    Logger::Log("show data: " + JsonText(props));
    QStringList names;
    for (const Json& entry : props) names << ToQt(Utils::GetJsonString(entry, "name"));
    templateDropdown.Set("options", names);
}

void PropsAddPanel::OnTemplateChosen() const {
    const Json entry = GameDataManager::Instance().GetPropsByName(templateDropdown.Text());
    if (!entry.is_null()) Logger::Log("find obj " + JsonText(entry));
}

// Only the first two views have menu buttons; the others are reached by their events alone.
// OnShowMenu lists no panels, so it hides those of the other views.
PropsPanel::PropsPanel()
    : TabbedPanel("PropsPanel", "PropsMenuPanel",
                  {{"OnShowList", "PropsList", {"PropsListPanel"}},
                   {"OnShowAdd", "PropsCreate", {"PropsAddPanel"}},
                   {"OnShowInfo", "", {"PropsListPanel", "PropsInfoPanel"}},
                   {"OnShowMenu", "", {}}}) {}

void PropsPanel::OnCreate() {
    // The base call wires the menu and shows the first view, so an override has to keep it.
    TabbedPanel::OnCreate();
    Find("PropsAddPanel").AddComponent<PropsAddPanel>();
}

}  // namespace skirmish
