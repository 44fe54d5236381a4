/*
 * Exercises the storages that download files and may cache them: by priority, with retries, in
 * versions, encrypted or in a browser's cache. A request goes to a limited number of download
 * slots; its reply settles a future and, in the persistent kinds, is written below the cache
 * folder. Most downloads use a made-up scheme that answers in the next frame and records the order
 * of requests, while a local server supplies real failures. Network state and routes are global,
 * so the fixture restores them.
 */
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/device/TemporaryDirectory.h"
#include "tests/platform/support/LoopbackServer.h"
#include "tests/support/LogCapture.h"
#include "zuengine/concurrent/Futures.h"
#include "zustage/concurrent/executor/MainThreadExecutor.h"
#include "zustage/services/storage/BitInvertCryptoTransform.h"
#include "zustage/services/storage/cache/ConfigInfoCacheStorage.h"
#include "zustage/services/storage/cache/NonCacheStorage.h"
#include "zustage/services/storage/cache/WebTextureCacheStorage.h"

#include <gmock/gmock.h>

using namespace Platform;
using namespace ZuEngine;
using namespace ZuStage;
using testing::Contains;
using testing::ElementsAre;
using Testing::finished;
using testing::IsEmpty;
using testing::StartsWith;
namespace fs = std::filesystem;

namespace {

const Decipher invert = BitInvertCryptoTransform::TransformFinalBlock;

// The outer future is expected to be settled at once, since its value is read without running a
// frame. The returned one may still be waiting for the download.
Future<Bytes> fileFrom(ICacheStorage& storage, const std::string& url, const std::string& version = "",
                       bool downloadOnly = false) {
    return storage.getFile(url, version, downloadOnly).value().file;
}

/// Downloads from "cdn://NAME" answer NAME in the next frame. Each test begins on the network, and leaves it so.
struct CacheStorageTest : testing::Test {
    CacheStorageTest() {
        MainThreadExecutor::create();
        // Storages are given the relative folder "cache", which thereby ends up in the temporary
        // directory.
        Application::openDataDirectory(directory.path());
        Http::route("cdn://", [this](const HttpRequest& request) {
            requested.push_back(request.url.substr(6));
            return HttpResponse::withStatus(200, requested.back());
        });
    }
    ~CacheStorageTest() override {
        // The handler refers to this fixture and must not stay behind when it is gone.
        Http::route("cdn://", {});
        Application::setNetworkReachable(true);
    }

    std::set<std::string> cachedFiles() const {
        std::set<std::string> files;
        // With an error code, a cache folder that does not exist gives an empty set instead of an
        // exception.
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(cache, absent)) {
            if (entry.is_regular_file())
                files.insert(entry.path().lexically_relative(cache));
        }
        return files;
    }

    Testing::LogCapture log;
    TemporaryDirectory directory;
    fs::path cache = directory.path() / "cache";
    std::vector<std::string> requested;
};

// Reports every file as not cached, even one that was just downloaded.
struct ForgetfulBrowser : ICacheHandler {
    Future<CacheStatus> checkCacheStatus(const std::string&) override {
        return Futures::success(CacheStatus::Unavailable);
    }
    Future<bool> deleteCache(const std::string&) override { return Futures::sFalse(); }
    Future<bool> cleanUpUnusedCache(const std::vector<std::string>&, const std::vector<std::string>&) override {
        return Futures::sFalse();
    }
};

}  // namespace

TEST_F(CacheStorageTest, UrgentDownloadsDisplaceOthersAndRequestsForOneFileShareIt) {
    // One download at a time and no retries, so the order of the requests shows their priority.
    NonCacheStorage storage(1, 0);
    storage.prefetch("cdn://displaced", "");
    storage.prefetch("cdn://raised", "");
    storage.prefetch("cdn://idle", "");
    // Takes the single slot from the running prefetch, which goes to the back of the queue.
    const auto urgent = fileFrom(storage, "cdn://urgent", "9");
    // Lifts the waiting prefetch above the other ones, but below requests that want the content
    // itself. That gives urgent, equal, raised, idle, displaced.
    const auto raised = fileFrom(storage, "cdn://raised", "", true);
    const auto equal = fileFrom(storage, "cdn://equal");
    // The version differs from that of the first request, yet the download under way is shared, as
    // the address alone identifies it.
    EXPECT_EQ(fileFrom(storage, "cdn://urgent"), urgent);

    FrameLoop::runFor(0.5);
    EXPECT_THAT(requested, ElementsAre("urgent", "equal", "raised", "idle", "displaced"));
    EXPECT_EQ(raised.value(), "raised");
    EXPECT_THAT(log.warnings(), Contains("Abort downloading file at index 0: cdn://displaced"));
}

