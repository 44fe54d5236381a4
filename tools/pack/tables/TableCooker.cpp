#include "game/config/core/ConfigDataLoader.h"
#include "game/config/format/TableFile.h"
#include "tools/pack/core/Cooker.h"
#include "tools/pack/tables/TableCheck.h"

#include <fmt/format.h>

// The folder of table sources is cooked as one, since its checks look across tables.
namespace Pack {

namespace {

using namespace Kestin::Orvale;

void cookTables(CookJob& job) {
    TableSources sources;
    sources.readFolder(job);
    TableCheck::run(sources, job);
    for (const auto& [kind, rows, origin] : sources.tables()) {
        if (kind->dataPrefix != "LocalizationInfo")
            job.addFile(fmt::format("{}/{}", ConfigDataLoader::folder, kind->byteFileName()),
                        TableFile::encode(kind->listType, rows.get()));
    }
}

[[maybe_unused]] const bool added = Cooker::add({.folder = "tables", .cook = cookTables});

}  // namespace

}  // namespace Pack
