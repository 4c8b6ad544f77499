/*
 * Shows the privacy notice, lets the player read the full text, and leaves for another scene once
 * they agree. The notice and the text take turns, since ShowContent always switches both. OnAgree
 * stores the consent and then lets the version check choose the scene.
 */
#include "ui/lobby/account/PrivacyCanvas.h"

#include <QScopeGuard>

#include "framework/scenes/GameSceneManager.h"
#include "net/web/GameWebService.h"
#include "ui/lobby/account/StoredAccount.h"

namespace skirmish {
namespace {

/// The web service's word that this version of the app starts on the app-home page.
constexpr int kOpenAppHome = 11001;

}  // namespace

Task<> PrivacyCanvas::LoadAssets() {
    Find<Button>("PrivacyNoticePanel/CheckBtn").OnClick(this, [this] { ShowContent(true); });
    Find<Button>("PrivacyNoticePanel/AgreeBtn").OnClick(this, &PrivacyCanvas::OnAgree);
    Find<Button>("PrivacyNoticePanel/ExitBtn").OnClick(this, &Engine::Quit);
    Find<Button>("PrivacyContentPanel/Privacy/privacyBack").OnClick(this, [this] { ShowContent(false); });
    ShowContent(false);
    co_return;
}

void PrivacyCanvas::ShowContent(bool isShow) const {
    Find("PrivacyContentPanel").SetActive(isShow);
    Find("PrivacyNoticePanel").SetActive(!isShow);
}

Task<> PrivacyCanvas::OnAgree() {
    if (std::exchange(agreeing, true)) co_return;
    const auto release = qScopeGuard([this] { agreeing = false; });
    // Stored before the request, so the consent is kept whatever the version check returns.
    StoredAccount::RememberNoticeConsent();
    const int result = co_await GameWebService::Instance().verifyVersion();
    auto& scenes = GameSceneManager::Instance();
    // Every result other than kOpenAppHome leads to the login screen.
    if (result == kOpenAppHome) co_return co_await scenes.LoadScene(SceneNames::app, SceneType::App);
    co_await scenes.LoadScene(SceneNames::login, SceneType::Login);
}

}  // namespace skirmish
