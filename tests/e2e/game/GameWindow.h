#ifndef TESTS_E2E_GAME_GAMEWINDOW_H
#define TESTS_E2E_GAME_GAMEWINDOW_H

// The running game's window used as a player would: xdotool moves the shared
// pointer over the window of a copy of the sample project that keeps the
// game, clicks, types and presses keys. The probe module beside the game
// writes what CEGUI shows (MenuProbe.txt), so a test clicks where the GUI
// put each window and reads the screens' texts back; the window's grabs are
// kept as PNG files in the build tree.

#include "tests/e2e/SampleWindow.h"

#include "tests/support/BuildTree.h"
#include "tests/support/MemoryLog.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace GameWindow
{

using HostRunner::SGrab;
using TestSupport::WaitFor;

/// How long a move of the pointer may take to reach CEGUI's cursor before
/// it is sent again: a busy machine delays the window's motion events.
const std::chrono::seconds kPointerLimit(5);

/// The widget IDs the screens answer (the layouts give them to their buttons).
enum EMenuId
{
    kExitId = 1,
    kPlayMenuId = 3,
    kOptionsId = 23,
    kProfilesId = 24,
    kApplyId = 12,
    kCreateProfileId = 2223,
    kDeleteProfileId = 2224,
    kCreateConfirmId = 2226,
    kDeleteConfirmId = 2228,
    kContinueStoryId = 4104,
    kNewStoryId = 4105,
    kYesId = 1080,
    kBackToTitleId = 2230,    ///< the profiles' button back to the title menu
    kBackToMainMenuId = 6,    ///< the in-game menu's button back to the title screen
};

/// A window CEGUI shows, in pixels of the render window.
struct SShown
{
    std::string name;
    int id = 0;
    std::string type;
    float left = 0, top = 0, right = 0, bottom = 0;
    std::string text;
    std::string tooltip;     ///< windows only: the window's own tooltip text
    float alpha = 1.0f;      ///< windows only: the window's own alpha
    float progress = -1.0f;  ///< progress bars only: the fill, 0 .. 1; -1 for another window
    std::string image;       ///< windows only: the picture it draws, "" for none
    bool selected = false;   ///< list items only

    int MiddleX() const { return int(std::floor((left + right) / 2)); }
    int MiddleY() const { return int(std::floor((top + bottom) / 2)); }
};

/// One reading of MenuProbe.txt.
struct SProbe
{
    std::string text;
    float cursorX = -1, cursorY = -1;
    float multiClick = 0;
    std::string root;
    std::vector<SShown> windows;
    std::vector<SShown> items;   ///< name: the list's
    /// The overlays' top elements: type is the overlay's name, text the
    /// material, selected whether the element is shown.
    std::vector<SShown> elements;
    std::vector<std::string> shownOverlays;   ///< the overlays drawn now

    const SShown* Named(const std::string& name) const
    {
        for (const SShown& window : windows)
            if (window.name == name)
                return &window;
        return nullptr;
    }
    /// The shown window with that ID; a button when several carry it.
    const SShown* WithId(int id) const
    {
        const SShown* found = nullptr;
        for (const SShown& window : windows)
            if (window.id == id && (found == nullptr || window.type.find("Button") != std::string::npos))
                found = &window;
        return found;
    }
    const SShown* Item(const std::string& list, const std::string& itemText) const
    {
        for (const SShown& item : items)
            if (item.name == list && item.text == itemText)
                return &item;
        return nullptr;
    }
    /// The first window of that name after the named one (its first such
    /// child: children follow their parent).
    const SShown* After(const std::string& parent, const std::string& name) const
    {
        const SShown* first = Named(parent);
        if (first == nullptr)
            return nullptr;
        for (auto at = windows.begin() + (first - windows.data()) + 1; at != windows.end(); ++at)
            if (at->name == name)
                return &*at;
        return nullptr;
    }
    bool Shows(const std::string& name) const { return Named(name) != nullptr; }
    /// The overlay element of that name, or null.
    const SShown* Element(const std::string& name) const
    {
        for (const SShown& element : elements)
            if (element.name == name)
                return &element;
        return nullptr;
    }
    /// Whether the element is drawn: shown, on an overlay that is.
    bool DrawsElement(const std::string& name) const
    {
        const SShown* element = Element(name);
        return element != nullptr && element->selected &&
               std::find(shownOverlays.begin(), shownOverlays.end(), element->type) != shownOverlays.end();
    }
    std::string TextOf(const std::string& name) const
    {
        const SShown* window = Named(name);
        return window != nullptr ? window->text : std::string("<not shown>");
    }
};

inline std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (;;)
    {
        const std::string::size_type tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

/// The rectangle in fields [at, at + 4).
inline void ReadRect(const std::vector<std::string>& fields, std::size_t at, SShown& shown)
{
    shown.left = std::stof(fields[at]);
    shown.top = std::stof(fields[at + 1]);
    shown.right = std::stof(fields[at + 2]);
    shown.bottom = std::stof(fields[at + 3]);
}

inline SProbe ParseProbe(const std::string& text)
{
    SProbe probe;
    probe.text = text;
    for (const std::string& line : HostRunner::Lines(text))
    {
        const std::vector<std::string> f = Fields(line);
        if (f[0] == "cursor" && f.size() == 3)
        {
            probe.cursorX = std::stof(f[1]);
            probe.cursorY = std::stof(f[2]);
        }
        else if (f[0] == "multiclick" && f.size() == 2)
            probe.multiClick = std::stof(f[1]);
        else if (f[0] == "root" && f.size() == 2)
            probe.root = f[1];
        else if (f[0] == "window" && f.size() == 9)
        {
            SShown window;
            window.name = f[1];
            window.id = std::stoi(f[2]);
            window.type = f[3];
            ReadRect(f, 4, window);
            window.text = f[8];
            probe.windows.push_back(window);
        }
        else if (f[0] == "tooltip" && f.size() == 3 && !probe.windows.empty() && probe.windows.back().name == f[1])
            probe.windows.back().tooltip = f[2];
        else if (f[0] == "alpha" && f.size() == 3 && !probe.windows.empty() && probe.windows.back().name == f[1])
            probe.windows.back().alpha = std::stof(f[2]);
        else if (f[0] == "progress" && f.size() == 3 && !probe.windows.empty() && probe.windows.back().name == f[1])
            probe.windows.back().progress = std::stof(f[2]);
        else if (f[0] == "image" && f.size() == 3 && !probe.windows.empty() && probe.windows.back().name == f[1])
            probe.windows.back().image = f[2];
        else if (f[0] == "item" && f.size() == 9)
        {
            SShown item;
            item.name = f[1];
            item.id = std::stoi(f[2]);
            ReadRect(f, 3, item);
            item.selected = f[7] == "1";
            item.text = f[8];
            probe.items.push_back(item);
        }
        else if (f[0] == "overlay" && f.size() == 3 && f[2] == "1")
            probe.shownOverlays.push_back(f[1]);
        else if (f[0] == "element" && f.size() == 9)
        {
            SShown element;
            element.type = f[1];
            element.name = f[2];
            element.selected = f[3] == "1";
            ReadRect(f, 4, element);
            element.text = f[8];
            probe.elements.push_back(element);
        }
    }
    return probe;
}

inline void AppendChunk(std::string& png, const char* type, const std::string& data)
{
    const std::uint32_t size = std::uint32_t(data.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        png.push_back(char(size >> shift & 0xff));
    const std::string body = std::string(type, 4) + data;
    png += body;
    const std::uint32_t crc = std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size())));
    for (int shift = 24; shift >= 0; shift -= 8)
        png.push_back(char(crc >> shift & 0xff));
}

