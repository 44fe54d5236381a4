#pragma once

#include <deque>

namespace ZuEngine {

/// The average of the last values added. It is updated step by step, so rounding errors add up over a long run.
class MovingAverage {
public:
    explicit MovingAverage(int windowSize);

    void add(float data);
    void clear();

    float average() const { return currentAverage; }
    operator float() const { return currentAverage; }

private:
    std::deque<float> items;
    int windowSize;
    float currentAverage = 0;
};

}  // namespace ZuEngine
