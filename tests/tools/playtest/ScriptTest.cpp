#include "tools/playtest/script/Script.h"

#include "platform/assets/Assets.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/graphics/RectMask.h"
#include "platform/canvas/layout/Overhang.h"
#include "platform/canvas/text/CanvasText.h"
#include "platform/canvas/widgets/Button.h"
#include "platform/device/Application.h"
#include "platform/device/BackgroundWork.h"
#include "platform/render/Sprite.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Time.h"
#include "platform/text/Label.h"
#include "tests/platform/support/TestContent.h"
#include "tools/playtest/script/Command.h"
#include "tools/playtest/script/Sight.h"
#include "zuengine/foundation/logging/LogUtil.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <set>
#include <sstream>
#include <system_error>
#include <thread>

namespace Playtest {
namespace {

using namespace Platform;
using namespace std::chrono_literals;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

const Command complain("complain", "TEXT", "",
                       [](Playthrough&, Arguments& line) { ZuEngine::LogUtil::logError(line.text()); });

/// Writes into the first shown text, as a screen that met a missing text key would.
const Command relabel("relabel", "TEXT", "", [](Playthrough&, Arguments& line) {
    for (SceneObject* shown : Sight::allShown())
        if (auto* label = shown->getComponent<Label>())
            return label->setText(line.text());
});

class ScriptTest : public testing::Test {
protected:
    explicit ScriptTest(const Playthrough::Options& options = {}) : play(options) {
        Testing::openTestContent();
        showroom = &Assets::require<SceneTemplate>("Scenes/Showroom")->instantiate();
    }
    /// The next test meets the showroom as it was made, with nothing opened or squeezed in it, and the pieces as the
    /// process had them.
    ~ScriptTest() override {
        Sight::setPieces(std::move(givenPieces));
        if (showroom)
            showroom->destroyNow();
    }

    /// Why the script failed; empty if it did not. It is played as a file is, which is at hand whole.
    std::string failureOf(const std::string& script) {
        std::istringstream lines(script);
        try {
            requireKillLast(script, "test");
            runScript(play, lines, "test");
            return "";
        } catch (const ScriptFailure& failure) {
            return failure.message();
        }
    }

    ZuEngine::Registration quitOn(std::string_view button) {
        play.runFrame();
        return Sight::requireShownAt(button).front()->getComponent<Button>()->onClick().addListener(Application::quit);
    }

