#include "game/flow/loading/LoadingUIPanel.h"

#include "game/config/text/LocalizationInfo.h"
#include "platform/device/Application.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/ui/core/panels/UIRoot.h"

#include <fmt/format.h>

namespace Kestin::Orvale {

LoadingUIPanel& LoadingUIPanel::instance() {
    static auto& panel = *new LoadingUIPanel;
    return panel;
}

LoadingUIPanel::LoadingUIPanel() {
    setProperty("version", Application::version());
    setLoadingProgress(0.05f);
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
    UIPanelElement::hidePanel();
}

void LoadingUIPanel::setLoadingProgress(float progress) {
    loadingBar.setFill(progress);
    loadingBar.setProperty("progress", fmt::format("{:.2f}%", progress * 100));
}

void LoadingUIPanel::monitorProgress(const Future<>& future) {
    cancelAction.dispatch();
    if (future.isCompleted())
        return;
    setLoadingProgress(future.progress());
    cancelAction = NextFrame::execute([this, future] { monitorProgress(future); });
}

}  // namespace Kestin::Orvale
