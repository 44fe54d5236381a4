/*
 * Gives animation tests exact time steps and two records, one of texts handed to a callback and
 * one of engine log lines above the ordinary kind.
 */
#pragma once

#include "platform/device/EngineLog.h"
#include "tests/platform/support/CanvasFixture.h"

#include "../BoundTemplate.h"

#include <string>
#include <vector>

namespace Testing {

class AnimationBinderFixture : public CanvasFixture {
protected:
    AnimationBinderFixture() {
        console = Platform::EngineLog::setSink([this](Platform::LogType type, const std::string& line) {
            // Ordinary lines are skipped, so an empty list means nothing was complained about.
            if (type != Platform::LogType::Log)
                complaints.push_back(line);
        });
    }
    ~AnimationBinderFixture() override { Platform::EngineLog::setSink(console); }

    /// Frames of an eighth of a second, which add up without rounding.
    static void eighths(int count) {
        // Eight of these frames make exactly one second.
        while (count-- > 0)
            Platform::FrameLoop::runFrame(0.125);
    }

    auto recorder() {
        // The callback holds the fixture's address and must not outlive it.
        return [this](const std::string& text) { heard.push_back(text); };
    }

    std::vector<std::string> heard;
    std::vector<std::string> complaints;

private:
    Platform::EngineLog::Sink console;
};

}  // namespace Testing
