#include "game/characters/gallery/screens/GalleryPopupUIPanel.h"

#include "game/characters/gallery/GalleryController.h"
#include "game/characters/gallery/screens/PortraitPopupUIPanel.h"
#include "game/config/tables/AgentInfo.h"
#include "game/flow/states/Registry.h"
#include "game/flow/widgets/CharacterIconElement.h"
#include "game/persistence/notifiers/NotifierID.h"
#include "game/persistence/notifiers/NotifyController.h"
#include "zuengine/concurrent/FutureAbortedException.h"
#include "zuengine/events/Variable.h"
#include "zuengine/foundation/containers/LocalizationKey.h"
#include "zuengine/observable/containers/MutableMap.h"
#include "zuengine/observable/containers/MutableSeq.h"
#include "zuengine/observable/core/Seq.h"
#include "zuengine/observable/views/Filter.h"
#include "zuengine/observable/views/SortedSeq.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/services/language/LanguageManager.h"
#include "zustage/ui/lists/UISequence.h"

#include <utility>

namespace Kestin::Orvale {

class GalleryPopupUIPanel::AgentIconElement : public CharacterStateIconElement {
public:
    explicit AgentIconElement(const AgentInfo& row) : row(row) {
        setInfo(row);
        localize();
    }

    void localize() { setProperty("name", row.displayName.localized()); }

