// The frame time of the graphics application as the sample runs it,
// rendering 1,000 entities, beside a bare Ogre program drawing the same
// scene with a bare CEGUI on top.
//
// The engine's side is the GUI application with the sample's GUI set-up
// (the TaharezLook scheme, the DejaVuSans-12 font, the arrow cursor shown,
// no layout, so an empty sheet), its main listener and the GUI input
// listener on the exclusive keyboard and mouse; each frame gives the GUI
// its time pulses under the render critical section, as the graphics
// module does, then runs one Update (window messages, raw input, then frame
// started, all render targets and frame ended under the render critical
// section).
//
// The bare side has its own root and window on the same GL render system,
// the same window size, vsync off in both, and CEGUI started on that window
// by its Ogre renderer with the same scheme, font and cursor from the same
// archive, no sheet either; each frame pumps the window's messages, gives
// CEGUI the same time pulses and calls renderOneFrame, in which CEGUI's
// renderer draws the GUI as it does in the engine's frame.
//
// Ogre allows one root per process and CEGUI one system, so the bare side
// runs in a child process. The machine's load changes within seconds, more
// than the effect measured, so the two sides do not take turns by the
// second: they render their frames alternately, one each, and every pair of
// frames meets the same load. The pairs are counted in rounds; a round's
// figure per side is its median frame (a frame stalled by another process
// moves it little), its ratio the engine's over the bare one. The ratio
// line, after the coefficient of variation of each side and of the ratios
// over the rounds, is the one every benchmark prints: the median of the
// rounds' ratios with their lowest and highest. Everything GL
// stays on the main thread of the process that made the window.
//
// It needs an X display (Xvfb will do) at least 1280 pixels wide, for the
// two windows side by side, that it may grab the keyboard and mouse of;
// without DISPLAY it skips.

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/gui/GUIGraphicApplicationManager.h"
#include "graphics/gui/GUIManager.h"
#include "graphics/gui/GuiGraphicListener.h"
#include "graphics/input/ControlManager.h"

#include <Core/os/CriticalSection.h>

#include <benchmark/benchmark.h>

