#pragma once

#include <string>

namespace ZuStage {

// Names the list elements for a screen's header, which holds them by reference and attaches them in its constructor.

template <class T>
class UISequence;
template <class TElement, class TKey>
class UIKeyedSequenceBase;
template <class T>
using UIKeyedSequence = UIKeyedSequenceBase<T, std::string>;
template <class TKey, class TValue>
class UIKeyValueSequence;
template <class T>
class UIElementMap;

template <class T>
class SubUIElement;
template <class TKey, class TValue>
class SubUIKeyedElement;

template <class T>
class AutoExpandingUISequence;
template <class T>
class FixedExpandingUISequence;

}  // namespace ZuStage
