// The sample project with the showcase module beside its modules: for each
// word, the engine builds what the word stands for through the graphics API
// after its first frame, logs that it did, and the window shows it. The
// "gui" button is clicked with xdotool: its script writes the button's ID
// to Main.log; the "physics" ball falls into a trigger, whose script logs it.

#include "tests/e2e/SampleWindow.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>

namespace
{

using namespace HostRunner;

/// What a grab of the window must show once the word is built.
enum class EProof
{
    BlueAndStone, ///< the retinted cube beside the stone pillar
    Moving,       ///< two grabs a second apart differ
    TexturedGreen, ///< mostly green, with the grain of a texture (the sample's ground is smooth)
    ClickedButton, ///< the button's dark face where the ground was; a click on it runs its script, which logs its ID
    TriggerCrossed ///< the falling ball's entry into the trigger runs the trigger component's script, which logs it
};

struct SShowcaseCase
{
    const char* word;
    EProof proof;
};

void PrintTo(const SShowcaseCase& shown, std::ostream* out) { *out << shown.word; }

const SShowcaseCase ShowcaseCases[] = {
    { "materials", EProof::BlueAndStone },
    { "particles", EProof::Moving },
    { "billboards", EProof::Moving },
    { "terrain", EProof::TexturedGreen },
    { "vegetation", EProof::Moving },
    { "gui", EProof::ClickedButton },
    { "physics", EProof::TriggerCrossed },
};

/// Where the "gui" word puts its button (ShowcaseWords.h), in pixels of the
/// window, and the line its script writes when it is clicked.
const int ButtonLeft = 100, ButtonTop = 100, ButtonWidth = 240, ButtonHeight = 80;
const std::string ClickedLine = "Showcase - button 2044 clicked\n";
/// The line the "physics" word's trigger script writes.
const std::string EnteredLine = "Showcase - the ball entered the trigger\n";

/// Longest the start-up, the word and the grabs may take.
const std::chrono::seconds ShowTimeLimit(20);

/// Pixels of the middle band of a grab, by colour.
struct SColours
{
    int pixels = 0;
    int blue = 0;
    int stone = 0;
    int green = 0;
    int grainy = 0; ///< pixels whose green differs from their left neighbour's by more than 2
};

/// How many pixels of the button's place are dark, as TaharezLook's face is
/// and the lit ground and cube behind it are not.
int DarkOnButton(const SGrab& grab)
{
    int dark = 0;
    for (int y = ButtonTop + 10; y < ButtonTop + ButtonHeight - 10; ++y)
        for (int x = ButtonLeft + 10; x < ButtonLeft + ButtonWidth - 10; ++x)
        {
            const std::uint32_t pixel = grab.At(x, y);
            dark += (pixel >> 16 & 0xff) < 40 && (pixel >> 8 & 0xff) < 40 && (pixel & 0xff) < 40;
        }
    return dark;
}

SColours ColoursOf(const SGrab& grab)
{
    SColours colours;
    for (int y = grab.height / 8; y < grab.height * 5 / 8; ++y)
        for (int x = grab.width / 4; x < grab.width * 3 / 4; ++x)
        {
            const std::uint32_t pixel = grab.At(x, y);
            const int r = int(pixel >> 16 & 0xff), g = int(pixel >> 8 & 0xff), b = int(pixel & 0xff);
            ++colours.pixels;
            colours.blue += b > r + 30 && b > g + 10;
            colours.stone += r > g + 10 && g > b;
            colours.green += g > r + 10 && g > b + 10;
            const int leftGreen = int(grab.At(x - 1, y) >> 8 & 0xff);
            colours.grainy += std::abs(g - leftGreen) > 2;
        }
    return colours;
}


class ShowcaseEndToEnd : public SampleWindowTest, public ::testing::WithParamInterface<SShowcaseCase>
{
protected:
    /// Adds the showcase module for `words`; `sharedMouse` lets the desktop
    /// keep the pointer, so xdotool puts the GUI's cursor where it says.
    void AddShowcase(const std::string& words, bool sharedMouse) const
    {
        std::string modules = ReadFile(bin + "/modules.cfg");
        modules.insert(modules.find("[/modules]"), "TestRecorder\nTestShowcase\n");
        WriteBin("modules.cfg", modules);
        std::string ini = ReadFile(bin + "/Main.ini");
        const std::string exclusive = "MouseMode = Exclusive";
        if (sharedMouse && ini.find(exclusive) != std::string::npos)
            ini.replace(ini.find(exclusive), exclusive.size(), "MouseMode = Shared");
        WriteBin("Main.ini", ini + "\n[recorder]\n\n[showcase]\nShow=" + words + "\n");
    }

    /// Clicks at (x, y) of the window: the pointer comes from elsewhere in
    /// the window, so the GUI sees it move onto the place first.
    static void ClickAt(Window window, int x, int y)
    {
        const std::string on = "xdotool mousemove --window " + std::to_string(window) + " ";
        ASSERT_EQ(0, std::system((on + "20 20").c_str()));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ASSERT_EQ(0, std::system((on + std::to_string(x) + " " + std::to_string(y)).c_str()));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ASSERT_EQ(0, std::system("xdotool click 1"));
    }


