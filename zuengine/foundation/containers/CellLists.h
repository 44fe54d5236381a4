#pragma once

#include <vector>

namespace ZuEngine {

/// A list that a configuration table writes on one line of a cell. Table files tell it from a plain list by its type.
template <class T>
class InlineList : public std::vector<T> {
public:
    using std::vector<T>::vector;
};

/// A list that a configuration table writes in one cell, an element to a line.
template <class T>
class NewLineList : public std::vector<T> {
public:
    using std::vector<T>::vector;
};

}  // namespace ZuEngine