    const AgentInfo& row;
};

namespace {

std::string tabLabel(int awaken) {
    return LocalizationKey("GalleryUI_Awaken_" + std::to_string(awaken)).localized();
}

}  // namespace

REGISTER_PANEL(GalleryPopupUIPanel, "UI/Gallery/gallery_popup_panel");

GalleryPopupUIPanel& GalleryPopupUIPanel::instance() {
    static auto& panel = *new GalleryPopupUIPanel;
    return panel;
}

GalleryPopupUIPanel::GalleryPopupUIPanel()
    : tabList(attach<UISequence<SelectToggleButtonElement>>("tabList")),
      agentList(attach<UISequence<AgentIconElement>>()), agentInfoMap(MutableMap<const AgentInfo*, Icon>::create()),
      tabs(MutableSeq<std::shared_ptr<SelectToggleButtonElement>>::create()) {
    dropCloseButton();
    cancelButton.setLeftClick([this] { hidePanel(); });
    tabList.setSequence(tabs);
    for (const AgentInfo* info : AgentInfoManager::instance().allValues())
        agentInfoMap->add(info, createCharacterIconElement(*info, false));

    // Built before the save is read: the load's own additions mark the owned agents.
    collectionReg = GalleryController::instance().collectionSet()->register_(
        [this](int, const std::string& id) { updateMap(id, true); },
        [this](int, const std::string& id) { updateMap(id, false); },
        [this](int, const std::string& id, const std::string&) { updateMap(id, true); });
    unlockedAwakenReg = GalleryController::instance().unlockedAwakenVar().explicitHandle(
        [this](const int& awaken) { setTabCount(awaken + 1); });
    // The icons and tabs live as long as the game, so they follow a change of language themselves.
    languageReg = LanguageManager::instance().registerOnLanguageChange([this](const ZuLanguage&) { localize(); });
    setEnabled(false);
}

void GalleryPopupUIPanel::localize() {
    for (int awaken = 0; awaken < tabs->Count(); ++awaken)
        tabs->at(awaken)->setProperty("label", tabLabel(awaken));
    for (const Icon& icon : agentInfoMap->Values())
        icon->localize();
}

void GalleryPopupUIPanel::setTabCount(int count) {
    while (tabs->Count() > count)
        tabs->removeAt(tabs->Count() - 1);
    while (tabs->Count() < count) {
        const int awaken = tabs->Count();
        auto tab = std::make_shared<SelectToggleButtonElement>(ToggleInteracterableMode::Inverse);
        tab->setProperty("label", tabLabel(awaken));
        tab->setLeftClick([this, awaken] { onSelectTab(awaken); });
        tabs->add(std::move(tab));
    }
}

SeqPtr<GalleryPopupUIPanel::Icon> GalleryPopupUIPanel::iconsOf(int awaken) {
    auto& group = awakenGroup[awaken];
    if (!group) {
        group = agentInfoMap->values() | filterBy([awaken](const Icon& icon) { return icon->row.awaken == awaken; }) |
                sortBy([](const Icon& icon) { return std::pair(icon->row.rarity, icon->row.index); }, false);
    }
    return group;
}

GalleryPopupUIPanel::Icon GalleryPopupUIPanel::createCharacterIconElement(const AgentInfo& info, bool owned) {
    auto icon = std::make_shared<AgentIconElement>(info);
    icon->setCurrentState(owned ? ActiveInactiveState::active : ActiveInactiveState::inactive);
    const float shade = owned ? 1 : 0.3f;  // an agent never owned is shown in the dark
    icon->icon().setColor(shade, shade, shade, 1);
    icon->setLeftClick([this, row = &info] { onButtonClicked(*row); });
    return icon;
}

void GalleryPopupUIPanel::updateMap(const std::string& agentId, bool owned) {
    const AgentInfo* info = AgentInfoManager::instance().tryGetValue(agentId);
    if (!info)
        return;
    agentInfoMap->upsert(info, createCharacterIconElement(*info, owned));
}

int GalleryPopupUIPanel::tabCount() const {
    return tabs->Count();
}

bool GalleryPopupUIPanel::showsOwned(const std::string& agentId) const {
    const AgentInfo* info = AgentInfoManager::instance().tryGetValue(agentId);
    const auto icon = info ? agentInfoMap->TryGetValue(info) : std::nullopt;
    return icon && *icon && (*icon)->currentState() == ActiveInactiveState::active;
}

void GalleryPopupUIPanel::onButtonClicked(const AgentInfo& info) {
    if (onClickedAction) {
        const auto action = onClickedAction;
        action(info);
    }
}

void GalleryPopupUIPanel::inspect() {
    setProperty("title", LocalizationKey("GalleryUI_Inspect"));
    NotifyController::instance().setNotifier(NotifierID::GALLERY, false);
    // The portrait's close would hang just beneath this window's own while it is up.
    onClickedAction = [this](const AgentInfo& info) {
        PortraitPopupUIPanel::instance().inquire(info).onFailure([] {});
        PortraitPopupUIPanel::instance().hideWhileShown(cancelButton);
    };
    setupPanel(0, 0, true);
    showPanel();
}

Future<const AgentInfo*> GalleryPopupUIPanel::inquire(int minAwaken, int diffFromMax, bool showTabs) {
    abortPending();
    setProperty("title", LocalizationKey("GalleryUI_Selection"));
    setupPanel(minAwaken, diffFromMax, showTabs);
    promise.emplace();
    onClickedAction = [this](const AgentInfo& info) {
        if (const auto asked = std::exchange(promise, std::nullopt))
            asked->resolve(&info);
        hidePanel();
    };
    showPanel();
    return promise->future();
}

void GalleryPopupUIPanel::setupPanel(int minAwaken, int diffFromMax, bool showTabs) {
    tabList.setEnabled(showTabs);
    onSelectTab(minAwaken);
    setTabsMinMax(minAwaken, diffFromMax);
}

void GalleryPopupUIPanel::onSelectTab(int awaken) {
    if (awaken < 0 || awaken >= tabs->Count())
        return;
    if (tabSelector.select(tabs->at(awaken)))
        agentList.setSequence(iconsOf(awaken));
}

void GalleryPopupUIPanel::setTabsMinMax(int min, int diffFromMax) {
    const int max = tabs->Count() - 1 - diffFromMax;
    for (int index = 0; index < tabs->Count(); ++index)
        tabs->at(index)->setEnabled(min <= index && index <= max);
}

void GalleryPopupUIPanel::abortPending() {
    if (const auto asked = std::exchange(promise, std::nullopt); asked && !asked->isCompleted())
        asked->reject(FutureAbortedException::Shared());
}

void GalleryPopupUIPanel::hidePanel() {
    onClickedAction = nullptr;
    abortPending();
    tabSelector.clear();
    AnimatedPopupUIPanelElement::hidePanel();
}

void GalleryPopupUIPanel::onPanelShown(const StateParamPtr& param, int prevState) {
    AnimatedPopupUIPanelElement::onPanelShown(param, prevState);
    cancelButton.setEnabled(true);
    scrollRect.scrollToTop();
    // Again once the icons have been laid out, which makes the list as long as it is.
    scrollReset = NextFrame::execute(whileAlive([this] { scrollRect.scrollToTop(); }));
}

}  // namespace Kestin::Orvale
