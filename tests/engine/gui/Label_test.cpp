/*
 * Checks how a label fits its text into its box and when it rebuilds its mesh. The first test
 * measures the shown text with the label's own font and compares it with the box, for Latin, Greek
 * and Cyrillic names; the second watches the mesh version across layouts. Shown text and size are
 * results of layout, so both tests call LayOutAll before reading them.
 */
#include "GuiFixture.h"

#include "engine/gui/Label.h"

using namespace engine;

namespace {

// In UTF-8 the bytes after a character's first have the form 10xxxxxx. Ζ, for example, is CE 96:
// CE masked with C0 gives C0 and starts a character, while 96 gives 80 and continues it.
bool StartsCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

TEST_F(GuiTest, LongLabelsShrinkOrEndInAnEllipsisAndShortOnesStayWhole) {
    const std::string_view ellipsis = "\xE2\x80\xA6";
    const struct {
        std::string_view text;
        gui::Label::Fit fit;
        float minScale;
    } cases[] = {
        {"Ana", gui::Label::Fit::Shrink, 0.6f},
        {"Ana", gui::Label::Fit::Ellipsis, 0.6f},
        {"Konstantinos Papadopoulos", gui::Label::Fit::Shrink, 0.4f},
        {"Alexandros Konstantinou-Papadopoulos of Thessaloniki", gui::Label::Fit::Shrink, 0.6f},
        {"Alexandros Konstantinou-Papadopoulos of Thessaloniki", gui::Label::Fit::Ellipsis, 0.6f},
        {"Ζωή Κωνσταντινοπούλου-Παπαδοπούλου Θεσσαλονίκης", gui::Label::Fit::Ellipsis, 0.6f},
        {"Владимир Константинович Рахманинов-Корсаков", gui::Label::Fit::Shrink, 0.8f},
    };
    const float box = 300, size = 40;
    for (const auto& c : cases) {
        Object& o = Box("Name", {100, 100, box, 50});
        auto& label = o.AddComponent<gui::Label>();
        label.SetText(c.text);
        label.fontSize = gui::Px(size);
        label.fit = c.fit;
        label.minScale = c.minScale;
        gui::LayOutAll();
        const std::string& shown = label.ShownText();
        auto font = Font::Get(label.style);
        ASSERT_TRUE(font);
        // Measured at the full 40 px, this width decides which outcome is due: whole at full size,
        // whole but smaller, or cut with an ellipsis.
        const float wholeWidth = font->Measure(c.text, {.size = size}).x;
        const float shownWidth = font->Measure(shown, {.size = label.ShownSize()}).x;
        const std::string what(c.text);
        EXPECT_LE(shownWidth, box + 0.5f) << what;
        if (wholeWidth <= box) {
            EXPECT_EQ(shown, c.text) << what << " fits as it is";
            EXPECT_EQ(label.ShownSize(), size) << what;
        } else if (c.fit == gui::Label::Fit::Shrink && shown == c.text) {
            EXPECT_LT(label.ShownSize(), size) << what;
            // With a minScale of 0.6 the text may go down to 40 * 0.6 = 24 px.
            EXPECT_GE(label.ShownSize(), size * c.minScale) << what;
        } else {
            ASSERT_TRUE(shown.ends_with(ellipsis)) << what << " -> " << shown;
            const std::string_view kept = std::string_view(shown).substr(0, shown.size() - ellipsis.size());
            EXPECT_TRUE(c.text.starts_with(kept)) << what;
            // The first byte left out must start a character; a continuation byte here would mean
            // that a letter was split.
            EXPECT_TRUE(StartsCharacter(c.text[kept.size()])) << what << " is cut between characters";
            // A shrinking label must have reached its smallest size before it loses text, while
            // one set to Ellipsis is cut at its full 40 px.
            EXPECT_NEAR(label.ShownSize(), c.fit == gui::Label::Fit::Shrink ? size * c.minScale : size, 1e-3f)
                << what << " shrinks all it may before cutting";
            // As much as fits: one more character would not.
            size_t next = kept.size() + 1;
            while (next < c.text.size() && !StartsCharacter(c.text[next])) ++next;
            const std::string longer = std::string(c.text.substr(0, next)) + std::string(ellipsis);
            EXPECT_GT(font->Measure(longer, {.size = label.ShownSize()}).x, box + 0.5f) << what;
        }
        EXPECT_EQ(label.Text(), c.text) << "the text itself stays whole";
        // Removes the label at once, so the next case starts without it in the same place.
        Object::DestroyNow(o);
    }
}

TEST_F(GuiTest, LabelRebuildsWhenItsTextOrTheScreenChanges) {
    Object& o = Box("Score", {0, 0, 1280, 720});
    // Replaces the fixed pixel rectangle, so that the label's box follows the screen when it is
    // resized.
    o.GetComponent<gui::Layout>()->Fill();
    auto& label = o.AddComponent<gui::Label>();
    label.fontSize = gui::Vh(5);
    label.SetText("1");
    gui::LayOutAll();
    // 5% of the screen height: 0.05 * 720 = 36 px, and 54 px once the height is 1080.
    EXPECT_FLOAT_EQ(label.ShownSize(), 36);
    const uint64_t version = label.Renderer()->mesh->Version();
    gui::LayOutAll();
    EXPECT_EQ(label.Renderer()->mesh->Version(), version) << "nothing changed, nothing rebuilt";
    label.SetText("12");
    gui::LayOutAll();
    EXPECT_GT(label.Renderer()->mesh->Version(), version);
    Camera::SetScreenSize({1920, 1080});
    gui::LayOutAll();
    EXPECT_FLOAT_EQ(label.ShownSize(), 54) << "sizes in screen heights follow a resize";
}

}  // namespace
