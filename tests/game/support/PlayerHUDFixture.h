#ifndef TESTS_GAME_PLAYERHUDFIXTURE_H
#define TESTS_GAME_PLAYERHUDFIXTURE_H

// The in-game screen built on the recording GUI over the sample's layouts,
// with a render area and a click receiver, and the names of the windows the
// build made, in order; and the record handed to the game's parts.

#include "tests/game/support/GUICallbackFakes.h"
#include "tests/support/BuildTree.h"

#include "game/screens/hud/PlayerHUD.h"

#include "game/base/FaceLookup.h"

#include <Core/Eventable.h>

#include <functional>
#include <string>
#include <vector>

namespace PlayerHUDFixture
{

/// The journal's mark of a made window.
const std::string kAddSuffix = " WindowAdd";

/// A GUI over the sample's layouts with a render area, and a HUD record.
struct CHUDGui
{
    CHUDGui(float width, float height)
    {
        gui.LoadLayouts(TestSupport::SampleFolder() + "/Media/GUI");
        gui.areaWidth = width;
        gui.areaHeight = height;
    }

    /// Builds the screen on the layouts' HUD sheet.
    void Build() { hud.CreateWindows(gui, *gui.WindowGet("PlayerDefaultHUD"), callback); }

    /// The names of the windows the build made, in order.
    std::vector<std::string> Made() const
    {
        std::vector<std::string> names;
        for (const std::string& line : gui.journal)
            if (line.size() > kAddSuffix.size() &&
                line.compare(line.size() - kAddSuffix.size(), kAddSuffix.size(), kAddSuffix) == 0)
                names.push_back(line.substr(0, line.size() - kAddSuffix.size()));
        return names;
    }

    /// The place of the window in the build's order, or -1.
    int IndexOf(const std::string& name) const
    {
        const std::vector<std::string> names = Made();
        for (size_t index = 0; index < names.size(); ++index)
            if (names[index] == name)
                return static_cast<int>(index);
        return -1;
    }

    CallbackFakes::CCallbackGUI gui;
    Core::CEventable callback;
    Ashgrave::CPlayerHUD hud;
};

/// Hands a record to the game's parts (WithPlayerHUD) for its own lifetime:
/// they reach it while its screen is built, as they reach the game's.
class CHandedHUD : public Ashgrave::IPlayerHUDAccess
{
public:
    explicit CHandedHUD(Ashgrave::CPlayerHUD& theHud) : hud(theHud), handed(*this) {}

    void WithPlayerHUD(const std::function<void(Ashgrave::CPlayerHUD&)>& step) override
    {
        if (hud.IsBuilt())
            step(hud);
    }

private:
    Ashgrave::CPlayerHUD& hud;
    Ashgrave::CHandedFace<Ashgrave::IPlayerHUDAccess> handed;
};

}

#endif
