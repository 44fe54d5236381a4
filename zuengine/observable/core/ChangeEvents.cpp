/*
 * Joins up to three registrations into one handle, with a group only for two or more.
 */
#include "zuengine/observable/core/ChangeEvents.h"

#include "zuengine/events/RegistrationGroup.h"

namespace ZuEngine {

Registration bundleRegistrations(Registration added, Registration removed, Registration updated) {
    if (bool(added) + bool(removed) + bool(updated) > 1)
        return RegistrationGroup{std::move(added), std::move(removed), std::move(updated)};
    // With none present, this returns the empty `updated`.
    return added ? added : removed ? removed : updated;
}

}  // namespace ZuEngine
