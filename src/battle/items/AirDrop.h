#pragma once

#include "battle/items/MapItemBase.h"

namespace skirmish {

/// What the landing point and the plane share: neither is ever within reach, so neither has an operate range, and
/// both vanish for good with the drop.
class AirDropMapItem : public MapItemBase {
public:
    void Show(bool isShow) override { icon.SetActive(isShow && !isDone); }
    void Finish();

protected:
    bool isDone = false;

private:
    void SetViewDetect() override;
    void SetOpDetect() override {}
};

}  // namespace skirmish
