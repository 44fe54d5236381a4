/*
 * Tests the packer that turns XML tables and text strings into table files, along with the formula
 * language those sources use. The formula test fills in templates directly; the others write a
 * small content tree into a temporary folder, run the whole pack over it, and then look at the
 * joined fault text or decode a packed table back into rows. The sources stay on disk between
 * packs within a test, so a later step builds on what earlier steps wrote or removed. Many
 * expected faults carry line numbers, which depend on the exact line breaks in the text written.
 */
#include "game/config/AllTables.h"
#include "game/config/core/TableKind.h"
#include "game/config/format/TableFile.h"
#include "game/config/text/LocalizationInfo.h"
#include "platform/device/Files.h"
#include "platform/device/TemporaryDirectory.h"
#include "tools/pack/core/Packer.h"
#include "tools/pack/tables/TableCheck.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using namespace Kestin::Orvale;
using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Not;

TEST(FormulaTest, FollowsTheRulesOfArithmetic) {
    Pack::Formulas formulas;
    formulas.define("notch", 4.0L);
    formulas.defineFunction("twice", {"x"}, "2 * x");
    // Defining a function that calls itself is accepted; the endless recursion must surface as a
    // FormatException when it is called, as {forever(1)} does below.
    formulas.defineFunction("forever", {"x"}, "forever(x)");
    // Subtraction groups from the left (7 - 4 - 1 is 2) but powers from the right (2 ^ 9 is 512),
    // and a leading minus applies after the power. Both "or" and "if" leave the unneeded 1 / 0
    // unevaluated. pick counts from 0, so index 1 gives c. Numbers print without an exponent, 1e16
    // / 3 showing 15 significant digits, and doubled braces stand for literal ones.
    const std::pair<const char*, const char*> cases[]{
        {"{1 + 2 * 3 - 4 - 1}", "2"},
        {"{-2 ^ 2} {2 ^ 3 ^ 2} {2 ^ -1}", "-4 512 0.5"},
        {"{not notch < 3 and 7 % 4 >= 3 or 1 / 0}", "1"},
        {"{if(notch == 4, 'a', 1 / 0)}{pick(1, 'b', 'c')}", "ac"},
        {"{twice(twice(notch))} {0.1 * 3} {significant(12345, 2)}", "16 0.3 12000"},
        {"{2.5 * 10 ^ 20} {1e16 / 3}", "250000000000000000000 3333333333333330"},
        {"{{0}}", "{0}"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(formulas.fillIn(text), expected);
    // Covers broken syntax, an unknown name, division by zero, arithmetic on text, an index past
    // the last choice, a wrong argument count, endless recursion and an unclosed brace.
    for (const char* text : {"{1 +}", "{(1}", "{1 2}", "{x}", "{1 / 0}", "{'a' + 1}", "{pick(2, 1, 1)}",
                             "{floor(1, 2)}", "{forever(1)}", "{1"})
        EXPECT_THROW(formulas.fillIn(text), FormatException) << text;
}

class TableCookerTest : public testing::Test {
protected:
    // Replaces the file if it exists. The stream is a temporary, so it is closed and flushed by
    // the end of the statement, before a pack can read the file.
    void write(const std::string& file, const std::string& text) {
        const auto path = folder.path() / "content" / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    static std::vector<std::string> everyLanguage() {
        std::vector<std::string> keys;
        for (const LanguageColumn& column : LanguageColumn::all())
            keys.emplace_back(column.languageKey);
        return keys;
    }

    /// The same strings in every language, and every language offered with its fonts.
    void writeStrings(const std::string& file, const std::string& text) {
        for (const std::string& language : everyLanguage())
            write(fmt::format("strings/{}/{}", language, file), text);
        offer(everyLanguage(), everyLanguage());
    }

    /// Lists the languages in the two settings assets that the packer reads with the strings.
    void offer(const std::vector<std::string>& languages, const std::vector<std::string>& fonts) {
        std::string listed = "<ZuLanguageSettings>\n  <settings>\n";
        for (const std::string& key : languages)
            listed += fmt::format("    <language key=\"{}\" localizedName=\"{}\"/>\n", key, key);
        write("assets/ZuLanguageSettings.xml", listed + "  </settings>\n</ZuLanguageSettings>");
        std::string withFonts = "<ZuRichTextFontSettings>\n  <settings>\n";
        for (const std::string& key : fonts)
            withFonts += fmt::format("    <setting language=\"{}\"/>\n", key);
        write("assets/ZuRichTextFontSetting.xml", withFonts + "  </settings>\n</ZuRichTextFontSettings>");
    }

    void writeRows(const std::string& rows) { write("tables/game.xml", "<tables>\n" + rows + "</tables>"); }

    // Runs a full pack and gives its errors one per line, or an empty string if there are none.
    std::string faults() {
        const auto report = Pack::pack(folder.path() / "content", folder.path() / "out", folder.path() / "cache");
        return fmt::format("{}", fmt::join(report.errors, "\n"));
    }

    // Packs afresh on each call, expects no faults, and reads the rows back from the output. Row
    // must be a type TableKind::of can find by name, as the result is dereferenced.
    template <class Row>
    std::vector<Row> packed() {
        EXPECT_EQ(faults(), "");
        const TableKind& table = *TableKind::of(typeName(typeid(Row)));
        std::vector<Row> rows;
        EXPECT_TRUE(TableFile::decode(Files::read(folder.path() / "out/ConfigData" / table.byteFileName()),
                                      table.listType, &rows));
        return rows;
    }

    TemporaryDirectory folder;
};

TEST_F(TableCookerTest, LoopsConstantsAndSharedCellsBecomeRows) {
    // The constant and the function sit in another file, in a subfolder, and still reach the
    // formulas in game.xml.
    write("tables/zz/_curves.xml", R"x(<tables>
        <constants growth="10"/><function name="curve" of="first level" is="first * growth ^ (level - 1)"/></tables>)x");
    // With two loop names, semicolons part the entries and spaces the values, and the trailing
    // semicolon adds no row. A row's own awaken="0" beats the shared "1", and the shared
    // rarity="r" takes the loop value of each row. Levels run 1, 201, 401 and the condition drops
    // 201, leaving two items.
    writeRows(R"x(
        <shared payoutTokenType="GachaTicket" awaken="1" rarity="r">
          <repeat as="r first" each="3 2.5; 5 7;">
            <AgentLevelInfo awaken="0">
              <list>
                <repeat as="level" from="1" to="401" step="200">
                  <item if="level != 201" level="level" currencyCost="curve(first, level)" rewardAddend="123456789012345678901"/>
                </repeat>
              </list>
            </AgentLevelInfo>
          </repeat>
        </shared>
        <AgentTalentInfo type="CostReduction" tier="2">
          <costs><repeat as="n" each="a,1 HardCurrency,1" index="i"><item>AgentSoul({20 * i}); Token({n})</item></repeat></costs>
        </AgentTalentInfo>)x");

    const auto tables = packed<AgentLevelInfo>();
    ASSERT_THAT(tables, ElementsAre(FieldsAre(0, 3, TokenType::GachaTicket, testing::SizeIs(2)),
                                    FieldsAre(0, 5, TokenType::GachaTicket, testing::SizeIs(2))));
    // The curve gives 2.5 * 10 ^ 0 = 2.5 here, and the whole-number column holds 3.
    EXPECT_EQ(tables[0].list[0].currencyCost, 3);
    // At level 401 the curve is 7 * 10 ^ 400, beyond the range of a double, and it must arrive
    // exact.
    EXPECT_EQ(tables[1].list[1].currencyCost, BigInteger::pow(10, 400) * 7);
    EXPECT_EQ(tables[1].list[1].rewardAddend.toString(), "123456789012345678901");
    // The second entry has index 1, hence 20 * 1 souls. Its comma stays inside the entry, and the
    // semicolon splits the item into two costs.
    EXPECT_THAT(packed<AgentTalentInfo>().at(0).costs.at(1), ElementsAre("AgentSoul(20)", "Token(HardCurrency,1)"));
}

TEST_F(TableCookerTest, RefusesBadSourcesWithTheirPlace) {
    writeStrings("all.txt", "Enemy_Gloom = Gloom");
    const std::pair<const char*, const char*> cases[]{
        {R"(<FlorInfo/>)", R"(game.xml:2: there is no table "FlorInfo" (did you mean)"},
        {R"(<FloorInfo rwo="1"/>)", R"(game.xml:2: FloorInfo row 1: there is no column "rwo")"},
        {"<FloorInfo row='1'/><FloorInfo\nrow='3e9'/>", "game.xml:3: FloorInfo row 2, column row: "},
        {R"(<ChestInfo tier="Epic"/>)", R"(column tier: there is no value "Epic")"},
        {R"(<GardenInfo><list><item/><item level="n"/></list></GardenInfo>)",
         R"(column list, item 2, column level: there is no constant "n")"},
        {R"(<repeat as="n" from="1" to="1"/><FloorInfo row="n"/>)", R"(there is no constant "n")"},
        {"<FloorInfo row='1'/>\n<FloorInfo row='1'/>", R"(game.xml:3: FloorInfo "1": another row has this key)"},
        {R"(<EnemyInfo enemyId="a" name="Enemy_Glum"/>)", "Enemy_Glum"},
    };
    for (const auto& [rows, fault] : cases) {
        writeRows(rows);
        EXPECT_THAT(faults(), HasSubstr(fault));
    }
}

TEST_F(TableCookerTest, ACheckNamesFileRowAndColumnByTheCellItself) {
    // An added check stays with the packer for the rest of the process: this one checks only while the test runs.
    const auto running = std::make_shared<bool>();
    // Holding a weak pointer lets the check go quiet once the test's own pointer is gone; a
    // captured shared pointer would keep it active and add faults to later tests' packs.
    Pack::TableCheck::add([during = std::weak_ptr(running)](Pack::TableCheck& check) {
        if (during.expired())
            return;
        check.expectRow<WorldInfoManager>("1");
        // The calls below pass a cell and no column name, so the rows are taken by reference to
        // keep each cell's identity.
        for (const GachaGroupInfo& group : check.rows<GachaGroupInfo>()) {
            check.fail(group, "row");
            check.fail(group.groupId, "first column");
            check.lookUp<GachaInfoManager>(group.gachas.at(1).gachaId);
            check.attempt(group.style, [] { throw FormatException("left out"); });
        }
    });
    writeRows("<GachaGroupInfo\ngroupId='g'><gachas><item/>\n<item gachaId='x'/></gachas></GachaGroupInfo>");
    EXPECT_EQ(faults(), R"(content/tables: WorldInfo has no row "1"
content/tables/game.xml:2: GachaGroupInfo "g": row
content/tables/game.xml:3: GachaGroupInfo "g", column groupId: first column
content/tables/game.xml:4: GachaGroupInfo "g", column gachas, item 2, column gachaId: there is no GachaInfo "x"
content/tables/game.xml:2: GachaGroupInfo "g", column style: left out)");
}

TEST_F(TableCookerTest, ATranslationMustMatchTheEnglishKeysPlaceholdersAndTags) {
    writeStrings("shop.txt", "# Prices\nBuy = Buy {0} for <color=#FFC94D>{1}</color>\n\nComma = \", \"\n");
    const std::string comma = "\nComma = 、";
    const std::pair<std::string, const char*> cases[]{
        {"Buy = <color=#FFC94D>{1}</color> {0}", R"(English/shop.txt:4: "Comma" is missing in TraditionalChinese)"},
        {"Buy = <color=#FFC94D>{1}</color>" + comma, R"(shop.txt:1: "Buy" must have the placeholders and tags)"},
        {"Buy = {0} {1}</color>" + comma, R"(shop.txt:1: "Buy" must have the placeholders and tags)"},
        {"Buy = {0", "shop.txt:1: a brace belongs to no placeholder"},
        {"Sell = x" + comma, R"(shop.txt:1: "Sell" is not in English)"},
        {comma + comma, R"(shop.txt:3: "Comma" is already in)"},
    };
    for (const auto& [text, fault] : cases) {
        write("strings/TraditionalChinese/shop.txt", text);
        EXPECT_THAT(faults(), HasSubstr(fault));
    }

    // A whole file left out is every one of its strings missing; a string in another file is in the wrong place.
    std::filesystem::remove(folder.path() / "content/strings/TraditionalChinese/shop.txt");
    write("strings/TraditionalChinese/all.txt", "Buy = <color=#FFC94D>{1}</color> {0}");
    EXPECT_THAT(faults(), AllOf(HasSubstr(R"(all.txt:1: "Buy" belongs in shop.txt, as in English)"),
                                HasSubstr(R"("Comma" is missing in TraditionalChinese)")));
    // The misplaced string has to go first, as the pack below must be free of faults.
    std::filesystem::remove(folder.path() / "content/strings/TraditionalChinese/all.txt");

    // The tag pair comes before {0} here, unlike in English: order may differ as long as the same
    // placeholders and tags are present.
    write("strings/TraditionalChinese/shop.txt", "Buy = <color=#FFC94D>{1}</color> {0}" + comma);
    const LocalizationInfo row = packed<LocalizationInfo>().at(1);
    EXPECT_EQ(row.English, ", ");
    EXPECT_EQ(row.ChineseTraditional, "、");
}

TEST_F(TableCookerTest, TheEnglishTextsSayTheGamesOwnWords) {
    // "Reagents" and "regents" contain the letters of the refused word but must pass, since whole
    // words are matched.
    writeStrings("garden.txt", "Roster = Your Agents\nGuide = Agent Pip, reporting\nMagic = Reagents and regents\n");
    EXPECT_THAT(faults(), AllOf(HasSubstr(R"(garden.txt:1: "Roster" says "Agents": the game's word is lamplighter)"),
                                HasSubstr(R"(garden.txt:2: "Guide" says "Agent")"), Not(HasSubstr("Magic"))));
}

TEST_F(TableCookerTest, EveryLanguageHasStringsAndIsOfferedWithFonts) {
    writeStrings("all.txt", "Hello = Hello");
    write("strings/German/all.txt", "Hello = Hallo");
    auto allBut = [](std::string_view left) {
        auto keys = everyLanguage();
        std::erase(keys, left);
        return keys;
    };
    offer(allBut("German"), everyLanguage());
    EXPECT_THAT(faults(), HasSubstr("strings/German: German has strings but is not offered: list it in"));
    offer(everyLanguage(), allBut("German"));
    EXPECT_THAT(faults(), HasSubstr("ZuLanguageSettings.xml:9: German has no fonts in"));
    offer({"English", "Klingon"}, {"English", "Klingon"});
    EXPECT_THAT(faults(), HasSubstr(R"("Klingon" is not a language key)"));

    offer(everyLanguage(), everyLanguage());
    std::filesystem::remove_all(folder.path() / "content/strings/French");
    // One missing folder is reported from both sides, at the offer and at the strings.
    EXPECT_THAT(faults(), AllOf(HasSubstr("ZuLanguageSettings.xml:10: French is offered but has no strings"),
                                HasSubstr("strings: French has no strings, and every language key needs them")));
    // With the settings already restored, this mends the last fault, so the pack can succeed and
    // show that German kept its own text.
    write("strings/French/all.txt", "Hello = Bonjour");
    EXPECT_EQ(packed<LocalizationInfo>().at(0).German, "Hallo");
}

}  // namespace
