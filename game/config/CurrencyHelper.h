#pragma once

#include "game/config/ItemTypes.h"

#include <array>
#include <string>
#include <string_view>

/// The groups of currencies and tokens, and the sprite tag that begins every text of money.
namespace Kestin::Orvale::CurrencyHelper {

inline constexpr std::array SoftCurrencyTypes{CurrencyType::Soft0, CurrencyType::Soft1};
inline constexpr std::array ResearchCurrencyTypes{CurrencyType::ResearchBlue, CurrencyType::ResearchGreen,
                                                  CurrencyType::ResearchRed};
inline constexpr std::array GachaTokenTypes{TokenType::GachaTicket, TokenType::GoldenTicket};
inline constexpr std::array HardCurrencyTypes{TokenType::HardCurrency, TokenType::MythicalHard};

inline const auto& getSoftCurrenciesType() {
    return SoftCurrencyTypes;
}
inline const auto& getHardCurrenciesType() {
    return HardCurrencyTypes;
}

/// `ResearchPurple` is not one.
bool isResearchCurrency(CurrencyType type);
/// Throws ArgumentNullException for an awaken level other than 0 and 1.
CurrencyType getCurrencyTypeFromAwaken(int awaken);

std::string toRichTextSprite(CurrencyType type);
std::string toRichTextSprite(TokenType type);
std::string setRichTextSpritePrefix(CurrencyType type, std::string_view text);

/// The template of a gain animation.
std::string getAssetKey(CurrencyType type, int index);
std::string getAssetKey(TokenType type, int index);

}  // namespace Kestin::Orvale::CurrencyHelper
