/*
 * Checks the codec for table files, a .NET-style binary stream of typed records that holds one
 * list of rows. Streams written out by hand are compared with what encode and decode make of them,
 * and a row with many kinds of column goes through both. Bad input follows: another root gives no
 * value, while a stream that is cut short, claims absurd sizes or nests too deeply throws
 * FormatException. Random damage may still decode, but no other exception may come out.
 */
#include "game/config/format/TableFile.h"

#include "game/config/format/ColumnTypeOf.h"
#include "game/config/tables/AgentInfo.h"
#include "game/config/tables/BountyMissionInfo.h"
#include "game/config/tables/MissionInfo.h"
#include "game/config/tables/ResearchInfo.h"

#include <gmock/gmock.h>

#include <random>
#include <sstream>

namespace {

using namespace Kestin::Orvale;
using testing::ElementsAre;

/// Bytes in hexadecimal; a word after a quote is a text with its one-byte length before it.
std::string stream(const std::string& listing) {
    std::string bytes;
    std::istringstream words(listing);
    for (std::string word; words >> word;) {
        // The quote is dropped and not counted. Words end at white space, so a text in a listing
        // cannot contain a blank.
        if (word.starts_with('\''))
            bytes += static_cast<char>(word.size() - 1) + word.substr(1);
        else
            for (std::size_t at = 0; at < word.size(); at += 2)
                bytes += static_cast<char>(std::stoi(word.substr(at, 2), nullptr, 16));
    }
    return bytes;
}

template <class Row>
std::optional<std::vector<Row>> decode(std::string_view bytes) {
    std::vector<Row> rows;
    // No value means that the root is not the list asked for; damage leaves as an exception.
    return TableFile::decode(bytes, columnTypeOf<std::vector<Row>>(), &rows) ? std::optional(rows) : std::nullopt;
}

template <class Row>
std::string encode(const std::vector<Row>& rows) {
    return TableFile::encode(columnTypeOf<std::vector<Row>>(), &rows);
}

// Defined before the two streams because they are built from it during static initialization,
// which follows the order in the file. The trailing blanks matter: without them the next word
// would become part of the name.
const std::string header = "00 01000000 FFFFFFFF 01000000 00000000  0C 02000000 'Glimmerwick ";

// The writer has to produce exactly these bytes, so a change in its record order or numbering
// shows here.
const std::string twoRarities = stream(
    header + "04 01000000 'List`1[Kestin.Orvale.RarityDpsInfo] 03000000 '_items '_size '_version "
             "   04 00 00  'Kestin.Orvale.RarityDpsInfo[] 02000000 08 08 "
             "   09 03000000  02000000  00000000 "
             "07 03000000 00 01000000 02000000 04 'Kestin.Orvale.RarityDpsInfo 02000000  09 04000000  09 05000000 "
             "05 04000000 'Kestin.Orvale.RarityDpsInfo 02000000 'rarity 'dps 00 00 08 08 02000000  01000000 0A000000 "
             "01 05000000 04000000  02000000 2C010000 "
             "0B");

// What our own writer never does: spare capacity, members in another order, an unknown one and a missing one.
const std::string threeTiers = stream(
    header +
    "04 01000000 'List`1[Kestin.Orvale.AchievementLevelInfo] 03000000 '_items '_size '_version "
    "   04 00 00  'Kestin.Orvale.AchievementLevelInfo[] 02000000 08 08 "
    "   09 03000000  03000000  07000000 "
    "07 03000000 00 01000000 08000000 04 'Kestin.Orvale.AchievementLevelInfo 02000000 "
    "   09 05000000  09 04000000  09 06000000  0D 05 "
    "05 04000000 'Kestin.Orvale.AchievementLevelInfo 03000000 'reward 'retired 'value 01 00 03 07 'BigInteger 02000000 "
    "   06 07000000 'Chest(Rare,1)  3412 "
    "   04 F8FFFFFF 'BigInteger 02000000 '_sign '_bits 00 07 08 0F  01000000 09 09000000 "
    "01 05000000 04000000  09 07000000  0000  01 F6FFFFFF F8FFFFFF 00000000 0A "
    "01 06000000 04000000  0A  0000  01 F5FFFFFF F8FFFFFF FFFFFFFF 09 0C000000 "
    "0F 09000000 02000000 0F 00000000 01000000 "
    "0F 0C000000 01000000 0F 000000C0 "
    "0B");

struct Everything {
    bool flag = false;
    std::uint8_t byte = 0;
    double chance_ = 0;
    TalentType narrow{};
    std::vector<RewardType> wide;
    LocalizationKey name;
    InlineList<float> values;
    std::vector<NewLineList<std::string>> costs;
    std::vector<AgentLevelInfoRow> levels;
    Vector3 place{};
};
// Boost.Describe knows only the members listed here, so a field added above has to be added here
// too.
BOOST_DESCRIBE_STRUCT(Everything, (), (flag, byte, chance_, narrow, wide, name, values, costs, levels, place))

std::vector<Everything> everything() {
    // The format keeps seven bits of a text's length in each byte, so 200 characters need a second
    // length byte.
    const std::string longText(200, 'x');
    // The cost is far beyond 64 bits, and the other two numbers are the least and greatest 32-bit
    // integers. The second row keeps its defaults, so empty lists are written as well.
    return {{true,
             200,
             0.1,
             TalentType::SkillExtension,
             {RewardType::Gacha, RewardType::Token},
             LocalizationKey("Name"),
             {0.5f, 0.7f},
             {{longText, "", longText}, {}},
             {{{7, BigInteger::pow(10, 90) + 1, 3}, -BigInteger::pow(2, 31), 2147483647}},
             {1, 2, 3}},
            {}};
}

TEST(TableFileTest, WritesAndReadsAStreamWorkedOutByHand) {
    EXPECT_EQ(encode<RarityDpsInfo>({{1, 10}, {2, 300}}), twoRarities);
    EXPECT_THAT(decode<RarityDpsInfo>(twoRarities).value(),
                ElementsAre(testing::FieldsAre(1, 10), testing::FieldsAre(2, 300)));
}

TEST(TableFileTest, ResolvesReferencesAndMatchesMembersByName) {
    const auto rows = decode<AchievementLevelInfo>(threeTiers).value();
    ASSERT_EQ(rows.size(), 3);
    // The second and third values both need more than 32 bits. The chest text is spelled out once
    // in the stream, so the second row gets it by reference; the third has none and reads as an
    // empty text.
    EXPECT_EQ(rows[0].value, 0);
    EXPECT_EQ(rows[1].value, std::int64_t{1} << 32);
    EXPECT_EQ(rows[2].value, -3221225472);
    EXPECT_EQ(rows[0].reward, "Chest(Rare,1)");
    EXPECT_EQ(rows[1].reward, "Chest(Rare,1)");
    EXPECT_EQ(rows[2].reward, "");
}

TEST(TableFileTest, EveryKindOfColumnSurvives) {
    const std::string bytes = encode(everything());
    EXPECT_THAT(bytes, testing::HasSubstr("List`1+_items"));
    const auto rows = decode<Everything>(bytes).value();
    // Encoding the result again compares whole rows without an equality operator for them. The
    // single values below also catch a column that writer and reader both leave out.
    EXPECT_EQ(encode(rows), bytes);
    EXPECT_THAT(rows[0].wide, ElementsAre(RewardType::Gacha, RewardType::Token));
    EXPECT_EQ(rows[0].costs, everything()[0].costs);
    EXPECT_EQ(rows[0].levels.at(0).currencyCost, BigInteger::pow(10, 90) + 1);
    EXPECT_EQ(rows[0].levels.at(0).damageMultiplier, -BigInteger::pow(2, 31));
    EXPECT_EQ(rows[0].place.z, 3);
}

TEST(TableFileTest, AnotherRootOrNoneIsNoList) {
    // The wrong list, no root at all and a bare text are answers without a value, not errors.
    EXPECT_FALSE(decode<ResearchInfo>(twoRarities));
    EXPECT_FALSE(decode<ResearchInfo>(stream(header + "0B")));
    EXPECT_FALSE(decode<ResearchInfo>(stream(header + "06 01000000 'text 0B")));
}

TEST(TableFileTest, RefusesWhatWouldExhaustMemoryOrTheStack) {
    // Each object holds the next one inside it, so a reader that recurses without a limit would
    // run out of stack. The id is written low byte first: 300 becomes 2c01.
    std::string nested = "04 01000000 'Loop 01000000 'next 02 ";
    for (int depth = 2; depth < 30000; ++depth)
        nested += fmt::format("01 {:02x}{:02x}0000 01000000 ", depth & 255, depth >> 8);
    for (const std::string& records :
         {std::string("10 01000000 FFFFFF7F 0E FFFFFF7F"), std::string("0F 01000000 FFFFFF7F 08"),
          std::string("06 01000000 FFFFFFFF07"), std::string("04 01000000 'Wide FFFFFF7F"),
          std::string("10 01000000 01000000 09 63000000"), nested})
        EXPECT_THROW(decode<RarityDpsInfo>(stream(header + records + " 0B")), FormatException) << records.substr(0, 40);
}

template <class Row>
void damage(const std::string& sound) {
    // Every shorter prefix is refused, from the empty one to the one that lacks a single byte.
    for (std::size_t size = 0; size < sound.size(); ++size)
        EXPECT_THROW(decode<Row>(sound.substr(0, size)), FormatException) << size;

    // The standard fixes this engine's sequence for a given seed, so a failing round can be
    // repeated.
    std::mt19937 random(7);
    int refused = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string bytes = sound;
        for (auto changes = 1 + random() % 3; changes > 0; --changes) {
            // A round erases at most 3 * 8 = 24 bytes, fewer than either stream holds, so the
            // remainder is never taken by zero.
            const std::size_t at = random() % bytes.size();
            switch (random() % 5) {
            case 0: bytes[at] = static_cast<char>(random()); break;
            case 1: bytes[at] = static_cast<char>(random() % 18); break;  // a record's type, a small count or an id
            // Near the end fewer than four bytes are left to replace, and the stream grows.
            case 2: bytes.replace(at, 4, "\xff\xff\xff\x7f"); break;
            case 3: bytes.erase(at, 1 + random() % 8); break;
            default: bytes.insert(at, bytes.substr(random() % bytes.size(), 9));
            }
        }
        try {
            // A change may hit a plain value and still decode, which is accepted. Another type of
            // exception is not caught and fails the test.
            decode<Row>(bytes);
        } catch (const FormatException&) {
            ++refused;
        }
    }
    // Over half of the 4000 rounds must be refused, which shows that the changes do reach the
    // decoder's checks.
    EXPECT_GT(refused, 2000);
}

TEST(TableFileTest, ADamagedFileIsRefusedOrReadButNeverCrashes) {
    damage<AchievementLevelInfo>(threeTiers);
    damage<Everything>(encode(everything()));
}

}  // namespace