/// Writes the grab as an RGB PNG; false when it could not.
inline bool SavePng(const SGrab& grab, const std::string& path)
{
    std::string rows;
    rows.reserve(std::size_t(grab.height) * (std::size_t(grab.width) * 3 + 1));
    for (int y = 0; y < grab.height; ++y)
    {
        rows.push_back('\0');   // no filter
        for (int x = 0; x < grab.width; ++x)
        {
            const std::uint32_t pixel = grab.At(x, y);
            rows.push_back(char(pixel >> 16 & 0xff));
            rows.push_back(char(pixel >> 8 & 0xff));
            rows.push_back(char(pixel & 0xff));
        }
    }
    uLongf packedSize = compressBound(uLong(rows.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(&packed[0]), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
                  uLong(rows.size()), Z_BEST_SPEED) != Z_OK)
        return false;
    packed.resize(packedSize);
    std::string header;
    for (const std::uint32_t value : {std::uint32_t(grab.width), std::uint32_t(grab.height)})
        for (int shift = 24; shift >= 0; shift -= 8)
            header.push_back(char(value >> shift & 0xff));
    header += std::string("\x08\x02\x00\x00\x00", 5);   // 8 bits, RGB, deflate, no filter, no interlace
    std::string png = "\x89PNG\r\n\x1a\n";
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", std::string());
    std::ofstream out(path, std::ios::binary);
    out << png;
    return bool(out.flush());
}

