/*
 * Builds skins and animations from the markup of a skeleton and of those it extends. The
 * constructor gathers the sources, base first, and a short-lived Reader plays them all onto one
 * Figure, which becomes the default skin. Named skins are changed copies of that figure; the
 * animations are read against it afterwards, and the bounds are measured last. Slots, bones and
 * animation tracks refer to one another by index, so the skins must agree on the number and order
 * of bones and slots.
 */
#include "platform/animation/skeleton/SkeletonData.h"

#include "platform/animation/ElementReader.h"
#include "platform/animation/skeleton/SkeletonPose.h"
#include "platform/assets/ComponentRegistry.h"

#include <fmt/format.h>

#include <set>

namespace Platform {
namespace {

constexpr std::string_view defaultName = "default";

// Null if none has the name. The pointer goes stale once the items grow.
template <class Items>
auto* findNamed(Items& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, [](const auto& item) -> std::string_view { return item.name; });
    return found == items.end() ? nullptr : &*found;
}

template <class Item>
std::string describeUnknown(std::string_view what, std::string_view name, const std::vector<Item>& items) {
    std::vector<std::string> names;
    for (const Item& item : items)
        names.push_back(item.name);
    return fmt::format("there is no {} \"{}\"{}", what, name, suggestion(name, names));
}

template <class Item>
std::size_t indexOf(std::string_view what, const Field& name, const std::vector<Item>& items) {
    const Item* item = findNamed(items, name.text());
    if (!item)
        name.fail(describeUnknown(what, name.text(), items));
    return static_cast<std::size_t>(item - items.data());
}

void readPlacement(ElementReader& element, Placement& placement) {
    element.read("at", placement.position);
    element.read("rotation", placement.rotation);
    element.read("scale", placement.scale);
}

}  // namespace

/// Reads the sources from the base rig on, each changing what the earlier ones have made. Skins and animations come
/// last, so that those of a rig apply to whatever a character has made of it.
class SkeletonData::Reader {
public:
    Reader(SkeletonData& data, const Field& document) : data(data), document(document) {}

    void read() {
        for (const auto& source : data.sources)
            readSource(ElementReader(document.part(*source)));
        // The figure is copied here and for each named skin, so no skin sees another's changes.
        addSkin(std::string(defaultName), figure);
        // The map gives the skins in the order of their names. The changes to one skin keep the
        // order of the sources, so a character's come after the base's.
        for (const auto& [name, changes] : skinSources) {
            Figure dressed = figure;
            for (const auto& [element, folder] : changes)
                readSkin(ElementReader(element), folder, dressed);
            addSkin(name, std::move(dressed));
        }
        // Needs all the skins, since checkFrames() searches them.
        for (const auto& [name, element] : animationSources)
            data.animations.push_back(readAnimation(ElementReader(element)));
        for (Skin& skin : data.skins)
            skin.bounds = SkeletonPose::reach(skin, data.animations);
    }

private:
    /// A skin whose tints are still names.
    struct Figure {
        Skin skin;
        // Tints are left unresolved until addSkin(), so a skin that redefines one colour repaints
        // every slot whose tint names it.
        std::map<std::string, Color, std::less<>> colors;
        std::map<std::string, Field> tints;  // by slot
        // Off while a named skin is read: a new bone or slot would upset the indices that the
        // animations use for all skins.
        bool mayGrow = true;
    };

    void readSource(ElementReader source) {
        // The constructor has followed this already; here it is asked for ahead of finish(), and
        // its value is dropped.
        source.find("extends");
        source.read("sprites", spriteFolder);
        source.read("mix", data.mixTime_);
        source.read("scale", data.scale_);
        source.finish();

        // Renewed for each source: a repeat within one is a mistake, a repeat in a later one is a
        // change. The kind of element is part of the key, so a bone and a slot may share a name.
        std::set<std::pair<std::string, std::string>> seen;
        for (const Field& child : source.children()) {
            const Markup& element = child.markup();
            const auto name = element.attributeOr("name");
            if (element.name != "colors" && !seen.emplace(element.name, name).second)
                child.fail(fmt::format("\"{}\" is written twice", name));
            // Skins gather the changes of all sources, while a later animation replaces the
            // earlier one whole. The folder is stored alongside because a later source may set
            // another before the skins are read.
            if (element.name == "skin")
                skinSources[element.requiredAttribute("name")].emplace_back(child, spriteFolder);
            else if (element.name == "animation")
                animationSources.insert_or_assign(element.requiredAttribute("name"), child);
            else if (!tryReadPart(child, spriteFolder, figure))
                child.fail("expected <colors>, <bone>, <slot>, <skin> or <animation>");
        }
    }

