/*
 * Checks localization keys, version numbers, identifier generation and reference counting. The
 * localization lookups are static state shared by the whole process, so a test that installs one
 * has to reset it with nullptr before it ends.
 */
#include "zuengine/foundation/containers/IdentifierGenerator.h"
#include "zuengine/foundation/containers/LocalizationKey.h"
#include "zuengine/foundation/containers/ReferenceCount.h"
#include "zuengine/foundation/containers/VersionCode.h"

#include <gmock/gmock.h>

namespace ZuEngine {
namespace {

TEST(LocalizationKey, ResolvesThroughTheCurrentLookup) {
    const LocalizationKey title("Title");
    const LocalizationKey blank(" \u3000");
    EXPECT_EQ(title.localized(), "Title");

    LocalizationKey::setGetFunction([](const std::string& key) { return "<" + key + ">"; });
    // The ideographic space U+3000 counts as blank, so this key prints as NULL without going
    // through the lookup. The default key below does reach the lookup, with an empty string.
    EXPECT_EQ(formatText("{0} {1}", title, blank), "<Title> NULL");
    EXPECT_EQ(blank.toStringOrEmpty(), "");
    EXPECT_EQ(LocalizationKey().localized(), "<>");
    LocalizationKey::setGetFunction(nullptr);  // the next test of the process meets the keys themselves again
}

TEST(LocalizationImageUrl, ReplacesEachPlaceholderOnce) {
    const LocalizationImageUrl url("ui_loc/title_loc.png");
    EXPECT_EQ(url.localized(), "ui/title.png");
    // The replacement itself contains "_loc"; replacing again in the result would keep lengthening
    // it. With no language function the placeholder is simply dropped, as above.
    LocalizationImageUrl::setGetLanguageFunction([] { return "_local"; });
    EXPECT_EQ(url.localized(), "ui_local/title_local.png");
    LocalizationImageUrl::setGetLanguageFunction(nullptr);
}

TEST(VersionCode, ComparesPartByPart) {
    // Parts compare as numbers, so 10 beats 9, and an extra part makes a version newer even when
    // it is 0. The highest part is 255, hence the refusal of 1.256 below.
    const std::pair<VersionCode, VersionCode> newerThanOlder[] = {
        {"1.10", "1.9"}, {"1.2.0", "1.2"}, {"2", "1.255.255"}};
    for (const auto& [newer, older] : newerThanOlder) {
        EXPECT_EQ(newer.CompareTo(older), 1);
        EXPECT_EQ(older.CompareTo(newer), -1);
    }
    EXPECT_EQ(VersionCode("01- 2", '-').toString(), "1.2");
    for (const char* broken : {"", "1.256", "1..2", "1.", "-1", "1.2b"})
        EXPECT_THROW(VersionCode{broken}, FormatException) << broken;
}

TEST(IdentifierGenerator, NeverGoesBackAndSkipsEmpty) {
    IdentifierGenerator identifiers;
    identifiers.updateCounter(41);
    // A counter lower than the current one is ignored, so the next identifier is 42 rather than 8.
    identifiers.updateCounter(7);
    EXPECT_EQ(identifiers.generate(), 42u);
    identifiers.reset();
    EXPECT_EQ(identifiers.generate(), 1u);
    // The next increment wraps to 0, which is the empty identifier, so generation moves on to 1.
    identifiers.updateCounter(UINT64_MAX);
    EXPECT_EQ(identifiers.generate(), 1u);
}

TEST(ReferenceCount, PurgesOnlyWhatNobodyHolds) {
    ReferenceCount<int, std::string> references;
    references.makeReference(1, {"row", "card", "row"});
    references.makeReference(2, {"card"});
    // One removal frees "row" although holder 1 named it twice; "card" is still held by 2, and the
    // unknown name is ignored.
    references.removeReference(1, {"row", "card", "unknown"});
    EXPECT_EQ(references.purgeCount(), 1);

    references.purge([&](const SlotSet<std::string>& purged) {
        EXPECT_THAT(purged, testing::ElementsAre("row"));
        // The callback may add references during the purge; "card" then counts holders 2 and 3.
        references.makeReference(3, {"card"});
    });
    EXPECT_EQ(references.getReferenceCount("card"), 2);

    references.removeAllReferences();
    // The callback's exception reaches the caller, but the purged entries are gone from the record
    // all the same.
    EXPECT_THROW(references.purge([](const auto&) { throw IOException(); }), IOException);
    EXPECT_TRUE(references.record().empty());
}

}  // namespace
}  // namespace ZuEngine
