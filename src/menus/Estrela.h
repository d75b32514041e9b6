#pragma once
// The rate-us prompt of the main menu. Each load of the menu's scene is a visit; a visit counts when it
// falls two days or more (by day of the month) after the day the question was first seen or last put
// off, and from the fifth counted visit the menu's rate-us pop-up comes over the main panel. RATE opens
// the platform's store page (the maker's site elsewhere) and the question never comes again; LATER
// starts the count afresh. The answer and the count stay in the save store and reach the save file with
// the next save made elsewhere.

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSingleton.h"
#include "menus/Navigation_MainMenu.h"

/// A day of the device's calendar.
struct CalendarDay {
    int day = 1;    ///< Of the month, 1 to 31.
    int month = 1;  ///< 1 to 12.
};

/// The rate-us prompt (`Estrela`); a scene singleton.
class Estrela : public engine::Behaviour, public engine::SceneSingleton<Estrela> {
public:
    /// Counted visits after which the prompt shows.
    static constexpr int kVisitsBeforePrompt = 4;
    /// Days from the stored day to today for a visit to count.
    static constexpr int kDaysBetweenVisits = 2;

    /// The device's local date; tests set a day of their own.
    static std::function<CalendarDay()> localDate;
    /// The local date as the device's clock reads it now.
    static CalendarDay DeviceDate();

    /// The prompt: the menu's rate-us pop-up, which the menu brings over its panel (shown) and
    /// dismisses to its main panel (hidden).
    engine::Ref<Navigation_MainMenu> rateus;
    std::string urlAndroidMarket;  ///< The game's page in the Android store; empty: none.
    std::string urlItunes;         ///< The game's page in the iOS store; empty: none.

    int hoje = 0;       ///< Today's day of the month, 1 to 31.
    int ontem = 0;      ///< The stored day of the month.
    int Month = 0;      ///< The stored month, 1 to 12; 0 when none was stored.
    int diferenca = 0;  ///< Days from the stored day to today, by day of the month.
    int i = 0;          ///< Visits counted since the question was last put off.

    /// The page a rating player is sent to on this platform: the Android or iOS store's, else the
    /// maker's site; empty when none is set.
    std::string StorePage() const;

    /// The accept button: the question never comes again and the store page opens.
    void OkBotao();
    /// The put-off button: the count starts again from today.
    void cancel();

    const engine::CallTable& Calls() const override;
    void OnCreate() override;
    void OnStart() override;

private:
    /// Whether this visit shows the prompt, counting it when it qualifies.
    bool CountVisit();
    /// Brings the pop-up once the menu has set out its first panel.
    engine::Routine ShowPrompt();
    /// Dismisses the pop-up to the main panel.
    void HidePrompt();
};
