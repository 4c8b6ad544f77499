#pragma once

namespace skirmish {

// The enumerations that all subsystems share. Their numbers travel on the wire.

enum class GAME_TYPE { HuangYe = 1, TuanDui, MaiBao, ZhanDian, SuZhan, ZiYou };

enum class ITEM_TYPE {
    None = 0,
    Bullet = 1,
    Helmet = 2,
    Armor = 3,
    Bag = 4,
    Clip = 5,
    BloodDrug = 6,
    SignalBattery = 7,
    Mine = 8,
    C4 = 9,
    StartPoint = 10,
    SignalGun = 11,
    EnergyDrug = 12,
    BulletArray = 13,
    C4Point = 15,
    StayPoint = 16,
    Bandage = 17,
    AidPacket = 18,
    MedicalKit = 19,
    ReAliveCard = 20,
    AirDropPoint = 100,
    AirPlane = 101,
};

enum class ITEM_STATE { NONE, SPAWN, PICKED, USED, END };
enum class ROLE_STATE { NONE, INIT, ALIVE, DEAD, RESCUE };
enum class GameState { INIT = 1, START, END };
enum class RESULT_TYPE { PLAYERS, GROUP, ROUND };

/// The kind of a line in the battle screen's top notice or message log.
enum class MsgTextType { None, Notice, UseItem, ItemSpawn, ItemInRange, Warning, userFailed, userAlive, userRescue };

}  // namespace skirmish
