#pragma once

#include <string_view>

/// The property names that elements write and binders watch. Casts are strict, so the types that the framework's own
/// elements write are noted; types in parentheses are the arguments of an OnElementCallback.
namespace ZuStage::BinderProperty {

// Any element
inline constexpr std::string_view enable = "enable";              // bool
inline constexpr std::string_view state = "state";                // text
inline constexpr std::string_view interactable = "interactable";  // bool
inline constexpr std::string_view value = "value";

// Pointer and selection events
inline constexpr std::string_view leftClickCallback = "leftClickCallback";
inline constexpr std::string_view rightClickCallback = "rightClickCallback";
inline constexpr std::string_view doubleClickCallback = "doubleClickCallback";
inline constexpr std::string_view hoverCallback = "hoverCallback";                    // (bool)
inline constexpr std::string_view longPressHoverCallback = "longPressHoverCallback";  // (bool)
inline constexpr std::string_view pointerDownCallback = "pointerDownCallback";
inline constexpr std::string_view pointerUpCallback = "pointerUpCallback";
inline constexpr std::string_view leftLongPressCallback = "leftLongPressCallback";
inline constexpr std::string_view rightLongPressCallback = "rightLongPressCallback";
inline constexpr std::string_view leftMouseDownCallback = "leftMouseDownCallback";
inline constexpr std::string_view rightMouseDownCallback = "rightMouseDownCallback";
inline constexpr std::string_view leftMouseUpCallback = "leftMouseUpCallback";
inline constexpr std::string_view rightMouseUpCallback = "rightMouseUpCallback";
inline constexpr std::string_view dragClickCallBack = "dragClickCallBack";
inline constexpr std::string_view selectCallback = "selectCallback";
inline constexpr std::string_view deselectCallback = "deselectCallback";
inline constexpr std::string_view submitCallback = "submitCallback";
inline constexpr std::string_view cancelCallback = "cancelCallback";
inline constexpr std::string_view selectElement = "selectElement";  // bool

// Toggles, sliders, inputs and drop-downs
inline constexpr std::string_view toggle = "toggle";                  // (bool)
inline constexpr std::string_view sliderCallback = "sliderCallback";  // (float)
inline constexpr std::string_view inputCallback = "inputCallback";    // (text)
inline constexpr std::string_view inputValue = "inputValue";          // text
inline constexpr std::string_view characterLimit = "characterLimit";  // int
inline constexpr std::string_view popupListOptions = "popupListOptions";
inline constexpr std::string_view popupListIndex = "popupListIndex";                  // int
inline constexpr std::string_view popupListIndexCallback = "popupListIndexCallback";  // (int)

// Lists
inline constexpr std::string_view list = "list";  // ElementList or KeyedElementList
inline constexpr std::string_view listPrespawn = "listPrespawn";
inline constexpr std::string_view listRegisterTemplates = "listRegisterTemplates";
inline constexpr std::string_view template_ = "template";
inline constexpr std::string_view reposition = "reposition";

// Scrolling and pages
inline constexpr std::string_view scrollValue = "scrollValue";
inline constexpr std::string_view scrollHorizontal = "scrollHorizontal";          // bool
inline constexpr std::string_view scrollVertical = "scrollVertical";              // bool
inline constexpr std::string_view scrollReset = "scrollReset";                    // bool
inline constexpr std::string_view scrollShowChild = "scrollShowChild";            // text: a path beneath the content
inline constexpr std::string_view scrollExpandCallback = "scrollExpandCallback";  // (int)
inline constexpr std::string_view scrollGetItemCountCallback = "scrollGetItemCountCallback";  // (int)
inline constexpr std::string_view rowsInSight = "rowsInSight";                                // (int)
inline constexpr std::string_view pinchable = "pinchable";                                    // bool
inline constexpr std::string_view scaleCallback = "scaleCallback";            // (Vector3, Vector3, Vector3)
inline constexpr std::string_view page = "page";                              // int
inline constexpr std::string_view update = "update";                          // bool
inline constexpr std::string_view pageChangeCallback = "pageChangeCallback";  // (int), of PageElement
inline constexpr std::string_view pageChangeCallBack = "pageChangeCallBack";  // (int), of PagedElement

// Placement
inline constexpr std::string_view scale = "scale";
inline constexpr std::string_view scaleX = "scaleX";  // float
inline constexpr std::string_view scaleY = "scaleY";  // float
inline constexpr std::string_view posX = "posX";      // float
inline constexpr std::string_view posY = "posY";      // float
inline constexpr std::string_view posXY = "posXY";
inline constexpr std::string_view rotY = "rotY";
inline constexpr std::string_view rotZ = "rotZ";
inline constexpr std::string_view worldPosition = "worldPosition";
inline constexpr std::string_view anchorMin = "anchorMin";
inline constexpr std::string_view anchorMax = "anchorMax";
inline constexpr std::string_view width = "width";
inline constexpr std::string_view height = "height";

// Pictures
inline constexpr std::string_view color = "color";            // Color
inline constexpr std::string_view alpha = "alpha";            // float
inline constexpr std::string_view spriteName = "spriteName";  // text
inline constexpr std::string_view sprite = "sprite";          // shared_ptr<Sprite>
inline constexpr std::string_view spriteSize = "spriteSize";
inline constexpr std::string_view spriteFillHorizontal = "spriteFillHorizontal";  // float
inline constexpr std::string_view spriteFillVertical = "spriteFillVertical";      // float
inline constexpr std::string_view flipX = "flipX";                                // bool
inline constexpr std::string_view flipY = "flipY";                                // bool
inline constexpr std::string_view texture2d = "texture2d";                        // text
inline constexpr std::string_view textureTiling = "textureTiling";                // Named<Vector2>
inline constexpr std::string_view textureOffset = "textureOffset";                // Named<Vector2>
inline constexpr std::string_view textureCallback = "textureCallback";
inline constexpr std::string_view materialParameter = "materialParameter";  // MaterialParameters

// Texts
inline constexpr std::string_view text = "text";                              // text
inline constexpr std::string_view typewriterDuration = "typewriterDuration";  // float
inline constexpr std::string_view typewriterSpeed = "typewriterSpeed";        // int
inline constexpr std::string_view typewriterInstant = "typewriterInstant";    // text
inline constexpr std::string_view completeCallback = "completeCallback";

// Bars and counters
inline constexpr std::string_view current = "current";          // int64
inline constexpr std::string_view min = "min";                  // float
inline constexpr std::string_view max = "max";                  // int64 of a bar, float of a slider
inline constexpr std::string_view fillPercent = "fillPercent";  // float
inline constexpr std::string_view fillTarget = "fillTarget";    // float
inline constexpr std::string_view fillRate = "fillRate";        // float
inline constexpr std::string_view fillEndCallback = "fillEndCallback";
inline constexpr std::string_view fillUpdateCallback = "fillUpdateCallback";  // (float)
inline constexpr std::string_view startValue = "startValue";                  // float
inline constexpr std::string_view endValue = "endValue";                      // float
inline constexpr std::string_view counterDuration = "counterDuration";        // float

// Timers
inline constexpr std::string_view countdown = "countdown";              // double seconds
inline constexpr std::string_view remaining = "remaining";              // double seconds
inline constexpr std::string_view countdownEnable = "countdownEnable";  // bool
inline constexpr std::string_view timeFormatter = "timeFormatter";      // text
inline constexpr std::string_view timeUpCallback = "timeUpCallback";
inline constexpr std::string_view timeChangeCallback = "timeChangeCallback";  // (float)

// Tweens and curves
inline constexpr std::string_view playTween = "playTween";            // text
inline constexpr std::string_view playTweenReset = "playTweenReset";  // text
inline constexpr std::string_view playTweenDirection = "playTweenDirection";
inline constexpr std::string_view tweenEndCallback = "tweenEndCallback";  // (text)
inline constexpr std::string_view curveInput = "curveInput";              // float
inline constexpr std::string_view curveOutputName = "curveOutputName";    // text

// Animation
inline constexpr std::string_view animationPlay = "animationPlay";                // text
inline constexpr std::string_view animationStop = "animationStop";                // text
inline constexpr std::string_view animationSkip = "animationSkip";                // text
inline constexpr std::string_view animationEndCallback = "animationEndCallback";  // (text)
inline constexpr std::string_view animatorState = "animatorState";                // text
inline constexpr std::string_view animatorTrigger = "animatorTrigger";            // text
inline constexpr std::string_view animatorParam = "animatorParam";                // Named<Value>
inline constexpr std::string_view animatorSpeed = "animatorSpeed";                // float
inline constexpr std::string_view timelinePlay = "timelinePlay";                  // bool
inline constexpr std::string_view timelinePauseCallback = "timelinePauseCallback";
inline constexpr std::string_view timelineTrigger = "timelineTrigger";  // the sender is the key
inline constexpr std::string_view trigger = "trigger";
inline constexpr std::string_view triggerCallback = "triggerCallback";
inline constexpr std::string_view clear = "clear";  // bool

// Particles
inline constexpr std::string_view emit = "emit";                        // text
inline constexpr std::string_view simulationSpeed = "simulationSpeed";  // float
inline constexpr std::string_view emissionRate = "emissionRate";        // float

// Models and skeletons
inline constexpr std::string_view modelPath = "modelPath";
inline constexpr std::string_view skin = "skin";
inline constexpr std::string_view skeletonModelName = "skeletonModelName";
inline constexpr std::string_view timeScale = "timeScale";
inline constexpr std::string_view unloopAnimationState = "unloopAnimationState";
inline constexpr std::string_view setUnloopAnimationState = "unloopAnimationState";
inline constexpr std::string_view hideUISkeleton = "disableUISkeleton";
inline constexpr std::string_view packageGameObjName = "packageGameObjName";
inline constexpr std::string_view packageOnLoaded = "packageOnLoaded";

}  // namespace ZuStage::BinderProperty
