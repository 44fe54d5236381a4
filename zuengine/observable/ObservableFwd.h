#pragma once

// Names the observable collections for headers that only hold them or hand them out.

#include <memory>

namespace ZuEngine {

template <class K, class V>
class ChangeEvents;
template <class T>
class Seq;
template <class T>
class SingleSeq;
template <class T>
class Set;
template <class K, class V>
class Map;
template <class K, class V>
class Group;

template <class T>
using SeqPtr = std::shared_ptr<Seq<T>>;
template <class T>
using SingleSeqPtr = std::shared_ptr<SingleSeq<T>>;
template <class T>
using SetPtr = std::shared_ptr<Set<T>>;
template <class K, class V>
using MapPtr = std::shared_ptr<Map<K, V>>;
template <class K, class V>
using GroupPtr = std::shared_ptr<Group<K, V>>;

template <class T>
class MutableSeq;
template <class T>
class MutableSingleSeq;
template <class T>
class ObservableSet;
template <class K, class V>
class MutableMap;
template <class K, class V>
class KeyedSet;

/// The usual state of a controller: records that are replaced by changed copies, never changed in place.
template <class K, class Record>
using RecordSet = KeyedSet<K, std::shared_ptr<const Record>>;

}  // namespace ZuEngine
