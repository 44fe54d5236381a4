#include "game/shop/products/screens/PurchaseRoad.h"

#include "game/config/tables/ProductInfo.h"
#include "game/flow/loading/LoadingPopupUIPanel.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/shop/products/ShopController.h"
#include "game/shop/products/screens/BundleContentPopupUIPanel.h"
#include "game/shop/products/screens/ConfirmPurchasePopupUIPanel.h"
#include "game/world/costs/Cost.h"
#include "game/world/costs/CostHandler.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/concurrent/Promise.h"

namespace Kestin::Orvale::PurchaseRoad {
namespace {

/// A price that the purse cannot pay is not asked about, as if it could: the purchase is tried at once, and its failure
/// tells the player what is missing. So the tap on a grey price says why it is grey.
bool cannotPay(const ProductInfo& product) {
    const CostPtr& cost = product.getCost();
    return cost->type() != CostType::Purchasing && !CostHandler::hasEnough(cost);
}

}  // namespace

Future<bool> confirmAndBuy(const ProductInfo& product, const std::string& failureButtonKey) {
    if (cannotPay(product))
        return buyWhen(Futures::sTrue(), product, failureButtonKey);
    return buyWhen(
        Futures::exceptionToFailure([&] { return ConfirmPurchasePopupUIPanel::instance().inquire(product); }), product,
        failureButtonKey);
}

Future<bool> bundleAndBuy(const ProductInfo& product) {
    if (cannotPay(product))
        return buyWhen(Futures::sTrue(), product);
    return buyWhen(Futures::exceptionToFailure([&] { return BundleContentPopupUIPanel::instance().inquire(product); }),
                   product);
}

Future<bool> buy(const ProductInfo& product) {
    return product.isBundle() ? bundleAndBuy(product) : confirmAndBuy(product);
}

Future<bool> buyWhen(const Future<bool>& asked, const ProductInfo& product, const std::string& failureButtonKey) {
    // Rows of the table live as long as the process, so the continuation may hold the row itself.
    const ProductInfo* info = &product;
    Promise<bool> bought;
    asked.onComplete([bought, info, failureButtonKey](const Validation<bool>& answer) {
        if (answer.hasException()) {
            (void)ConfirmationPopupUIPanel::instance().inquireException(answer.exception(), failureButtonKey);
            bought.resolve(false);
            return;
        }
        if (!answer.value()) {
            bought.resolve(false);
            return;
        }
        LoadingPopupUIPanel::instance().inquire("LoadingLabel_Connecting", true);
        Futures::exceptionToFailure([info] {
            return ShopController::instance().initiatePurhcase(*info);
        }).onComplete([bought, failureButtonKey](const Validation<bool>& purchase) {
            LoadingPopupUIPanel::instance().hidePanel();
            if (purchase.hasException())
                (void)ConfirmationPopupUIPanel::instance().inquireException(purchase.exception(), failureButtonKey);
            bought.resolve(!purchase.hasException() && purchase.value());
        });
    });
    return bought.future();
}

}  // namespace Kestin::Orvale::PurchaseRoad
