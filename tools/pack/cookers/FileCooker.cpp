#include "tools/pack/core/Cooker.h"

// The files of one folder ship as they are, for whatever opens them by name.
namespace Pack {
namespace {

void cookFiles(CookJob& job) {
    for (const std::string& file : job.list(job.source(), ""))
        job.addFile(file.substr(job.source().size() + 1), job.read(file));
}

[[maybe_unused]] const bool added = Cooker::add({.folder = "files", .cook = cookFiles});

}  // namespace
}  // namespace Pack
