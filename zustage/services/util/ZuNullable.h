#pragma once

#include <optional>

namespace ZuStage {

/// An optional setting of a component: absent unless the template writes it.
template <class T>
using ZuNullable = std::optional<T>;

}  // namespace ZuStage
