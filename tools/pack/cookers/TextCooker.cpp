#include "tools/pack/core/Cooker.h"

// Text files ship as they are, as TextAssets.
namespace Pack {
namespace {

void cookText(CookJob& job) {
    job.addAsset(job.assetPath(), "text", job.read(job.source()));
}

[[maybe_unused]] const bool added = Cooker::add({.folder = "assets", .suffix = ".txt", .cook = cookText});

}  // namespace
}  // namespace Pack