TEST_F(CacheStorageTest, AReplyThatArrivedJustBeforeBeingDisplacedIsNotFetchedAgain) {
    NonCacheStorage storage(1, 0);
    const auto arrived = fileFrom(storage, "cdn://arrived", "", true);
    // Replies arrive at the start of a frame and are delivered after its updates.
    MainThreadExecutor::instance()->submit([&] { fileFrom(storage, "cdn://urgent"); });
    FrameLoop::runFrame();
    // The slot was taken after the reply had come in but before it was delivered. The reply is
    // kept and handed over later, so its address is requested once.
    EXPECT_FALSE(arrived.isCompleted());
    EXPECT_EQ(finished(arrived).value(), "arrived");
    EXPECT_THAT(requested, ElementsAre("arrived", "urgent"));
}

TEST_F(CacheStorageTest, AFailedDownloadIsRetriedAndLeavesNoFile) {
    Testing::LoopbackServer server;
    PersistentCacheStorage storage("cache", 1, 3);
    // The three ways to fail are an error status, a reply that breaks off and a refused
    // connection, which has no status and reports 0.
    const std::pair<std::string, int> cases[] = {{server.url("/error/a.png"), 500},
                                                 {server.url("/cut/a.png"), 200},
                                                 {std::string(server.refusingUrl) + "/a.png", 0}};
    for (const auto& [url, code] : cases) {
        log.clear();
        const auto file = finished(fileFrom(storage, url));
        EXPECT_THAT(messageOf(file.exception()),
                    StartsWith(fmt::format("Download file failed at index 0: url={}, responseCode={}, ", url, code)));
        // One attempt and three retries.
        EXPECT_EQ(log.errors().size(), 4);
        // Fails at once, without a frame and without a new request: the storage remembers the
        // failure.
        EXPECT_TRUE(fileFrom(storage, url).isFailure());
    }
    // Four attempts for each of the two addresses that the server answers; refused connections do
    // not reach it.
    EXPECT_EQ(server.requestCount(), 8);

    const auto stalled = fileFrom(storage, server.url("/stall/a.png"));
    // Waits until part of the content has arrived, so that the next check would notice an
    // unfinished file in the cache.
    Testing::runFramesUntil([&] { return stalled.progress() > 0; });
    EXPECT_THAT(cachedFiles(), IsEmpty());
    Application::setNetworkReachable(false);
    EXPECT_TRUE(finished(stalled).isFailure());
    EXPECT_THAT(cachedFiles(), IsEmpty());
}

TEST_F(CacheStorageTest, TheCacheKeepsOneVersionOfAFileAcrossRuns) {
    Testing::LoopbackServer server;
    const std::string url = server.url("/ok/ui.main.bundle");
    {
        PersistentCacheStorage storage("cache", 4, 0);
        EXPECT_EQ(finished(fileFrom(storage, url, "1")).value(), "ui.main.1.bundle");
        // Version 1 is on disk, so asking about version 2 finds an older file rather than none.
        EXPECT_EQ(storage.checkCacheStatus(url, "2").value(), CacheStatus::OutDated);
        finished(fileFrom(storage, url, "2"));
        finished(fileFrom(storage, "cdn://x/old.png"));
    }
    // The new version has replaced the first. The folder takes the file name up to its first dot,
    // "ui", and the version goes before the last one.
    EXPECT_THAT(cachedFiles(), ElementsAre("old/old.png", "ui/ui.main.2.bundle"));

    // A fresh storage knows the files from disk alone, and can therefore answer without running a
    // frame.
    PersistentCacheStorage storage("cache", 4, 0);
    EXPECT_EQ(fileFrom(storage, url, "2").value(), "ui.main.2.bundle");
    // A request that just wants the file downloaded gets no content when it is already there.
    EXPECT_EQ(fileFrom(storage, url, "2", true).value(), "");
    // The list names what to keep. The entry saves the bundle although its version differs, and
    // the picture, not listed, is removed.
    EXPECT_TRUE(storage.cleanUpUnusedCache({{url, "5"}}, {}).value());
    // Deleting needs the version that is stored, so this leaves the file in place.
    EXPECT_FALSE(storage.deleteCache(url, "1").value());
    EXPECT_THAT(cachedFiles(), ElementsAre("ui/ui.main.2.bundle"));
    EXPECT_TRUE(storage.deleteCache(url, "2").value());
    EXPECT_THAT(cachedFiles(), IsEmpty());
}

