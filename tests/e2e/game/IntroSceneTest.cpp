// The menu scene's intro in the running game (see GameWindow.h): the title
// screen stands over the menu scene (intro2), whose scene actor is the
// intro scene's, which stages the scene from its camera "Camera0" under the
// intro overlay. A copy of the sample whose menu scene has an ordinary
// scene actor instead shows another picture behind the same menu.

#include "tests/e2e/game/GameWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace GameWindow;

class IntroSceneTest : public CGameWindowTest
{
protected:
    /// The menu scene's actor file in the copy the game runs on.
    std::string MenuActorsFile() const { return game + "/Scenes/intro2/AIScripting/actors.xml"; }
};

/// Every occurrence of `from` in `text` replaced by `to`; how many there were.
int ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    int count = 0;
    for (std::string::size_type at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    {
        text.replace(at, from.size(), to);
        ++count;
    }
    return count;
}

TEST_F(IntroSceneTest, TheTitleScreenShowsTheStagedIntroBehindTheMenu)
{
    SGrab staged, plain;
    const HostRunner::HostRun introRun = Play([&] { staged = Snap("intro"); });
    ASSERT_TRUE(titleShown) << introRun.Outcome() << GameDiagnostics();
    EXPECT_EQ("exit code 0", introRun.Outcome()) << GameDiagnostics();

    // The same menu over an ordinary scene actor: the actor's type, in its
    // element and in its row.
    std::string actors = HostRunner::ReadFile(MenuActorsFile());
    ASSERT_EQ(2, ReplaceAll(actors, "\"IntroScene\"", "\"Scene\"")) << "the menu scene's actor is no intro scene";
    HostRunner::WriteFile(MenuActorsFile(), actors);
    const HostRunner::HostRun plainRun = Play([&] { plain = Snap("no-intro"); });
    ASSERT_TRUE(titleShown) << plainRun.Outcome() << GameDiagnostics();
    EXPECT_EQ("exit code 0", plainRun.Outcome()) << GameDiagnostics();

    EXPECT_GT(staged.Differences(plain), int(staged.pixels.size() / 20))
        << "the title screen looks the same without the intro scene behind it";
}

}
