/*
 * Puts up the loading screen and drives its bar. Showing is asynchronous: the template loads
 * first, and a flag tells whether the panel is still wanted once it arrives. Progress is read from
 * a future once a frame, and successive polls share one cancel handle, so that a newly monitored
 * future takes the bar over from the last.
 */
#include "game/flow/loading/LoadingUIPanel.h"

#include "game/config/text/LocalizationInfo.h"
#include "platform/device/Application.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/ui/core/panels/UIRoot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Kestin::Orvale {
namespace {

constexpr float emptyBar = 0.05f;  // a sliver, so that the bar reads as one before anything has loaded

}  // namespace

LoadingUIPanel& LoadingUIPanel::instance() {
    static auto& panel = *new LoadingUIPanel;
    return panel;
}

LoadingUIPanel::LoadingUIPanel() {
    setProperty("version", Application::version());
    setLoadingProgress(emptyBar);
}

void LoadingUIPanel::showPanel(bool withProgress, const std::string& statusKey) {
    show(withProgress, statusKey.empty() ? std::string() : LocalizationInfoManager::instance().getString(statusKey));
}

void LoadingUIPanel::showFailure() {
    // The texts may be the very thing that did not load.
    if (LocalizationInfoManager::instance().allValues().empty())
        show(false, "The game's files could not be loaded.");
    else
        showPanel(false, "Loading_Failed");
}

void LoadingUIPanel::show(bool withProgress, std::string status) {
    loadingBar.setEnabled(withProgress);
    setProperty("state", std::move(status));
    wanted = true;
    UIRoot::instance().loadLocalPanel(panelPath()).onSuccess([this] {
        if (wanted)
            UIPanelElement::showPanel();
    });
}

void LoadingUIPanel::hidePanel() {
    wanted = false;
    // Stops the polling before the reset below, or the next frame would push the bar up again.
    cancelAction.dispatch();
    setLoadingProgress(emptyBar);  // the next loading starts afresh
    UIPanelElement::hidePanel();
}

void LoadingUIPanel::setLoadingProgress(float fill) {
    filled = fill;
    loadingBar.setFill(fill);
    // In whole percents, and 100% only once the bar is full.
    const long percent = std::min(std::lround(fill * 100), fill < 1 ? 99L : 100L);
    // A fill of 0.996 rounds to 100 but shows as 99%, since it is still below 1.
    loadingBar.setProperty("progress", fmt::format("{}%", percent));
}

void LoadingUIPanel::monitorProgress(const Future<>& future, float upTo) {
    cancelAction.dispatch();
    // A target below the current fill is raised to it, so the bar then stands still.
    follow(future, filled, std::max(filled, upTo));
}

void LoadingUIPanel::follow(const Future<>& future, float from, float upTo) {
    const float done = future.isCompleted() ? 1 : std::clamp(future.progress(), 0.0f, 1.0f);
    // From 0.3 towards 0.6, a future that is half done gives 0.3 + 0.3 * 0.5 = 0.45. Taking the
    // larger value holds the bar in place if the reported progress drops.
    setLoadingProgress(std::max(filled, from + (upTo - from) * done));
    if (!future.isCompleted())
        cancelAction = NextFrame::execute([this, future, from, upTo] { follow(future, from, upTo); });
}

}  // namespace Kestin::Orvale
