#include "game/config/core/ConfigDataLoader.h"

#include "game/config/core/TableKind.h"
#include "game/config/format/TableFile.h"
#include "platform/device/EngineLog.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/concurrent/Promise.h"

namespace Kestin::Orvale {

namespace {

void readTable(const TableKind& table, const Validation<Bytes>& file) {
    const auto rows = table.makeList();
    if (file.hasException()) {
        EngineLog::logException(file.exception());
    } else {
        bool isList = false;
        try {
            isList = TableFile::decode(file.value(), table.listType, rows.get());
        } catch (const FormatException& failure) {
            throw FormatException(table.byteFileName() + ": " + failure.message());
        }
        if (table.listType.count(rows.get()) == 0)
            EngineLog::log("Reading Bytes: " + table.byteFileName() + (isList ? " EMPTY" : " NULL"));
    }
    table.fill(rows.get());
}

Future<bool> loadConfig(const TableKind& table, IAssetStorage& storage) {
    const Promise<Validation<Bytes>> answer;
    storage.getContent(table.byteFileName()).onComplete([answer](const Validation<Bytes>& file) {
        answer.resolve(file);
    });
    return answer.future().tryMap([&table](const Validation<Bytes>& file) {
        readTable(table, file);
        return true;
    });
}

}  // namespace

ConfigDataLoader& ConfigDataLoader::instance() {
    static auto* const loader = new ConfigDataLoader;
    return *loader;
}

Future<bool> ConfigDataLoader::load(IAssetStorage& storage) {
    if (!loaded) {
        std::vector<Future<bool>> tables;
        for (const TableKind& table : TableKind::all())
            tables.push_back(loadConfig(table, storage));
        loaded = Futures::allTrue(tables);
    }
    return *loaded;
}

}  // namespace Kestin::Orvale
