#pragma once

#include "framework/BehaviorBase.h"

namespace skirmish {

/// A screen off the lobby whose menu switches its content panels, by events of its group that it hears while shown.
class TabbedPanel : public BehaviorBase {
protected:
    struct View {
        std::string event;
        std::string button;  ///< in the menu; empty for a view that the menu does not offer
        std::vector<std::string> panels;
    };

    /// The screen starts on the first view.
    TabbedPanel(std::string group, std::string menuName, std::vector<View> views)
        : group(std::move(group)), menuName(std::move(menuName)), views(std::move(views)) {}

    void OnCreate() override;

private:
    void OnShow() override;
    void OnHide() override { UnsubscribeAll(); }
    void ShowView(const View& wanted) const;

    const std::string group;
    const std::string menuName;
    const std::vector<View> views;
};

}  // namespace skirmish
