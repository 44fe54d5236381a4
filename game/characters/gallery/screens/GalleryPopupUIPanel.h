#pragma once

#include "game/Prelude.h"
#include "zuengine/concurrent/Future.h"
#include "zuengine/concurrent/Promise.h"
#include "zuengine/concurrent/TaskCancelAction.h"
#include "zuengine/events/Registration.h"
#include "zuengine/observable/ObservableFwd.h"
#include "zustage/ui/core/panels/AnimatedPopupUIPanelElement.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/ScrollRectElement.h"
#include "zustage/ui/elements/SelectionHandlers.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Kestin::Orvale {

class CharacterStateIconElement;
struct AgentInfo;

/// Every lamplighter of the tables, owned or not, in one tab per unlocked awaken level. It is looked through from the
/// gacha, and picked from by the screens that need one agent.
class GalleryPopupUIPanel final : public AnimatedPopupUIPanelElement {
public:
    /// An agent's place in the gallery, which remembers its row.
    class AgentIconElement;
    using Icon = std::shared_ptr<AgentIconElement>;

    static GalleryPopupUIPanel& instance();

    /// A tap opens the portrait.
    void inspect();
    /// A tap answers with the agent; closing or asking again fails with FutureAbortedException.
    Future<const AgentInfo*> inquire(int minAwaken, int diffFromMax, bool showTabs);

    void setupPanel(int minAwaken, int diffFromMax, bool showTabs);
    void onSelectTab(int awaken);
    void setTabsMinMax(int min, int diffFromMax);
    void updateMap(const std::string& agentId, bool owned);
    void hidePanel() override;

    // What it shows, also for tests

    int tabCount() const;
    /// Whether the agent's icon shows it as owned.
    bool showsOwned(const std::string& agentId) const;

private:
    GalleryPopupUIPanel();

    void onPanelShown(const StateParamPtr& param, int prevState) override;
    Icon createCharacterIconElement(const AgentInfo& info, bool owned);
    void onButtonClicked(const AgentInfo& info);
    void setTabCount(int count);
    SeqPtr<Icon> iconsOf(int awaken);
    void abortPending();
    void localize();

    ButtonElement& cancelButton = attach<ButtonElement>("cancelButton");
    UISequence<SelectToggleButtonElement>& tabList;
    ScrollRectElement& scrollRect = attach<ScrollRectElement>();
    UISequence<AgentIconElement>& agentList;

    std::shared_ptr<MutableMap<const AgentInfo*, Icon>> agentInfoMap;
    std::map<int, SeqPtr<Icon>> awakenGroup;  // made as a tab first asks for it
    std::shared_ptr<MutableSeq<std::shared_ptr<SelectToggleButtonElement>>> tabs;
    SelectionToggler<SelectToggleButtonElement> tabSelector{false};
    Registration collectionReg;
    Registration unlockedAwakenReg;
    Registration languageReg;
    std::optional<Promise<const AgentInfo*>> promise;
    std::function<void(const AgentInfo&)> onClickedAction;
    TaskCancelAction scrollReset;
};

}  // namespace Kestin::Orvale
