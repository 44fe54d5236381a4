#pragma once

#include "game/Prelude.h"
#include "zuengine/concurrent/Future.h"

#include <functional>
#include <string>

namespace Kestin::Orvale {

struct ProductInfo;

/// The way every screen sells a product: ask the player, buy behind the busy popup, and show what went wrong.
namespace PurchaseRoad {

/// Asks with the purchase confirmation. The future is true once the product is bought; false when the player declined
/// or it failed, which the confirmation popup has shown by then, under a button of that label.
Future<bool> confirmAndBuy(const ProductInfo& product, const std::string& failureButtonKey = "OK");
/// The same through the bundle's contents; a product that is not a bundle is bought at once.
Future<bool> bundleAndBuy(const ProductInfo& product);
/// The bundle road for a bundle, the confirmation for anything else.
Future<bool> buy(const ProductInfo& product);

/// Buys once `asked` answers true.
Future<bool> buyWhen(const Future<bool>& asked, const ProductInfo& product, const std::string& failureButtonKey = "OK");

}  // namespace PurchaseRoad

}  // namespace Kestin::Orvale
