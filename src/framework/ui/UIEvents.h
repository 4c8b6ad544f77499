#pragma once

/// Event names of the group "UI", each with its payload.
namespace skirmish::UIEvents {

inline constexpr auto OnBagChange = "OnBagChange";
inline constexpr auto OnBagItemSelect = "OnBagItemSelect";          // GameItemBaseInfo
inline constexpr auto OnC4PointLink = "OnC4PointLink";              // C4Point*, int
inline constexpr auto OnC4PointLink1 = "OnC4PointLink1";            // C4Point*, int
inline constexpr auto OnChangeDevicePanel = "OnChangeDevicePanel";  // bool
inline constexpr auto OnCircleTime = "OnCircleTime";                // bool, int
inline constexpr auto OnGameLeftTime = "OnGameLeftTime";            // int
inline constexpr auto OnGamePanelTopMsg = "OnGamePanelTopMsg";      // MsgTextType, text
inline constexpr auto OnGamePanelTopMsg2 = "OnGamePanelTopMsg2";    // MsgTextType, text
inline constexpr auto OnGamePopPanel = "OnGamePopPanel";            // bool
inline constexpr auto OnGameResult = "OnGameResult";                // RESULT_TYPE, Json
inline constexpr auto OnGroup = "OnGroup";                          // Json
inline constexpr auto OnItemStateAdd = "OnItemStateAdd";            // ITEM_TYPE, Json
inline constexpr auto OnItemStateRemove = "OnItemStateRemove";      // item id
inline constexpr auto OnKill = "OnKill";                            // int, int
inline constexpr auto OnMailSelect = "OnMailSelect";                // MailCellViewData
inline constexpr auto OnMapItemRange = "OnMapItemRange";            // GameItemBaseInfo, bool
inline constexpr auto OnMapStateProgress = "OnMapStateProgress";    // MapItemBase*, float, bool, text
inline constexpr auto OnMsgList = "OnMsgList";                      // MsgTextType, text
inline constexpr auto OnPlayerArmor = "OnPlayerArmor";              // PlayerArmor*
inline constexpr auto OnPlayerBag = "OnPlayerBag";                  // PlayerBag*
inline constexpr auto OnPlayerClip = "OnPlayerClip";                // PlayerClip*
inline constexpr auto OnPlayerHelmet = "OnPlayerHelmet";            // PlayerHelmet*
inline constexpr auto OnReloadBullet = "OnReloadBullet";            // total, clip count, clip total
inline constexpr auto OnRemoveMapItem = "OnRemoveMapItem";          // Json
inline constexpr auto OnShowLobbyPanel = "OnShowLobbyPanel";        // bool
inline constexpr auto OnSignal = "OnSignal";                        // int
inline constexpr auto OnStateProgress = "OnStateProgress";          // GameItemBase*, float, bool, text
inline constexpr auto OnStayPointLink = "OnStayPointLink";          // StayPoint*, int
inline constexpr auto OnTimeCount = "OnTimeCount";                  // text, int
inline constexpr auto ShowStartPoint = "ShowStartPoint";            // int, bool
inline constexpr auto UseC4PointDone = "UseC4PointDone";
inline constexpr auto UseMineToolDone = "UseMineToolDone";
inline constexpr auto UseReAliveCardDone = "UseReAliveCardDone";

}  // namespace skirmish::UIEvents
