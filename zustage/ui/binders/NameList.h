#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ZuStage {

/// The names in a text such as "Idle, Locked", by which one entry of a template serves several states or keys.
std::vector<std::string> splitNameList(std::string_view list);

}  // namespace ZuStage
