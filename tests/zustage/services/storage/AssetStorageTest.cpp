/*
 * Checks how storages turn a name and a version into a file and what they answer when it is not
 * there. Web storages reply through a future in a later frame, even for a local directory; disk
 * storages add files, find them again and can keep content in memory. Each fixture works in a
 * temporary directory of its own.
 */
#include "platform/device/Files.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/scene/FrameLoop.h"
#include "tests/support/LogCapture.h"
#include "zustage/services/storage/BitInvertCryptoTransform.h"
#include "zustage/services/storage/DiskStorage.h"
#include "zustage/services/storage/StoragePaths.h"
#include "zustage/services/storage/WebStorage.h"

#include <gmock/gmock.h>

using namespace Platform;
using namespace ZuEngine;
using namespace ZuStage;
using testing::ElementsAre;

namespace {

struct AssetStorageTest : testing::Test {
    Testing::LogCapture log;
    TemporaryDirectory directory;
    std::string root = directory.path();
};

}  // namespace

TEST(StoragePaths, TheVersionGoesBeforeTheLastExtensionOfTheFileName) {
    EXPECT_EQ(combinePathWithVersion("x/a.b.c", "2"), "x/a.b.2.c");
    // The dots here belong to the host, not to the file name, so the version goes at the end.
    EXPECT_EQ(combinePathWithVersion("http://a.b/c", "2"), "http://a.b/c.2");
    EXPECT_EQ(combinePathWithVersion("a.b", ""), "a.b");
}

TEST_F(AssetStorageTest, AWebStorageReadsADirectoryInTheNextFrame) {
    Files::writeAtomically(root + "/ui.7.bundle", "\x0F");
    // Name and version combine to ui.7.bundle, the same file that the next request names in full.
    // The storages are temporaries, so the futures must not depend on them.
    const auto plain = WebStorage(root).getContent("ui.bundle", "7");
    const auto inverted =
        EncryptedWebStorage(root, BitInvertCryptoTransform::TransformFinalBlock).getContent("ui.7.bundle");
    // Without a version the plain name is looked up, which does not exist. It is reported like a
    // reply from a server.
    const auto missing = WebStorage(root).getContent("ui.bundle");
    EXPECT_FALSE(plain.isCompleted());

    FrameLoop::runFrame();
    EXPECT_EQ(plain.value(), "\x0F");
    EXPECT_EQ(inverted.value(), "\xF0");
    const std::string message =
        "Download file failed: url=" + root + R"(/ui.bundle, responseCode=404, error="HTTP status 404")";
    EXPECT_EQ(messageOf(missing.exception()), message);
    EXPECT_THAT(log.errors(), ElementsAre(message));
}

TEST_F(AssetStorageTest, ADiskStorageFindsItsFilesAgainAndOverwritesOnlyOnRequest) {
    DiskStorage storage(root + "/new");
    storage.addContent("sub\\plain.txt", "", "first", false);
    // The backslash above counts as a separator, so this is the same file. It is refused with an
    // error in the log, not an exception.
    storage.addContent("sub/plain.txt", "", "refused", false);
    storage.addContent("sub/table.bytes", "3", "old", false);
    storage.addContent("table.bytes", "3", "new", true);
    EXPECT_THAT(log.errors(), ElementsAre("File has already in the content"));
    // On disk the version follows an equals sign, not a dot as in the web paths.
    EXPECT_EQ(Files::read(root + "/new/table=3.bytes"), "new");

    // A second storage on the same directory knows the files that the first one wrote.
    CachedDiskStorage reopened(root + "/new");
    EXPECT_EQ(reopened.getContent("sub/plain.txt").value(), "first");
    EXPECT_EQ(messageOf(reopened.getContent("none").exception()),
              "Unable to retrieve file from storage CachedDiskStorage: " + root + "/new/none");

    reopened.addContent("kept", "", "in memory", false);
    std::filesystem::remove_all(root + "/new");
    EXPECT_EQ(reopened.getContent("kept").value(), "in memory");
    // The file is gone, but the storage still lists it. Its earlier read did not put the content
    // in memory, as adding did for the other file, so reading it again fails.
    EXPECT_TRUE(reopened.exists("sub/plain.txt"));
    EXPECT_THROW(reopened.getContent("sub/plain.txt").value(), IOException);
}
