#pragma once

#include "game/Prelude.h"
#include "platform/canvas/layout/GridLayoutGroup.h"
#include "zuengine/foundation/core/Relay.h"
#include "zustage/ui/animation/behaviours/TransformTweens.h"
#include "zustage/ui/animation/behaviours/TriggerBehaviour.h"
#include "zustage/ui/lists/UIResourceManager.h"
#include "zustage/ui/lists/WidgetStaticListBinder.h"
#include "zustage/ui/lists/staggered/AnimatedListBinders.h"

#include <functional>
#include <vector>

// The two shows of the evolution screen over its lists. Each starts on "trigger", stops on "clear", and calls
// "triggerCallback" once it is over.
namespace Kestin::Orvale {

/// Sends a spark from each consumed copy to the portrait. A start point above or below the band is moved onto its
/// edge; one inside the band also leaves a glow where it was.
class AwakenAnimationTrigger final : public TriggerBehaviour {
public:
    using Listener = std::function<void()>;

    /// Told once, when the last spark has arrived.
    ListenerToken addCallback(Listener listener) { return relay.addListener(std::move(listener)); }
    void removeCallback(ListenerToken token) { relay.removeListener(token); }

    /// Takes a std::vector<Vector3> of world positions.
    void trigger(const Value& parameter) override;
    void trigger(const std::vector<Vector3>& positions);
    void clear() override;

    int effectsCount() const { return effectsCount_; }

private:
    void onStart() override;
    void onDestroy() override;
    void onApplicationQuit() override { isTerminating = true; }
    Handle<SceneObject> take(const TemplatePtr& effect, Vector3 position);
    void onArrived();

    TemplatePtr flyingAnimation;
    TemplatePtr stayAnimation;
    Handle<Transform> destination;
    Handle<Transform> upperBound;
    Handle<Transform> lowerBound;

    std::vector<Handle<SceneObject>> flyingGoList;
    std::vector<Handle<SceneObject>> stayGoList;
    std::vector<Registration> arrivals;
    ZuEngine::Relay<> relay;
    int effectsCount_ = 0;
    bool registered = false;
    bool isTerminating = false;

    DESCRIBE_FIELDS(AwakenAnimationTrigger, (TriggerBehaviour), flyingAnimation, stayAnimation, destination, upperBound,
                    lowerBound)
};

/// The candidate copies of the awaken page. "trigger" takes the indexes of the consumed ones (a std::vector<int>).
class EvolutionUIAwakenListBinder final : public WidgetAlphaTweenedListBinder {
private:
    void onCreate() override;
    void onDestroy() override;
    void monitorProperties() override;
    void onTrigger(const Value& indexes);

    Handle<AwakenAnimationTrigger> trigger;
    ListenerToken finishToken{};

    DESCRIBE_FIELDS(EvolutionUIAwakenListBinder, (WidgetAlphaTweenedListBinder), trigger)
};

/// The souls of the transformation page, in slots of a grid. "trigger" sends them one after another to a point.
class EvolutionUITransformationStaticListBinder final : public WidgetStaticListBinder {
private:
    void onCreate() override;
    void onUpdate() override;
    void registerTemplates() override;
    void monitorProperties() override;
    void onTrigger();
    void onClear();
    void onTweenFinished();

    Handle<GridLayoutGroup> myGridLayoutGroup;
    Handle<Transform> targetPos;
    float interval = 0.2f;  // seconds between two starts
    bool useUnscaledTime = true;

    std::vector<Handle<PositionTween>> tweens;
    std::vector<Registration> finishes;
    int finishCount = 0;
    int index = 0;
    bool tweening = false;
    float timer = 0;

    DESCRIBE_FIELDS(EvolutionUITransformationStaticListBinder, (WidgetBinder), myGridLayoutGroup, targetPos, interval,
                    useUnscaledTime)
};

}  // namespace Kestin::Orvale
