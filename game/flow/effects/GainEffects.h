#pragma once

#include "game/Prelude.h"
#include "game/config/ItemTypes.h"
#include "platform/scene/Geometry.h"

namespace Kestin::Orvale {

/// Shows the player where a gain goes. An effect whose pool has not been loaded is skipped.
namespace GainEffects {

/// A burst of coins. Its pool is one of CurrencyGainController.
void playCurrency(CurrencyType currency);
/// The same burst for a token, from a pool of CurrencyGainController too.
void playToken(TokenType token);
/// A ticket that flies from a point of the tower to the gacha button. Its pool is one of GachaTicketGainController.
void playTicket(TokenType token, Vector3 worldPosition);
/// Its pool is one of InvasionTokenGainController.
void playInvasionToken(Vector2 screenPosition);

}  // namespace GainEffects

}  // namespace Kestin::Orvale
