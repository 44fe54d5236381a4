#pragma once

#include "game/Prelude.h"
#include "game/config/ItemTypes.h"
#include "zuengine/events/Registration.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/SpriteElement.h"

#include <functional>
#include <string>

namespace Kestin::Orvale {

struct DailyRewardInfo;
struct ProductInfo;

/// The picture and title that head a shop row or an overview entry. The title follows the language.
class BannerElement final : public UIElement {
public:
    explicit BannerElement(const ProductInfo& product);
    explicit BannerElement(const DailyRewardInfo& calendar);
    /// The picture is "banner_" and the name; the title is the text of the key.
    BannerElement(const std::string& bannerName, const std::string& textKey);

    /// Its tap is the owner's to wire.
    ButtonElement& clickable = attach<ButtonElement>();

private:
    void show(const std::string& spriteName, std::function<std::string()> title);

    SpriteElement& banner = attach<SpriteElement>("banner_bg");
    Registration onLanguageChangeReg;
};

}  // namespace Kestin::Orvale