/// Pixels brighter than the parked camera's dark view.
inline int LitPixels(const SGrab& grab)
{
    int lit = 0;
    for (const std::uint32_t pixel : grab.pixels)
        lit += (pixel >> 16 & 0xff) + (pixel >> 8 & 0xff) + (pixel & 0xff) > 60;
    return lit;
}

class CGameWindowTest : public HostRunner::SampleWindowTest
{
protected:
    CGameWindowTest() { keepGame = true; }

    void SetUp() override
    {
        if (std::system("command -v xdotool > /dev/null 2>&1") != 0)
            GTEST_SKIP() << "xdotool is not installed";
        SampleWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        std::string modules = HostRunner::ReadFile(bin + "/modules.cfg");
        ASSERT_NE(modules.find("\nAshgrave\n"), std::string::npos) << "the sample's module list lacks the game";
        modules.insert(modules.find("[/modules]"), "TestMenuProbe\n");
        WriteBin("modules.cfg", modules);
        // xdotool's pointer reaches the GUI only when the window leaves the
        // mouse to the desktop; the keyboard stays the window's own.
        std::string settings = HostRunner::ReadFile(bin + "/Main.ini");
        const std::string::size_type mouse = settings.find("MouseMode = Exclusive");
        ASSERT_NE(mouse, std::string::npos);
        settings.replace(mouse, std::strlen("MouseMode = Exclusive"), "MouseMode = Shared");
        WriteBin("Main.ini", settings);
    }

    /// Runs the host; once the title screen shows, the player's steps, then
    /// closes the window unless the steps ended the host themselves. A test
    /// may play several runs in a row: each starts afresh, without the last
    /// run's window or probe file.
    HostRunner::HostRun Play(const std::function<void()>& steps)
    {
        window = 0;
        titleShown = hostEnded = false;
        lastClicked.clear();
        std::filesystem::remove(bin + "/MenuProbe.txt");
        return Run(0, [&] {
            if (window == 0 && (window = FindWindow()) == 0)
                return false;
            if (!Probe().Shows("MainMenuWindow"))
                return false;
            titleShown = true;
            XRaiseWindow(display, window);
            XFlush(display);
            FindPointerOffset();
            if (!HasFatalFailure())
                steps();
            if (!hostEnded)
                Close(window);
            return true;
        });
    }

    SProbe Probe() const { return ParseProbe(HostRunner::ReadFile(bin + "/MenuProbe.txt")); }
    /// Waits until the probe shows what `shows` looks for; the last reading goes to `seen`.
    bool AwaitProbe(const std::function<bool(const SProbe&)>& shows, SProbe& seen) const
    {
        return TestSupport::WaitFor(
            [&] {
                seen = Probe();
                return shows(seen);
            },
            HostRunner::ShowTimeLimit);
    }

    /// Waits until the probe shows what `shows` looks for (fatal failure
    /// when it never does); the reading that showed it goes to `seen`.
    void Await(const std::function<bool(const SProbe&)>& shows, const std::string& what, SProbe* seen = nullptr)
    {
        SProbe probe;
        const bool shown = WaitFor(
            [&] {
                probe = Probe();
                return shows(probe);
            },
            HostRunner::ShowTimeLimit);
        ASSERT_TRUE(shown) << "the GUI never showed " << what << "\n--- MenuProbe.txt ---\n" << probe.text
                           << GameDiagnostics();
        if (seen != nullptr)
            *seen = probe;
    }
    void AwaitShown(const std::string& name, SProbe* seen = nullptr)
    {
        Await([&](const SProbe& probe) { return probe.Shows(name); }, "\"" + name + "\"", seen);
    }

