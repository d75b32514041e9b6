/*
 * Shows the result of a finished category and hands out its prize car. OnStart chooses one handler
 * by the hand-off's message; the handler fills in the texts and trophies and, for a category win,
 * marks the car as owned in memory. ShowCar and the save come afterwards, because they depend on
 * prizeCar_ and on the updated Cars flags. The two exits name the next level, clear the optional
 * overrides and go through the loading scene.
 */
#include "race/prize/Congratulations.h"

#include "core/CatalogueIds.h"
#include "core/GlobalInfo.h"
#include "core/kit/SimpleInterfaceManager.h"
#include "core/loading/Navigation_Loading.h"
#include "core/store/PlayerPrefsX.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "race/garage/CarModelHelper.h"
#include "race/garage/OwnedItems.h"

namespace {

using Level = CongratulationsHandOff::LEVEL_TYPE;
using Message = CongratulationsHandOff::MESSAGE_TYPE;

/// The prize cars, by the category that wins them.
constexpr int kCapone = 16, kEliot = 17, kIndy = 18, kWingy = 19;

// Walks the whole subtree, since a child may have been switched off on its own and would stay
// hidden if only its parent were activated.
void SetActiveWithChildren(engine::Object& object, bool active) {
    object.SetActive(active);
    for (size_t i = 0; i < object.ChildCount(); ++i) SetActiveWithChildren(object.Child(i), active);
}

// An index outside the list shows nothing, so a caller can pass −1 for a part it has no use for.
void Show(const std::vector<engine::Ref<engine::Object>>& objects, int index) {
    if (index < 0 || static_cast<size_t>(index) >= objects.size()) return;
    if (engine::Object* o = objects[static_cast<size_t>(index)].Get()) SetActiveWithChildren(*o, true);
}

void SetText(const engine::Ref<engine::gui::Label>& label, std::string_view text) {
    if (engine::gui::Label* l = label.Get()) l->SetText(text);
}

void Hide(engine::Object* object) {
    if (object) SetActiveWithChildren(*object, false);
}

bool EveryCategoryCompleted() {
    return GlobalInfo::nivelNoviceCompletado == 1 && GlobalInfo::nivelAdvancedCompletado == 1 &&
           GlobalInfo::nivelProCompletado == 1 && GlobalInfo::nivelExtraTracksCompletado == 1;
}

}  // namespace

const engine::CallTable& Congratulations::Calls() const {
    using C = Congratulations;
    return engine::CallsOf<C>({{"GoToGarage", &C::GoToGarage}, {"GoToLevel", &C::GoToLevel}});
}

void Congratulations::OnStart() {
    // The award goes into the stored cars, never into defaults.
    if (!GlobalInfo::PlayerPrefsLoaded) GlobalInfo::LoadAllPlayerPrefsVariables();
    if (fans) fans->SetVolume(GlobalInfo::volumefx);
    if (winner) winner->SetVolume(GlobalInfo::volumemusic);
    // The message names the category just finished, while the handler is named after the one that
    // comes next: NOVICE runs ShowFeatureForAdvanced, which awards the novice prize.
    switch (message) {
        case Message::NOVICE:
            ShowFeatureForAdvanced();
            break;
        case Message::ADVANCED:
            ShowFeatureForPro();
            break;
        case Message::PRO:
            ShowFeatureForFinal();
            break;
        case Message::EXTRA_TRACKS:
            ShowFeatureForExtraTracks();
            break;
        default:
            ShowDefaultMessage();
            break;
    }
    // Has to follow the switch, as the handlers set prizeCar_, which decides the car on the stand.
    ShowCar();
    // Also writes the category flags that the race's exits stored in memory.
    PlayerPrefsX::SetBoolArray("Cars", GlobalInfo::Cars);
    PlayerPrefsX::Save();
}

// Three separate indexes into three lists. The novice win passes 0, 0 and 1: the first trophy, the
// first feature and the second entry of nextFeatures.
void Congratulations::ShowParts(int trophy, int feature, int nextFeature) {
    Show(trofeus, trophy);
    Show(features, feature);
    Show(nextFeatures, nextFeature);
}

void Congratulations::SetTexts(const char* finished, const char* info, const char* next, const char* prize,
                               const char* button) {
    SetText(levelFinishedTxt, finished);
    SetText(infoBoxTxt, info);
    SetText(nextLevelTxt, next);
    SetText(prizeTxt, prize);
    // A non-empty override replaces the handler's button text. value_or("") treats an unset
    // override like an empty one, so the dereference is reached only when there is a value.
    SetText(buttonTxt, lblButtonOptional.value_or("").empty() ? std::string(button) : *lblButtonOptional);
}

void Congratulations::ShowCar() const {
    CarModelHelper* display = CarModelHelper::Instance();
    engine::Object* stand = CarroPlayer.Get();
    if (!display || !stand) return;
    // A negative id means no prize was given, and the display is then asked for a car without
    // naming one.
    if (prizeCar_ < 0) {
        display->CreateCarModel(*stand);
    } else {
        // Prize cars keep their own wheels, whatever tyres are asked for.
        display->CreateCarModel(prizeCar_, ownedItems::Equipped(catalogue::kWheelSlot, catalogue::kParts),
                                stand);
    }
}