    static void readSkin(ElementReader element, const std::string& folder, Figure& dressed) {
        if (const Field name = element.require("name"); name.text().empty() || name.text() == defaultName)
            name.fail("the default skin is what is written outside any <skin>");
        element.finish();
        dressed.mayGrow = false;
        for (const Field& child : element.children()) {
            if (!tryReadPart(child, folder, dressed))
                child.fail("expected <colors>, <bone> or <slot>");
        }
    }

    static bool tryReadPart(const Field& part, const std::string& folder, Figure& figure) {
        const Markup& element = part.markup();
        if (element.name == "colors") {
            for (const Markup& color : element.attributes)
                readField(part.part(color), figure.colors[color.name]);
        } else if (element.name == "bone") {
            readBone(ElementReader(part), std::nullopt, figure);
        } else if (element.name == "slot") {
            readSlot(ElementReader(part), folder, figure);
        } else {
            return false;
        }
        return true;
    }

    static void readBone(ElementReader element, std::optional<std::size_t> parent, Figure& figure) {
        auto& bones = figure.skin.bones;
        const Field name = element.require("name");
        // A written parent overrides the bone that this one is nested in. It must exist already,
        // so parents stand before their children in the list.
        if (const auto written = element.find("parent"))
            parent = indexOf("bone", *written, bones);
        // Only the first bone has no parent, so a misspelt change does not pass for a new bone.
        if (figure.mayGrow && !findNamed(bones, name.text()) && (parent || bones.empty()))
            bones.push_back({std::string(name.text()), parent});
        // Fails for a name that was neither found nor added.
        const auto index = indexOf("bone", name, bones);
        // The parent may be repeated or left out, but not changed.
        if (parent && bones[index].parent != parent)
            name.fail(fmt::format("the bone \"{}\" already has another parent", name.text()));
        readPlacement(element, bones[index].rest);
        element.finish();
        // Children get the index and not a reference, as adding bones may move the vector.
        for (const Field& child : element.children("bone"))
            readBone(ElementReader(child), index, figure);
    }

    static void readSlot(ElementReader element, const std::string& folder, Figure& figure) {
        auto& slots = figure.skin.slots;
        const Field name = element.require("name");
        const auto bone = element.find("bone");
        // A new slot has to name its bone; without one, the lookup below fails as it does for a
        // misspelt name.
        if (figure.mayGrow && bone && !findNamed(slots, name.text())) {
            const auto behind = element.find("behind");
            const auto place = behind ? indexOf("slot", *behind, slots) : slots.size();
            // With the slots body and head, a new one behind head goes to index 1, between them.
            // The later indices shift, but nothing holds them yet: tints go by name, and
            // animations look up their slots after all sources are read.
            slots.insert(slots.begin() + static_cast<std::ptrdiff_t>(place), Slot{std::string(name.text())});
        }

        // Taken after the insertion, which may move the slots.
        Slot& slot = slots[indexOf("slot", name, slots)];
        if (bone)
            slot.bone = indexOf("bone", *bone, figure.skin.bones);
        if (const auto sprite = element.find("sprite"))
            slot.sprite = readSprite(*sprite, folder);
        if (const auto frames = element.find("frames")) {
            for (const auto frame : splitWords(frames->text())) {
                const auto parts = splitAt(frame, ':');
                if (parts.size() != 2)
                    frames->failExpecting("name:sprite pairs");
                // Adds to the frames of earlier sources, or replaces the one of that name. Written
                // "open:eye shut:lid", the slot gets two frames.
                slot.frames[std::string(parts[0])] = readSprite(frames->withText(parts[1]), folder);
            }
        }
        if (const auto tint = element.find("tint"))
            figure.tints.insert_or_assign(slot.name, *tint);
        readPlacement(element, slot.placement);
        element.read("alpha", slot.alpha);
        element.read("additive", slot.additive);
        element.finishLeaf();
    }

    static std::shared_ptr<Sprite> readSprite(const Field& name, const std::string& folder) {
        std::string path(name.text());
        if (path.empty() || path == SkeletonPose::noFrame)
            return nullptr;
        // In a folder hero, arm becomes hero/arm, while shared/arm stays as it is.
        if (!folder.empty() && path.find('/') == path.npos)
            path = folder + '/' + path;
        std::shared_ptr<Sprite> sprite;
        readField(name.withText(path), sprite);
        return sprite;
    }

