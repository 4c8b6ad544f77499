import QtQuick

Item {
    component ScreenCanvas: Item { anchors.fill: parent; visible: false }

    ScreenCanvas { objectName: "LoginCanvas" }
    ScreenCanvas { objectName: "RoleCanvas" }
    ScreenCanvas { objectName: "LobbyCanvas" }
    ScreenCanvas { objectName: "PropsCanvas" }
    ScreenCanvas { objectName: "RuleCanvas" }
    ScreenCanvas { objectName: "RoomCanvas" }
    ScreenCanvas { objectName: "GameLobbyCanvas" }
    ScreenCanvas { objectName: "MapCanvas" }
    ScreenCanvas { objectName: "MapEditCanvas" }

    Item { objectName: "LaunchLayer"; anchors.fill: parent; z: 50 }
    CommonCanvas { objectName: "CommonCanvas"; anchors.fill: parent; z: 100 }
}