#include "bench/BenchmarkApplication.h"
#include "bench/BenchmarkPairs.h"
#include "tests/support/BuildTree.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/RendererModules/Ogre/Renderer.h>
#include <OGRE/Ogre.h>
#include <OGRE/Bites/OgreWindowEventUtilities.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace
{

const BenchSupport::Sized<int> kEntitiesPerSide(10, 3); // a 10 x 10 x 10 grid
const unsigned kWindowWidth = 640;
const unsigned kWindowHeight = 480;
const char* const kVideoMode = "640 x 480";
const char* const kRenderSystem = "OpenGL Rendering Subsystem";
const std::uint64_t kFrameMilliseconds = 16;
const float kFrameSeconds = kFrameMilliseconds * 0.001f;
const double kTarget = 1.10;
/// Rounds of frame pairs, and pairs in a round: enough that the ratio's
/// standard error stays well below the 10 % the target allows on a loaded
/// machine.
const BenchSupport::Sized<int> kRounds(20, 1);
const BenchSupport::Sized<int> kPairsPerRound(100, 5);
/// Both windows show side by side, the engine's on the left: Ogre renders
/// no window that another one covers.
const int kEngineWindowLeft = 0;
/// Frames each side renders before the timing starts: the first ones
/// compile shaders, upload the meshes and build the font's glyph texture.
const BenchSupport::Sized<int> kWarmUpFrames(10, 2);

/// The sample's GUI set-up (its Main.ini, section "graphics").
std::string GUIArchive() { return TestSupport::SampleFolder() + "/Media/GUI.zip"; }
const char* const kScheme = "TaharezLook.scheme";
const char* const kFontFile = "DejaVuSans-12.font";
const char* const kFont = "DejaVuSans-12";
const char* const kCursorImageSet = "TaharezLook";
const char* const kCursorImage = "MouseArrow";
const char* const kLookNFeel = "TaharezLook.looknfeel";


/// Fills the scene both sides render: 1,000 unlit prefab cubes in a grid
/// in front of a camera at the origin looking down -Z, all inside the view
/// so that every one is drawn.
void AddEntities(Ogre::SceneManager& scene)
{
    const Ogre::Real spacing = 150;
    const Ogre::Real half = spacing * (kEntitiesPerSide - 1) / 2;
    for (int x = 0; x < kEntitiesPerSide; ++x)
        for (int y = 0; y < kEntitiesPerSide; ++y)
            for (int z = 0; z < kEntitiesPerSide; ++z)
            {
                Ogre::Entity* entity = scene.createEntity(Ogre::SceneManager::PT_CUBE);
                entity->setMaterialName("BaseWhiteNoLighting");
                Ogre::SceneNode* node = scene.getRootSceneNode()->createChildSceneNode(
                    Ogre::Vector3(x * spacing - half, y * spacing - half, -2000 - z * spacing));
                node->setScale(0.5f, 0.5f, 0.5f);
                node->attachObject(entity);
            }
}

/// The time the graphics module gives CEGUI before each frame: to the
/// system and to the context the cursor is in.
void InjectTimePulses(CEGUI::System& system)
{
    system.injectTimePulse(kFrameSeconds);
    system.getDefaultGUIContext().injectTimePulse(kFrameSeconds);
}

/// The engine: the GUI application set up from a project folder holding
/// the sample's GUI archive, with the sample's input.
class CEngineRig
{
public:
    CEngineRig() : application(kVideoMode, kRenderSystem, false, nullptr, MakeManager(), GUIArchive().c_str())
    {
        error = application.Error();
        if (!error.empty())
            return;
        Core::Os::CScopedLock lock(*application.Manager().GetRenderCriticalSection());
        Ogre::RenderWindow* window = application.Manager().GetWindow();
        window->reposition(kEngineWindowLeft, 0);
        AddEntities(*application.Manager().GetSceneManager());
        CEGUI::System* const system = CEGUI::System::getSingletonPtr();
        if (window->getWidth() != kWindowWidth || window->getHeight() != kWindowHeight)
            error = "the window is not 640 x 480";
        else if (system == nullptr || system->getDefaultGUIContext().getRootWindow() != nullptr)
            error = "the GUI did not start with an empty sheet";
        else if (!dynamic_cast<Prismane::CGuiGraphicListener*>(
                     application.Manager().GetListenersManager().GetInstance("MainControlListener")))
            error = "the GUI input listener is not installed";
    }

    /// Renders one frame; false when the frame failed.
    bool Frame()
    {
        Prismane::CGraphicApplicationManager& manager = application.Manager();
        {
            Core::Os::CScopedLock lock(*manager.GetRenderCriticalSection());
            InjectTimePulses(CEGUI::System::getSingleton());
        }
        return manager.Update(kFrameMilliseconds);
    }

    std::string error;

private:
    /// The GUI application as the module makes it for the sample: default,
    /// single-device input, both devices exclusive (the defaults).
    static std::unique_ptr<Prismane::CGraphicApplicationManager> MakeManager()
    {
        Prismane::CControlManager& controls = Prismane::CControlManager::GetSingleton();
        controls.SetDefaultInput(true);
        controls.SetMultipleInput(false);
        auto manager = std::make_unique<Prismane::CGUIGraphicApplicationManager>();
        manager->SetGUINames({"", kScheme, kFontFile, kFont, kCursorImage, kCursorImageSet, kLookNFeel});
        return manager;
    }

    BenchSupport::CBenchmarkApplication application;
};

/// Keeps CEGUI's log lines out of files and standard output.
class CQuietGUILog : public CEGUI::Logger
{
public:
    void logEvent(const CEGUI::String&, CEGUI::LoggingLevel) override {}
    void setLogFilename(const CEGUI::String&, bool) override {}
};

/// The bare Ogre program with CEGUI started on its window.
class CBareRig
{
public:
    CBareRig()
    {
        try
        {
            StartOgre();
            if (error.empty())
                StartGUI();
        }
        catch (const Ogre::Exception& e)
        {
            error = e.getFullDescription();
        }
        catch (const CEGUI::Exception& e)
        {
            error = e.getMessage().c_str();
        }
    }

    ~CBareRig()
    {
        if (guiStarted)
            CEGUI::OgreRenderer::destroySystem();
        guiLog.reset();
        if (window)
            OgreBites::WindowEventUtilities::_removeRenderWindow(window);
        root.reset();
        logManager.reset();
    }

    /// Renders one frame; false when the frame failed.
    bool Frame()
    {
        OgreBites::WindowEventUtilities::messagePump();
        InjectTimePulses(CEGUI::System::getSingleton());
        return root->renderOneFrame();
    }

    std::string error;

private:
    /// The root on the GL render system, the window, the scene and the GUI
    /// archive as a resource location.
    void StartOgre()
    {
        // A quiet log of its own, so that the root opens neither a file nor
        // standard output.
        logManager = std::make_unique<Ogre::LogManager>();
        logManager->createLog("BareOgre.log", true, false, true);
        root = std::make_unique<Ogre::Root>("", "", "");
        const std::string plugins = TORVANE_OGRE_PLUGIN_DIR;
        root->loadPlugin(plugins + "/RenderSystem_GL");
        root->loadPlugin(plugins + "/Codec_STBI");
        Ogre::RenderSystem* renderSystem = root->getRenderSystemByName(kRenderSystem);
        if (!renderSystem)
        {
            error = std::string("no ") + kRenderSystem;
            return;
        }
        renderSystem->setConfigOption("Full Screen", "No");
        renderSystem->setConfigOption("Video Mode", kVideoMode);
        renderSystem->setConfigOption("VSync", "No");
        root->setRenderSystem(renderSystem);
        root->initialise(false);
        // Right of the engine's window (see kEngineWindowLeft).
        const Ogre::NameValuePairList placement{{"left", std::to_string(kWindowWidth)}, {"top", "0"}};
        window = root->createRenderWindow("Bare Ogre", kWindowWidth, kWindowHeight, false, &placement);
        OgreBites::WindowEventUtilities::_addRenderWindow(window);

        Ogre::SceneManager* scene = root->createSceneManager();
        scene->setAmbientLight(Ogre::ColourValue(0, 0, 0, 1));
        Ogre::Camera* camera = scene->createCamera("Camera");
        camera->setNearClipDistance(0.05f);
        // An unturned node looks down -Z from the origin.
        scene->getRootSceneNode()->createChildSceneNode()->attachObject(camera);
        Ogre::Viewport* viewport = window->addViewport(camera);
        viewport->setBackgroundColour(Ogre::ColourValue(0, 0, 0, 1));
        camera->setAspectRatio(Ogre::Real(viewport->getActualWidth()) / Ogre::Real(viewport->getActualHeight()));
        Ogre::ResourceGroupManager& resources = Ogre::ResourceGroupManager::getSingleton();
        resources.addResourceLocation(GUIArchive(), "Zip", Ogre::RGN_DEFAULT);
        resources.initialiseAllResourceGroups();
        AddEntities(*scene);
        if (window->getWidth() != kWindowWidth || window->getHeight() != kWindowHeight)
            error = "the window is not 640 x 480";
    }

    /// CEGUI on the window with the scheme, font and cursor, shown.
    void StartGUI()
    {
        guiLog = std::make_unique<CQuietGUILog>();
        CEGUI::System::setDefaultXMLParserName("ExpatParser");
        CEGUI::OgreRenderer::bootstrapSystem(*window);
        guiStarted = true;
        CEGUI::System& system = CEGUI::System::getSingleton();
        system.getResourceProvider()->setDefaultResourceGroup(Ogre::RGN_DEFAULT);
        CEGUI::SchemeManager::getSingleton().createFromFile(kScheme);
        CEGUI::FontManager::getSingleton().createFromFile(kFontFile);
        CEGUI::GUIContext& context = system.getDefaultGUIContext();
        context.setDefaultFont(kFont);
        CEGUI::MouseCursor& cursor = context.getMouseCursor();
        cursor.setDefaultImage(std::string(kCursorImageSet) + "/" + kCursorImage);
        cursor.setImage(cursor.getDefaultImage());
        cursor.show();
    }

    std::unique_ptr<Ogre::LogManager> logManager;
    std::unique_ptr<Ogre::Root> root;
    Ogre::RenderWindow* window = nullptr;
    std::unique_ptr<CQuietGUILog> guiLog;
    bool guiStarted = false;
};

/// The time one frame of a rig takes, in microseconds; negative when the
/// frame failed.
template <class Rig>
double TimedFrame(Rig& rig)
{
    const auto start = std::chrono::steady_clock::now();
    if (!rig.Frame())
        return -1.0;
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

/// Writes or reads all of a buffer on a pipe; false when the other end is gone.
bool WriteAll(int pipe, const void* data, size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    while (size > 0)
    {
        const ssize_t written = ::write(pipe, bytes, size);
        if (written <= 0)
            return false;
        bytes += written;
        size -= size_t(written);
    }
    return true;
}

bool ReadAll(int pipe, void* data, size_t size)
{
    char* bytes = static_cast<char*>(data);
    while (size > 0)
    {
        const ssize_t got = ::read(pipe, bytes, size);
        if (got <= 0)
            return false;
        bytes += got;
        size -= size_t(got);
    }
    return true;
}

/// The bare side in a child process of its own, rendering one frame
/// whenever asked and answering with its time.
class CBareProcess
{
public:
    /// Forks the child, which builds the bare rig; Error() names the cause
    /// when that failed.
    CBareProcess()
    {
        int toChild[2], fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0)
        {
            error = "no pipe to the bare side's process";
            return;
        }
        child = ::fork();
        if (child == 0)
        {
            ::close(toChild[1]);
            ::close(fromChild[0]);
            // Neither the benchmark library's nor the engine's exit work
            // belongs to this process.
            ::_exit(Serve(toChild[0], fromChild[1]));
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        commands = toChild[1];
        replies = fromChild[0];
        if (child < 0)
        {
            error = "cannot start the bare side's process";
            return;
        }
        std::uint32_t length = 0;
        if (!ReadAll(replies, &length, sizeof length))
        {
            error = "the bare side's process ended during its set-up";
            return;
        }
        error.resize(length);
        if (length > 0 && !ReadAll(replies, &error[0], length))
            error = "the bare side's process ended during its set-up";
    }

    /// Lets the child tear its rig down and waits for it.
    ~CBareProcess()
    {
        if (commands >= 0)
        {
            WriteAll(commands, &kQuit, 1);
            ::close(commands);
        }
        if (replies >= 0)
            ::close(replies);
        if (child > 0)
            ::waitpid(child, nullptr, 0);
    }

    CBareProcess(const CBareProcess&) = delete;
    CBareProcess& operator=(const CBareProcess&) = delete;

    /// Renders one bare frame; its time in microseconds, negative when it
    /// failed.
    double Frame()
    {
        double time = -1.0;
        if (!WriteAll(commands, &kFrame, 1) || !ReadAll(replies, &time, sizeof time))
            return -1.0;
        return time;
    }

    /// Empty when the bare side is set up.
    const std::string& Error() const { return error; }

private:
    static constexpr char kFrame = 'f';
    static constexpr char kQuit = 'q';

    /// The child's life: the rig built and its error text sent (empty when
    /// it works), then one timed frame per frame command until the quit
    /// command or the parent's end.
    static int Serve(int commands, int replies)
    {
        CBareRig rig;
        const std::uint32_t length = std::uint32_t(rig.error.size());
        if (!WriteAll(replies, &length, sizeof length) || !WriteAll(replies, rig.error.data(), length) ||
            !rig.error.empty())
            return 1;
        char command = 0;
        while (ReadAll(commands, &command, 1) && command == kFrame)
        {
            double time = -1.0;
            try
            {
                time = TimedFrame(rig);
            }
            catch (const Ogre::Exception&)
            {
                // A failed frame; the answer says so.
            }
            if (!WriteAll(replies, &time, sizeof time))
                return 1;
        }
        return 0;
    }

    pid_t child = -1;
    int commands = -1;
    int replies = -1;
    std::string error;
};

/// One pair's frame times in microseconds.
struct SPair
{
    double engine;
    double bare;
};

/// The pairs the run measured, in order.
std::vector<SPair> pairs;

/// Renders the pairs of frames, the side that goes first changing every
/// pair so that neither always follows the other; the benchmark's time is
/// the engine's frame.
void EngineAndBareFrames(benchmark::State& state)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
    {
        state.SkipWithError("DISPLAY is not set: this benchmark needs an X server (e.g. Xvfb)");
        return;
    }
    // The child forks before the engine opens anything of X or GL.
    CBareProcess bare;
    if (!bare.Error().empty())
    {
        state.SkipWithError(("the bare side: " + bare.Error()).c_str());
        return;
    }
    CEngineRig engine;
    if (!engine.error.empty())
    {
        state.SkipWithError(("the engine: " + engine.error).c_str());
        return;
    }
    for (int i = 0; i < kWarmUpFrames; ++i)
    {
        bare.Frame();
        engine.Frame();
    }
    bool engineFirst = false;
    for (auto _ : state)
    {
        engineFirst = !engineFirst;
        SPair pair{-1.0, -1.0};
        if (engineFirst)
            pair.engine = TimedFrame(engine);
        pair.bare = bare.Frame();
        if (!engineFirst)
            pair.engine = TimedFrame(engine);
        if (pair.engine < 0.0 || pair.bare < 0.0)
        {
            state.SkipWithError("a frame failed");
            return;
        }
        state.SetIterationTime(pair.engine * 1e-6);
        pairs.push_back(pair);
    }
}

/// Mean and coefficient of variation (in %) of some values.
struct SSpread
{
    explicit SSpread(const std::vector<double>& values)
    {
        for (double value : values)
            mean += value / double(values.size());
        double squares = 0.0;
        for (double value : values)
            squares += (value - mean) * (value - mean);
        const double deviation = values.size() > 1 ? std::sqrt(squares / double(values.size() - 1)) : 0.0;
        cv = mean > 0.0 ? 100.0 * deviation / mean : 0.0;
    }
    double mean = 0.0;
    double cv = 0.0;
};

/// Prints each side's spread over the rounds and the ratios' standard error,
/// then the ratio line every benchmark prints: the median of the rounds'
/// ratios, their lowest and highest, " MISSED" when the median is over the
/// target.
void PrintRatio()
{
    std::vector<double> engine, bare, ratios;
    for (size_t first = 0; first + kPairsPerRound <= pairs.size(); first += kPairsPerRound)
    {
        std::vector<double> engineRound, bareRound;
        for (size_t i = first; i < first + kPairsPerRound; ++i)
        {
            engineRound.push_back(pairs[i].engine);
            bareRound.push_back(pairs[i].bare);
        }
        engine.push_back(BenchSupport::Median(engineRound));
        bare.push_back(BenchSupport::Median(bareRound));
        ratios.push_back(engine.back() / bare.back());
    }
    if (ratios.empty())
        return; // skipped, or filtered out on the command line
    const SSpread engineSpread(engine), bareSpread(bare), ratioSpread(ratios);
    std::printf("\nEngine frame: %.0f us, CV %.1f %% over %zu rounds of %d frames\n", engineSpread.mean,
                engineSpread.cv, engine.size(), kPairsPerRound.Get());
    std::printf("Bare Ogre + CEGUI frame: %.0f us, CV %.1f %%\n", bareSpread.mean, bareSpread.cv);
    std::printf("The rounds' ratios: CV %.1f %%, standard error %.1f %%\n", ratioSpread.cv,
                ratioSpread.cv / std::sqrt(double(ratios.size())));
    const std::string line = BenchSupport::RatioLine("Frame of 1,000 entities with the GUI",
                                                     "engine/bare Ogre+CEGUI frame time",
                                                     BenchSupport::SummarizeRatios(ratios), kTarget);
    std::printf("%s\n", line.c_str());
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    // A bare side's process that died shows as a failed read or write on
    // its pipes, not as the end of this one.
    std::signal(SIGPIPE, SIG_IGN);
    benchmark::RegisterBenchmark("EngineAndBareFrames", EngineAndBareFrames)
        ->Iterations(kRounds * kPairsPerRound)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchSupport::LogReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintRatio();
    return 0;
}
