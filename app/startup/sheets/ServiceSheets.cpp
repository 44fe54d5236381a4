/*
 * Shows the popups through which the local ads, store and sign-in ask the player, and looks up
 * prices for the store. Each request fetches the one sheet of its kind, fills it in and opens it
 * with a callback. Every way of closing goes through hidePanel, which passes the answer on, so the
 * sheets differ only in what they do before that.
 */
#include "app/startup/sheets/ServiceSheets.h"

#include "game/config/tables/ProductInfo.h"
#include "game/config/text/LocalizationResolver.h"
#include "game/world/costs/Cost.h"
#include "platform/services/store/IStore.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/ui/core/panels/PopupPanelElement.h"
#include "zustage/ui/core/panels/UIRoot.h"
#include "zustage/ui/elements/InputElements.h"

namespace Kestin::Orvale::ServiceSheets {
namespace {

/// A popup that reports, when it hides for whatever reason, whether it was accepted.
class Sheet : public SimplePopupPanel {
public:
    // A sheet is shared by all requests of its kind. If one is still waiting, it gets its answer
    // through hidePanel before the new callback takes its place.
    void open(std::function<void(bool accepted)> callback) {
        if (onClosed)
            hidePanel();
        onClosed = std::move(callback);
        accepted = false;
        showPanel();
    }

    void hidePanel() override {
        SimplePopupPanel::hidePanel();
        // The callback is taken out before it is called. A second hide then finds nothing to
        // report, and a callback may open this same sheet again without its new request being
        // lost.
        if (const auto callback = std::exchange(onClosed, nullptr))
            callback(accepted);
    }

protected:
    explicit Sheet(const std::string& path) { UIRoot::instance().attachUI(path, *this); }

    // The answer must be set before hiding, which reports it.
    ButtonElement& acceptButton = attach<ButtonElement>("acceptButton", [this] {
        accepted = true;
        hidePanel();
    });
    bool accepted = false;

private:
    // Set only while a request still waits for its answer.
    std::function<void(bool)> onClosed;
};

class AdCard final : public Sheet {
public:
    AdCard() : Sheet("UI/Services/ad_card") {}

private:
    static constexpr int lengthInSeconds = 3;

    void onPanelShown(const StateParamPtr& param, int prevState) override {
        Sheet::onPanelShown(param, prevState);
        countDown(lengthInSeconds);
    }

    // The countdown is stopped first. Left running, it would go on changing the answer and the
    // button, even in the next showing.
    void hidePanel() override {
        tick.dispatch();
        Sheet::hidePanel();
    }

    /// Once it has run out, any way of closing earns the reward.
    void countDown(int secondsLeft) {
        // From 3 the calls go 3, 2, 1, 0, each scheduling the next. At 0 the answer turns to
        // accepted, the button is enabled and no further task is added. Closing at 2 therefore
        // reports false.
        accepted = secondsLeft == 0;
        waiting.setProperty("seconds", secondsLeft);
        waiting.setEnabled(!accepted);
        acceptButton.setEnabled(accepted);
        if (!accepted)
            tick = UnscaledFrameTimeScheduler::Shared().addTask(1, [=, this] { countDown(secondsLeft - 1); });
    }

    UIElement& waiting = attach("waiting");
    TaskCancelAction tick;
};

struct StoreSheet final : Sheet {
    StoreSheet() : Sheet("UI/Services/store_sheet") {}

    // Needs only to hide, as open has already set the answer to false.
    ButtonElement& cancelButton = attach<ButtonElement>("cancelButton", [this] { hidePanel(); });
};

struct SignInSheet final : Sheet {
    SignInSheet() : Sheet("UI/Services/sign_in_sheet") {}

    // Taken first: a hidden field empties itself.
    void hidePanel() override {
        typed = name.currentValue();
        Sheet::hidePanel();
    }

    ValueInputElement& name = attach<ValueInputElement>("name");
    // Outlives the field's own text, so that the callback can read it at the end of hiding.
    std::string typed;
};

template <class T>
T& the() {
    // One sheet for each type, built on first use and never destroyed, so references to it stay
    // valid, and no destructor runs at the exit.
    static auto& sheet = *new T;
    return sheet;
}

// Goes from the store's id through the catalogue to the game's own product id, and from there to
// the table row.
const ProductInfo& productOf(const std::string& storeId) {
    return ProductInfoManager::instance().at(IapCatalogManager::instance().getWithStoreID(storeId).productId);
}

}  // namespace

void showAdCard(std::function<void(bool)> onClosed) {
    the<AdCard>().open(std::move(onClosed));
}

void askToBuy(const StoreProduct& product, std::function<void(bool)> onAnswer) {
    StoreSheet& sheet = the<StoreSheet>();
    sheet.setProperty("product", LocalizationResolver::localizeTitle(productOf(product.storeId)));
    sheet.setProperty("price", product.priceText);
    sheet.open(std::move(onAnswer));
}

void askForName(std::function<void(std::optional<std::string>)> onAnswer) {
    SignInSheet& sheet = the<SignInSheet>();
    sheet.name.setValue("");
    // The reference to the sheet may be captured because the sheet is never destroyed. The name is
    // read when the answer comes, not now.
    sheet.open([&sheet, onAnswer = std::move(onAnswer)](bool accepted) {
        onAnswer(accepted ? std::optional(sheet.typed) : std::nullopt);
    });
}

double priceOf(const std::string& storeId) {
    // A product whose cost is not an IapCost has no price in money, and yields 0.
    const auto* cost = productOf(storeId).getCost()->as<IapCost>();
    return cost ? cost->displayCost : 0;
}

}  // namespace Kestin::Orvale::ServiceSheets
