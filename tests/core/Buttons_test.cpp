/*
 * Presses a real button in a small scene and checks its scale, calls, sound and colours. The
 * fixture installs a short click sound and binds the button to a counter, so that a test can read
 * back how often the method ran. Settings such as the stored volume or a missing sound are put in
 * place before the first frame, since the shared ClickEvent object is looked for only after it.
 * The colour tests add a palette object to the same scene.
 */
#include <optional>
#include <vector>

#include "KitFixture.h"
#include "core/kit/SimpleButtonHelper.h"
#include "core/kit/SimpleInterfaceManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/gui/Sprite.h"
#include "engine/scene/World.h"

namespace {

using Colors = SimpleButtonHelper::ObjectColors;
using engine::Color;
using engine::Object;
using engine::Vec3;

engine::AudioClipPtr TestClick() {
    // 4410 samples at 44100 per second make a tenth of a second of sound. Being static, the same
    // clip is returned on each call.
    static const engine::AudioClipPtr clip =
        engine::AudioClip::FromSamples(std::vector<int16_t>(4410, 1000), 1, 44100, "test click");
    return clip;
}

class ButtonsTest : public KitTest {
protected:
    ButtonsTest() {
        FreshStore();
        // Must be set before the first frame runs, and it is static, so the destructor takes it
        // away again to keep the sound out of other tests.
        SimpleButtonHelper::clickEventSound = TestClick;
        Object& o = Box("Race", {100, 100, 200, 80});
        face = &o.AddComponent<engine::gui::Sprite>();
        button = &o.AddComponent<SimpleButtonHelper>();
        button->buttonSprites = {*face};
        button->Calls(counter, "StartRace");
    }
    ~ButtonsTest() override { SimpleButtonHelper::clickEventSound = nullptr; }

    // The middle of the button's box: 100 + 200 / 2 = 200 across and 100 + 80 / 2 = 140 down.
    static constexpr engine::Vec2 kOnIt{200, 140};

    // Null while no ClickEvent object exists, so tests check the result before using it where that
    // is in question.
    engine::AudioSource* Click() const {
        Object* shared = Object::Find("ClickEvent");
        return shared ? shared->GetComponent<engine::AudioSource>() : nullptr;
    }

    engine::gui::Sprite* face = nullptr;
    SimpleButtonHelper* button = nullptr;
};

void ExpectScale(const Object& o, Vec3 s, const char* when) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(o.LocalScale()[i], s[i], 1e-3) << when << ", axis " << i;
}

TEST_F(ButtonsTest, APressShrinksItToSevenEighthsAndTheReleaseBringsItBack) {
    // An uneven scale shows that the press multiplies the button's own scale on each axis: 2 *
    // 0.875 = 1.75 and 1 * 0.875 = 0.875. A press to a fixed size would fail here.
    button->Object().SetLocalScale({2, 2, 1});
    Frames(1);
    Press(kOnIt);
    Run(0.6);
    ExpectScale(button->Object(), {1.75f, 1.75f, 0.875f}, "held for 0.6 s");
    Release(kOnIt);
    Run(0.6);
    ExpectScale(button->Object(), {2, 2, 1}, "0.6 s after the release");
}

TEST_F(ButtonsTest, AClickCallsItsMethodOnceAndSoundsAtTheStoredEffectsVolume) {
    PlayerPrefsX::SetFloat("volumefx", 0.5f);
    Frames(1);
    Tap(kOnIt);
    EXPECT_EQ(counter.race, 1);
    // More frames pass without input, to catch a call that is repeated late.
    Frames(3);
    EXPECT_EQ(counter.race, 1) << "once";
    ASSERT_NE(Click(), nullptr);
    EXPECT_TRUE(Click()->IsPlaying());
    EXPECT_FLOAT_EQ(Click()->Volume(), 0.5f);
    button->Click();
    Frames(1);
    EXPECT_EQ(counter.race, 2) << "a click from code calls once too";
}

TEST_F(ButtonsTest, WithoutAStoredEffectsVolumeTheClickIsSilent) {
    Frames(1);
    ASSERT_NE(Click(), nullptr);
    EXPECT_EQ(Click()->Volume(), 0.0f);
}

TEST_F(ButtonsTest, TheButtonsOfASceneShareOneClick) {
    Object& other = Box("Back", {400, 100, 80, 80});
    other.AddComponent<SimpleButtonHelper>();
    Frames(1);
    int shared = 0;
    // The comparison adds 1 for a match and 0 otherwise, so this counts the root objects of that
    // name.
    for (const auto& root : engine::World::Current().Roots()) shared += root->Name() == "ClickEvent";
    EXPECT_EQ(shared, 1);
}

TEST_F(ButtonsTest, AButtonThatMayNotCallNeitherCallsNorSoundsButStillPresses) {
    // Blocks the call and the sound only; the shrinking on a press must go on.
    button->canCallMethod = false;
    Frames(1);
    Press(kOnIt);
    Run(0.6);
    ExpectScale(button->Object(), {0.875f, 0.875f, 0.875f}, "held");
    Release(kOnIt);
    Frames(2);
    EXPECT_EQ(counter.race, 0);
    EXPECT_FALSE(Click()->IsPlaying());
}

