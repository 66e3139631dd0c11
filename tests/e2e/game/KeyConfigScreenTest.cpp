// The key configuration in the running game, used as a player would (see
// GameWindow.h): each of its pages, opened by its tab, shows every action's
// key button with the action's name beside it, and a key taken for an
// action shows on that action's row.

#include "tests/e2e/game/GameWindow.h"

#include "game/flow/states/screens/KeyConfigTable.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace
{

using namespace GameWindow;

const int kKeysButtonId = 1083;      ///< the options' "Key configuration"
const int kForwardButtonId = 1084;   ///< the key configuration's "Walk forward" action
const int kBackButtonId = 1132;      ///< the key configuration's back without saving

/// The shown window nearest left of `button` on its row (its middle within
/// the button's height), when it is a text with something to read and no
/// more than a small gap lies between them; null otherwise.
const SShown* LabelBeside(const SProbe& probe, const SShown& button)
{
    const float kGap = 30;
    const SShown* nearest = nullptr;
    for (const SShown& window : probe.windows)
    {
        const float middle = (window.top + window.bottom) / 2;
        if (window.right > button.left || button.left - window.right > kGap || middle < button.top ||
            middle > button.bottom)
            continue;
        if (nearest == nullptr || window.right > nearest->right)
            nearest = &window;
    }
    if (nearest == nullptr || nearest->type.find("StaticText") == std::string::npos || nearest->text.empty())
        return nullptr;
    return nearest;
}

/// True when `page` is the one page of the sheet shown.
bool ShowsOnly(const SProbe& probe, const Ashgrave::SKeyConfigPage& page)
{
    if (probe.root != "KeyConfig")
        return false;
    for (const Ashgrave::SKeyConfigPage& other : Ashgrave::KeyConfigPages())
        if (probe.Shows(other.window) != (&other == &page))
            return false;
    return true;
}

bool Inside(const SShown& inner, const SShown& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

class KeyConfigOnScreenTest : public CGameWindowTest
{
};

TEST_F(KeyConfigOnScreenTest, EveryTabNamesItsActionsBesideTheirKeysAndATakenKeyShowsOnItsRow)
{
    std::map<std::string, std::string> pageOf;    ///< action button -> the page it showed on
    std::map<std::string, std::string> labelOf;   ///< action button -> the text beside it
    std::set<std::string> unframed;               ///< labels reaching out of their page
    std::string forwardLabel;
    const HostRunner::HostRun run = Play([&] {
        ASSERT_NO_FATAL_FAILURE(ClickId(kOptionsId, "the \"Options\" button"));
        ASSERT_NO_FATAL_FAILURE(ClickId(kKeysButtonId, "the options' key configuration button"));
        ASSERT_NO_FATAL_FAILURE(
            Await([](const SProbe& p) { return p.root == "KeyConfig" && p.TextOf("KC_Forward") == "W"; },
                  "the key configuration with forward on W"));
        for (const Ashgrave::SKeyConfigPage& page : Ashgrave::KeyConfigPages())
        {
            // The page shown on entry has its own tabs disabled.
            if (!ShowsOnly(Probe(), page))
            {
                ASSERT_NO_FATAL_FAILURE(ClickId(page.tabId, std::string("the tab of ") + page.window));
            }
            SProbe shown;
            ASSERT_NO_FATAL_FAILURE(
                Await([&](const SProbe& p) { return ShowsOnly(p, page); }, std::string(page.window) + " alone",
                      &shown));
            Snap(page.window);
            const SShown& frame = *shown.Named(page.window);
            for (const Ashgrave::SKeyConfigAction& action : Ashgrave::KeyConfigActions())
            {
                const SShown* button = shown.Named(action.widget);
                if (button == nullptr)
                    continue;
                EXPECT_TRUE(pageOf.emplace(action.widget, page.window).second)
                    << action.widget << " shows on " << pageOf[action.widget] << " and " << page.window;
                const SShown* label = LabelBeside(shown, *button);
                labelOf[action.widget] = label != nullptr ? label->text : "";
                if (label != nullptr && !Inside(*label, frame))
                    unframed.insert(label->name);
            }
        }

        ASSERT_NO_FATAL_FAILURE(ClickId(Ashgrave::KeyConfigPages()[0].tabId, "the first page's tab"));
        ASSERT_NO_FATAL_FAILURE(ClickId(kForwardButtonId, "the \"Walk forward\" action"));
        ASSERT_NO_FATAL_FAILURE(
            Await([](const SProbe& p) { return p.TextOf("KC_Forward") == "Press a key!"; }, "the capture"));
        PressKey("q");
        SProbe taken;
        ASSERT_NO_FATAL_FAILURE(Await([](const SProbe& p) { return p.TextOf("KC_Forward") == "Q"; },
                                      "the taken key on the forward row", &taken));
        const SShown* label = LabelBeside(taken, *taken.Named("KC_Forward"));
        forwardLabel = label != nullptr ? label->text : "";
        Snap("taken");
        ASSERT_NO_FATAL_FAILURE(ClickId(kBackButtonId, "the key configuration's \"Back\""));
        ASSERT_NO_FATAL_FAILURE(
            Await([](const SProbe& p) { return p.root == "Options" && !p.Shows("KC_Forward"); }, "the options again"));
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();

    std::set<std::string> names;
    for (const Ashgrave::SKeyConfigAction& action : Ashgrave::KeyConfigActions())
    {
        EXPECT_EQ(1u, pageOf.count(action.widget)) << action.widget << " showed on no page";
        const std::string& name = labelOf[action.widget];
        EXPECT_FALSE(name.empty()) << action.widget << " has no name beside it";
        EXPECT_TRUE(name.empty() || names.insert(name).second) << "\"" << name << "\" names two actions";
    }
    EXPECT_TRUE(unframed.empty()) << *unframed.begin() << " reaches out of its page";
    // The row keeps its name when its key changes.
    EXPECT_EQ(labelOf["KC_Forward"], forwardLabel);
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
}

}
