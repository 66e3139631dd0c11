// The alpha fader and the size pulse on a window that records every alpha,
// size and position set.

#include "game/screens/gui/fader/GUIFader.h"
#include "game/screens/gui/fader/GUISizePulse.h"

#include "tests/support/gui/StubGUIWindow.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

/// A window recording the alpha, size and position operations the pulses use.
class CPulsedWindow : public CStubGUIWindow<TorvaneApi::IGUIWindow>
{
public:
    float GetAlpha() override { return alpha; }
    void SetAlpha(float value) override
    {
        alpha = value;
        // Keeps repeats too: setting the alpha to the value it already has still adds an entry, so
        // a test can count the calls as well as check the values.
        alphas.push_back(value);
    }
    float GetWidth() override { return width; }
    float GetHeight() override { return height; }
    float GetXPosition() override { return x; }
    float GetYPosition() override { return y; }
    void SetWidth(float value) override { width = value; }
    void SetHeight(float value) override { height = value; }
    void SetSize(float newWidth, float newHeight) override
    {
        width = newWidth;
        height = newHeight;
    }
    void SetPosition(float newX, float newY) override
    {
        x = newX;
        y = newY;
        // Counts calls, not changes, so even a move to the same place shows up.
        ++moves;
    }

    // Below full opacity, so a restore to this saved value can't be mistaken for a reset to 1.
    float alpha = 0.8f;
    std::vector<float> alphas;
    float width = 64.0f;
    float height = 16.0f;
    float x = 100.0f;
    float y = 50.0f;
    int moves = 0;
};

TEST(FaderTest, RefusesZeroTimesAndMissingWindowsAndStopsOnlyWhenRunning)
{
    CPulsedWindow window;
    Ashgrave::CGUIFader fader;
    EXPECT_FALSE(fader.Start(&window, 0.5f, 0.0f, 1, 0.0f));
    EXPECT_FALSE(fader.Start(&window, 0.0f, 0.5f, 1, 0.0f));
    EXPECT_FALSE(fader.Start(nullptr, 0.5f, 0.5f, 1, 0.0f));
    EXPECT_FALSE(fader.IsActive());
    // With no start accepted, Update and Stop must leave the window alone, so the recorded list
    // stays empty.
    fader.Update(250);
    fader.Stop();
    EXPECT_TRUE(window.alphas.empty());

    Ashgrave::CGUISizePulse pulse;
    EXPECT_FALSE(pulse.Start(&window, 0.0f, 1.0f, 1, 1.0f));
    pulse.Stop();
    EXPECT_EQ(0, window.moves);
}

TEST(FaderTest, OneCycleRampsDownTurnsRampsUpAndStopsWithTheSavedAlpha)
{
    CPulsedWindow window;
    window.alpha = 1.0f;
    Ashgrave::CGUIFader fader;
    // The alpha swings between the window's own 1.0 and the minimum 0.2. A 250 ms update is half
    // of a 0.5 s ramp, hence 1.0 - 0.8 x 0.5 = 0.6.
    ASSERT_TRUE(fader.Start(&window, 0.5f, 0.5f, 1, 0.2f));
    for (int frame = 0; frame < 6; ++frame)
        fader.Update(250);
    // Halfway, the minimum, (turn frame: nothing), halfway back, saved, stop: saved again.
    const std::vector<float> expected = {0.6f, 0.2f, 0.6f, 1.0f, 1.0f};
    // Fatal on a mismatch, because the loop below indexes both lists by the expected length.
    ASSERT_EQ(expected.size(), window.alphas.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_FLOAT_EQ(expected[i], window.alphas[i]) << "set " << i;
    EXPECT_FALSE(fader.IsActive());
    fader.Update(250);
    EXPECT_EQ(expected.size(), window.alphas.size());
}

TEST(FaderTest, ACountOfZeroRunsUntilStoppedAndDestroyingRestoresTheAlpha)
{
    CPulsedWindow window;
    {
        // The inner scope destroys the fader while the window is still alive, since the fader's
        // end writes the saved alpha to it.
        Ashgrave::CGUIFader fader;
        ASSERT_TRUE(fader.Start(&window, 0.5f, 0.5f, 0, 0.0f));
        for (int frame = 0; frame < 60; ++frame)
            fader.Update(250);
        EXPECT_TRUE(fader.IsActive());
        // At six updates a cycle, as in the one-cycle test, 60 updates end on the saved alpha; one
        // more moves off it, so the check for a different alpha means something.
        fader.Update(250);
        EXPECT_NE(0.8f, window.alpha);
    }
    EXPECT_FLOAT_EQ(0.8f, window.alpha);
}

TEST(FaderTest, SizePulseGrowsFromItsOwnSizeToTwiceItAboutTheCentre)
{
    CPulsedWindow window;
    Ashgrave::CGUISizePulse pulse;
    ASSERT_TRUE(pulse.Start(&window, 1.0f, 1.0f, 1, 1.0f));
    // 2 x (1 + 63 c): at c = 0.25 the width is 33.5, clipped to the window's own 64.
    pulse.Update(250);
    EXPECT_FLOAT_EQ(64.0f, window.width);
    EXPECT_FLOAT_EQ(100.0f, window.x);
    // c = 0.5 gives 2 x 32.5 = 65, the first step here to exceed the window's own width.
    pulse.Update(250);
    EXPECT_FLOAT_EQ(65.0f, window.width);
    pulse.Update(500);
    EXPECT_FLOAT_EQ(128.0f, window.width);
    // The height follows the same rule from 16: 2 x (1 + 15 x 1) = 32.
    EXPECT_FLOAT_EQ(32.0f, window.height);
    // The centre stays at (132, 58).
    EXPECT_FLOAT_EQ(132.0f, window.x + window.width * 0.5f);
    EXPECT_FLOAT_EQ(58.0f, window.y + window.height * 0.5f);

    pulse.Update(250); // turn
    // Back at c = 0 the formula gives only 2, so the lower limit holds the width at 64.
    pulse.Update(1000);
    EXPECT_FLOAT_EQ(64.0f, window.width);
    pulse.Update(250); // the count runs out
    EXPECT_FALSE(pulse.IsActive());
    EXPECT_FLOAT_EQ(64.0f, window.width);
    EXPECT_FLOAT_EQ(100.0f, window.x);
    EXPECT_FLOAT_EQ(50.0f, window.y);
}

TEST(FaderTest, StoppingAPulsePartWayPutsSizeAndPositionBack)
{
    CPulsedWindow window;
    Ashgrave::CGUISizePulse pulse;
    ASSERT_TRUE(pulse.Start(&window, 1.0f, 1.0f, -1, 1.0f));
    // c = 0.75 gives a width of 2 x 48.25 = 96.5, so Stop has a real change to undo.
    pulse.Update(750);
    EXPECT_GT(window.width, 64.0f);
    pulse.Stop();
    EXPECT_FLOAT_EQ(64.0f, window.width);
    EXPECT_FLOAT_EQ(16.0f, window.height);
    EXPECT_FLOAT_EQ(100.0f, window.x);
    EXPECT_FLOAT_EQ(50.0f, window.y);
}

}
