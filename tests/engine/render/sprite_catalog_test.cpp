/*
 * Feeds short sprite texts to a SpriteCatalog and checks both results of a load: the returned
 * problems, each written as file, line and message, and the sprites that can then be found. One
 * catalog gathers sprites over several loads, while line numbers start again at 1 for each text. A
 * bad line is reported and skipped, and reading goes on with the next one. A sprite made like one
 * that is not known yet is no problem of the load itself: it waits, is listed by waitingLikes, and
 * is completed when a later load brings the other sprite.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_catalog.h"

namespace engine {
namespace {

using Problems = std::vector<std::string>;

// Works whether char is signed or not: a byte from 0x80 up is either negative, and so below 0x20,
// or above 0x7e, and is refused both ways. Tabs and line ends are refused too. An empty text
// passes.
bool isPrintableAscii(const std::string& text) {
    for (const char c : text) {
        if (c < 0x20 || c > 0x7e) {
            return false;
        }
    }
    return true;
}

TEST(SpriteCatalogTest, ProblemsNameTheFileAndTheLineWithinIt) {
    SpriteCatalog catalog;
    EXPECT_EQ(catalog.load("sprite A 1 1\n  rect 0 0 1 1\n\n  blob 0 0\n", "first.looks"),
              (Problems{"first.looks:4: unknown layer 'blob'"}));
    EXPECT_EQ(catalog.load("# one\r\nsprite B 1 x\r\n  rect 0 0 1 1\r\n", "second.looks"),
              (Problems{"second.looks:2: bad number 'x'", "second.looks:3: layer outside a sprite"}));
    EXPECT_TRUE(catalog.contains("A"));
    EXPECT_FALSE(catalog.contains("B"));
}

TEST(SpriteCatalogTest, EachFileEndsItsLastLineWithoutAFinalNewline) {
    SpriteCatalog catalog;
    EXPECT_TRUE(catalog.load("sprite A 1 1\n  rect 0 0 1 1", "a.looks").empty());
    // A carriage return that ends the text is dropped even with no newline after it; the same byte
    // inside a line is an error, as the control byte cases below show.
    EXPECT_TRUE(catalog.load("sprite B 2 1\n  ellipse 0 0 1 1\r", "b.looks").empty());
    EXPECT_EQ(catalog.find("A").layers.size(), 1u);
    EXPECT_EQ(catalog.find("B").layers.size(), 1u);
    EXPECT_EQ(catalog.find("B").size, (Vector2{2, 1}));
}

// Each message gives the byte as a hex number and a column counted from 1, never the raw byte, so
// that printing a problem cannot send control codes to a terminal.
TEST(SpriteCatalogTest, BytesThatAreNotTextAreErrorsNamingTheByteNeverRepeatingIt) {
    struct Case {
        std::string layer;
        std::string problem;
    };
    // The first case passes its length, 28, because a std::string made from a plain literal would
    // stop at the NUL. The 14 characters of "  rect 0 0 1 1" put the next byte at column 15. The
    // last three cases are ill-formed in other ways than a stray 0xff: an overlong form, an
    // encoded surrogate and a sequence cut short by the quote. Each is reported at its first byte,
    // column 10, just after the opening quote.
    const Case cases[] = {
        {std::string("  rect 0 0 1 1\0 fill=#ff0000", 28), "t.looks:2: a NUL byte at column 15"},
        {"  rect 0 0 1 1 \x1b[2J", "t.looks:2: a control byte (0x1b) at column 16"},
        {"  rect 0 0\r1 1", "t.looks:2: a control byte (0x0d) at column 11"},
        {"  rect 0 0 1 1\x7f", "t.looks:2: a control byte (0x7f) at column 15"},
        {"  label \"\xff\"", "t.looks:2: a byte that is not UTF-8 text (0xff) at column 10"},
        {"  label \"\xc0\x80\"", "t.looks:2: a byte that is not UTF-8 text (0xc0) at column 10"},
        {"  label \"\xed\xa0\x80\"", "t.looks:2: a byte that is not UTF-8 text (0xed) at column 10"},
        {"  label \"\xe2\x82\"", "t.looks:2: a byte that is not UTF-8 text (0xe2) at column 10"},
    };
    for (const Case& c : cases) {
        SpriteCatalog catalog;
        const Problems problems =
            catalog.load("sprite A 1 1\n" + c.layer + "\n  ellipse 0 0 1 1\n", "t.looks");
        // Must be an ASSERT: the next lines read problems[0], which does not exist if the load
        // found nothing wrong.
        ASSERT_EQ(problems.size(), 1u) << c.problem;
        EXPECT_EQ(problems[0], c.problem);
        EXPECT_TRUE(isPrintableAscii(problems[0])) << c.problem;
        // The bad line is skipped, and what follows it is still read.
        ASSERT_EQ(catalog.find("A").layers.size(), 1u) << c.problem;
        // The bad line would have made a rect or a label, so an ellipse proves that the one layer
        // left came from the line after it.
        EXPECT_EQ(catalog.find("A").layers[0].kind, SpriteLayer::Kind::Ellipse);
    }
}

TEST(SpriteCatalogTest, Utf8TextAndTabsAreText) {
    SpriteCatalog catalog;
    // The label holds sequences of two, three and four bytes, and the line is indented by a tab,
    // the one control byte accepted inside a line here. The text must come back byte for byte.
    EXPECT_TRUE(
        catalog.load("sprite A 1 1\n\tlabel \"Caf\xc3\xa9 \xe2\x98\x80 \xf0\x9f\x8f\x95\"\n").empty());
    EXPECT_EQ(catalog.find("A").layers.at(0).text, "Caf\xc3\xa9 \xe2\x98\x80 \xf0\x9f\x8f\x95");
}

TEST(SpriteCatalogTest, AQuoteLeftOpenIsAnError) {
    SpriteCatalog catalog;
    // Two spaces, "label" and a space fill columns 1 to 8, so the quote is at column 9. The
    // problem names where the quote opened, not where the line ended, and the color behind it is
    // not read as an option.
    EXPECT_EQ(catalog.load("sprite A 1 1\n  label \"Hello there color=#ff0000\n", "q.looks"),
              (Problems{"q.looks:2: the quote at column 9 is not closed"}));
    EXPECT_TRUE(catalog.find("A").layers.empty());
}

// Every case is the second line of a text, after a valid sprite A. It must give exactly one
// problem, and neither a sprite B nor a layer of A may be left from the part of the line that was
// read before the bad number.
TEST(SpriteCatalogTest, NumbersThatAreNotFiniteOrAreAbsurdAreErrors) {
    struct Case {
        const char* line;
        const char* problem;
    };
    // The checks differ in their message: nan and inf are read but refused as not finite, 1e30
    // fits a float and fails the range, and 1e39 is beyond the largest float (about 3.4e38) and so
    // is a bad number. Sizes must be above 0, while lengths such as width may be 0.
    const Case cases[] = {
        {"sprite B nan 1", "'nan' is not a finite number"},
        {"sprite B 1 inf", "'inf' is not a finite number"},
        {"sprite B 1 -infinity", "'-infinity' is not a finite number"},
        {"sprite B 0 1", "'0' is out of range for a size (above 0 to 1000)"},
        {"sprite B 1 -2", "'-2' is out of range for a size (above 0 to 1000)"},
        {"sprite B 1e30 1", "'1e30' is out of range for a size (above 0 to 1000)"},
        {"sprite B 1 1e39", "bad number '1e39'"},
        {"sprite B 1 1 pivot nan 0", "'nan' is not a finite number"},
        {"sprite B 1 1 pivot 0 1e19", "'1e19' is out of range for a fraction (-100 to 100)"},
        {"  rect 0 0 inf 1", "'inf' is not a finite number"},
        {"  ellipse -1e19 0 1 1", "'-1e19' is out of range for a fraction (-100 to 100)"},
        {"  polygon 0,0 1,nan 1,1", "'nan' is not a finite number"},
        {"  polygon 0,0 1,0 1e9,1", "'1e9' is out of range for a fraction (-100 to 100)"},
        {"  rect 0 0 1 1 width=nan", "'nan' is not a finite number"},
        {"  rect 0 0 1 1 width=-0.1", "'-0.1' is out of range for a length (0 to 1000)"},
        {"  roundrect 0 0 1 1 radius=1e20", "'1e20' is out of range for a length (0 to 1000)"},
        {"  label \"Hi\" size=inf", "'inf' is not a finite number"},
        {"  label \"Hi\" at=0.5,1e30", "'1e30' is out of range for a fraction (-100 to 100)"},
    };
    for (const Case& c : cases) {
        SpriteCatalog catalog;
        const Problems problems = catalog.load(std::string("sprite A 1 1\n") + c.line + "\n", "n.looks");
        EXPECT_EQ(problems, (Problems{std::string("n.looks:2: ") + c.problem})) << c.line;
        EXPECT_FALSE(catalog.contains("B")) << c.line;
        EXPECT_TRUE(catalog.find("A").layers.empty()) << c.line;
    }
    // The limits themselves are allowed: 1000 for a size and a length, -100 and 100 for a
    // fraction, 0 for a length. A size has no smallest value but must be above 0, so 0.001 passes.
    SpriteCatalog edges;
    EXPECT_TRUE(edges
                    .load("sprite Wide 1000 0.001 pivot -100 100\n"
                          "  polygon -100,-100 100,0 0,100 width=0 fill=none\n"
                          "  roundrect 0 0 1 1 radius=1000 width=1000\n"
                          "  label \"Hi\" size=0 at=100,-100\n")
                    .empty());
    EXPECT_EQ(edges.find("Wide").layers.size(), 3u);
}

TEST(SpriteCatalogTest, ASpriteMadeLikeAnotherSharesItsLookAtItsOwnScale) {
    SpriteCatalog catalog;
    // The other may come later in the text or in a later text.
    EXPECT_TRUE(catalog
                    .load("sprite Small like Base scale 0.5\n"
                          "sprite Base 2 4 pivot 0.5 0\n"
                          "  roundrect 0 0 1 1 radius=0.2 fill=#ff0000 line=#000000 width=0.1\n"
                          "  label \"Hi\" size=0.3\n"
                          "sprite Same like Base\n"
                          "sprite Smaller like Small scale 0.5\n"
                          "sprite Later like Elsewhere scale 2\n",
                          "a.looks")
                    .empty());
    // Elsewhere is not known after the first text, so Later is not in the catalog yet. Loading
    // b.looks completes it without its own line being read again.
    EXPECT_FALSE(catalog.contains("Later"));
    EXPECT_TRUE(catalog.load("sprite Elsewhere 1 1\n  rect 0 0 1 1\n", "b.looks").empty());
    EXPECT_TRUE(catalog.waitingLikes().empty());

    const SpriteLook& small = catalog.find("Small");
    EXPECT_FALSE(small.isDefault);
    EXPECT_EQ(small.name, "Small");
    // Scale 0.5 turns Base's 2 x 4 into 1 x 2. The pivot is a fraction of the size and stays as it
    // is, while radius and line width are lengths and shrink along: 0.2 to 0.1 and 0.1 to 0.05.
    EXPECT_EQ(small.size, (Vector2{1, 2}));
    EXPECT_EQ(small.pivot, (Vector2{0.5f, 0}));
    ASSERT_EQ(small.layers.size(), 2u);
    EXPECT_FLOAT_EQ(small.layers[0].radius, 0.1f);
    EXPECT_FLOAT_EQ(small.layers[0].lineWidth, 0.05f);
    EXPECT_EQ(small.layers[0].fill, (Color{1, 0, 0, 1}));
    // A label's size is a fraction of the sprite's height, so it keeps it.
    EXPECT_FLOAT_EQ(small.layers[1].textSize, 0.3f);

    EXPECT_EQ(catalog.find("Same").size, (Vector2{2, 4}));
    // Scales multiply along a chain: Smaller is 0.5 of Small, which is 0.5 of Base, so 2 x 4
    // becomes 0.5 x 1 and the line width 0.1 becomes 0.025.
    EXPECT_EQ(catalog.find("Smaller").size, (Vector2{0.5f, 1}));
    EXPECT_FLOAT_EQ(catalog.find("Smaller").layers[0].lineWidth, 0.025f);
    EXPECT_EQ(catalog.find("Later").size, (Vector2{2, 2}));
}

TEST(SpriteCatalogTest, ALikeWithNothingToBeLikeOrWithLayersOfItsOwnIsAProblem) {
    SpriteCatalog catalog;
    EXPECT_EQ(catalog.load("sprite Base 1 1\n"
                           "  rect 0 0 1 1\n"
                           "sprite Twin like Base\n"
                           "  rect 0 0 1 1\n"
                           "sprite Lost like Nowhere\n"
                           "sprite Loop like Loop\n"
                           "sprite Bad like Base scale 0\n"
                           "sprite Worse like Base twice\n",
                           "l.looks"),
              (Problems{"l.looks:4: a sprite made like another takes no layers",
                        "l.looks:7: '0' is out of range for a size (above 0 to 1000)",
                        "l.looks:8: expected: sprite <Name> like <Other> [scale <k>]"}));
    // A sprite like itself never finds a finished sprite to copy, so it stays waiting, just as one
    // whose other does not exist.
    EXPECT_EQ(catalog.waitingLikes(), (Problems{"l.looks:5: no sprite 'Nowhere' to be like",
                                                "l.looks:6: no sprite 'Loop' to be like"}));
    // The rest still loads.
    EXPECT_TRUE(catalog.contains("Twin"));
    // The one layer is Base's. Twin's own rect was refused, or there would be two, but the refusal
    // does not cost Twin its place in the catalog.
    EXPECT_EQ(catalog.find("Twin").layers.size(), 1u);
    EXPECT_FALSE(catalog.contains("Lost"));
}

}  // namespace
}  // namespace engine
