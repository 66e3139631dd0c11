// The sample project on a copy whose start-up scene holds a scripting
// process: its start-up file, through `gapi`, tints the cube's material
// green and shows a red text in an overlay the project defines. The window
// shows both, and no line of the log reports a failure.

#include "tests/e2e/SampleWindow.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

namespace
{

using namespace HostRunner;

/// One interpretor whose start-up file is "Boot".
const char* const ProcessesFile =
    "<Processes>\n"
    "    <Process Name=\"Main\" Type=\"Lua\" Instanced=\"False\">\n"
    "        <Interpretors>\n"
    "            <Interpretor Name=\"Game\" Type=\"LuaBind\">\n"
    "                <Files>\n"
    "                    <File Name=\"Boot\" Run_at_startup=\"True\" />\n"
    "                </Files>\n"
    "                <Objects />\n"
    "            </Interpretor>\n"
    "        </Interpretors>\n"
    "    </Process>\n"
    "</Processes>\n";

/// The cube's material painted by a texture unit of pure green, unlit, and
/// the overlay's text given its caption and shown, all under the graphics
/// module's lock.
const char* const BootText =
    "gapi:EnterContext()\n"
    "local pass = gapi:MaterialGet('Sample/Stone'):GetTechnique(0):GetPass(0)\n"
    "pass:SetLightingEnabled(false)\n"
    "local unit = pass:GetNumTextureUnitStates() > 0 and pass:GetTextureUnitState(0) or "
    "pass:CreateTextureUnitState()\n"
    "unit:SetColourOperationEx(Torvane.GLBX_SOURCE1, Torvane.GLBS_MANUAL, Torvane.GLBS_CURRENT,\n"
    "                          ColourValue(0, 1, 0, 1), ColourValue(0, 0, 0, 1), 0)\n"
    "gapi:GetOverlayTextAreaElement('Script/Text', false):SetCaption('Scripted')\n"
    "gapi:OverlayGet('Script/Hud'):Show()\n"
    "gapi:LeaveContext()\n"
    "Torvane:MessageBox('the cube is tinted and the text shown', 'Boot')\n";

/// The project's overlay: a red text in the sample's overlay font, hidden
/// until a script shows it.
const char* const HudOverlay =
    "overlay Script/Hud\n"
    "{\n"
    "    zorder 400\n"
    "    container Panel(Script/Panel)\n"
    "    {\n"
    "        metrics_mode pixels\n"
    "        left 10\n"
    "        top 10\n"
    "        width 400\n"
    "        height 100\n"
    "        element TextArea(Script/Text)\n"
    "        {\n"
    "            metrics_mode pixels\n"
    "            left 0\n"
    "            top 0\n"
    "            width 400\n"
    "            height 100\n"
    "            font_name TrebuchetMSBold\n"
    "            char_height 64\n"
    "            colour 1 0 0\n"
    "        }\n"
    "    }\n"
    "}\n";

const std::string BootLine = "Boot: the cube is tinted and the text shown";

class ScriptedGraphicsOnSampleEndToEnd : public SampleWindowTest
{
protected:
    void SetUp() override
    {
        SampleWindowTest::SetUp();
        const std::string scripting = game + "/Scenes/Start/AIScripting";
        // The scene's own scripted logic gives way to this test's start-up file.
        std::filesystem::remove_all(scripting);
        std::filesystem::create_directories(scripting + "/Main/Game");
        WriteFile(scripting + "/processes.xml", ProcessesFile);
        WriteFile(scripting + "/Main/Game/Boot.script", BootText);
        WriteFile(game + "/Media/Materials/ScriptHud.overlay", HudOverlay);
    }

    /// Pixels of the grab within 40 of the colour 0xRRGGBB in each channel.
    static int PixelsNear(const SGrab& grab, std::uint32_t colour)
    {
        const auto channel = [](std::uint32_t pixel, int shift) { return int((pixel >> shift) & 0xffu); };
        int count = 0;
        for (const std::uint32_t pixel : grab.pixels)
        {
            bool near = true;
            for (int shift : {16, 8, 0})
                near = near && std::abs(channel(pixel, shift) - channel(colour, shift)) <= 40;
            count += near;
        }
        return count;
    }
};

TEST_F(ScriptedGraphicsOnSampleEndToEnd, TheStartupScriptTintsTheCubeAndShowsItsText)
{
    Window window = 0;
    SGrab grab;
    std::chrono::steady_clock::time_point ran;
    const HostRun run = Run(0, [&] {
        if (window == 0)
        {
            if (!Logged(BootLine) || (window = FindWindow()) == 0)
                return false;
            ran = std::chrono::steady_clock::now();
            XRaiseWindow(display, window);
            XFlush(display);
        }
        // A few frames after the script, on a loaded machine a while longer.
        const auto since = std::chrono::steady_clock::now() - ran;
        if (since < std::chrono::milliseconds(500))
            return false;
        grab = GrabAll(window);
        if ((PixelsNear(grab, 0x00ff00) < 500 || PixelsNear(grab, 0xff0000) < 100) && since < ShowTimeLimit)
            return false;
        Close(window);
        return true;
    });

    ASSERT_EQ("exit code 0", run.Outcome()) << Diagnostics();
    ASSERT_NE(window, Window(0)) << "the start-up file never ran or the window never opened" << Diagnostics();
    EXPECT_GE(PixelsNear(grab, 0x00ff00), 500) << "the cube is not tinted" << Diagnostics();
    EXPECT_GE(PixelsNear(grab, 0xff0000), 100) << "the text is not shown" << Diagnostics();
    for (const std::string& line : Lines(Log()))
        EXPECT_EQ(std::string::npos, line.find("failed")) << line;
    ExpectNormalEnd();
}

}
