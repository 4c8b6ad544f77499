#pragma once

#include "battle/items/AirDrop.h"

namespace skirmish {

class AirDropPointGameItemInfo : public GameItemBaseInfo {
public:
    void SetData(const Json& record) override { ReadIdentity(record); }
};

/// Where a plane drops its cargo. Its log tells when it appears and when it vanishes.
class AirDropPointMapItem : public AirDropMapItem {
public:
    void Show(bool isShow) override;

private:
    bool isShown = true;  ///< as the map builds it
};

}  // namespace skirmish
