#pragma once

namespace ZuEngine {}
namespace Platform {}
namespace ZuStage {}

/// The game speaks the vocabulary of all three layers beneath it without prefixes.
namespace Kestin::Orvale {

using namespace ZuEngine;
using namespace Platform;
using namespace ZuStage;

}  // namespace Kestin::Orvale
