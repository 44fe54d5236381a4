#pragma once

/// The products that are owned for good.
namespace Kestin::Orvale::ProductID {

inline constexpr char Double_Forever_Income[] = "Double_Forever_Income";
inline constexpr char Double_Forever_Idle[] = "Double_Forever_Idle";
inline constexpr char Double_Invasion_Token_Forever[] = "Double_Invasion_Token_Forever";
/// Its bought count is the number of extra tickets a day.
inline constexpr char BountyTicket_Expansion[] = "BountyTicket_Expansion";
inline constexpr char Awakening_Ingredient_Reduction[] = "Awakening_Ingredient_Reduction";
inline constexpr char No_Ads[] = "No_Ads";

}  // namespace Kestin::Orvale::ProductID
