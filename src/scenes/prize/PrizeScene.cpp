/*
 * Builds the prize screen as a tree of interface boxes and hands references to its parts to one
 * Congratulations component. That component is created before the two cards, because the helpers
 * that build them store labels, icons and rows straight into its fields. Most labels start empty,
 * and the trophies, feature rows and padlocks start inactive, so the result is not shown until the
 * references are used. The order in which items are added to those lists is their index, so it is
 * part of the contract with the component.
 */
#include "scenes/prize/PrizeScene.h"

#include "content/Theme.h"
#include "content/sound/SoundBank.h"
#include "engine/audio/AudioSource.h"
#include "engine/gui/Label.h"
#include "engine/gui/Sprite.h"
#include "race/garage/CarModelHelper.h"
#include "race/prize/Congratulations.h"
#include "scenes/garage/CarShowroom.h"
#include "scenes/kit/Screen.h"
#include "scenes/prize/Confetti.h"

namespace scenes {
namespace {

using content::Icon;
using engine::Object;
using kit::Px;
using kit::TextStyle;
using kit::Vh;

// AddDetails starts its card at the same share, so this one number moves the border between the
// two cards.
constexpr float kHeroShare = 0.5f;  ///< Of the body's width, the podium's card.

/// What each level's trophy is drawn as: bronze, silver, gold.
constexpr Icon kTrophies[] = {Icon::MedalBronze, Icon::MedalSilver, Icon::Medal};
/// What each prize page unlocks, by page.
constexpr const char* kFeatures[] = {"ADVANCED CHAMPIONSHIP OPEN", "PRO CHAMPIONSHIP OPEN",
                                     "EXTRA TRACKS OPEN", "EVERY PRIZE CAR WON"};

// Takes the first label found among the button's children, so the button must already have one:
// front() has no answer for an empty list.
engine::gui::Label& LabelOf(SimpleButtonHelper& button) {
    return *button.Object().GetComponentsInChildren<engine::gui::Label>().front();
}

/// The card of the podium: the 3D stage fills it, the prize's name and news along its bottom.
void AddHero(const kit::Box& body, Congratulations& prize) {
    kit::Box card = body.Card("Podium");
    card.Place().anchorMin = {0, 0};
    card.Place().anchorMax = {kHeroShare, 1};
    // With the pivot in the middle, losing half a gap of width and moving a quarter gap left keeps
    // the left edge in place and ends the card half a gap before the border. In the same way the
    // top stays put and the bottom rises by kTarget + kGap, which leaves a strip free below the
    // card.
    card.Place().size = {-kit::kGap * 0.5f, -(kit::kTarget + kit::kGap)};
    card.Place().position = {-kit::kGap * 0.25f, (kit::kTarget + kit::kGap) * 0.5f};
    Object& stage = Object::Create("Stage", &card.Object());
    // This inset equals the height of the names column below: one heading line and one caption
    // line, at 1.2 times their text size. Change both together, or the stage and the text will
    // overlap or drift apart.
    stage.AddComponent<engine::gui::Layout>().Fill(Px(0), kit::kHeadingText * 1.2f + kit::kCaptionText * 1.2f,
                                                   Px(0), Px(0));
    prize.CarroPlayer = AddCarShowroom(stage).Object();
    kit::Box names = card.Column("Prize", Px(0));
    // Pinned to the card's bottom edge with the pivot there too, the column grows upwards, and
    // size.y becomes its whole height.
    names.Layout().anchorMax.y = 0;
    names.Layout().pivot.y = 0;
    names.Layout().size.y = kit::kHeadingText * 1.2f + kit::kCaptionText * 1.2f;
    engine::gui::Label& name = names.Text("", TextStyle::Heading);
    name.color = theme::kAccent;
    prize.prizeTxt = name;
    engine::gui::Label& news = names.Text("", TextStyle::Caption);
    news.color = theme::kDone;
    prize.newPrizeTxt = news;
}

/// The trophies, one drawn at a time in the same place, before the level's line.
void AddTitle(const kit::Box& column, Congratulations& prize) {
    kit::Box row = column.Row("Title", kit::kGap);
    // Two heading lines at 1.15 of the text size each.
    row.Layout().size.y = kit::kHeadingText * 2.3f;
    Object& cup = Object::Create("Trophies", &row.Object());
    cup.AddComponent<engine::gui::Layout>().Sized(Vh(11), Vh(11));
    for (Icon icon : kTrophies) {
        engine::gui::ShapeGraphic& trophy = kit::Box(cup).Icon(icon, Vh(11));
        kit::Place(trophy).Anchor({0.5f, 0.5f});
        // Left out of the stacking, the three trophies lie over one another in the middle of the
        // holder.
        trophy.Object().GetComponent<engine::gui::Layout>()->ignoreStack = true;
        trophy.Object().SetActive(false);
        // Stored in the order of kTrophies, so index 0 is bronze, 1 silver and 2 gold.
        prize.trofeus.emplace_back(trophy.Object());
    }
    engine::gui::Label& finished = kit::Box(row.Object()).Text("", TextStyle::Heading, 2);
    finished.align = engine::TextAlign::Left;
    kit::Place(finished).Flex(1);
    prize.levelFinishedTxt = finished;
}

// Makes a ticked, hidden row for each text in kFeatures. A row's index in prize.features is its
// text's index, so reordering the texts changes what a page announces.
void AddFeatures(const kit::Box& column, Congratulations& prize) {
    for (const char* line : kFeatures) {
        kit::Box row = column.Row("Feature", Vh(1.5f));
        row.Layout().size.y = kit::kBodyText * 1.2f;
        row.Icon(Icon::Check, kit::kBodyText).color = theme::kDone;
        engine::gui::Label& text = row.Text(line, TextStyle::Body);
        text.align = engine::TextAlign::Left;
        kit::Place(text).Flex(1);
        row.Object().SetActive(false);
        prize.features.emplace_back(row.Object());
    }
}

/// The next prize: a padlock per level (the next level's own), and how to win it.
void AddInfoBox(const kit::Box& column, Congratulations& prize) {
    kit::Box box = column.Card("InfoBox");
    // Three caption lines at 1.15 of the text size, with a margin above and below.
    box.Place().size.y = kit::kCaptionText * 3 * 1.15f + kit::kMargin * 2;
    // Raised off the card it lies on.
    box.Place().Object().Child(0).GetComponent<engine::gui::Sprite>()->color = theme::kPanelRaised;
    kit::Box row = box.Row("Next", kit::kGap);
    row.Layout().Fill();
    Object& locks = Object::Create("Locks", &row.Object());
    locks.AddComponent<engine::gui::Layout>().Sized(Vh(7), Vh(7));
    prize.nextFeatures.emplace_back();  // no level before the first has a next one
    // After the empty entry at 0, the padlock for level n lands at index n, so the list ends with
    // four entries and can be indexed by level directly.
    for (int level = 1; level <= 3; ++level) {
        engine::gui::ShapeGraphic& lock = kit::Box(locks).Icon(Icon::Padlock, Vh(7));
        lock.color = theme::kLocked;
        kit::Place(lock).Anchor({0.5f, 0.5f});
        lock.Object().GetComponent<engine::gui::Layout>()->ignoreStack = true;
        lock.Object().SetActive(false);
        prize.nextFeatures.emplace_back(lock.Object());
    }
    engine::gui::Label& info = row.Text("", TextStyle::Caption, 3);
    info.color = theme::kText;
    info.align = engine::TextAlign::Left;
    kit::Place(info).Flex(1);
    prize.infoBoxTxt = info;
    prize.infoBox = box.Place().Object();
}

// Fills the right-hand card. The calls run in the order the lines stand in the column: title,
// tuning line, features, info box, next level.
void AddDetails(const kit::Box& body, Congratulations& prize) {
    kit::Box card = body.Card("Details");
    card.Place().anchorMin = {kHeroShare, 0};
    // The mirror of the podium's card: the right edge stays and the left one starts half a gap
    // after the border, so the two cards are one full kGap apart.
    card.Place().size = {-kit::kGap * 0.5f, -(kit::kTarget + kit::kGap)};
    card.Place().position = {kit::kGap * 0.25f, (kit::kTarget + kit::kGap) * 0.5f};
    kit::Box column = card.Column("Lines", kit::kGap);
    column.Object().GetComponent<engine::gui::Stack>()->justify = engine::gui::Stack::Align::Center;
    AddTitle(column, prize);
    engine::gui::Label& tuned =
        column.Text("Its own engine, chassis and tyres, tuned to win", TextStyle::Body);
    tuned.color = theme::kTextDim;
    tuned.align = engine::TextAlign::Left;
    prize.carTuned = tuned;
    AddFeatures(column, prize);
    AddInfoBox(column, prize);
    engine::gui::Label& next = column.Text("", TextStyle::Body, 2);
    next.align = engine::TextAlign::Left;
    prize.nextLevelTxt = next;
}

// Both sources are objects of their own outside the screen's canvas, and start playing while the
// scene is being built. The crowd is set to loop; the winner's tune is not.
void AddSounds(Congratulations& prize) {
    auto& bank = content::sound::SoundBank::Shared();
    auto& fans = Object::Create("Fans").AddComponent<engine::AudioSource>();
    fans.SetClip(bank.Get("crowd"));
    fans.SetLoop(true);
    fans.Play();
    auto& winner = Object::Create("Winner").AddComponent<engine::AudioSource>();
    winner.SetClip(bank.Get("win"));
    winner.Play();
    prize.fans = fans;
    prize.winner = winner;
}

}  // namespace

void BuildPrize() {
    const kit::Screen screen = kit::Screen::Create("CONGRATULATIONS!", kit::Screen::Bar::Title);
    // A new child comes last among its siblings and would cover the cards, hence the move to the
    // stage's index below.
    Object& shower = Object::Create("Confetti", &screen.Canvas().Object());
    shower.AddComponent<engine::gui::Layout>().Fill();
    shower.AddComponent<Confetti>();
    // Over the backdrop, under the cards.
    shower.SetSiblingIndex(screen.Stage().Object().SiblingIndex());
    auto& prize = Object::Create("Congratulations").AddComponent<Congratulations>();
    const kit::Box body = screen.Stage();
    AddHero(body, prize);
    AddDetails(body, prize);
    const kit::Box actions = body.Actions();
    // The handlers are given by name as text, so renaming the methods in Congratulations means
    // changing these strings too.
    actions.Button("GARAGE").Calls(prize, "GoToGarage");
    SimpleButtonHelper& onwards = actions.PrimaryButton("MENU");
    onwards.Calls(prize, "GoToLevel");
    // "MENU" is a first caption; with the label in hand, the component can reword the button.
    prize.buttonTxt = LabelOf(onwards);
    AddSounds(prize);
}

}  // namespace scenes
