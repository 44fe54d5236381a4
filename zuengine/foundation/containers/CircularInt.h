#pragma once

#include <string>

namespace ZuEngine {

/// A counter from 0 to size - 1 that wraps around at both ends.
class CircularInt {
public:
    explicit CircularInt(int size) : CircularInt(0, size) {}
    /// `value` may equal `size`, which lets a counter over nothing exist.
    CircularInt(int value, int size);

    CircularInt& inc();
    CircularInt& dec();
    CircularInt& operator++() { return inc(); }
    CircularInt& operator--() { return dec(); }
    void reset() { value = 0; }

    operator int() const { return value; }
    std::string toString() const { return std::to_string(value); }

private:
    int size;
    int value;
};

}  // namespace ZuEngine
