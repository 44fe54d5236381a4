#include "zuengine/events/RegistrationGroup.h"

namespace ZuEngine {

void RegistrationGroup::addRegistration(Registration registration) {
    if (!registration)
        return;
    if (!regs)
        regs = std::make_shared<std::vector<Registration>>();
    regs->push_back(std::move(registration));
}

void RegistrationGroup::addRegistration(std::initializer_list<Registration> registrations) {
    for (const Registration& registration : registrations)
        addRegistration(registration);
}

void RegistrationGroup::unregister() {
    const auto list = regs;
    if (!list)
        return;
    for (std::size_t i = 0; i < list->size(); ++i)
        (*list)[i].unregister();
    while (!list->empty()) {
        // A handle's target may reach this group while it dies, so it dies outside the list.
        const Registration ended = std::move(list->back());
        list->pop_back();
    }
}

}  // namespace ZuEngine
