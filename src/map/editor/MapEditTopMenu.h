#pragma once

#include "framework/BehaviorBase.h"

namespace skirmish {

/// The editor's top bar: the map's name, its properties, and the way out with or without saving.
class MapEditTopMenu : public BehaviorBase {
private:
    void OnCreate() override;
    void ShowName(const std::string& name) { Find<Label>("Title").SetText(name); }
    void OnExit();
    Task<> OnSave();
    void OnCancel() const;
};

}  // namespace skirmish
