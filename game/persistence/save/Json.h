#pragma once

#include "game/Prelude.h"

namespace Kestin::Orvale::Json {

/// Gives JsonProtocol the forms of identifiers, big numbers, moments, durations and text keys. Call it before anything
/// is serialised and before the save thread starts.
void initialize();

}  // namespace Kestin::Orvale::Json
