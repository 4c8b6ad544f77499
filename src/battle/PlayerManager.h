#pragma once

#include <QImage>
#include <initializer_list>

#include "battle/RankTitle.h"
#include "battle/gear/BatteryWatch.h"
#include "battle/gear/GearControl.h"
#include "battle/gear/HitCheck.h"
#include "framework/GameTypes.h"
#include "framework/MonoSingleton.h"

namespace skirmish {

class Camera;
class PlayerComponent;
class RoomInfo;
struct GPSData;

/// The current match: who is signed in, the chosen room, its avatars and the state of its game.
///
/// A room is chosen (SetRoomInfo), entered (SpawnLocalPlayer, AddPlayer), played any number of times (LoadAssets,
/// LocalPlayerReady, UnloadAssets) and left (LeaveRoom). The local avatar lasts for the whole run.
class PlayerManager : public MonoSingleton<PlayerManager> {
public:
    // The signed-in user
    std::string userId;
    std::string playerName;
    std::string playerIndex;
    QImage wechatHeadIcon;
    int roleIndex = 0;
    std::vector<RankTitle> ranks;

    // The chosen room. It stays set after leaving, until the next one is chosen.
    std::string curRoomId;
    std::string curGroupId;
    std::string curRoomOwnerId;
    std::string curMapId;
    Json curMapData;
    std::shared_ptr<RoomInfo> curRoomInfo;

    // The avatars
    Weak<PlayerComponent> localPlayerComponent;
    /// In the order they were added, the local one included. Only this class changes it.
    std::vector<PlayerComponent*> players;
    Weak<Camera> gameCamera;

    // The game
    bool isDeviceGps = true;
    bool isGpsOn = true;
    GameState curGameState = GameState::INIT;
    GameState remoteGameState = GameState::INIT;
    int curRound = 0;
    int totalRound = 0;
    bool isInGameScene = false;
    int killNum = 0;
    int beKillNum = 0;

    // The gear's side of the match
    GearControl gear;
    HitCheck hitCheck;
    BatteryWatch battery;

    // Room set-up

    /// Throws when the record cannot be read, and then changes nothing.
    void SetRoomInfo(const Json& record);
    void ResetGroupInfo();
    void ToggleGps();
    void LeaveRoom();
    /// Whether there is a current room and it is of one of these types.
    bool IsGameType(std::initializer_list<GAME_TYPE> types) const;
    /// The two types that are played without positions.
    bool IsQuickGame() const { return IsGameType({GAME_TYPE::SuZhan, GAME_TYPE::ZiYou}); }

    // Avatars. A record that cannot be read throws and leaves no new avatar.

    void SpawnLocalPlayer(const Json& record);
    /// Refreshes the avatar with the record's id, or spawns a remote one.
    void AddPlayer(const Json& record);
    void RemovePlayer(const std::string& id);

    // The game scene

    void LoadAssets();
    void UnloadAssets();
    /// Asks to join the running game.
    void LocalPlayerReady();
    /// Asks to rejoin it after a reconnect.
    void LocalPlayerReady2();
    void HandlePlayerReady();
    void OnGps(const GPSData& fix);
    void RecenterLocalPlayerCamera() const;

    // Server pushes

    void OnMove(const Json& push) const;
    void OnGroupState(const Json& push) const;
    void OnPlayerEnterGame(const Json& record) const;
    void OnBagAdd(const Json& push) const;
    void OnBagRemove(const Json& push) const;
    void HandlePickItem(const Json& push) const;
    void OnTriggerItem(const Json& push) const;
    void UpdatePlayerBlood(const std::string& id, int blood) const;
    void KillCount(const std::string& killerId, const std::string& targetId);

    // Lookups. What is not found is null or empty.

    PlayerComponent* GetPlayerById(const std::string& id) const;
    PlayerComponent* GetPlayerByIndex(int playerNo) const;
    std::string GetPlayerUserIdByIndex(int playerNo) const;
    std::string GetPlayerName(const std::string& id) const;
    PlayerComponent* GetRandomEnemy() const;
    PlayerComponent* GetRandomFriend() const;
    /// The local player's team, the local player included.
    std::vector<PlayerComponent*> GetFriends() const;
    bool IsLocalPlayer(const std::string& id) const;
    bool IsLocalGroup(int groupIndex) const;
    bool IsPlayerJoinGroup(const std::string& id) const;
    bool IsGroupOwner() const;

    // Rank titles

    void ParseRankTitle(const Json& data);
    const RankTitle* GetRankTitle(int score) const;

    // The virtual gun

    void LocalPlayerFire(Vec2 target) const;
    void PlayerFire(const std::string& id, Vec2 target) const;

private:
    void AddPlayerComponent(PlayerComponent& avatar);
    PlayerComponent* GetKnownPlayer(const std::string& id) const;
    void PlayersEnterGameScene();
    void PlayersLeaveGameScene();
    void SendJoin(const char* route, void (PlayerManager::*onReply)(const Json&));
    void OnJoinCallback(const Json& reply);
    void OnJoinCallback2(const Json& reply);
    void EnterRunningGame(const Json& data);
};

}  // namespace skirmish
