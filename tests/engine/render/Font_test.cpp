/*
 * Tests text layout and glyph drawing: the same text and TextLayout go to Measure for a size and
 * to Build for a mesh of four vertices a quad, and the tests compare the two or count and locate
 * the quads. The layout is a fixture member, so a test changes size, width or figures in place
 * before it measures again. The last test ends a forked child process to see that a font still
 * held at exit is freed without a crash.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "engine/render/Font.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

class FontTest : public ::testing::Test {
protected:
    std::shared_ptr<Font> font = Font::Get(FontStyle::Regular);
    TextLayout layout{.size = 32};
    float Width(std::string_view text) const { return font->Measure(text, layout).x; }
    /// Missing-glyph boxes that Build draws: their strokes all sample one texel.
    size_t Boxes(std::string_view text) {
        Mesh mesh;
        font->Build(text, layout, mesh);
        size_t strokes = 0;
        // Steps from quad to quad and compares opposite corners: an ordinary glyph spans an area
        // of the atlas, so its corners differ. Four such strokes make one box.
        for (size_t v = 0; v < mesh.vertices.size(); v += 4)
            strokes += mesh.vertices[v].uv == mesh.vertices[v + 2].uv;
        return strokes / 4;
    }
    /// Quads that Build emits for the text.
    size_t Quads(std::string_view text) {
        Mesh mesh;
        font->Build(text, layout, mesh);
        return mesh.vertices.size() / 4;
    }
};

TEST_F(FontTest, MeasureWidensWithTextAndScalesWithSize) {
    EXPECT_GT(Width("A"), 0);
    EXPECT_GT(Width("AB"), Width("A"));
    EXPECT_GT(Width("Hello world"), Width("Hello"));
    const float small = Width("Race");
    layout.size = 64;
    EXPECT_NEAR(Width("Race"), small * 2, 0.01f);
    EXPECT_FLOAT_EQ(font->Measure("Race", layout).y, 64) << "one line is one line height";
}

TEST_F(FontTest, KerningPullsPairsTogether) {
    // "AV" kerns in Inter; laid out apart, the two letters take more room.
    EXPECT_LT(Width("AV"), Width("A") + Width("V") - 1);
}

TEST_F(FontTest, WrappingAndNewlinesAddLines) {
    const float line = layout.size, step = layout.size * layout.lineSpacing;
    const struct {
        std::string_view text;
        float maxWidth;
        int lines;
    } cases[] = {
        {"one two three four five six", 0, 1},
        {"one two three four five six", 150, 3},
        {"one\ntwo", 0, 2},
        {"one\n\nthree", 0, 3},
    };
    for (auto c : cases) {
        layout.maxWidth = c.maxWidth;
        const Vec2 size = font->Measure(c.text, layout);
        // The first line takes the font size and each later one the step, so three lines measure
        // line + 2 * step. The empty line in the last case counts as well, and a maxWidth of 0
        // turns wrapping off.
        EXPECT_FLOAT_EQ(size.y, line + (c.lines - 1) * step) << c.text << " at " << c.maxWidth;
        if (c.maxWidth > 0) {
            EXPECT_LE(size.x, c.maxWidth) << c.text;
        }
    }
    // A word longer than the line breaks where it must.
    layout.maxWidth = 0;
    // Measured unwrapped first; at 0.6 of that width the word fills one line and part of a second,
    // hence one step more.
    const float word = Width("Unbreakablewordthatislong");
    layout.maxWidth = word * 0.6f;
    EXPECT_FLOAT_EQ(font->Measure("Unbreakablewordthatislong", layout).y, line + step);
}

TEST_F(FontTest, TabularFiguresShareOneAdvance) {
    layout.tabularFigures = true;
    const float reference = Width("0:00.00");
    for (std::string_view time : {"1:11.11", "7:47.74", "8:88.88", "4:19.07"}) {
        EXPECT_FLOAT_EQ(Width(time), reference) << time;
    }
    layout.tabularFigures = false;
    EXPECT_NE(Width("1111"), Width("8888")) << "proportional digits differ, or the test shows nothing";
}

TEST_F(FontTest, MissingGlyphDrawsAsABoxAndStillAdvances) {
    EXPECT_FALSE(font->HasGlyph(U'\u2603'));
    EXPECT_GT(Width("a\u2603b"), Width("ab") + 5);
    EXPECT_EQ(Quads("\u2603"), 4u) << "the box is an outline of four strokes";
    // The byte 0xff occurs nowhere in valid UTF-8, so it decodes to no character.
    EXPECT_EQ(Quads("\xff"), 4u) << "a malformed byte is a missing glyph too";
}

TEST_F(FontTest, AccentedGreekAndCyrillicHaveGlyphs) {
    for (std::string_view text : {"Ångström", "Σωκράτης", "Фёдор"}) {
        EXPECT_GT(Width(text), 50) << text;
        Mesh mesh;
        font->Build(text, layout, mesh);
        size_t codepoints = 0;
        // Counts code points by skipping UTF-8 continuation bytes, which have the form 10xxxxxx; a
        // two-byte letter such as a Greek one counts once. A missing glyph would add four quads
        // instead of one and break the match.
        for (unsigned char ch : text) codepoints += (ch & 0xc0) != 0x80;
        EXPECT_EQ(mesh.vertices.size(), codepoints * 4) << text << ": one quad a letter, no boxes";
    }
}

TEST_F(FontTest, ACombiningAccentSitsOnItsLetterWithNoAdvanceOfItsOwn) {
    // A caron over these letters has no precomposed form: it is a glyph of its own, placed by the
    // font over the middle of each letter and as far above its top, capitals included.
    const float near = layout.size * 0.04f;
    std::optional<float> gap;  // from the letter's top to the accent's foot
    for (std::string_view letter : {"x", "m", "w", "q", "X", "M", "\u03c9", "\u044b"}) {
        const std::string accented = std::string(letter) + "\u030c";
        EXPECT_NEAR(Width(accented), Width(letter), 0.01f) << letter << ": no advance of its own";
        Mesh plain, marked;
        font->Build(letter, layout, plain);
        font->Build(accented, layout, marked);
        ASSERT_EQ(marked.vertices.size(), 8u) << letter << ": the letter's quad and the accent's";
        const Bounds ink = plain.GetBounds();
        const Vertex* accent = &marked.vertices[4];
        EXPECT_NEAR((accent[0].position.x + accent[1].position.x) / 2, (ink.min.x + ink.max.x) / 2, near)
            << letter;
        // The first letter sets the gap, and the rest must repeat it within 32 * 0.04 = 1.28
        // units, so an accent at one fixed height would fail on the capitals.
        if (!gap) gap = accent[0].position.y - ink.max.y;
        EXPECT_NEAR(accent[0].position.y - ink.max.y, *gap, near) << letter;
    }
}

TEST_F(FontTest, DecomposedGreekAndCyrillicShapeLikeTheirComposedForms) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\u0424\u0435\u0308\u0434\u043e\u0440", "\u0424\u0451\u0434\u043e\u0440"},  // Фёдор
        {"\u039a\u03b1\u0301\u03c4\u03b9", "\u039a\u03ac\u03c4\u03b9"},              // Κάτι
        {"Ange\u0301lique", "Ang\u00e9lique"},
    };
    for (auto [decomposed, composed] : cases) {
        EXPECT_NEAR(Width(decomposed), Width(composed), 0.5f) << composed;
        EXPECT_EQ(Boxes(decomposed), 0u) << composed;
    }
}

TEST_F(FontTest, BuildMatchesMeasureAndAligns) {
    layout.maxWidth = 400;
    const std::string_view text = "Wrapped text in two or more lines, centred";
    for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
        layout.align = align;
        Mesh mesh;
        const Vec2 built = font->Build(text, layout, mesh, {1, 0, 0, 1});
        const Vec2 measured = font->Measure(text, layout);
        EXPECT_EQ(built, measured);
        const Bounds b = mesh.GetBounds();
        EXPECT_LE(b.max.y, 0.5f) << "text grows down from y = 0";
        EXPECT_GE(b.min.y, -measured.y - layout.size * 0.15f) << "glyph images have a margin round the ink";
        // What the widest line leaves of the 400 units lies to its right, on both sides or to its
        // left, which puts its left edge at 0, free / 2 or free. The check allows 8 units, as a
        // quad does not begin exactly at the pen position.
        const float free = layout.maxWidth - measured.x;
        const float expectedLeft = align == TextAlign::Left     ? 0
                                   : align == TextAlign::Center ? free / 2
                                                                : free;
        EXPECT_NEAR(b.min.x, expectedLeft, layout.size * 0.25f) << static_cast<int>(align);
        EXPECT_EQ(mesh.vertices.front().color, (Color{1, 0, 0, 1}));
    }
}

TEST_F(FontTest, AtlasGrowsWithoutMovingGlyphs) {
    Font& bold = *Font::Get(FontStyle::Bold);
    Mesh first;
    bold.Build("A", layout, first);
    const int height = bold.Atlas()->Height();
    std::string many;
    for (char32_t c = 0x410; c < 0x450; ++c) {  // Cyrillic capitals and small letters
        // Two-byte UTF-8, which covers U+0080 to U+07FF: 0x410 becomes 0xd0 0x90, the top five
        // bits and then the low six.
        many += static_cast<char>(0xc0 | (c >> 6));
        many += static_cast<char>(0x80 | (c & 0x3f));
    }
    for (char32_t c = 0x391; c < 0x3c9; ++c) {  // Greek
        many += static_cast<char>(0xc0 | (c >> 6));
        many += static_cast<char>(0x80 | (c & 0x3f));
    }
    Mesh rest;
    bold.Build(many, {.size = 32}, rest);
    EXPECT_GT(bold.Atlas()->Height(), height) << "so many glyphs do not fit the first atlas";
    Mesh again;
    bold.Build("A", layout, again);
    // Atlas coordinates are in texels, not fractions of the texture, so they can stay put while
    // the height grows.
    for (size_t i = 0; i < first.vertices.size(); ++i) EXPECT_EQ(first.vertices[i].uv, again.vertices[i].uv);
    // The glyph's texels still hold its ink: some are inside the outline.
    const Texture& atlas = *bold.Atlas();
    const Vec2 lo = again.vertices[0].uv, hi = again.vertices[2].uv;
    int inside = 0;
    for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); ++y) {
        for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x) {
            inside += atlas.Pixels()[(static_cast<size_t>(y) * atlas.Width() + x) * 4 + 3] > 128;
        }
    }
    EXPECT_GT(inside, 20);
}

/// Holds a font from an object of the world, as the game's labels do.
class FontHolder : public Behaviour {
public:
    std::shared_ptr<Font> font = Font::Get(FontStyle::Italic);
};

TEST(FontLifetime, AFontTheWorldHoldsAtExitIsFreedAfterNothingItNeeds) {
    // At exit the world goes after the font table and FreeType, which were made after it.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Asks for the world before the font, as static objects are destroyed in the reverse order
        // of their construction: the world, made first, goes last, while it still holds the
        // label's font.
        World::Current();
        auto& holder = Object::Create("Label").AddComponent<FontHolder>();
        Mesh mesh;
        holder.font->Build("Held to the end", {}, mesh);
        // std::exit runs the static destructors, which _exit would skip; it also keeps the child
        // from returning into the test runner.
        std::exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    // WEXITSTATUS has a meaning only after a normal exit, so an end by signal is turned into -1,
    // which cannot equal 0.
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
}

}  // namespace