TEST_F(CacheStorageTest, AFileThatCannotBeSavedIsStillDelivered) {
    PersistentCacheStorage storage("cache", 4, 0);
    // A folder that is not empty occupies the path of the file, so writing there must fail.
    fs::create_directories(cache / "a/a.png/in the way");
    EXPECT_EQ(finished(fileFrom(storage, "cdn://x/a.png")).value(), "x/a.png");
    EXPECT_THAT(cachedFiles(), IsEmpty());
    EXPECT_THAT(log.exceptions(), Not(IsEmpty()));
}

TEST_F(CacheStorageTest, NothingOutsideAFilesOwnFolderIsTouched) {
    fs::create_directories(directory.path() / "save");
    Files::writeAtomically(directory.path() / "save/save.dat", "progress");

    PersistentCacheStorage storage("cache", 4, 0);
    // Put before the extension, this version would give cache/a/a./../../../save/save.dat, which
    // leads out of the cache to the file written above. The content is delivered but not stored.
    EXPECT_TRUE(finished(fileFrom(storage, "cdn://x/a.dat", "/../../../save/save")).isSuccess());
    EXPECT_TRUE(finished(fileFrom(storage, "cdn://x/..")).isSuccess());
    EXPECT_THAT(cachedFiles(), IsEmpty());

    NonCacheStorage uncached(4, 3);
    EXPECT_EQ(finished(fileFrom(uncached, "cdn://x/save.dat")).value(), "x/save.dat");
    // This storage keeps no files and so answers false, even though a file of that name exists in
    // the data directory.
    EXPECT_FALSE(uncached.deleteCache("cdn://x/save.dat", "").value());
    EXPECT_FALSE(uncached.cleanUpUnusedCache({}, {}).value());
    EXPECT_EQ(Files::read(directory.path() / "save/save.dat"), "progress");
}

TEST_F(CacheStorageTest, AnEncryptedCacheStoresWhatItDownloadedAndHandsOutPlainBytes) {
    EncryptedPersistentCacheStorage storage("cache", 4, 0, invert);
    EXPECT_EQ(finished(fileFrom(storage, "cdn://a")).value(), invert("a"));
    // The disk holds the bytes as they were downloaded. They are deciphered on the way out, for a
    // new download as well as for a cached file.
    EXPECT_EQ(Files::read(cache / "a/a"), "a");
    EXPECT_EQ(fileFrom(storage, "cdn://a").value(), invert("a"));
}

TEST_F(CacheStorageTest, ABrowserThatKeepsNothingStopsThePrefetches) {
    EncryptedWebGLCacheStorage storage(std::make_shared<ForgetfulBrowser>(), 1, 0, invert);
    for (const char* url : {"cdn://a", "cdn://b", "cdn://c"})
        storage.prefetch(url, "");
    FrameLoop::runFor(0.5);
    // A finished prefetch that the browser does not hold is taken as a sign that its cache is
    // full. The prefetch of "c" is therefore given up, while "b" can still be had on request.
    EXPECT_TRUE(storage.cacheFull());
    EXPECT_THAT(log.warnings(), ElementsAre("Cache is full!"));

    EXPECT_EQ(fileFrom(storage, "cdn://b").value(), invert("b"));
    EXPECT_THAT(requested, ElementsAre("a", "b"));
}

TEST_F(CacheStorageTest, TablesComeFromTheFirstRootThatHasThem) {
    PersistentConfigInfoCacheStorage storage({"/absent/", "cdn://B"}, "cache", 4, 0);
    // The first root has no such file, so the second one answers. A slash is added to a root that
    // lacks it.
    EXPECT_EQ(finished(storage.getContent("t.bytes", "3")).value(), "B/t.3.bytes");
    EXPECT_TRUE(storage.exists("t.bytes", "3"));
    EXPECT_FALSE(storage.exists("t.bytes", "4"));

    Application::setNetworkReachable(false);
    // Each root that was tried adds its own line, in the order in which they were given.
    EXPECT_EQ(messageOf(finished(storage.getContent("u.bytes")).exception()),
              "Load info failed: u.bytes\nRethrown by:\nUnable to load info: /absent/u.bytes\n"
              "Unable to load info: cdn://B/u.bytes");
}

TEST_F(CacheStorageTest, APicturesVersionTravelsInTheQueryAndOtherBytesAreNoPicture) {
    PersistentWebTextureCacheStorage storage("cache", 4, 0);
    const auto texture = finished(storage.getTypedFile("cdn://x/pic.png", "4", false).value().file);
    // The reply is plain text, so no picture can be made of it. It is cached all the same, with
    // the version in the file name rather than in a query.
    EXPECT_EQ(messageOf(texture.exception()), "Load image from bytes failed");
    EXPECT_THAT(requested, ElementsAre("x/pic.png?version=4"));
    EXPECT_THAT(cachedFiles(), ElementsAre("pic/pic.4.png"));
}