    std::string GameDiagnostics() const
    {
        return Diagnostics() + "--- Ashgrave.log ---\n" + HostRunner::ReadFile(bin + "/Ashgrave.log");
    }

    void Xdotool(const std::string& arguments) const
    {
        ASSERT_EQ(0, std::system(("xdotool " + arguments).c_str())) << arguments;
    }

    void MovePointer(int x, int y) const
    {
        Xdotool("mousemove --window " + std::to_string(window) + " " + std::to_string(x) + " " + std::to_string(y));
    }

    /// The GUI adds the pointer's motion up from where it first saw it, so
    /// CEGUI's cursor may stand off the pointer by a fixed amount: measured
    /// once, and checked by a second move. A motion the window missed while
    /// it was busy (the game starting) spoils a measure: it is taken again.
    void FindPointerOffset()
    {
        const auto at = [&](int x, int y) {
            const SProbe probe = Probe();
            return probe.cursorX == float(x + offsetX) && probe.cursorY == float(y + offsetY);
        };
        for (int attempt = 0; attempt < 3; ++attempt)
        {
            const SProbe start = Probe();
            MovePointer(60, 60);
            MovePointer(50, 50);
            ASSERT_NO_FATAL_FAILURE(Await(
                [&](const SProbe& probe) { return probe.cursorX != start.cursorX || probe.cursorY != start.cursorY; },
                "the cursor moving"));
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            const SProbe moved = Probe();
            offsetX = int(moved.cursorX) - 50;
            offsetY = int(moved.cursorY) - 50;
            MovePointer(40, 40);
            if (WaitFor([&] { return at(40, 40); }, kPointerLimit))
                return;
        }
        FAIL() << "CEGUI's cursor does not follow the pointer by a fixed offset\n--- MenuProbe.txt ---\n"
               << Probe().text;
    }

    /// Moves the pointer so that CEGUI's cursor stands at (x, y). A motion
    /// the window missed is sent again, from a pixel beside the place, since
    /// a move to where the pointer already is sends no motion at all. A
    /// motion the window took only in part (a busy machine delays the
    /// window's own pointer warps) shifts the cursor against the pointer
    /// for good: the offset is then taken again from where the cursor
    /// settled.
    void PointAt(int x, int y)
    {
        const auto there = [&] {
            const SProbe probe = Probe();
            return probe.cursorX == float(x) && probe.cursorY == float(y);
        };
        for (int attempt = 0; attempt < 4; ++attempt)
        {
            if (attempt > 0)
                MovePointer(x - offsetX + 1, y - offsetY + 1);
            MovePointer(x - offsetX, y - offsetY);
            if (WaitFor(there, kPointerLimit))
                return;
            const SProbe settled = Probe();
            offsetX = int(settled.cursorX) - (x - offsetX);
            offsetY = int(settled.cursorY) - (y - offsetY);
        }
        FAIL() << "CEGUI's cursor never reached " << x << ", " << y << "\n--- MenuProbe.txt ---\n" << Probe().text;
    }

    /// Clicks the point of a shown window; a second click on one window
    /// waits past CEGUI's double-click time, as a player's separate click.
    void ClickAt(const SShown& shown, int x, int y)
    {
        if (shown.name == lastClicked)
        {
            const float seconds = Probe().multiClick;
            std::this_thread::sleep_for(std::chrono::milliseconds(int(seconds * 1000) + 200));
        }
        ASSERT_NO_FATAL_FAILURE(PointAt(x, y));
        Xdotool("click 1");
        lastClicked = shown.name;
    }
    void Click(const SShown& shown) { ClickAt(shown, shown.MiddleX(), shown.MiddleY()); }

    /// Clicks the track of the shown slider of that name on the low side of
    /// its thumb, which moves it one step down: below a vertical slider's
    /// thumb, left of a horizontal one's.
    void ClickTrackBelowThumb(const SProbe& probe, const std::string& name)
    {
        const SShown* slider = probe.Named(name);
        const SShown* thumb = probe.After(name, "__auto_thumb__");
        ASSERT_TRUE(slider != nullptr && thumb != nullptr) << name << "\n" << probe.text;
        const bool vertical = thumb->right - thumb->left >= slider->right - slider->left - 8;
        const int x = vertical ? slider->MiddleX() : int(std::floor((slider->left + thumb->left) / 2));
        const int y = vertical ? int(std::floor((thumb->bottom + slider->bottom) / 2)) : slider->MiddleY();
        ASSERT_NO_FATAL_FAILURE(ClickAt(*slider, x, y));
    }

