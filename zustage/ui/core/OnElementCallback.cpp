#include "zustage/ui/core/OnElementCallback.h"

#include "zuengine/foundation/core/Exceptions.h"

namespace ZuStage {

OnElementCallback::OnElementCallback(Function function)
    : function(function ? std::make_shared<const Function>(std::move(function)) : nullptr) {}

const Value& OnElementCallback::argumentAt(Arguments args, std::size_t index) {
    if (index >= args.size())
        throw ZuEngine::IndexOutOfRangeException("The event has fewer arguments than its handler takes.");
    return args[index];
}

void OnElementCallback::operator()(const Value& sender, Arguments args) const {
    if (const auto pinned = function)
        (*pinned)(sender, args);
}

}  // namespace ZuStage
