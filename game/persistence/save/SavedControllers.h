#pragma once

namespace Kestin::Orvale {
struct ProfileData;
}

/// The controllers that hold the profile, and the order in which they are asked.
namespace Kestin::Orvale::SavedControllers {

void save(ProfileData& profile);
void initialize(const ProfileData& profile);

}  // namespace Kestin::Orvale::SavedControllers
