/*
 * Lists gallery screens of overlays and tips. Each is raised over the signed-in lobby by calling
 * its singleton directly, so no real network fault or lost device is needed.
 */
#include "framework/ui/UIManager.h"
#include "framework/ui/UINoticeTip.h"
#include "gallery/Gallery.h"

namespace skirmish {
namespace {

// Takes a plain function pointer, so a lambda passed here cannot capture anything.
auto OverLobby(void (*show)()) {
    return [show](Harness& app) {
        app.SignIn();
        show();
        app.Advance(1);
    };
}

const Gallery overlays = {
    {"overlay-spinner", OverLobby([] { UIManager::Instance().ShowLoading(60, "正在连接服务器"); })},
    {"overlay-progress", OverLobby([] { UIManager::Instance().UpdateProgress("下载地图中: 3M/5M", 0.6F); })},
    {"overlay-countdown", OverLobby([] { UIManager::Instance().ShowTimeNotice("等待复活", 10, "请回到己方出发点"); })},
    {"tip-one", OverLobby([] { UINoticeTip::Instance().ShowOneButtonTip("注意", "网络错误"); })},
    {"tip-two",
     OverLobby([] { UINoticeTip::Instance().ShowTwoButtonTip("提示", "确定要退出游戏吗？", "确定", "取消", {}, {}); })},
    {"tip-three", OverLobby([] {
         UINoticeTip::Instance().ShowThreeButtonTip("提示", "设备已断开\n是否重新连接？", "确定", "更换设备", "取消",
                                                    {}, {}, {});
     })},
};

}  // namespace
}  // namespace skirmish
