/*
 * Fills the game's config tables for tests and takes a test's own rows out again. The shipped
 * files are read into a memory storage and handed to the config loader, while a row added singly
 * leaves an undo function in a list that the whole process shares and that is run from its end.
 */
#include "tests/game/support/Tables.h"

#include "game/config/core/ConfigDataLoader.h"
#include "platform/assets/Assets.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/Markup.h"
#include "platform/device/Files.h"
#include "tests/game/support/MemoryStorage.h"
#include "zustage/services/language/ZuLanguage.h"

namespace Testing {

std::filesystem::path shippedDirectory() {
    return SHIPPED_DIRECTORY;
}

void loadShippedTables() {
    using Kestin::Orvale::ConfigDataLoader;
    MemoryStorage storage;
    for (const auto& file : std::filesystem::directory_iterator(shippedDirectory() / ConfigDataLoader::folder))
        storage.files[file.path().filename()] = Platform::Files::read(file);
    const auto loaded = ConfigDataLoader::instance().load(storage);
    if (loaded.isFailure())
        std::rethrow_exception(loaded.exception());
}

namespace {

std::vector<std::function<void()>>& undos() {
    // Allocated once and not deleted, so the list is still there while other statics are being
    // destroyed.
    static auto* const list = new std::vector<std::function<void()>>;
    return *list;
}

}  // namespace

void addRowRemoval(std::function<void()> undo) {
    undos().push_back(std::move(undo));
}

bool hasAddedRows() {
    return !undos().empty();
}

void removeAddedRows() {
    // An undo leaves the list only after it has run.
    for (auto& list = undos(); !list.empty(); list.pop_back())
        list.back()();
}

void provideGameLanguages() {
    const std::filesystem::path file = std::filesystem::path(CONTENT_DIRECTORY) / "assets/ZuLanguageSettings.xml";
    const std::string name(ZuStage::ZuLanguageSettings::SettingsAssetName);
    Platform::Assets::provide(name, Platform::ComponentRegistry::readDataAsset(
                                        Platform::Markup::parse(Platform::Files::read(file), file.string())));
}

TestTables::TestTables() : texts(ZuEngine::LocalizationKey::getFunction()) {}

TestTables::~TestTables() {
    // A table that was filled twice goes back through its first filling to its original rows,
    // which only the reverse order gives.
    for (auto restore = restores.rbegin(); restore != restores.rend(); ++restore)
        (*restore)();
    ZuEngine::LocalizationKey::setGetFunction(texts);
}

}  // namespace Testing
