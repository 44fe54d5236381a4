#pragma once

#include "game/Prelude.h"
#include "platform/animation/skeleton/WorldSkeleton.h"
#include "platform/render/GuiOverlay.h"
#include "zuengine/foundation/numbers/BigInteger.h"

#include <functional>
#include <string>
#include <vector>

namespace Kestin::Orvale {

/// One command of the testers' grid.
struct DebugButton {
    std::string functionName;
    std::function<void()> action;
};

/// The testers' overlay: a small "D" near the bottom right opens a grid of commands that grant, clear, jump to states,
/// wipe the data, save and open popups. It exists only in a build that is not for production.
class DebugButtonController final : public GuiOverlay {
public:
    static constexpr float baseScreenWidth = 257.0f;
    static constexpr float baseScreenHeight = 456.0f;
    static constexpr int buttonFontSize = 12;
    static constexpr float _buttonHeight = 26.0f;
    static constexpr float _buttonWidth = 80.0f;
    static constexpr float padding = 10.0f;
    static constexpr float _debugButtonWidth = 27.0f;
    static constexpr float _debugButtonOffsetY = 35.0f;

    /// Makes the overlay, unless it exists. It stays across scenes.
    static void CreateInstance();

    // Sizes in pixels, for a screen of that many
    static float buttonWidth(float screenWidth);
    static float buttonHeight(float screenHeight);
    static float debugButtonWidth(float screenWidth);
    static float debugButtonOffset(float screenHeight);
    static int GetScaledFontSize(float screenWidth, int base);
    /// Where the grid puts its button `index`.
    static Rect buttonArea(int index, float screenWidth, float screenHeight);

    BigInteger currencyValue() const;
    const std::vector<DebugButton>& buttons() const { return topMidButtons; }
    bool isOpen() const { return debugMode; }

private:
    void onStart() override;
    void onGui() override;
    void addRewardCommands();
    void addOtherCommands();
    void add(std::string label, std::function<void()> action);

    std::vector<DebugButton> topMidButtons;
    GuiStyle guiStyle;
    bool debugMode = false;
    std::string currencyValueString = "1" + std::string(125, '0');
    BigInteger _currencyValue;
    int soulCount = 30;
    int uploadScore = 1;  // no command uses it

    DESCRIBE_FIELDS(DebugButtonController, (GuiOverlay), currencyValueString, soulCount, uploadScore)
};

/// Plays the few animations of an agent and a monster that a scene's controls ask for.
class SceneSkeletonAnim final : public Component {
public:
    void MonsterSpawn() { monster->playLooping("walk"); }
    void MonsterDie() { monster->playOnce("dead"); }
    void AgentIdle() { agent->playLooping("idle"); }
    void AgentAttack() { agent->playLooping("attack"); }

private:
    Handle<WorldSkeleton> agent;
    Handle<WorldSkeleton> monster;

    DESCRIBE_FIELDS(SceneSkeletonAnim, (Component), agent, monster)
};

}  // namespace Kestin::Orvale
