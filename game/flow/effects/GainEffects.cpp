/*
 * Takes an effect from the pool that belongs to a currency or token. The flying ones are then
 * given their starting point, while a burst needs nothing more.
 */
#include "game/flow/effects/GainEffects.h"

#include "game/config/CurrencyHelper.h"
#include "game/flow/effects/GainControllers.h"
#include "zustage/services/assets/pools/NotInitializedException.h"
#include "zustage/services/assets/pools/TemplatePoolManager.h"

namespace Kestin::Orvale {

namespace {

// Effect has to match the component of the pool. A pool that is not loaded throws, which becomes
// an empty handle here, so callers test it before use. Other exceptions pass through.
template <class Effect, class Kind>
Handle<Effect> take(Kind kind) {
    try {
        return TemplatePoolManager::instance().getTemplateInstance<Effect>(CurrencyHelper::getAssetKey(kind, 0));
    } catch (const NotInitializedException&) {
        return {};
    }
}

}  // namespace

void GainEffects::playCurrency(CurrencyType currency) {
    take<CurrencyGainController>(currency);
}

void GainEffects::playToken(TokenType token) {
    take<CurrencyGainController>(token);
}

void GainEffects::playTicket(TokenType token, Vector3 worldPosition) {
    if (const auto effect = take<GachaTicketGainController>(token))
        effect->startAnimation(worldPosition);
}

void GainEffects::playInvasionToken(Vector2 screenPosition) {
    if (const auto effect = take<InvasionTokenGainController>(CurrencyType::InvasionToken))
        effect->startTokenAnimation(screenPosition);
}

}  // namespace Kestin::Orvale
