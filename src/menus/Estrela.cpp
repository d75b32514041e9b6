#include "menus/Estrela.h"

#include <ctime>

#include "core/CoreSettings.h"
#include "core/kit/SimpleAndroidHelper.h"
#include "core/kit/SimpleInterfaceManager.h"
#include "core/store/PlayerPrefsX.h"
#include "engine/input/Input.h"

namespace {

// The save store's keys; their names are kept by the save files already written.
constexpr std::string_view kAccepted = "RateStars";           ///< 1 once the player accepted.
constexpr std::string_view kDay = "RateStars_Mostrou_dia";    ///< Day of the month, 1 to 31.
constexpr std::string_view kMonth = "RateStars_Mostrou_mes";  ///< Month, 1 to 12.
constexpr std::string_view kCount = "RateStars_contador";     ///< Visits counted.

/// Whether `day` is the last of `month` (0: not stored) as the rule reads it: 28 or 29 end February,
/// 30 the months of thirty days, 31 any month.
bool EndsMonth(int day, int month) {
    if (day == 31) return true;
    if (day == 30) return month == 4 || month == 6 || month == 9 || month == 11;
    return (day == 28 || day == 29) && month == 2;
}

}  // namespace

std::function<CalendarDay()> Estrela::localDate = Estrela::DeviceDate;

CalendarDay Estrela::DeviceDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_mday, local.tm_mon + 1};
}

const engine::CallTable& Estrela::Calls() const {
    return engine::CallsOf<Estrela>({{"OkBotao", &Estrela::OkBotao}, {"cancel", &Estrela::cancel}});
}

void Estrela::OnCreate() {
    Claim(*this);
}

void Estrela::OnStart() {
    if (PlayerPrefsX::HasKey(kAccepted)) return;
    // Every visit counts; the pop-up is not brought without a page to rate on, nor over the browser the
    // prize scene sent the player to, whose Back key would leave it standing.
    const bool browserAsked =
        SimpleInterfaceManager::showChampionshipPanel || SimpleInterfaceManager::showExtraTracksPanel;
    if (CountVisit() && !StorePage().empty() && !browserAsked) StartRoutine(ShowPrompt());
}

bool Estrela::CountVisit() {
    hoje = localDate().day;
    if (PlayerPrefsX::HasKey(kDay)) {
        ontem = PlayerPrefsX::GetInt(kDay);
        Month = PlayerPrefsX::GetInt(kMonth);  // 0 when the question was never put off
    } else {
        ontem = hoje;
        PlayerPrefsX::SetInt(kDay, ontem);
    }
    // The first of a month right after the last day of the stored one is a day on, not thirty back.
    if (hoje == 1 && EndsMonth(ontem, Month)) {
        diferenca = 1;
        return false;
    }
    diferenca = hoje - ontem;
    if (diferenca < kDaysBetweenVisits) return false;
    i = PlayerPrefsX::GetInt(kCount, i) + 1;
    PlayerPrefsX::SetInt(kCount, i);
    return i > kVisitsBeforePrompt;
}

std::string Estrela::StorePage() const {
    const std::string& platform = engine::Input::Platform();
    if (platform == "android") return urlAndroidMarket;
    if (platform == "ios") return urlItunes;
    // Other platforms have no store of the game's own: the maker's site is where it is rated.
    return CoreSettings::Current().makerSiteUrl;
}

void Estrela::OkBotao() {
    HidePrompt();
    // Without a page there is nothing rated: the question comes again.
    if (!Navigation_MainMenu::OpenPage(StorePage(), "the page to rate the game on")) return;
    PlayerPrefsX::SetInt(kAccepted, 1);
}

void Estrela::cancel() {
    HidePrompt();
    const CalendarDay today = localDate();
    ontem = today.day;
    PlayerPrefsX::SetInt(kDay, ontem);
    Month = today.month;
    PlayerPrefsX::SetInt(kMonth, Month);
    i = 0;
    PlayerPrefsX::SetInt(kCount, i);
}

engine::Routine Estrela::ShowPrompt() {
    // The menu and its panel manager set out the main panel as they start; the pop-up comes over it.
    co_await engine::NextFrame();
    if (!rateus) co_return;
    rateus->BringRateUsPopUp();
    // Back puts the question off as LATER does, instead of opening the exit dialog under the pop-up.
    SimpleAndroidHelper::SetEscapeMethod(*this, "cancel");
}

void Estrela::HidePrompt() {
    if (rateus) rateus->CallMainMenu();
}
