#pragma once

#include "platform/assets/Field.h"
#include "platform/canvas/text/CanvasText.h"
#include "platform/text/WorldText.h"
#include "zuengine/events/SmartEvent.h"
#include "zustage/ui/text/IZuText.h"
#include "zustage/ui/text/fonts/ITextComponent.h"

#include <string>
#include <vector>

namespace ZuStage {

/// What the three text components add to their renderers: a text by localisation key, the font of the current
/// language, and word to the effects and binders on the same object.
class ZuTextBase : public IZuText, public ITextComponent {
public:
    /// Fired with the new text after each localisation.
    const ZuEngine::Event<std::string>& onLocalizeEvent() const { return localized; }

    int fontTag() const override { return fontTag_; }
    const std::type_info& fontType() const override { return typeid(Platform::FontAsset); }
    void applyFont(const std::shared_ptr<Platform::Asset>& font) override;

protected:
    ~ZuTextBase() = default;

    virtual Platform::Label& label() = 0;

    void findEffects();
    void followLanguage();
    void leaveLanguage();
    void tellEffects();

private:
    void localize();
    void applyFontKeepingPreset(const std::shared_ptr<Platform::FontAsset>& font);

    bool isLocalized = false;
    Platform::TextKey localizationKey;
    int fontTag_ = 0;

    ZuEngine::Registration reg;
    std::vector<Platform::Handle<IZuTextEffect>> textEffects;
    ZuEngine::SmartEvent<std::string> localized;

    DESCRIBE_FIELDS(ZuTextBase, (), isLocalized, localizationKey, fontTag_)
};

/// Joins one of the engine's text renderers to ZuTextBase.
template <class Renderer>
class ZuTextOver : public Renderer, public ZuTextBase {
public:
    const std::string& text() const override { return Renderer::text(); }
    void setText(std::string_view text) override {
        Renderer::setText(text);
        tellEffects();
    }
    Platform::Color color() const override { return Renderer::color(); }
    void setColor(Platform::Color color) override { Renderer::setColor(color); }

    Platform::Component& objectRef() override { return *this; }

protected:
    Platform::Label& label() override { return *this; }

    void onCreate() override {
        Renderer::onCreate();
        findEffects();
    }
    void onStart() override {
        Renderer::onStart();
        followLanguage();
    }
    void onDestroy() override {
        leaveLanguage();
        Renderer::onDestroy();
    }
};

/// Plain text on a canvas.
class ZuText : public ZuTextOver<Platform::CanvasText> {
    DESCRIBE_FIELDS(ZuText, (Platform::CanvasText, ZuTextBase))
};

/// Rich text in the world.
class ZuRichText : public ZuTextOver<Platform::WorldText> {
    DESCRIBE_FIELDS(ZuRichText, (Platform::WorldText, ZuTextBase))
};

/// Rich text on a canvas.
class ZuRichTextWidget : public ZuTextOver<Platform::CanvasRichText> {
    DESCRIBE_FIELDS(ZuRichTextWidget, (Platform::CanvasRichText, ZuTextBase))
};

/// Writes a localised text, and makes it the template of the text binder or timer on the same object.
void showLocalizedText(Platform::Component& owner, IZuText& output, const std::string& text);

}  // namespace ZuStage