    /// Drags the thumb of the shown slider of that name to the low end of
    /// its track: the bottom of a vertical slider, the left of a horizontal one.
    void DragThumbToLowEnd(const SProbe& probe, const std::string& name)
    {
        const SShown* slider = probe.Named(name);
        const SShown* thumb = probe.After(name, "__auto_thumb__");
        ASSERT_TRUE(slider != nullptr && thumb != nullptr) << name << "\n" << probe.text;
        const bool vertical = thumb->right - thumb->left >= slider->right - slider->left - 8;
        ASSERT_NO_FATAL_FAILURE(PointAt(thumb->MiddleX(), thumb->MiddleY()));
        Xdotool("mousedown 1");
        if (vertical)
            PointAt(slider->MiddleX(), int(std::floor(slider->bottom)) + 8);
        else
            PointAt(int(std::floor(slider->left)) - 8, slider->MiddleY());
        Xdotool("mouseup 1");
        lastClicked = thumb->name;
    }

    /// Clicks the shown window with that ID, once it shows.
    void ClickId(int id, const std::string& what)
    {
        SProbe probe;
        ASSERT_NO_FATAL_FAILURE(Await([&](const SProbe& p) { return p.WithId(id) != nullptr; }, what, &probe));
        ASSERT_NO_FATAL_FAILURE(Click(*probe.WithId(id)));
    }

    /// Clicks a shown list item.
    void ClickItem(const std::string& list, const std::string& text)
    {
        SProbe probe;
        ASSERT_NO_FATAL_FAILURE(Await([&](const SProbe& p) { return p.Item(list, text) != nullptr; },
                                      "\"" + text + "\" in " + list, &probe));
        const SShown& item = *probe.Item(list, text);
        // The item belongs to the list window: CEGUI's double click is the list's.
        SShown owner = item;
        owner.name = list;
        ASSERT_NO_FATAL_FAILURE(ClickAt(owner, item.MiddleX(), item.MiddleY()));
    }

    /// Presses and releases a key (an X key name: "Escape", "space", "g")
    /// for the window, which owns the keyboard.
    void PressKey(const std::string& key) const { Xdotool("key --delay 100 " + key); }

    /// Types text into the edit box of that name.
    void TypeInto(const std::string& box, const std::string& text)
    {
        SProbe probe;
        ASSERT_NO_FATAL_FAILURE(AwaitShown(box, &probe));
        ASSERT_NO_FATAL_FAILURE(Click(*probe.Named(box)));
        Xdotool("type --delay 50 '" + text + "'");
        ASSERT_NO_FATAL_FAILURE(
            Await([&](const SProbe& p) { return p.TextOf(box) == text; }, "\"" + text + "\" in " + box));
    }

    /// The window as it shows now (after a few frames), also saved as
    /// <test>-<name>.png in the build tree.
    SGrab Snap(const std::string& name)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const SGrab grab = GrabAll(window);
        Keep(grab, name);
        return grab;
    }

    /// Saves a grab the test took as <test>-<name>.png in the build tree.
    void Keep(const SGrab& grab, const std::string& name)
    {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string grabs = TestSupport::BuildRoot() + "/tests/e2e/game/grabs";
        std::filesystem::create_directories(grabs);
        const std::string path = grabs + "/" + test->name() + "-" + name + ".png";
        EXPECT_TRUE(SavePng(grab, path)) << path;
    }

    /// Clicks "Exit" and waits for the log's close banner.
    void ClickExit()
    {
        ASSERT_NO_FATAL_FAILURE(ClickId(kExitId, "the \"Exit\" button"));
        hostEnded = WaitFor([&] { return Logged(HostRunner::CloseBanner); }, HostRunner::ShowTimeLimit);
    }

    Window window = 0;
    bool titleShown = false;
    bool hostEnded = false;
    int offsetX = 0, offsetY = 0;
    std::string lastClicked;
};

}

#endif
