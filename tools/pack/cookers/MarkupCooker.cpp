/*
 * Cooks XML in two ways. A file in the assets folder is expanded with the kit pieces and includes
 * and ships as "data" if its root names a class, or else as "template". A kit file is only read
 * and added to an empty kit, and ships nothing itself.
 */
#include "platform/assets/templates/Kit.h"
#include "tools/pack/core/Cooker.h"

// Templates and data assets: XML files that ship with their kit pieces and includes expanded.
namespace Pack {
namespace {

Platform::Kit readKit(CookJob& job) {
    Platform::Kit kit;
    for (const auto& file : job.list("kit", ".xml"))
        kit.add(job.readMarkup(file));
    return kit;
}

void cookMarkup(CookJob& job) {
    // An include of "a/b" reads "assets/a/b.xml"; nullopt tells expand that there is no such file.
    const auto readInclude = [&](const std::string& path) -> std::optional<Platform::Markup> {
        const auto file = "assets/" + path + ".xml";
        return job.exists(file) ? std::optional(job.readMarkup(file)) : std::nullopt;
    };
    const auto root = readKit(job).expand(job.readMarkup(job.source()), readInclude);
    job.addAsset(job.assetPath(), root.namesClass() ? "data" : "template", root.encode());
}

void checkKitFile(CookJob& job) {
    Platform::Kit().add(job.readMarkup(job.source()));
}

[[maybe_unused]] const bool added = Cooker::add({.folder = "assets", .suffix = ".xml", .cook = cookMarkup}) &&
                                    Cooker::add({.folder = "kit", .suffix = ".xml", .cook = checkKitFile});

}  // namespace
}  // namespace Pack
