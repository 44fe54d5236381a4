#include "game/shop/products/screens/PurchaseRoad.h"

#include "game/config/tables/ProductInfo.h"
#include "game/flow/loading/LoadingPopupUIPanel.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/shop/products/ShopController.h"
#include "game/shop/products/screens/BundleContentPopupUIPanel.h"
#include "game/shop/products/screens/ConfirmPurchasePopupUIPanel.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/concurrent/Promise.h"

namespace Kestin::Orvale::PurchaseRoad {

Future<bool> confirmAndBuy(const ProductInfo& product, const std::string& failureButtonKey) {
    return buyWhen(
        Futures::exceptionToFailure([&] { return ConfirmPurchasePopupUIPanel::instance().inquire(product); }), product,
        failureButtonKey);
}

Future<bool> bundleAndBuy(const ProductInfo& product) {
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
