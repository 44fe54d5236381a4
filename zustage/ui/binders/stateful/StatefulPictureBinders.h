/*
 * Shows pictures by state in two ways. Where the rows hold the pictures themselves,
 * StatefulPictureBinder settles the picture and its visibility and calls show. Where they hold
 * paths, the sprite comes through a future and reaches spriteSetter when loaded, while an unlisted
 * state sends the fallback at once. The concrete classes supply the widget to draw on and, in the
 * first group, the table.
 */
#pragma once

#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/graphics/RawImage.h"
#include "platform/render/SpriteRenderer.h"
#include "zuengine/concurrent/FutureControl.h"
#include "zustage/ui/binders/stateful/WidgetStatefulBase.h"

#include <memory>
#include <unordered_map>

namespace ZuStage {

struct SpriteState {
    std::string stateName;
    std::shared_ptr<Platform::Sprite> sprite;

    DESCRIBE_FIELDS(SpriteState, (), stateName, sprite)
};

struct TextureState {
    std::string stateName;
    std::shared_ptr<Platform::Texture> texture2D;

    DESCRIBE_FIELDS(TextureState, (), stateName, texture2D)
};

struct SpriteRefState {
    std::string stateName;
    // Both the argument of the load and the key of the cache.
    std::string path;

    DESCRIBE_FIELDS(SpriteRefState, (), stateName, path)
};

/// Shows a picture by state. A state that is not listed shows the fallback or, without one, switches the widget off.
template <class Picture>
class StatefulPictureBinder : public WidgetStatefulBase<std::shared_ptr<Picture>> {
protected:
    // The picture can be null while visible is true, namely when a listed row holds none.
    virtual void show(const std::shared_ptr<Picture>& picture, bool visible) = 0;

private:
    // Final, so derived binders vary the table and the drawing but not the choice of fallback.
    void doChangeState(const std::string& state) final {
        // The base class depends on Picture, so findState is found only through this.
        const auto* listed = this->findState(state);
        // Being listed counts before the fallback. A listed state with a null picture gives
        // show(null, true); an unlisted one gives show(fallback, true) or, with no fallback,
        // show(null, false).
        show(listed ? *listed : fallback, listed || fallback);
    }

    std::shared_ptr<Picture> fallback;

    DESCRIBE_FIELDS(StatefulPictureBinder, (WidgetBinder), fallback)
};

class WidgetStatefulImageBinder : public StatefulPictureBinder<Platform::Sprite> {
    StateDict generateStateDict() override { return tableOf(sprites, &SpriteState::sprite); }
    void show(const std::shared_ptr<Platform::Sprite>& sprite, bool visible) override;

    std::vector<SpriteState> sprites;
    Platform::Handle<Platform::Image> myImage;

    DESCRIBE_FIELDS(WidgetStatefulImageBinder, (StatefulPictureBinder), sprites, myImage)
};

class WidgetStatefulRawImageBinder : public StatefulPictureBinder<Platform::Texture> {
    StateDict generateStateDict() override { return tableOf(textures, &TextureState::texture2D); }
    void show(const std::shared_ptr<Platform::Texture>& texture, bool visible) override;

    std::vector<TextureState> textures;
    Platform::Handle<Platform::RawImage> myImage;

    DESCRIBE_FIELDS(WidgetStatefulRawImageBinder, (StatefulPictureBinder), textures, myImage)
};

// Differs from WidgetStatefulImageBinder in drawing on a SpriteRenderer instead of a canvas Image.
class StatefulSpriteBinder : public StatefulPictureBinder<Platform::Sprite> {
    StateDict generateStateDict() override { return tableOf(sprites, &SpriteState::sprite); }
    void show(const std::shared_ptr<Platform::Sprite>& sprite, bool visible) override;

    std::vector<SpriteState> sprites;
    Platform::Handle<Platform::SpriteRenderer> mySprite;

    DESCRIBE_FIELDS(StatefulSpriteBinder, (StatefulPictureBinder), sprites, mySprite)
};

/// Shows a sprite by state, and loads each only when its state first comes. A failed load shows the fallback.
class WidgetStatefulSpriteRefBinder : public WidgetStatefulBase<std::string> {
protected:
    using SpritePtr = std::shared_ptr<Platform::Sprite>;

    /// Null switches the widget off.
    virtual void spriteSetter(const SpritePtr& sprite) = 0;
    // An override has to call this one, which releases the callbacks that point at the binder.
    void onDestroy() override;

private:
    // The table's values are paths here, so findState yields text that doChangeState turns into a
    // load.
    StateDict generateStateDict() override { return tableOf(spriteRefs, &SpriteRefState::path); }
    void doChangeState(const std::string& state) override;

    std::vector<SpriteRefState> spriteRefs;
    // Held as a sprite and not as a path, so it is at hand when a load fails.
    SpritePtr fallback;

    // Entries are kept as long as the binder, so a return to an earlier state reuses its future.
    std::unordered_map<std::string, ZuEngine::Future<SpritePtr>> _cached;  // by path
    // Set anew for each listed state and cleared for an unlisted one.
    ZuEngine::FutureControl<SpritePtr> currentLoad;

    DESCRIBE_FIELDS(WidgetStatefulSpriteRefBinder, (WidgetBinder), spriteRefs, fallback)
};

class StatefulSpriteRefBinder : public WidgetStatefulSpriteRefBinder {
    void spriteSetter(const SpritePtr& sprite) override;

    Platform::Handle<Platform::SpriteRenderer> mySprite;

    DESCRIBE_FIELDS(StatefulSpriteRefBinder, (WidgetStatefulSpriteRefBinder), mySprite)
};

class WidgetStatefulImageRefBinder : public WidgetStatefulSpriteRefBinder {
    void spriteSetter(const SpritePtr& sprite) override;

    Platform::Handle<Platform::Image> myImage;

    DESCRIBE_FIELDS(WidgetStatefulImageRefBinder, (WidgetStatefulSpriteRefBinder), myImage)
};

}  // namespace ZuStage
