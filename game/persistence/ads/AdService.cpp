#include "game/persistence/ads/AdService.h"

#include "zuengine/foundation/core/Exceptions.h"

namespace Kestin::Orvale::AdService {
namespace {

std::shared_ptr<IAdService>& current() {
    static auto& service = *new std::shared_ptr<IAdService>;
    return service;
}

}  // namespace

IAdService& instance() {
    if (!current())
        throw InvalidOperationException("There is no ad service.");
    return *current();
}

void setAdService(std::shared_ptr<IAdService> service) {
    current() = std::move(service);
}

}  // namespace Kestin::Orvale::AdService