    Playthrough play;
    Handle<SceneObject> showroom;
    /// The kit's pieces, as the cases below draw them.
    Sight::Pieces givenPieces = Sight::setPieces(
        {.topBar = "topBar", .window = "panel", .plaque = "plaque", .ribbon = "ribbon", .closeGlyph = "glyph_close"});
    double startedAt = Time::time();  // the engine's clock runs on through the tests of the process
};

TEST_F(ScriptTest, ALineThatCannotBeDoneSaysWhy) {
    play.runFrame();
    std::pair<const char*, const char*> cases[] = {{"jump", "no such command"},
                                                   {"wait 5", "not a duration"},
                                                   {"wait 1s 2s", "too many"},
                                                   {"drag list 0", "missing"},
                                                   {"tap pen", "no object's path ends in"},
                                                   {"tap close", "popup/frame/close is inactive"},
                                                   {"tap row20/light", "off the screen"},
                                                   {"type hello", "no input field"},
                                                   {"expect hidden open", "is shown"},
                                                   {"expect covered open", "can be tapped"},
                                                   {"expect grey open", "widgets/open may be pressed"},
                                                   {"expect grey row1/title", "is no button"},
                                                   {"expect text row1/title Cellar", "it reads \"Cellar 1\""},
                                                   {"expect inside screen open 2000", "from the screen's edge"},
                                                   {"expect error anything", "no such error"},
                                                   {"expect draw calls 1", "the frame takes"}};
    for (auto [line, reason] : cases)
        EXPECT_THAT([&] { Command::run(play, line); }, testing::ThrowsMessage<ScriptFailure>(HasSubstr(reason)));
    EXPECT_NO_THROW(Command::run(play, "expect grey locked"));
}

// However long a line's name and arguments, its purpose stands apart from them, in the one column of all purposes.
TEST(Commands, TheHelpSetsEveryPurposeApartInOneColumn) {
    std::istringstream help(Command::describeAll());
    std::set<std::size_t> columns;
    for (std::string line; std::getline(help, line);) {
        const std::size_t gap = line.find("  ", 2);
        ASSERT_NE(gap, std::string::npos) << line;
        if (const std::size_t purpose = line.find_first_not_of(' ', gap); purpose != std::string::npos)
            columns.insert(purpose);
    }
    EXPECT_EQ(columns.size(), 1u);
}

TEST_F(ScriptTest, ATapOnWhatIsCoveredFailsWithItsLineNumber) {
    EXPECT_THAT(failureOf("tap open\nexpect covered row0/light\n# The popup is in the way.\ntap row0/light"),
                AllOf(StartsWith("test:4: tap row0/light:"), HasSubstr("popup would take the hit")));
}

// Of two spots, the first in the hierarchy lies beneath the popup: the lines that measure mean the one on top, be the
// spots pictures, which take hits, or texts, which take none and are covered by what is drawn over them.
TEST_F(ScriptTest, MeasuresMeanTheFirstMatchThatIsNotCovered) {
    play.runFrame();
    Transform& screen = *Sight::requireShownAt("widgets").front()->transform().parent();
    for (const char* holder : {"widgets", "popup/frame"}) {
        SceneObject& spot = SceneObject::createRect("spot", screen.find(holder));
        spot.addComponent<Image>();
        SceneObject& note = SceneObject::createRect("note", screen.find(holder));
        note.addComponent<CanvasText>().setText("Note");
        for (SceneObject* made : {&note, &spot}) {
            made->transform().asRect()->stretchToParent();
            made->transform().setAsFirstSibling();  // beneath the popup's message and close, and the note over the spot
        }
    }
    // The message lies within the spot on top, but not within the one beneath, and the spot on top is no distance
    // from it at all, and larger than it.
    Command::run(play, "tap open");
    play.settle();
    Command::run(play, "wait 1s");
    for (const std::string spot : {"spot", "note"}) {
        EXPECT_NO_THROW(Command::run(play, "expect within message " + spot));
        EXPECT_THAT([&] { Command::run(play, "expect apart message " + spot + " 1"); },
                    testing::ThrowsMessage<ScriptFailure>(HasSubstr("popup/frame/" + spot)));
        EXPECT_NO_THROW(Command::run(play, "expect as large " + spot + " message"));
        EXPECT_THAT([&] { Command::run(play, "expect as large message " + spot); },
                    testing::ThrowsMessage<ScriptFailure>(HasSubstr("popup/frame/" + spot)));
    }
}

// A shot checks what it shows: the sign of the world, one line about a point, is whole at any length; a title squeezed
// into a narrow box fails every shot until a line lets it shrink.
TEST_F(ScriptTest, AShotFailsOnATextShrunkToFitUnlessItIsLetShrink) {
    play.runFrame();
    const std::string shot = fmt::format("shot {}shot.png", testing::TempDir());
    EXPECT_NO_THROW(Command::run(play, shot));

    Label& title = *Sight::requireShownAt("row1/title").front()->getComponent<Label>();
    TextFormat format = title.format();
    format.autoSize = true;
    format.fontSizeMin = 4;
    format.fontSizeMax = 60;  // far more than the row's height lets it be
    title.setFormat(format);
    play.runFrame();
    EXPECT_THAT([&] { Command::run(play, shot); },
                testing::ThrowsMessage<ScriptFailure>(HasSubstr("row1/title \"Cellar 1\" at")));
    Command::run(play, "allow shrink row1");
    EXPECT_NO_THROW(Command::run(play, shot));
}

/// A text of one line at the size of 20, in a box of the parent's lower left corner's offsets.
Label& addText(Transform& parent, std::string name, std::string_view text, Rect box,
               TextAlignment alignment = TextAlignment::Left) {
    SceneObject& object = SceneObject::createRect(std::move(name), &parent);
    RectTransform& rect = *object.transform().asRect();
    rect.setAnchors(Vector2(0), Vector2(0));
    rect.setOffsets(box.min(), box.max());
    auto& label = object.addComponent<CanvasText>();
    label.setText(text);
    TextFormat format = label.format();
    format.fontSize = 20;
    format.wrap = false;
    format.alignment = alignment;
    label.setFormat(format);
    return label;
}

SceneObject& addPicture(Transform& parent, std::string name, Rect box) {
    SceneObject& object = SceneObject::createRect(std::move(name), &parent);
    object.transform().asRect()->setAnchors(Vector2(0), Vector2(0));
    object.transform().asRect()->setOffsets(box.min(), box.max());
    object.addComponent<Image>().setColor(Color::black());
    return object;
}

/// A picture of the game's own, as the kit draws it: "panel", "plaque" or "glyph_close".
SceneObject& addPiece(Transform& parent, std::string name, std::string_view sprite, Rect box) {
    const std::string path = fmt::format("misc/{}", sprite);
    if (!Assets::exists(path))
        Assets::provide(path, std::make_shared<Sprite>(*Assets::require<Sprite>("art/panel")));
    SceneObject& piece = addPicture(parent, std::move(name), box);
    piece.getComponent<Image>()->setSprite(Assets::require<Sprite>(path));
    return piece;
}

/// A round button with the cross of a close button on it.
SceneObject& addCloseButton(Transform& parent, Rect box) {
    SceneObject& button = addPicture(parent, "closeButton", box);
    button.addComponent<Button>();
    addPiece(button.transform(), "cross", "glyph_close", {10, 10, box.width - 20, box.height - 20});
    return button;
}

/// A text, and a picture drawn over it.
std::function<void(Transform&)> textBeneath(std::string name, std::string text, Rect box, std::string cover,
                                            Rect over) {
    return [=](Transform& at) {
        addText(at, name, text, box);
        addPicture(at, cover, over);
    };
}

/// A picture drawn at that opacity, as a shadow or a glow is.
SceneObject& addShade(Transform& parent, std::string name, Rect box, float alpha) {
    SceneObject& shade = addPicture(parent, std::move(name), box);
    shade.getComponent<Image>()->setColor(Color::black().withAlpha(alpha));
    return shade;
}

/// A tile with a name set across its foot, which its template says may hang that far below it.
std::function<void(Transform&)> tileWithName(std::string name, Rect box, float hangs) {
    return [=](Transform& at) {
        SceneObject& tile = addPicture(at, "tile", {150, 8, 60, 48});
        tile.getComponent<Image>()->setSprite(Assets::require<Sprite>("art/pill"));
        addText(tile.transform(), "name", name, box, TextAlignment::Center);
        if (hangs > 0)
            tile.transform().find("name")->sceneObject().addComponent<Overhang>().setReach(0, 0, 0, hangs);
    };
}

Label& wrapped(Label& label, TextOverflow overflow = TextOverflow::Overflow) {
    TextFormat format = label.format();
    format.wrap = true;
    format.overflow = overflow;
    label.setFormat(format);
    return label;
}

// A shot fails on what stands in the way of what, as drawn: each case builds it on a cellar's row, and an
// `allow overlap` of it lets the shot pass. Texts are measured by their glyphs, not by their boxes.
TEST_F(ScriptTest, AShotFailsOnWhatIsInTheWayUnlessItIsAllowed) {
    play.runFrame();
    const std::string shot = fmt::format("shot {}shot.png", testing::TempDir());
    EXPECT_NO_THROW(Command::run(play, shot));

    Transform& row = *Sight::requireShownAt("row1").front()->transform().asRect();
    Sight::requireShownAt("row1/title").front()->setActive(false);  // the cases put their own texts in its place
    Transform& screen = *Sight::requireShownAt("widgets").front()->transform().parent();
    const float width = row.asRect()->rect().width;
    const float screenWidth = screen.asRect()->rect().width;
    const float screenHeight = screen.asRect()->rect().height;
    struct Case {
        const char* what;
        std::function<void(Transform&)> build;  // on the holder, which fills the row
        const char* fault;                      // empty where nothing is in the way
        bool onScreen = false;                  // the holder fills the screen in place of the row
    };
    const Case cases[] = {
        {"two names that run into each other",
         [](Transform& at) {
             addText(at, "name", "Reward bonus", {60, 12, 200, 40});
             addText(at, "value", "None yet", {120, 12, 200, 40});
         },
         "name \"Reward bonus\" runs into"},
        {"a name and a value on one line, 1 px apart",
         [](Transform& at) {
             const float end = 60 + addText(at, "name", "Walking speed", {60, 12, 300, 40}).preferredWidth();
             addText(at, "value", "2.509 m/s", {end + 1, 12, 150, 40});
         },
         "runs into"},
        {"a name and a value on one line, in boxes 2 px apart that fit them",
         [](Transform& at) {
             const float width = addText(at, "name", "Walking speed", {60, 12, 300, 40}).preferredWidth();
             at.find("name")->asRect()->setOffsets(Vector2(60, 12), Vector2(60 + width, 52));
             addText(at, "value", "2.509 m/s", {60 + width + 2, 12, 150, 40});
         },
         "name \"Walking speed\" runs into"},
        {"two texts that run into each other, with the box of a third between them over the spot",
         [&](Transform& at) {
             addText(at, "name", "Reward bonus", {60, 12, 200, 40});
             addText(at, "tag", "x", {60, 0, width - 260, 64}, TextAlignment::Right);
             addText(at, "value", "None yet", {120, 12, 200, 40});
         },
         "name \"Reward bonus\" runs into"},
        {"boxes that overlap, around texts that stand well apart",
         [&](Transform& at) {
             addText(at, "name", "Walking speed", {50, 12, width - 150, 40});
             addText(at, "value", "2.5 m/s", {width - 260, 12, 110, 40}, TextAlignment::Right);
         },
         ""},
        {"a count on the rim of its tile",
         [&](Transform& at) {
             addText(at, "count", "x3", {width - 60, 12, 60, 40}, TextAlignment::Right);
         },
         "count \"x3\" reaches out of"},
        {"a name wider than its tile, in a box as wide as the name",
         tileWithName("Lamplighters", {-50, 12, 160, 24}, 0), "name \"Lamplighters\" reaches out of"},
        {"a name set across its tile's foot, which its template does not let hang",
         tileWithName("Gate", {0, -10, 60, 24}, 0), "name \"Gate\" reaches out of"},
        {"a name set across its tile's foot, which its template lets hang below it",
         tileWithName("Gate", {0, -10, 60, 24}, 12), ""},
        {"a name that hangs below its tile, but also out of its sides",
         tileWithName("Lamplighters", {-50, -10, 160, 24}, 12), "name \"Lamplighters\" reaches out of"},
        {"a count on its tile's rim, hidden whole beneath a fog drawn over the tile",
         textBeneath("count", "x3", {0, 12, 60, 40}, "fog", {0, 0, 70, 64}), ""},
        {"a text off the screen's edge",
         [&](Transform& at) {
             addText(at, "count", "+87.9k", {screenWidth - 30, 300, 80, 40});
         },
         "count \"+87.9k\" reaches off the screen", true},
        {"a text beneath a picture drawn over half of it",
         textBeneath("name", "Reward bonus", {60, 12, 200, 40}, "band", {40, 0, 60, 64}),
         "name \"Reward bonus\" lies under"},
        {"a text beneath a picture drawn over half of it, with its shadow between",
         [](Transform& at) {
             addText(at, "name", "Reward bonus", {60, 12, 200, 40});
             addShade(at, "shadow", {36, 0, 68, 64}, 0.5f);
             addPicture(at, "band", {40, 0, 60, 64});
         },
         "name \"Reward bonus\" lies under"},
        {"a text beneath a dimmer over the whole of it, and a picture over both",
         [&](Transform& at) {
             addText(at, "name", "Reward bonus", {60, 12, 200, 40});
             addShade(at, "dimmer", {0, 0, width, 64}, 0.5f);
             addPicture(at, "band", {40, 0, 60, 64});
         },
         ""},
        {"a ribbon with a picture that takes no taps over its corner",
         [](Transform& at) {
             addPiece(at, "plaque", "plaque", {60, 2, 200, 60});
             addPicture(at, "star", {60, 32, 30, 30}).getComponent<Image>()->setRaycastTarget(false);
         },
         "plaque lies under"},
        {"a button beneath a picture that takes its taps",
         [&](Transform& at) {
             addPicture(at, "strip", {width - 80, 0, 80, 64});
         },
         "row1/light lies under"},
        {"a badge on a button's corner",
         [&](Transform& at) {
             addPicture(at, "badge", {width - 24, 44, 20, 16});
         },
         ""},
        {"a text cut by a mask that scrolls nothing",
         [](Transform& at) {
             SceneObject& window = addPicture(at, "window", {60, 12, 60, 40});
             window.addComponent<RectMask>();
             addText(window.transform(), "name", "Reward bonus", {0, 0, 200, 40});
         },
         "name \"Reward bonus\" is cut by the mask"},
        {"a wrapped text whose last lines are dropped without an ellipsis",
         [](Transform& at) {
             wrapped(addText(at, "name", "Light the lamps of the cellar", {60, 12, 140, 30}), TextOverflow::Truncate);
         },
         "drops its last lines"},
        {"a word broken where no hyphen was asked for",
         [](Transform& at) {
             wrapped(addText(at, "name", "Lamplighters", {60, 2, 80, 60}));
         },
         "breaks a word"},
        {"a ribbon's title that wraps though the ribbon could grow",
         [&](Transform& at) {
             SceneObject& ribbon = SceneObject::createRect("ribbon", &at);
             ribbon.transform().asRect()->stretchToParent();
             SceneObject& plaque = addPicture(ribbon.transform(), "plaque", {60, 2, 120, 60});
             plaque.getComponent<Image>()->setColor(Color::white());
             wrapped(addText(plaque.transform(), "title", "First-buy bonus!", {0, 0, 120, 60}));
         },
         "title \"First-buy bonus!\" wraps though its ribbon could grow"},
        {"a popup's window 5 px from the screen's edge",
         [&](Transform& at) {
             addPiece(at, "window", "panel", {5, 300, screenWidth - 10, 200});
         },
         "window stands 5 px from the screen's edge", true},
        {"a close button at the screen's edge",
         [&](Transform& at) {
             addPiece(at, "window", "panel", {40, 300, screenWidth - 80, 200});
             addCloseButton(at, {screenWidth - 52, 460, 52, 52});
         },
         "closeButton stands 0 px from the screen's edge", true},
        {"a window's ribbon, grown to two lines, over the top bar",
         [&](Transform& at) {
             addPicture(at, "topBar", {0, screenHeight - 64, screenWidth, 64});
             addPiece(at, "window", "panel", {40, 300, screenWidth - 80, screenHeight - 440});
             addPiece(at, "plaque", "plaque", {90, screenHeight - 170, screenWidth - 180, 120});
         },
         "plaque lies over the top bar", true},
        {"a window's ribbon 20 px beneath the top bar drawn over it",
         [&](Transform& at) {
             addPiece(at, "window", "panel", {40, 300, screenWidth - 80, screenHeight - 440});
             addPiece(at, "plaque", "plaque", {90, screenHeight - 164, screenWidth - 180, 120});
             addPicture(at, "topBar", {0, screenHeight - 64, screenWidth, 64});
         },
         "plaque lies under the top bar", true},
        {"a window's close button 15 px beneath the top bar drawn over it",
         [&](Transform& at) {
             addPiece(at, "window", "panel", {40, 300, screenWidth - 80, screenHeight - 420});
             addCloseButton(at, {screenWidth - 100, screenHeight - 101, 52, 52});
             addPicture(at, "topBar", {0, screenHeight - 64, screenWidth, 64});
         },
         "closeButton lies under the top bar", true},
        {"a full-screen panel, with a window on it 10 px from the edges",
         [&](Transform& at) {
             addPiece(at, "screen", "panel", {0, 0, screenWidth, screenHeight});
             addPiece(at, "window", "panel", {10, 10, screenWidth - 20, screenHeight - 20});
         },
         "", true},
        {"a close button on a header across the screen",
         [&](Transform& at) {
             SceneObject& header = addPicture(at, "header", {0, screenHeight - 72, screenWidth, 72});
             addCloseButton(header.transform(), {screenWidth - 60, 19, 48, 48});
         },
         "", true},
    };
    int number = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const std::string name = fmt::format("case{}", number++);
        SceneObject& holder = SceneObject::createRect(name, each.onScreen ? &screen : &row);
        holder.transform().asRect()->stretchToParent();
        each.build(holder.transform());
        play.runFrame();
        if (*each.fault) {
            EXPECT_THAT([&] { Command::run(play, shot); },
                        testing::ThrowsMessage<ScriptFailure>(HasSubstr(each.fault)));
            Command::run(play, "allow overlap " + name);
        }
        EXPECT_NO_THROW(Command::run(play, shot));
        holder.destroy();
        play.runFrame();
    }
}

// Beneath a popup's dimmer the screen is shaded: what the popup draws over it is in nobody's way, but what lies beneath
// is still judged against what lies beside it there.
TEST_F(ScriptTest, APopupOverTheScreenIsInNobodysWayButTheScreenBeneathIsStillChecked) {
    Command::run(play, "tap open");
    play.settle();
    Command::run(play, "wait 1s");
    const std::string shot = fmt::format("shot {}popup.png", testing::TempDir());
    EXPECT_NO_THROW(Command::run(play, shot));

    Transform& row = *Sight::requireShownAt("row1").front()->transform().asRect();
    addText(row, "name", "Reward bonus", {140, 12, 200, 40});
    addText(row, "value", "None yet", {200, 12, 200, 40});
    play.runFrame();
    EXPECT_THAT([&] { Command::run(play, shot); },
                testing::ThrowsMessage<ScriptFailure>(HasSubstr("row1/name \"Reward bonus\" runs into")));
}

// A line after kill would be skipped without a word, since the process ends there: the script does not play at all.
TEST_F(ScriptTest, AScriptWithALineAfterKillIsRefusedBeforeItPlays) {
    EXPECT_EQ(failureOf("tap open\nkill\n# Comments and blank lines may follow.\n\nwait 1s"),
              "test:5: wait 1s: kill on line 2 ends the process, and must be the last line");
    EXPECT_TRUE(Sight::shownAt("popup").empty());
}

// On a stream the lines before kill have played when the one after it comes, which is refused as it comes.
TEST_F(ScriptTest, OnAStreamALineAfterKillIsRefusedWhenItComes) {
    std::istringstream lines("wait 1s\nkill\n\nwait 2s\nwait 3s");
    EXPECT_THAT([&] { runScript(play, lines, "stdin"); },
                testing::ThrowsMessage<ScriptFailure>("stdin:4: wait 2s: kill on line 2 ends the process, and must be "
                                                      "the last line"));
    EXPECT_NEAR(Time::time() - startedAt, 1, 0.1);
}

/// A driver at the other end of the pipes: it writes each line only once it has read what the game printed until
/// then, as a program that reads what `dump` answers before it decides on its next line does.
class Driver : public std::streambuf {
public:
    explicit Driver(std::vector<std::string> lines) : lines(std::move(lines)) {
        std::fflush(stdout);
        if (pipe(ends) != 0 || fcntl(ends[0], F_SETFL, O_NONBLOCK) != 0 || (shownOutput = dup(STDOUT_FILENO)) < 0 ||
            dup2(ends[1], STDOUT_FILENO) < 0)
            throw std::system_error(errno, std::generic_category(), "the driver's pipe");
    }
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver() override {
        std::fflush(stdout);
        dup2(shownOutput, STDOUT_FILENO);
        for (int end : {ends[0], ends[1], shownOutput})
            close(end);
    }