// Gives car `id` to the player and makes it the one on the stand. Winning it again changes nothing
// in the flags, only the label. The flag is set in memory; OnStart writes it to the store.
void Congratulations::Award(int id) {
    prizeCar_ = id;
    // Read before SetOwned sets the flag, or each prize would count as already owned.
    prizeIsNew_ = !ownedItems::IsOwned(GlobalInfo::Cars, id);
    ownedItems::SetOwned(GlobalInfo::Cars, id, catalogue::kCars);
    SetText(newPrizeTxt, prizeIsNew_ ? "NEW IN YOUR GARAGE" : "ALREADY IN YOUR GARAGE");
}

void Congratulations::ShowFeatureForAdvanced() {
    ShowParts(0, 0, 1);
    SetTexts("You have finished the novice level", "Win the ADVANCED\nmode to get ELIOT",
             "Now test your skills in advanced mode", "The incredible CAPONE", "ADVANCED");
    Award(kCapone);
    SimpleInterfaceManager::showChampionshipPanel = true;
}

void Congratulations::ShowFeatureForPro() {
    ShowParts(1, 1, 2);
    SetTexts("You have finished the advanced level", "Win the PRO\nmode to get INDY",
             "Now test your skills in pro mode", "The incredible ELIOT", "PRO");
    Award(kEliot);
    SimpleInterfaceManager::showChampionshipPanel = true;
}

void Congratulations::ShowFeatureForFinal() {
    ShowParts(2, 2, 3);
    SetTexts("You have finished the pro level",
             "You must beat all tracks\non normal or hard mode\nto win WINGY",
             "Now test your skills on extra tracks", "The incredible INDY", "EXTRA TRACKS");
    // Award also settles the car on the stand and the "new" label. The second car below goes
    // through SetOwned alone, so INDY stays on show and the label speaks of INDY.
    Award(kIndy);
    // A player who won every extra track before the pro level gets both cars at once.
    if (EveryCategoryCompleted()) ownedItems::SetOwned(GlobalInfo::Cars, kWingy, catalogue::kCars);
    SimpleInterfaceManager::showChampionshipPanel = true;
}

// The last category: −1 leaves nextFeatures alone because nothing follows, and the trophy is the
// same one the pro level shows.
void Congratulations::ShowFeatureForExtraTracks() {
    ShowParts(2, 3, -1);
    SetTexts("You have finished the extra tracks", "", "", "The incredible WINGY", "MENU");
    // Its text was just set to empty, so the box itself is hidden too.
    Hide(infoBox.Get());
    Award(kWingy);
    SimpleInterfaceManager::showExtraTracksPanel = true;
}

// The screen for a finish that brings no prize. It goes by level instead of message and picks only
// the trophy, the closing words and the button text, then hides the prize labels and the info box.
void Congratulations::ShowDefaultMessage() {
    SimpleInterfaceManager::showChampionshipPanel = true;
    std::string finished = "You have finished the ";
    // Starts from the label's present text, which is kept if the level matches none of the cases.
    std::string button = buttonTxt ? buttonTxt->Text() : std::string();
    switch (level) {
        case Level::NOVICE:
            // The commas chain three steps in one statement: the text is extended, the trophy
            // shown and the button text replaced. For the novice level the title becomes "You have
            // finished the novice level".
            finished += "novice level", Show(trofeus, 0), button = "ADVANCED";
            break;
        case Level::ADVANCED:
            finished += "advanced level", Show(trofeus, 1), button = "PRO";
            break;
        case Level::PRO:
            finished += "pro level", Show(trofeus, 2), button = "EXTRA TRACKS";
            break;
        case Level::EXTRA_TRACKS:
            // Uses the pro level's trophy, as ShowFeatureForExtraTracks does.
            finished += "extra tracks", Show(trofeus, 2), button = "MENU";
            SimpleInterfaceManager::showExtraTracksPanel = true;
            break;
    }
    SetText(levelFinishedTxt, finished);
    SetText(buttonTxt, lblButtonOptional.value_or("").empty() ? button : *lblButtonOptional);
    SetText(nextLevelTxt, "Now test your skills on normal or hard mode");
    for (const engine::Ref<engine::gui::Label>* label : {&prizeTxt, &carTuned, &newPrizeTxt}) {
        if (engine::gui::Label* l = label->Get()) Hide(&l->Object());
    }
    Hide(infoBox.Get());
    prizeIsNew_ = false;
    // Makes ShowCar take its branch without a prize id.
    prizeCar_ = -1;
}

// Goes to the garage whatever the overrides say; they apply to GoToLevel alone.
void Congratulations::GoToGarage() {
    Navigation_Loading::nextLevel = std::string("CarSetup_Veyra_Mobile_New");
    ClearStaticVars();
    engine::World::Current().LoadScene(GlobalInfo::loading);
}

void Congratulations::GoToLevel() {
    // The destination override counts only together with a button text. If either is unset or
    // empty, the button leads to the main menu.
    const bool asked = !lblButtonOptional.value_or("").empty() && !nextLevelOptional.value_or("").empty();
    // Copied before ClearStaticVars resets the override it comes from.
    Navigation_Loading::nextLevel = asked ? *nextLevelOptional : std::string("Menu_Veyra_Mobile_New");
    ClearStaticVars();
    engine::World::Current().LoadScene(GlobalInfo::loading);
}

// Both overrides are dropped on the way out, so that the next visit does not start with this one's
// button text and destination.
void Congratulations::ClearStaticVars() {
    nextLevelOptional.reset();
    lblButtonOptional.reset();
}
