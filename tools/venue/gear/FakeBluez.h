#pragma once

#include <QThread>

#include "venue/gear/StandInGear.h"

namespace skirmish::venue {

class BluezObjects;

/// Offers the stand-in gear on a bus the way BlueZ offers a real device, so that the client's real central finds it.
///
/// It answers on a thread of its own: Qt Bluetooth makes blocking calls, and in a test the client shares this process.
/// The gear is only touched on the main thread.
class FakeBluez : public QObject {
public:
    /// Throws when it cannot take BlueZ's name on that bus.
    FakeBluez(StandInGear& gear, const QString& busAddress);
    ~FakeBluez() override;

    /// The link goes down by itself.
    void Drop();

private:
    void OnNotifying(bool on);

    StandInGear& gear;
    QThread busThread;
    std::unique_ptr<BluezObjects> objects;
};

}  // namespace skirmish::venue