    /// What had been printed when each line was written, and when the input ended.
    std::vector<std::string> printedBefore;

protected:
    int_type underflow() override {
        char buffer[4096];
        for (ssize_t read; (read = ::read(ends[0], buffer, sizeof buffer)) > 0;)
            printed.append(buffer, static_cast<std::size_t>(read));
        printedBefore.push_back(printed);
        if (written == lines.size())
            return traits_type::eof();
        std::string& line = lines[written++];
        setg(line.data(), line.data(), line.data() + line.size());
        return traits_type::to_int_type(line.front());
    }

private:
    std::vector<std::string> lines;
    std::size_t written = 0;
    std::string printed;
    int ends[2] = {-1, -1};
    int shownOutput = -1;
};

TEST_F(ScriptTest, EachLineIsPlayedAsItComesAndDumpAnswersAtOnce) {
    Driver driver({"tap open\n", "dump\n", "expect shown message\n", "tap close\n", "dump\n"});
    std::istream lines(&driver);
    runScript(play, lines, "stdin");

    const std::vector<std::string>& printed = driver.printedBefore;
    ASSERT_EQ(printed.size(), 6u);
    EXPECT_THAT(printed[1], Not(HasSubstr("drawn ")));
    EXPECT_THAT(printed[2], AllOf(HasSubstr("tap   Showroom/screen/popup/frame/close"), EndsWith(" culled\n")));
    EXPECT_EQ(printed[3], printed[2]);
    EXPECT_THAT(printed[5].substr(printed[2].size()), Not(HasSubstr("popup")));
}

TEST_F(ScriptTest, AnErrorThatIsNeitherExpectedNorAllowedEndsTheRun) {
    EXPECT_EQ(failureOf("complain first\nexpect shown open\nexpect error fir\n"
                        "allow error second\ncomplain second\n"
                        "complain first again\nwait 1s\nexpect error again"),
              "test:6: an error was logged: first again");
}

TEST_F(ScriptTest, AnErrorOfTheLastLineCounts) {
    EXPECT_THAT(failureOf("complain last"), StartsWith("test:1:"));
}

TEST_F(ScriptTest, AShownTextOfAMissingKeyFailsTheLineThatShowedIt) {
    EXPECT_THAT(failureOf("wait 1s\nrelabel Open the popup\nrelabel ERR: Showroom_Open\nwait 1s"),
                AllOf(StartsWith("test:3: relabel ERR: Showroom_Open: the screen shows a missing text: "),
                      HasSubstr("\"ERR: Showroom_Open\"")));
}

TEST_F(ScriptTest, WaitingAndAbsenceMoveTheClockButOnlyWaitingRunsFrames) {
    ZuEngine::DateTime start = ZuEngine::Clock::utcNow();
    Command::run(play, "wait 1m0.5s");
    EXPECT_EQ(ZuEngine::Clock::utcNow(), start.addSeconds(60.5));

    Command::run(play, "away 2d");
    EXPECT_NEAR((ZuEngine::Clock::utcNow() - start).totalSeconds(), 2 * 86400 + 60.5, 0.02);
    EXPECT_NEAR(Time::time() - startedAt, 60.5, 0.02);
}

TEST_F(ScriptTest, UntilGivesUpAfterTwoMinutes) {
    EXPECT_THAT(failureOf("until shown popup"), HasSubstr("gave up"));
    EXPECT_NEAR(Time::time() - startedAt, 120, 0.1);
}

TEST_F(ScriptTest, AFrameEndsOnlyWhenItsBackgroundWorkHas) {
    // A system stays for the rest of the process: once this test is over, it does nothing.
    struct Saver {
        std::atomic<bool> saved = false;
        std::jthread thread;  // joined first when the test ends
    };
    const auto saver = std::make_shared<Saver>();
    FrameLoop::addSystem(FrameLoop::Phase::End, [weak = std::weak_ptr(saver)] {
        const std::shared_ptr<Saver> alive = weak.lock();
        if (!alive || alive->thread.joinable())
            return;
        alive->thread = std::jthread([&saved = alive->saved, hold = BackgroundWork::hold()]() mutable {
            std::this_thread::sleep_for(50ms);
            saved = true;
            hold.reset();
        });
    });

    play.runFrame();

    EXPECT_TRUE(saver->saved);
}

// As a quick player's double tap: both are aimed at what was on the screen, and land in one frame. A line aimed at what
// only the lines before it bring up waits for them, and a line between keeps them apart.
TEST_F(ScriptTest, InputLinesWithNothingBetweenThemShareAFrame) {
    play.runFrame();
    std::vector<std::int64_t> clicks;
    ZuEngine::Registration heard =
        Sight::requireShownAt("row0/light").front()->getComponent<Button>()->onClick().addListener([&] {
            clicks.push_back(Time::frameCount());
        });
    EXPECT_EQ(failureOf("tap row0/light\ntap row0/light\nback\nwait 0s\ntap row0/light\ntap open\ntap close"), "");
    ASSERT_EQ(clicks.size(), 3u);
    EXPECT_EQ(clicks[1], clicks[0]);
    EXPECT_EQ(clicks[2], clicks[1] + 3);  // after the three frames of the first lines, in the frame of the next two
    EXPECT_TRUE(Sight::shownAt("popup").empty());
}

/// A script played in another language than the one that its checks were written for, as the sweep plays them.
class ScriptInAnotherLanguage : public ScriptTest {
protected:
    ScriptInAnotherLanguage() : ScriptTest({.ownLanguage = false}) {}
};

// Only the check that is named whole may fail, and the run goes on after it.
TEST_F(ScriptInAnotherLanguage, OnlyTheCheckThatIsAllowedToMayFail) {
    EXPECT_THAT([&] { Command::run(play, "allow other languages tap open"); },
                testing::ThrowsMessage<ScriptFailure>(HasSubstr("is no check")));
    EXPECT_THAT(failureOf("allow other languages expect hidden open\nexpect hidden open\nexpect hidden row0/light"),
                StartsWith("test:3: expect hidden row0/light: "));
}

/// The same, in a language whose words need another layout than the script's own was written for.
class ScriptInJapanese : public ScriptTest {
protected:
    ScriptInJapanese() : ScriptTest({.ownLanguage = false, .language = "Japanese"}) {}
};

// A check allowed to fail in one language fails in every other.
TEST_F(ScriptInJapanese, ACheckMayFailOnlyInTheLanguageThatIsNamed) {
    EXPECT_THAT([&] { Command::run(play, "allow in Japanese tap open"); },
                testing::ThrowsMessage<ScriptFailure>(HasSubstr("is no check")));
    EXPECT_THAT(failureOf("allow in Japanese expect hidden open\nallow in Russian expect hidden row0/light\n"
                          "expect hidden open\nexpect hidden row0/light"),
                StartsWith("test:4: expect hidden row0/light: "));
}

TEST_F(ScriptTest, InItsOwnLanguageACheckAllowedToFailInOthersStillFails) {
    EXPECT_THAT(failureOf("allow other languages expect hidden open\nexpect hidden open"),
                StartsWith("test:2: expect hidden open: "));
}

TEST_F(ScriptTest, TheMonkeyLeavesTheExitAloneOnceItKnowsIt) {
    ZuEngine::Registration exit = quitOn("open");
    EXPECT_EQ(failureOf("monkey avoid open\nmonkey 60"), "");
}

// Once the game has quit, no later game of the process has a scene: this one plays in a child process.
TEST_F(ScriptTest, TheMonkeyTellsWhatItDidLast) {
    // The tests before it leave the engine's threads behind, and a forked child could hang on a lock that one of them
    // held: the child starts afresh and runs this test alone.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ZuEngine::Registration exit = quitOn("open");
    EXPECT_EXIT(
        {
            EXPECT_THAT(failureOf("monkey 1000"), AllOf(HasSubstr("the game quit"), HasSubstr("widgets/open at")));
            std::exit(HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Playtest
