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
    loadingBar.setEnabled(withProgress);
    setProperty("state", statusKey.empty() ? std::string() : LocalizationInfoManager::instance().getString(statusKey));
    wanted = true;
    UIRoot::instance().loadLocalPanel(panelPath()).onComplete([this] {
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
