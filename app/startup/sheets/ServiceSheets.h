#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Platform {
struct StoreProduct;
}

/// What the player sees of the services on this machine, where a phone would leave the game for a system screen.
/// Each is a popup above all others that answers once; the back key declines.
namespace Kestin::Orvale::ServiceSheets {

void showAdCard(std::function<void(bool watched)> onClosed);
void askToBuy(const Platform::StoreProduct& product, std::function<void(bool buy)> onAnswer);
void askForName(std::function<void(std::optional<std::string> name)> onAnswer);

/// The price that the tables give the product, in dollars.
double priceOf(const std::string& storeId);

}  // namespace Kestin::Orvale::ServiceSheets