    /// Tells Run to send the signal (it watches the recorder's file).
    void SignalNow() const { std::ofstream(bin + "/Recorder.txt", std::ios::app) << "Seen\n"; }
};

TEST_P(ShowcaseEndToEnd, BuildsTheWordAfterTheFirstFrameAndShowsIt)
{
    const std::string word = GetParam().word;
    const bool clicks = GetParam().proof == EProof::ClickedButton;
    if (clicks && std::system("command -v xdotool > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "xdotool is not installed";
    AddShowcase(word, clicks);
    const auto started = std::chrono::steady_clock::now();
    Window window = 0;
    SGrab first, second;
    const HostRun run = Run(SIGINT, [&] {
        if (window == 0)
        {
            if ((window = FindWindow()) == 0)
                return false;
            XRaiseWindow(display, window);
            XFlush(display);
        }
        const bool over = std::chrono::steady_clock::now() - started > ShowTimeLimit;
        if (!Logged("Showcase - ") && !over)
            return false;
        // A few frames with what the word built, then a second apart.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        first = GrabAll(window);
        if (clicks && Logged("Showcase - shown gui\n"))
        {
            ClickAt(window, ButtonLeft + ButtonWidth / 2, ButtonTop + ButtonHeight / 2);
            // The click reaches the script at the logic tick after it.
            while (!Logged(ClickedLine) && std::chrono::steady_clock::now() - started < ShowTimeLimit)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // The ball takes under a second to fall into the box.
        if (GetParam().proof == EProof::TriggerCrossed)
            while (!Logged(EnteredLine) && std::chrono::steady_clock::now() - started < ShowTimeLimit)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::this_thread::sleep_for(std::chrono::seconds(1));
        second = GrabAll(window);
        // A slow machine (a sanitized build beside other work) may draw no
        // new frame in a second: what moves is waited for, not timed.
        const auto grabbed = std::chrono::steady_clock::now();
        if (GetParam().proof == EProof::Moving)
            while (first.Differences(second) <= 100 && std::chrono::steady_clock::now() - grabbed < ShowTimeLimit)
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(250));
                second = GrabAll(window);
            }
        SignalNow();
        return true;
    }, "Seen");

    ASSERT_TRUE(run.signalSent) << run.Outcome() << Diagnostics();
    ASSERT_EQ("exit code 0", run.Outcome()) << Diagnostics();
    EXPECT_TRUE(Logged("Showcase - shown " + word + "\n")) << Diagnostics();
    EXPECT_FALSE(Logged("Showcase - " + word + " failed")) << Diagnostics();
    ASSERT_FALSE(second.pixels.empty()) << "no grab" << Diagnostics();
    switch (GetParam().proof)
    {
    case EProof::BlueAndStone:
    {
        const SColours colours = ColoursOf(second);
        EXPECT_GT(colours.blue, colours.pixels / 200) << "blue " << colours.blue << " of " << colours.pixels;
        EXPECT_GT(colours.stone, colours.pixels / 200) << "stone " << colours.stone << " of " << colours.pixels;
        break;
    }
    case EProof::TexturedGreen:
    {
        const SColours colours = ColoursOf(second);
        EXPECT_GT(colours.green, colours.pixels / 2) << "green " << colours.green << " of " << colours.pixels;
        EXPECT_GT(colours.grainy, colours.pixels / 20) << "grainy " << colours.grainy << " of " << colours.pixels;
        break;
    }
    case EProof::Moving:
        EXPECT_GT(first.Differences(second), 100) << "the grabs stayed alike";
        break;
    case EProof::ClickedButton:
        EXPECT_TRUE(Logged(ClickedLine)) << "the click's script wrote no line" << Diagnostics();
        // The log writes no message type: an error shows in its text.
        EXPECT_FALSE(Logged("Error") || Logged("error") || Logged(" failed")) << Diagnostics();
        EXPECT_GT(DarkOnButton(second), (ButtonWidth - 20) * (ButtonHeight - 20) / 2) << "no button at its place";
        break;
    case EProof::TriggerCrossed:
        EXPECT_TRUE(Logged(EnteredLine)) << "the trigger's script wrote no line" << Diagnostics();
        // One entry, one line: the ball stays in or below the box.
        EXPECT_EQ(Log().find(EnteredLine), Log().rfind(EnteredLine)) << Diagnostics();
        EXPECT_FALSE(Logged("Error") || Logged("error") || Logged(" failed")) << Diagnostics();
        break;
    }
    EXPECT_EQ(Log().find("Error"), std::string::npos) << Diagnostics();
    ExpectNormalEnd();
}

INSTANTIATE_TEST_SUITE_P(Words, ShowcaseEndToEnd, ::testing::ValuesIn(ShowcaseCases),
                         [](const ::testing::TestParamInfo<SShowcaseCase>& testInfo) {
                             return std::string(testInfo.param.word);
                         });

}
