#pragma once

#include "game/Prelude.h"
#include "game/flow/widgets/RewardElements.h"
#include "zuengine/events/Registration.h"
#include "zustage/ui/elements/SpriteElement.h"

#include <functional>

namespace Kestin::Orvale {

class BoostItem;
class InstantCashItem;
struct BoostMultiplierRecord;

/// The card of a boost or of instant cash: its own sprite is the frame, "icon" the picture with its "duration", and
/// "title" what it is worth.
class BoostItemElement : public SpriteElement {
public:
    BoostItemElement() = default;
    explicit BoostItemElement(const BoostItem& item) { setBoost(item); }
    explicit BoostItemElement(const BoostMultiplierRecord& record) { setBoost(record); }
    explicit BoostItemElement(const InstantCashItem& item) { setInstantCash(item); }

    void setBoost(const BoostItem& item);
    void setBoost(const BoostMultiplierRecord& record);
    /// Follows the currency that the top bar shows, and the idle income of each currency shown so far.
    void setInstantCash(const InstantCashItem& item);

    SpriteElement& icon = attach<SpriteElement>("icon");

private:
    /// Shows the card's texts now and again at every change of language.
    void localizeWith(std::function<void()> localize);
    void showDuration(int seconds);

    InstantCashAmount instantCash;
    Registration languageReg;
};

}  // namespace Kestin::Orvale