TEST_F(ButtonsTest, AMissingTargetCallsNothingAndStaysSilentAnUnknownNameStillSounds) {
    Frames(1);
    // The sound hangs on having a target, not on the method being found: with no target a tap is
    // silent, while a bad name on a real target still clicks.
    button->methodInvoker = nullptr;
    Tap(kOnIt);
    EXPECT_FALSE(Click()->IsPlaying());
    button->Calls(counter, "NoSuchMethod");
    Tap(kOnIt);
    EXPECT_TRUE(Click()->IsPlaying());
    // Neither tap may have reached a method; the sum checks both counters at once.
    EXPECT_EQ(counter.race + counter.back, 0);
}

TEST_F(ButtonsTest, ABindingThroughTheEngineButtonIsCalledOnceAndListedForTheSceneCheck) {
    // Clears the helper's own target and name, so the binding made through the base class below is
    // the only one left that can call.
    button->methodInvoker = nullptr;
    button->methodName.clear();
    static_cast<engine::gui::Button&>(*button).Calls(counter, "CallMainMenu");
    Frames(1);
    EXPECT_EQ(button->Method(), "CallMainMenu");
    Tap(kOnIt);
    Frames(1);
    EXPECT_EQ(counter.back, 1);
}

TEST_F(ButtonsTest, WithoutSoundTheButtonsWorkSilently) {
    // Cleared before the first frame, so no ClickEvent object comes into being at all.
    SimpleButtonHelper::clickEventSound = nullptr;
    Frames(1);
    Tap(kOnIt);
    EXPECT_EQ(counter.race, 1);
    EXPECT_EQ(Object::Find("ClickEvent"), nullptr);
}

// ---- Colours ----------------------------------------------------------------------------------

class ButtonColoursTest : public ButtonsTest {
protected:
    SimpleInterfaceManager& AddPalette() {
        auto& palette = Object::Create("Interface").AddComponent<SimpleInterfaceManager>();
        palette.color_Blue = Color::FromHex(0x0000ff);
        palette.color_Red = Color::FromHex(0xff0000);
        palette.color_Orange = Color::FromHex(0xff8000);
        palette.color_Green = Color::FromHex(0x00ff00);
        palette.color_Gray = Color::FromHex(0x808080);
        // Slightly off white on purpose of comparison: it differs from the opaque white given for
        // no colour or an unknown one, so the two cases cannot be confused.
        palette.color_White = Color::FromHex(0xfefefe);
        return palette;
    }
};

TEST_F(ButtonColoursTest, EachPaletteNameGivesItsColourAndNoneOrAnUnknownOneOpaqueWhite) {
    const SimpleInterfaceManager& palette = AddPalette();
    // 0 stands for no colour and 7 lies past the last palette name; both must give opaque white.
    // The values between follow the order of the names, so reordering them would break this table.
    const std::pair<int, Color> cases[] = {{0, {1, 1, 1, 1}},        {1, palette.color_Blue},
                                           {2, palette.color_Red},   {3, palette.color_Orange},
                                           {4, palette.color_Green}, {5, palette.color_Gray},
                                           {6, palette.color_White}, {7, {1, 1, 1, 1}}};
    for (auto [value, colour] : cases)
        EXPECT_EQ(button->GetColor(static_cast<Colors>(value)), colour) << value;
}

TEST_F(ButtonColoursTest, WithoutAPaletteEveryNameGivesTheFirstSpritesColour) {
    // With no palette to ask, even None gives the sprite's colour instead of white.
    face->color = Color::FromHex(0x123456);
    EXPECT_EQ(button->GetColor(Colors::Blue), face->color);
    EXPECT_EQ(button->GetColor(Colors::None), face->color);
}

TEST_F(ButtonColoursTest, SelectedAndDefaultLooksKeepEachSpritesAlpha) {
    AddPalette();
    // An alpha of 0.3 differs from the palette's opaque colours, so a look that copied the whole
    // colour would be noticed.
    face->color = Color{1, 1, 1, 0.3f};
    button->selectedColor = Colors::Red;
    button->SetButtonColorSelected();
    EXPECT_EQ(face->color, (Color{1, 0, 0, 0.3f}));
    button->SetButtonColorDefault();
    // This is the palette's gray; the test sets no default colour, so gray is what the button
    // falls back on by itself.
    EXPECT_EQ(face->color, Color::FromHex(0x808080, 0.3f));
}

TEST_F(ButtonColoursTest, TransparencyGivesEverySpriteTheFirstSpritesColour) {
    Object& second = Object::Create("Second", &button->Object());
    second.AddComponent<engine::gui::Layout>();
    auto& blue = second.AddComponent<engine::gui::Sprite>();
    blue.color = Color::FromHex(0x0000ff);
    face->color = Color::FromHex(0xff0000);
    // The list order matters: face comes first, so its red replaces the blue of the second sprite,
    // and both take the new alpha.
    button->buttonSprites = {*face, blue};
    button->SetTransparency(0.25f);
    EXPECT_EQ(face->color, (Color{1, 0, 0, 0.25f}));
    EXPECT_EQ(blue.color, (Color{1, 0, 0, 0.25f}));
}

TEST_F(ButtonColoursTest, AButtonWithoutSpritesKeepsItsLook) {
    AddPalette();
    // The sprite stays on the object but is no longer listed, and only listed sprites are
    // recoloured.
    button->buttonSprites.clear();
    face->color = Color::FromHex(0x445566);
    Frames(1);
    button->SetButtonColorSelected();
    EXPECT_EQ(face->color, Color::FromHex(0x445566));
}

}  // namespace
