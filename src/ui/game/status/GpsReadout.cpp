/*
 * Writes the fixes of the gear and the phone into a label, listening only while shown. A timer
 * switches the colour separately, and a fix takes the colour current when it arrives.
 */
#include "ui/game/status/GpsReadout.h"

#include "framework/Logger.h"
#include "gear/BluetoothManager.h"
#include "map/gps/GPSManager.h"

namespace skirmish {

void GpsReadout::OnShow() {
    BluetoothManager::Instance().OnGpsData.Add(this, &GpsReadout::OnGpsData);
    GPSManager::Instance().OnGpsData.Add(this, &GpsReadout::OnGpsData);
    blink.Repeat(1, 2, [this] { ChangeGpsTextColor(); });
}

void GpsReadout::OnHide() {
    BluetoothManager::Instance().OnGpsData.Remove(this);
    GPSManager::Instance().OnGpsData.Remove(this);
    blink.Stop();
}

void GpsReadout::OnGpsData(const GPSData& fix) {
    Logger::Log("{} compare {}", ++count, BluetoothManager::gpsTotalCount);
    // Seven significant digits are kept, so 12.3456789 reads 12.34568.
    const std::string text =
        fmt::format(" 经:{:.7g}\n纬:{:.7g}", static_cast<float>(fix.longitude), static_cast<float>(fix.latitude));
    Find<Label>("Value").SetText(Utils::getColorText(text, gpsTextColor));
}

void GpsReadout::ChangeGpsTextColor() {
    // The exchange yields the old flag and stores its opposite: starting from true, successive
    // calls give yellow, red, yellow.
    gpsTextColor = std::exchange(isChangeColor, !isChangeColor) ? TextColor::Yellow : TextColor::Red;
}

}  // namespace skirmish
