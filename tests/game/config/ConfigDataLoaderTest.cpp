/*
 * Checks the loading of the game's tables from a storage into their managers. The fixture first
 * stores an encoded empty list for every table, and a test then replaces, spoils or removes single
 * files before it loads. A missing file, or one that holds another table's list, leaves its table
 * empty and the load succeeds. Bytes that cannot be decoded, or an index that cannot be built,
 * fail the whole load.
 */
#include "game/config/core/ConfigDataLoader.h"

#include "game/config/AllTables.h"
#include "game/config/core/TableKind.h"
#include "game/config/format/TableFile.h"
#include "platform/device/EngineLog.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/scene/FrameLoop.h"
#include "tests/game/support/MemoryStorage.h"
#include "tests/support/LogCapture.h"
#include "tests/zustage/support/Language.h"
#include "zustage/services/storage/WebStorage.h"

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>

namespace {

using namespace Kestin::Orvale;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class ConfigDataLoaderTest : public testing::Test {
protected:
    ConfigDataLoaderTest() {
        Testing::startInLanguage("English");  // whose column the texts are read from
        // The sink holds its own share of the list, so a line logged after the fixture is gone
        // still has somewhere to go.
        EngineLog::setSink([lines = engineLog](LogType, const std::string& line) { lines->push_back(line); });
        for (const TableKind& table : TableKind::all())
            storage.files[table.byteFileName()] = TableFile::encode(table.listType, table.makeList().get());
    }

    template <class Row>
    void ship(const std::vector<Row>& rows) {
        const TableKind& table = *TableKind::of(typeName(typeid(Row)));
        // The rows are passed as a bare address, so they must be the very vector type that
        // listType describes.
        storage.files[table.byteFileName()] = TableFile::encode(table.listType, &rows);
    }

    Future<bool> load() { return ConfigDataLoader::instance().load(storage); }

    Testing::MemoryStorage storage;
    Testing::LogCapture log;
    std::shared_ptr<std::vector<std::string>> engineLog = std::make_shared<std::vector<std::string>>();
};

TEST_F(ConfigDataLoaderTest, KeepsFileOrderAndTheFirstRowOfAKeyAndLoadsOnce) {
    // The second row with key 3 is dropped with an error, and the load still succeeds.
    ship<RarityDpsInfo>({{3, 30}, {1, 10}, {3, 99}});
    EXPECT_TRUE(load().isSuccess());
    EXPECT_TRUE(load().isSuccess());
    // Counted after both calls, so reading the files a second time would raise it.
    EXPECT_EQ(storage.reads, 41);

    const auto& table = RarityDpsInfoManager::instance();
    EXPECT_THAT(table.allValues(), ElementsAre(table.get(3), table.get(1)));
    EXPECT_EQ(table.getFirst().dps, 30);
    EXPECT_THAT(log.errors(), ElementsAre("Exception at data with key: 3"));
}

TEST_F(ConfigDataLoaderTest, AMissingEmptyOrForeignFileLeavesItsTableEmpty) {
    storage.files.erase("DailyLimitInfo.bytes");
    // HelpInfo gets a readable file with the wrong kind of row and counts as NULL, whereas
    // ChestInfo holds its own list without rows and counts as EMPTY.
    storage.files["HelpInfo.bytes"] = storage.files["ChestInfo.bytes"];
    EXPECT_TRUE(load().isSuccess());
    EXPECT_THAT(*engineLog, Contains(HasSubstr("There is no DailyLimitInfo.bytes")));
    EXPECT_THAT(*engineLog, Contains("Reading Bytes: ChestInfo.bytes EMPTY"));
    EXPECT_THAT(*engineLog, Contains("Reading Bytes: HelpInfo.bytes NULL"));
    EXPECT_THROW(DailyLimitInfoManager::instance().getFirst(), IndexOutOfRangeException);
}

TEST_F(ConfigDataLoaderTest, AFileThatDoesNotDecodeFailsTheLoadByName) {
    // A file of no bytes is not the same as an absent one: it cannot be decoded.
    storage.files["WorldInfo.bytes"] = "";
    ASSERT_TRUE(load().isFailure());
    EXPECT_THAT(messageOf(load().exception()), HasSubstr("WorldInfo.bytes"));
}

TEST_F(ConfigDataLoaderTest, AnIndexThatCannotBeBuiltFailsTheLoad) {
    // The row keys differ, so it is the shared second column that clashes in the index. Unlike a
    // repeated row key, this is not just logged.
    ship<IapCatalog>({{"small", "store.gems"}, {"large", "store.gems"}});
    ASSERT_TRUE(load().isFailure());
    EXPECT_TRUE(exceptionAs<DuplicateKeyException>(load().exception()));
}

TEST_F(ConfigDataLoaderTest, ReadsADirectoryThroughTheWebStorage) {
    ship<LocalizationInfo>({{"Greeting", "Good evening"}});
    const TemporaryDirectory folder;
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // storage reads it.
    for (const auto& [name, bytes] : storage.files)
        std::ofstream(folder.path() / name, std::ios::binary) << bytes;

    WebStorage web(folder.path());
    const auto loaded = ConfigDataLoader::instance().load(web);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Frames have to run for this load to finish. The deadline turns one that never ends into a
    // failed assertion instead of a hang.
    while (!loaded.isCompleted() && std::chrono::steady_clock::now() < deadline)
        FrameLoop::runFrame();
    ASSERT_TRUE(loaded.isSuccess());
    EXPECT_EQ(LocalizationKey("Greeting").localized(), "Good evening");
}

}  // namespace
