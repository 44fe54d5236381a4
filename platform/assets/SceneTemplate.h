#pragma once

#include "platform/assets/Asset.h"
#include "platform/assets/Markup.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>

namespace Platform {

/// A tree of scene objects with their components, to be copied any number of times. docs/content.md has the format.
class SceneTemplate final : public Asset {
public:
    /// `root` is a <node> whose kit pieces are already expanded. Throws ContentException for anything wrong in it, so
    /// a template that exists can be instantiated.
    explicit SceneTemplate(Markup root);
    ~SceneTemplate() override;

    /// The text may define pieces of its own, but has no kit and cannot include files.
    static std::shared_ptr<SceneTemplate> fromXml(std::string_view xml, std::string file = "template");

    /// Makes every object and component, sets their fields, and only then activates the copy, unless the template's
    /// root is inactive. The copy has the template's name and its local pose.
    SceneObject& instantiate(Transform* parent = nullptr) const;
    /// Leaves the copy's root inactive: no hook has run yet.
    SceneObject& instantiateInactive(Transform* parent = nullptr) const;

    /// A copy that is never active, for looking at the template's components. Changing it changes no other copy.
    SceneObject& prototype() const;

private:
    class Plan;

    std::unique_ptr<Plan> plan;
    mutable Handle<SceneObject> prototype_;
};

}  // namespace Platform