    void addSkin(std::string name, Figure dressed) {
        for (const auto& [slotName, tint] : dressed.tints) {
            // The slot is there: readSlot() records a tint after finding its slot, and no slot is
            // removed later.
            Color& color = findNamed(dressed.skin.slots, slotName)->tint;
            if (const auto named = dressed.colors.find(tint.text()); named != dressed.colors.end())
                color = named->second;
            else if (tint.text().starts_with('#'))
                readField(tint, color);
            else
                tint.failExpecting("a colour, or one of the names in <colors>");
        }
        dressed.skin.name = std::move(name);
        data.skins.push_back(std::move(dressed.skin));
    }

    SkeletonAnimation readAnimation(ElementReader element) const {
        SkeletonAnimation animation{std::string(element.require("name").text())};
        Easing easing = Easing::InOutSine;
        element.read("ease", easing);

        for (const Field& child : element.children("animate")) {
            ElementReader keys(child);
            // Reads one curve, if it is written, and stretches the animation to the longest so
            // far.
            const auto read = [&]<class T>(std::string_view name, Curve<T>& curve) {
                if (const auto written = keys.find(name))
                    curve = readCurve<T>(*written, easing);
                animation.duration = std::max(animation.duration, curve.duration());
            };
            if (const auto slot = keys.find("slot")) {
                auto& track = animation.slots.emplace_back();
                // The index from the default figure holds in every skin, as named skins add no
                // slots.
                track.slot = indexOf("slot", *slot, figure.skin.slots);
                read("color", track.color);
                read("alpha", track.alpha);
                read("frame", track.frame);
                checkFrames(track, child);
            } else {
                auto& track = animation.bones.emplace_back();
                track.bone = indexOf("bone", keys.require("bone"), figure.skin.bones);
                read("at", track.position);
                read("rotation", track.rotation);
                read("scale", track.scale);
            }
            keys.finishLeaf();
        }
        // Comes after the keys, so that the duration passed in is already that of the longest
        // curve.
        element.readLength(animation.duration);
        element.finish();
        return animation;
    }

    void checkFrames(const SkeletonAnimation::SlotKeys& track, const Field& element) const {
        for (const auto& key : track.frame.keys()) {
            const auto hasFrame = [&](const Skin& skin) { return skin.slots[track.slot].frames.contains(key.value); };
            // One skin with the frame is enough. The default name and noFrame need no entry in any
            // of them.
            if (key.value != defaultName && key.value != SkeletonPose::noFrame &&
                std::ranges::none_of(data.skins, hasFrame))
                element.fail(fmt::format("the slot has no frame \"{}\"", key.value));
        }
    }

    SkeletonData& data;
    const Field& document;
    Figure figure;
    std::string spriteFolder;
    std::map<std::string, std::vector<std::pair<Field, std::string>>> skinSources;  // each with its sprite folder
    std::map<std::string, Field> animationSources;
};

ZU_REGISTER(ComponentRegistry::add("SkeletonData", [](const Field& document) -> std::shared_ptr<Asset> {
    return std::make_shared<SkeletonData>(document);
}));

SkeletonData::SkeletonData(const Field& document) {
    std::shared_ptr<SkeletonData> base;
    // The base's list already holds its own bases, so copying it takes in the whole chain.
    if (ElementReader(document).read("extends", base) && base)
        sources = base->sources;
    // Data that extends this reads the markup again, hence the copy. The base's finished skins
    // would not do, since a character's changes have to come before the base's skins are applied.
    sources.push_back(std::make_shared<const Markup>(document.markup()));
    Reader(*this, document).read();
}

// Skeletons keep pointers to the skins and animations found here, so the vectors must stay as they
// are once the constructor is done.
const SkeletonAnimation* SkeletonData::findAnimation(std::string_view name) const {
    return findNamed(animations, name);
}

const Skin* SkeletonData::findSkin(std::string_view name) const {
    return findNamed(skins, name.empty() ? defaultName : name);
}

const SkeletonAnimation& SkeletonData::animation(std::string_view wanted) const {
    if (const auto* found = findAnimation(wanted))
        return *found;
    throw ZuEngine::KeyNotFoundException(name() + ": " + describeUnknown("animation", wanted, animations));
}

const Skin& SkeletonData::skin(std::string_view wanted) const {
    if (const auto* found = findSkin(wanted))
        return *found;
    throw ZuEngine::KeyNotFoundException(name() + ": " + describeUnknown("skin", wanted, skins));
}

}  // namespace Platform
