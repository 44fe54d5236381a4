/*
 * Drives a skeleton binder through the property a screen would set, and looks at which figures
 * then stand in the slot. Each path goes into the element's map, which the slot's ZuScope shares
 * with the binder. Templates come from the shipped bundles over later frames, so a test asks for
 * paths, lets frames pass and only then looks.
 */
#include "game/flow/models/SkeletonGraphicController.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/assets/ShippedContent.h"
#include "tests/game/support/GameFixture.h"
#include "tests/game/support/Tables.h"
#include "zuengine/concurrent/Futures.h"
#include "zustage/services/assets/bundles/AssetBundleLoader.h"
#include "zustage/services/assets/bundles/AssetManifestLoader.h"
#include "zustage/services/storage/WebStorage.h"
#include "zustage/ui/core/BinderProperty.h"
#include "zustage/ui/core/UIElement.h"
#include "zustage/ui/core/ZuScope.h"

#include <gmock/gmock.h>

namespace Kestin::Orvale {
namespace {

using testing::IsEmpty;

constexpr char ampere[] = "Characters/UI/agent_ampere_0";
constexpr char aurora[] = "Characters/UI/agent_aurora_0";
constexpr char barnaby[] = "Characters/UI/agent_barnaby_0";

/// A screen's figure slot over the shipped bundles, whose templates load on later frames.
class SkeletonBindersTest : public GameFixture {
protected:
    SkeletonBindersTest() {
        const std::string root = Testing::shippedDirectory() / Platform::ShippedContent::bundleFolder;
        const auto shipped = std::make_shared<WebStorage>(root);
        const auto manifests = std::make_shared<WebAssetManifestLoader>();
        const Future<bool> ready = manifests->initialize(shipped, "Android", root);
        // The manifests become ready only as frames are played. The limit ends the wait if they
        // never do.
        for (int frames = 0; frames < 100 && !ready.isCompleted(); ++frames)
            frame();
        AssetBundleLoader& bundles = AssetBundleLoader::instance();
        bundles.initLocalAssetManifest(*manifests);
        bundles.initialize({.localBundleStorage = shipped, .isRawBundle = true});

        slot = &SceneTemplate::fromXml(R"(<template><node name="slot" size="200 200"><Canvas/><ZuScope/>
                                            <WidgetDynamicSkeletonModelBinder/></node></template>)")
                    ->instantiate();
        // From here on, what show() writes to the element reaches the binder inside the slot.
        Handle<ZuScope>(slot->getComponent<ZuScope>())->setProperty(element.map());
        frame();
    }

    void show(const std::string& path) { element.setProperty(BinderProperty::modelPath, path); }
    /// The templates of the figures that stand in the slot.
    std::vector<std::string> figures() const {
        std::vector<std::string> shown;
        // Inactive children are passed over, so a figure that is kept but hidden does not count as
        // shown.
        for (Transform* child : slot->transform().children())
            if (child->sceneObject().activeSelf() && child->sceneObject().getComponent<SkeletonGraphicController>())
                shown.push_back(child->sceneObject().name());
        return shown;
    }
    static void settle() {
        // A load that must have no effect gives nothing to wait for, so a fixed run of frames
        // gives it time to arrive.
        for (int frames = 0; frames < 20; ++frames)
            frame();
    }

    UIElement element;
    SceneObject* slot = nullptr;
};

// Loads end in any order: only the last path asked for may take the slot.
TEST_F(SkeletonBindersTest, ALateLoadDoesNotReplaceANewerOrClearedFigure) {
    show(ampere);
    settle();
    const std::vector<std::string> first = figures();
    ASSERT_EQ(first.size(), 1U);

    show(aurora);  // still to be loaded
    // This request is met first, so aurora's load ends after it and must be dropped although it
    // finishes last.
    show(ampere);  // already pooled, so at once
    settle();
    EXPECT_EQ(figures(), first);

    show(barnaby);  // still to be loaded
    show("");
    settle();
    EXPECT_THAT(figures(), IsEmpty());
    // A load that is overtaken is no error and must leave nothing in the log.
    EXPECT_THAT(log.exceptions(), IsEmpty());
}

}  // namespace
}  // namespace Kestin::Orvale
