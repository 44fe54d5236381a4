#pragma once

#include "zuengine/observable/containers/ForwardingSeq.h"
#include "zuengine/observable/views/View.h"

namespace ZuEngine {

/// The base of list views that store their content. They edit `seq`, whose changes are the view's own.
template <class T>
using SeqMutation = View<ForwardingSeq<T>>;

}  // namespace ZuEngine
