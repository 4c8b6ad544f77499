#pragma once

namespace skirmish {

enum class SceneType { Login, Lobby, Map, Props, MapEdit, Rule, Room, Game, GameLobby, Role, App, Privacy };

/// The scenes' load names, which are also the keys of their canvases.
namespace SceneNames {
inline constexpr auto login = "login";
inline constexpr auto lobby = "lobby";
inline constexpr auto map = "map";
inline constexpr auto props = "props";
inline constexpr auto mapedit = "mapedit";
inline constexpr auto rule = "rule";
inline constexpr auto room = "room";
inline constexpr auto game = "game";
inline constexpr auto gamelobby = "gamelobby";
inline constexpr auto role = "role";
inline constexpr auto app = "app";
inline constexpr auto privacy = "privacy";
}  // namespace SceneNames

}  // namespace skirmish
