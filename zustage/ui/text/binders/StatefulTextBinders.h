#pragma once

#include "platform/assets/Field.h"
#include "platform/text/Label.h"
#include "zuengine/concurrent/FutureControl.h"
#include "zuengine/events/Registration.h"
#include "zustage/ui/binders/stateful/WidgetStatefulBase.h"
#include "zustage/ui/text/IZuText.h"

#include <string>
#include <vector>

namespace ZuStage {

/// Shows a fixed text by state, and none for a state that is not listed.
class WidgetStatefulTextBinder : public WidgetStatefulBase<std::string> {
public:
    struct TextState {
        std::string stateName;
        std::string key;  // the text itself

        DESCRIBE_FIELDS(TextState, (), stateName, key)
    };

private:
    StateDict generateStateDict() override { return tableOf(texts, &TextState::key); }
    void doChangeState(const std::string& state) override;

    std::vector<TextState> texts;

    DESCRIBE_FIELDS(WidgetStatefulTextBinder, (WidgetBinder), texts)
};

/// Shows a localised text by state, and none for a state that is not listed. The text serves a text binder or timer on
/// the same object as its template.
class WidgetStatefulLocalizedTextBinder : public WidgetStatefulBase<std::string> {
public:
    struct TextState {
        std::string stateName;
        Platform::TextKey key;

        DESCRIBE_FIELDS(TextState, (), stateName, key)
    };

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    StateDict generateStateDict() override { return tableOf(texts, &TextState::key); }
    void doChangeState(const std::string& state) override;
    void localize();

    std::vector<TextState> texts;
    std::optional<std::string> current;  // the key; absent until there is a state
    ZuEngine::Registration reg;

    DESCRIBE_FIELDS(WidgetStatefulLocalizedTextBinder, (WidgetBinder), texts)
};

/// Picks a font preset by state, as a suffix to the font's name. Without one the font's own is used.
class WidgetStatefulRichTextMaterialBinder : public WidgetStatefulBase<std::string> {
public:
    struct MaterialState {
        std::string stateName;
        std::string materialSuffix;

        DESCRIBE_FIELDS(MaterialState, (), stateName, materialSuffix)
    };

protected:
    void onDestroy() override;

private:
    StateDict generateStateDict() override { return tableOf(materials, &MaterialState::materialSuffix); }
    void doChangeState(const std::string& state) override;

    Platform::Handle<Platform::Label> myRichText;
    std::vector<MaterialState> materials;
    ZuEngine::FutureControl<std::shared_ptr<Platform::FontMaterial>> currentLoad;

    DESCRIBE_FIELDS(WidgetStatefulRichTextMaterialBinder, (WidgetBinder), myRichText, materials)
};

}  // namespace ZuStage
