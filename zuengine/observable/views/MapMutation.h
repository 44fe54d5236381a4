#pragma once

#include "zuengine/observable/containers/ForwardingMap.h"
#include "zuengine/observable/views/View.h"

namespace ZuEngine {

/// The base of map views that store their content. They edit `map`, whose changes are the view's own. A grouping names
/// its Group as `Shown`.
template <class K, class V, class Shown = Map<K, V>>
using MapMutation = View<ForwardingMap<K, V, Shown>>;

}  // namespace ZuEngine
