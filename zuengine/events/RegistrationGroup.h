#pragma once

#include "zuengine/events/Registration.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace ZuEngine {

/// Holds many subscriptions and ends them together. A group is normally a member; moved, or held in a shared_ptr, it
/// converts to a Registration. Destroying it drops its handles.
class RegistrationGroup final : public IRegistration {
public:
    RegistrationGroup() = default;
    RegistrationGroup(std::initializer_list<Registration> registrations) { addRegistration(registrations); }
    RegistrationGroup(RegistrationGroup&&) = default;
    RegistrationGroup& operator=(RegistrationGroup&&) = default;

    /// Null handles are ignored.
    void addRegistration(Registration registration);
    void addRegistration(std::initializer_list<Registration> registrations);

    /// Ends the subscriptions in the order they were added. The group can then be filled again.
    void unregister() override;

    bool empty() const { return !regs || regs->empty(); }

private:
    // Shared so that unregister() can finish when a released handler takes the group's owner with it.
    std::shared_ptr<std::vector<Registration>> regs;
};

}  // namespace ZuEngine
