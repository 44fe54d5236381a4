#pragma once

#include "platform/services/backend/BackendMessages.h"

#include <memory>

namespace Platform {

/// A handle on one login, through which the account, its files and its events are reached. Copies share the context, so
/// a login or a switch of account reaches them all. A new client is not logged in.
class BackendClient {
public:
    AuthenticationContext& authenticationContext() const { return *context; }

    bool IsClientLoggedIn() const { return !context->sessionTicket.empty(); }
    bool IsEntityLoggedIn() const { return IsClientLoggedIn() && !context->EntityId.empty(); }
    EntityKey entity() const { return {context->EntityId, context->EntityType}; }

private:
    std::shared_ptr<AuthenticationContext> context = std::make_shared<AuthenticationContext>();
};

}  // namespace Platform
