#pragma once

#include <QBluetoothDeviceInfo>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <map>
#include <vector>

#include "platform/core/Text.h"
#include "platform/devices/bluetooth/BleCentral.h"

namespace skirmish {

inline QBluetoothUuid ToUuid(const std::string& text) { return QUuid::fromString(ToQt(text)); }
inline std::string UuidText(const QUuid& uuid) { return uuid.toString(QUuid::WithoutBraces).toStdString(); }

/// One connection to a peripheral, from the attempt to its end. Qt's service objects do not outlive a connection, so
/// a link is never reused.
class QtBleLink : public QObject {
public:
    QtBleLink(const QBluetoothDeviceInfo& device, QObject* parent);
    ~QtBleLink() override;

    bool IsUp() const { return phase == Phase::Up; }
    bool IsConnecting() const { return phase == Phase::Connecting; }
    bool IsClosing() const { return phase == Phase::Closing; }
    bool HasEnded() const { return phase == Phase::Ended; }

    /// Starts the attempt, or only takes the new events when it is under way or up.
    void Open(BleCentral::LinkEvents newEvents);
    void Close(BleCentral::Done done);

    /// An empty `received` turns notifications off.
    void SetNotifying(const BleCentral::Characteristic& target, BleCentral::Done done, BleCentral::Received received);
    void Write(const BleCentral::Characteristic& target, BleCentral::Bytes bytes, BleCentral::Done done);

private:
    enum class Phase { New, Connecting, Up, Closing, Ended };

    /// What is awaited of one service. A newer request replaces one that was never answered.
    struct Service {
        QLowEnergyService* object = nullptr;
        BleCentral::Done written;
        BleCentral::Done configured;
        std::map<QUuid, BleCentral::Received> receivers;
    };

    void OnConnected();
    void OnControllerError();
    void AddService(const QBluetoothUuid& uuid);
    void ReportCharacteristics(const QLowEnergyService& service) const;
    void OnServiceError(QLowEnergyService::ServiceError error);
    Service* FindService(const BleCentral::Characteristic& target);
    void End();

    QLowEnergyController* controller;
    BleCentral::LinkEvents events;
    std::map<QUuid, Service> services;
    std::vector<BleCentral::Done> closeWaiters;
    Phase phase = Phase::New;
    bool wasUp = false;
};

}  // namespace skirmish
