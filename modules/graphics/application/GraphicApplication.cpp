/*
 * Brings Ogre up from the application's settings, runs the frame loop and takes everything down
 * again. Go calls Setup, whose steps depend on their order: the root, the plug-ins that supply
 * render systems, the resource locations, the window, the scene manager, the camera with its
 * viewport, then the resources and the scene. A step that fails ends the set-up with a line in the
 * log. Settings such as driver, resolution and scene manager type are read during these steps, so
 * they must be in place before. Frames run under renderCriticalSection, which the destructor also
 * takes.
 */
#include "graphics/application/GraphicApplication.h"

#include "graphics/application/CheckedFileSystemArchive.h"
#include "graphics/application/GraphicListener.h"
#include "graphics/application/LogListener.h"
#include "graphics/application/MeshFileGuard.h"

#include "graphics/config/PluginList.h"
#include "graphics/config/ResourceLocations.h"

#include <Core/CoreException.h>
#include <Core/Log.h>

#include <OGRE/Ogre.h>
#include <OGRE/OgreScriptCompiler.h>
#include <OGRE/Bites/OgreWindowEventUtilities.h>
#include <OGRE/Overlay/OgreOverlaySystem.h>
#include <OGRE/Plugins/PCZSceneManager/OgrePCZSceneManager.h>
#include <OGRE/Plugins/PCZSceneManager/OgrePCZSceneNode.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <set>
#include <thread>

namespace Prismane
{

namespace
{

// One name for the whole process, built on first use, so it can be set before any application
// object exists.
std::string& WindowName()
{
    static std::string name;
    return name;
}

/// Reads "<width> x <height>" at the start of Ogre's video-mode text.
bool ParseVideoMode(const std::string& text, unsigned& width, unsigned& height)
{
    // Catches the character right after the height, if there is one, so that trailing text can be
    // judged.
    char rest = 0;
    width = height = 0;
    // "1920 x 1080" reads 2 items. "1920 x 1080 @ 32-bit colour" reads 3, with a space in rest,
    // and is accepted too. "800 x 600abc" stops at the 'a' and is refused. On a refusal width and
    // height may already hold what was read.
    const int read = std::sscanf(text.c_str(), " %u x %u%c", &width, &height, &rest);
    if (read < 2 || (read == 3 && rest != ' ' && rest != '@'))
        return false;
    // The upper limit also refuses negative input: %u turns "-1" into 4294967295.
    return width > 0 && height > 0 && width <= 16384 && height <= 16384;
}

const char* YesNo(bool value)
{
    return value ? "Yes" : "No";
}

}

// Creates nothing of Ogre's; that waits for Setup. Until a log is set, Report drops its lines.
CGraphicApplication::CGraphicApplication()
    : mainCamera(nullptr),
      sceneManager(nullptr),
      renderWindow(nullptr),
      sceneManagerName("SceneManager"),
      paused(0),
      fullScreen(false),
      verticalSync(false),
      perfHUD(false),
      sceneManagerTypeName("DefaultSceneManager"),
      sceneManagerType(SMT_GENERIC),
      log(nullptr)
{
}

CGraphicApplication::~CGraphicApplication()
{
    // Waits for a frame in progress on another thread to end before anything is taken down.
    Core::Os::CScopedLock lock(renderCriticalSection);
    // The message pump keeps its own list of windows, so the window leaves that list before the
    // root destroys it.
    if (renderWindow)
        OgreBites::WindowEventUtilities::_removeRenderWindow(renderWindow);
    // Ogre's pieces go in this order, not in member order: the overlay
    // system before the root, the root before the log manager it writes to,
    // and the log listener once no log can call it any more.
    if (overlaySystem)
    {
        if (sceneManager)
            sceneManager->removeRenderQueueListener(overlaySystem.get());
        overlaySystem.reset();
    }
    // The archive factory is a member and so outlives this body: the archive manager, which still
    // refers to it, goes here with the root.
    root.reset();
    if (logManager)
    {
        if (ogreLogListener)
            if (Ogre::Log* ogreLog = logManager->getLog("Graphics.log"))
                ogreLog->removeListener(ogreLogListener.get());
        logManager.reset();
    }
    ogreLogListener.reset();
}

// The name is read once, when Configure creates the window. Setting it later does not rename a
// window already open.
void CGraphicApplication::SetWindowName(const std::string& name)
{
    WindowName() = name;
}

std::string CGraphicApplication::GetWindowName()
{
    return WindowName();
}

// Adds the line end itself, so callers pass the text without one.
void CGraphicApplication::Report(const std::string& text, int type) const
{
    if (log)
        log->Write(text + "\n", type);
}

// Makes the root and the pieces that hang on it. It runs before the plug-ins are loaded and before
// any location is added.
void CGraphicApplication::Initialize()
{
    // Ogre's root is a singleton. Throwing here gives Setup an error it can log and leaves the
    // existing root alone.
    if (Ogre::Root::getSingletonPtr())
        throw Core::CCoreException(Core::E_ALREADY_EXISTS, "Another Ogre root already exists in this process",
                                   "CGraphicApplication::Initialize", "GraphicApplication", __LINE__);
    // Ogre's messages are discarded: the log writes no file and no debugger
    // output, and its one listener drops them. It is the default log so that
    // the root does not open a file of its own.
    if (!Ogre::LogManager::getSingletonPtr())
        logManager.reset(new Ogre::LogManager());
    Ogre::Log* ogreLog = Ogre::LogManager::getSingleton().createLog("Graphics.log", true, false, true);
    ogreLogListener.reset(new CLogListener());
    ogreLog->addListener(ogreLogListener.get());

    // No plug-in file, configuration file or log file of Ogre's own.
    root.reset(new Ogre::Root("", "", ""));
    // Damaged mesh files are refused before Ogre's serializer trusts them.
    meshFileGuard.reset(new CMeshFileGuard([this](const std::string& line) { Report(line, Core::LMT_ERROR); }));
    meshFileGuard->Install();
    // The project's folders open through the supplied-file rules: a FIFO, a
    // folder or a link out of the project in place of a file is refused.
    checkedArchives.reset(
        new CCheckedFileSystemArchiveFactory([this](const std::string& line) { Report(line, Core::LMT_ERROR); }));
    // Must come before SetupResources: LocationType answers with the checked type only while a
    // factory is installed, and otherwise leaves "FileSystem" to Ogre's own archive.
    checkedArchives->Install();
    // Overlays and fonts register their resource managers here, before any
    // script is parsed.
    overlaySystem.reset(new Ogre::OverlaySystem());
}

// Runs the set-up in order and returns false at the first failure. What was built by then stays
// until the destructor takes it down, and Go then renders nothing and does not call DestroyScene.
bool CGraphicApplication::Setup()
{
    // Names the stage in progress for the handlers below, so an exception is logged as, for
    // instance, "Graphics set-up failed while creating the camera: ...".
    std::string step = "creating the Ogre root";
    try
    {
        Initialize();
        step = "loading the plug-ins of " + GetPluginListFile();
        // A step that returns false has logged its own reason; only exceptions are reported here.
        if (!SetupPlugins(GetPluginListFile()))
            return false;
        step = "adding the resource locations";
        if (!SetupProjectResources())
            return false;
        // Needs the plug-ins, which register the render systems. It also comes before
        // LoadResources, because textures and GPU programs need a render system and its window to
        // load into.
        step = "configuring the render system";
        if (!Configure())
            return false;
        step = "creating the scene manager";
        ChooseSceneManager();
        step = "creating the camera";
        CreateCamera();
        step = "creating the viewport";
        CreateViewports();
        PrepareResourceLoading();
        CreateResourceListener();
        step = "loading the resources";
        LoadResources();
        step = "creating the scene";
        CreateScene();
        step = "creating the frame listeners";
        CreateFrameListener();
        return true;
    }
    catch (const Ogre::Exception& e)
    {
        // Ogre's exception is also a std::exception, so it is caught first to keep its fuller
        // description.
        Report("Graphics set-up failed while " + step + ": " + e.getFullDescription(), Core::LMT_ERROR);
    }
    catch (const Core::CCoreException& e)
    {
        Report("Graphics set-up failed while " + step + ": " + e.GetFullDescription(), Core::LMT_ERROR);
    }
    catch (const std::exception& e)
    {
        Report("Graphics set-up failed while " + step + ": " + e.what(), Core::LMT_ERROR);
    }
    return false;
}

// Reads the whole list before loading anything, so a bad list loads no plug-in at all. A plug-in
// that cannot be loaded makes Ogre throw, which Setup reports.
bool CGraphicApplication::SetupPlugins(const std::string& fileName)
{
    CPluginList plugins;
    if (!plugins.Read(fileName, PRISMANE_OGRE_PLUGIN_DIR))
    {
        Report("Graphics set-up failed: " + plugins.GetError(), Core::LMT_ERROR);
        return false;
    }
    for (const CPluginList::SPlugin& plugin : plugins.GetPlugins())
        root->loadPlugin(plugin.path);
    return true;
}

// Adds the locations of the list, then declares the fonts, meshes and textures found in the
// default group. Declaring only notes name and type; the resources are created when LoadResources
// initialises the groups, so this has to run earlier.
bool CGraphicApplication::SetupResources(const std::string& fileName)
{
    CResourceLocations locations;
    if (!locations.Read(fileName, ""))
    {
        Report("Graphics set-up failed: " + locations.GetError(), Core::LMT_ERROR);
        return false;
    }
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    // The last argument switches off recursion: subfolders are not searched unless they are listed
    // as locations of their own.
    for (const CResourceLocations::SLocation& location : locations.GetLocations())
        groups.addResourceLocation(location.path, CCheckedFileSystemArchiveFactory::LocationType(location.type),
                                   location.group, false);

    // Two locations may hold a file of the same name: it is declared once.
    static const char* const patterns[][2] = {{"*.font", "Font"},    {"*.mesh", "Mesh"},   {"*.tga", "Texture"},
                                              {"*.png", "Texture"},  {"*.jpg", "Texture"}, {"*.bmp", "Texture"},
                                              {"*.dds", "Texture"}};
    const std::string group = CResourceLocations::DEFAULT_GROUP;
    // Keyed by file name across all the patterns, so the first declaration of a name wins and
    // later ones are skipped.
    std::set<std::string> declared;
    for (const auto& pattern : patterns)
    {
        Ogre::StringVectorPtr names = groups.findResourceNames(group, pattern[0], false);
        for (const std::string& name : *names)
            if (declared.insert(name).second)
                groups.declareResource(name, pattern[1], group);
    }
    return true;
}

// With no driver set, the first system registered is taken, so the order of the plug-in list
// decides. A driver that is set must match a system's name; otherwise the result is null and the
// log lists the choices, as in 'A', 'B'.
Ogre::RenderSystem* CGraphicApplication::ChooseRenderSystem()
{
    const Ogre::RenderSystemList& systems = root->getAvailableRenderers();
    if (systems.empty())
    {
        Report("Graphics set-up failed: no render system is available (" + GetPluginListFile() + " loads none)",
               Core::LMT_ERROR);
        return nullptr;
    }
    if (driver.empty())
        return systems.front();
    Ogre::RenderSystem* renderSystem = root->getRenderSystemByName(driver);
    if (!renderSystem)
    {
        std::string names;
        for (Ogre::RenderSystem* system : systems)
            names += (names.empty() ? "'" : ", '") + system->getName() + "'";
        Report("Graphics set-up failed: unknown render system '" + driver + "'; available: " + names,
               Core::LMT_ERROR);
    }
    return renderSystem;
}

// The settings are applied before initialise, because that call creates the window from them.
bool CGraphicApplication::Configure()
{
    Ogre::RenderSystem* renderSystem = ChooseRenderSystem();
    if (!renderSystem || !ApplyRenderSettings(*renderSystem, true))
        return false;
    root->setRenderSystem(renderSystem);
    renderWindow = root->initialise(true, GetWindowName());
    // The window's messages (closing, focus) come through the message pump.
    OgreBites::WindowEventUtilities::_addRenderWindow(renderWindow);
    return true;
}

// Checks the settings and hands them to the render system. Option names differ between render
// systems, so each is looked up before it is set. The resolution is checked before anything is
// changed, while a refused anti-aliasing value comes after the screen options are already set.
bool CGraphicApplication::ApplyRenderSettings(Ogre::RenderSystem& renderSystem, bool withPerfHUDOption)
{
    const Ogre::ConfigOptionMap& options = renderSystem.getConfigOptions();
    const std::string& name = renderSystem.getName();
    auto has = [&](const char* option) { return options.find(option) != options.end(); };

    // An empty resolution leaves the render system's own video mode in force.
    if (!resolution.empty())
    {
        unsigned width = 0, height = 0;
        if (!ParseVideoMode(resolution, width, height))
        {
            Report("Graphics set-up failed: bad resolution '" + resolution + "' (expected \"<width> x <height>\")",
                   Core::LMT_ERROR);
            return false;
        }
        // A full-screen window can only take a mode the display offers.
        if (fullScreen && has("Video Mode"))
        {
            const Ogre::StringVector& modes = options.find("Video Mode")->second.possibleValues;
            // Compares the numbers and not the text, since a mode may carry a colour depth: "1920
            // x 1080" matches an offered "1920 x 1080 @ 32-bit colour".
            const bool offered = std::any_of(modes.begin(), modes.end(), [&](const std::string& mode) {
                unsigned w = 0, h = 0;
                return ParseVideoMode(mode, w, h) && w == width && h == height;
            });
            if (!offered)
            {
                Report("Graphics set-up failed: resolution '" + resolution + "' is not a full-screen mode of '" +
                           name + "'",
                       Core::LMT_ERROR);
                return false;
            }
        }
    }

    if (has("Full Screen"))
        renderSystem.setConfigOption("Full Screen", YesNo(fullScreen));
    if (!resolution.empty() && has("Video Mode"))
        renderSystem.setConfigOption("Video Mode", resolution);

    // Direct3D calls anti-aliasing "Anti aliasing", OpenGL "FSAA".
    const char* aaOption = has("Anti aliasing") ? "Anti aliasing" : "FSAA";
    if (!antiAliasing.empty())
    {
        // A missing option is only a warning and the set-up goes on; a value the option does not
        // offer stops it below.
        if (!has(aaOption))
            Report("Graphics - '" + name + "' has no anti-aliasing setting; FSAA '" + antiAliasing + "' ignored",
                   Core::LMT_WARNING);
        else
        {
            const Ogre::StringVector& values = options.find(aaOption)->second.possibleValues;
            // An option that lists no values accepts any text here. Otherwise the match is exact,
            // so where "4" is offered, "4x" is refused.
            if (!values.empty() && std::find(values.begin(), values.end(), antiAliasing) == values.end())
            {
                Report("Graphics set-up failed: anti-aliasing '" + antiAliasing + "' is not offered by '" + name + "'",
                       Core::LMT_ERROR);
                return false;
            }
            renderSystem.setConfigOption(aaOption, antiAliasing);
        }
    }
    if (has("VSync"))
        renderSystem.setConfigOption("VSync", YesNo(verticalSync));
    if (withPerfHUDOption && has("Allow NVPerfHUD"))
        renderSystem.setConfigOption("Allow NVPerfHUD", YesNo(perfHUD));

    // The render system's own verdict on all the options together; an empty text means it accepts
    // them.
    const std::string problem = renderSystem.validateConfigOptions();
    if (!problem.empty())
    {
        Report("Graphics set-up failed: '" + name + "' refuses its settings: " + problem, Core::LMT_ERROR);
        return false;
    }
    return true;
}

// Creates the scene manager and records its kind, which CreateCamera needs. It also hooks in the
// overlay system, so Initialize must have run.
void CGraphicApplication::ChooseSceneManager()
{
    // A host tool may have made the generic scene manager already, a step
    // earlier (CreateSceneManager): the choice takes its name, so that one
    // goes first.
    if (root->hasSceneManager(sceneManagerName))
        root->destroySceneManager(root->getSceneManager(sceneManagerName));
    // An empty type name means the generic manager, without a search of the known types.
    if (sceneManagerTypeName.empty())
    {
        sceneManager = root->createSceneManager("DefaultSceneManager", sceneManagerName);
        sceneManagerType = SMT_GENERIC;
    }
    else
    {
        // Looked up before creation, so that a type whose plug-in is not loaded gives a message
        // pointing at the plug-in list.
        const auto& known = root->getSceneManagerMetaData();
        const bool found = std::any_of(known.begin(), known.end(), [&](const Ogre::SceneManagerMetaData* data) {
            return data->typeName == sceneManagerTypeName;
        });
        if (!found)
            throw Core::CCoreException(Core::E_ITEM_NOT_FOUND,
                                       "unknown scene manager type '" + sceneManagerTypeName +
                                           "' (is its plug-in in main.cfg?)",
                                       "CGraphicApplication::ChooseSceneManager", "GraphicApplication", __LINE__);
        sceneManager = root->createSceneManager(sceneManagerTypeName, sceneManagerName);
        if (sceneManagerTypeName == "OctreeSceneManager")
            sceneManagerType = SMT_OCTREE;
        else if (sceneManagerTypeName == "PCZSceneManager")
        {
            sceneManagerType = SMT_PCZ;
            // Nodes and cameras need a zone to live in: the default one,
            // with no zone file to read.
            static_cast<Ogre::PCZSceneManager*>(sceneManager)->init("ZoneType_Default", "none");
        }
        else
            sceneManagerType = SMT_GENERIC;
    }
    // Overlays are drawn as part of this manager's render queue, so without the listener none
    // would appear. The destructor removes it again.
    sceneManager->addRenderQueueListener(overlaySystem.get());
}

// Makes the generic manager early but does not store it in sceneManager. ChooseSceneManager later
// destroys it under the shared name, along with whatever was put into it.
void CGraphicApplication::CreateSceneManager()
{
    root->createSceneManager("DefaultSceneManager", sceneManagerName);
}

// Uses sceneManagerType, so ChooseSceneManager has to come first.
void CGraphicApplication::CreateCamera()
{
    mainCamera = sceneManager->createCamera("MainCamera");
    // A camera that no node carries keeps its own position and direction:
    // at the origin, looking down -Z.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    mainCamera->setPosition(Ogre::Vector3(0, 0, 0));
    // Only the direction counts; the distance of 300 has no effect.
    mainCamera->lookAt(Ogre::Vector3(0, 0, -300));
#pragma GCC diagnostic pop
    mainCamera->setNearClipDistance(0.05f);

    if (sceneManagerType == SMT_PCZ)
    {
        // The zone manager finds the camera's zone through its node.
        auto* zones = static_cast<Ogre::PCZSceneManager*>(sceneManager);
        // The casts hold because SMT_PCZ is recorded only when the PCZ manager was created. The
        // new node sits at the origin, so attaching the camera does not move it.
        auto* node = static_cast<Ogre::PCZSceneNode*>(zones->getRootSceneNode()->createChildSceneNode("MainCameraNode"));
        node->attachObject(mainCamera);
        node->setHomeZone(zones->getDefaultZone());
    }
}

// One viewport over the whole window, its corners given as fractions of the window size.
void CGraphicApplication::CreateViewports()
{
    Ogre::Viewport* viewport = renderWindow->addViewport(mainCamera, 0, 0.0f, 0.0f, 1.0f, 1.0f);
    viewport->setBackgroundColour(Ogre::ColourValue(0, 0, 0, 1));
    // Converted to Real before dividing: 1920 by 1080 gives about 1.78, where whole numbers would
    // give 1.
    mainCamera->setAspectRatio(Ogre::Real(viewport->getActualWidth()) / Ogre::Real(viewport->getActualHeight()));
}

// The listener hears both the root's frame events and the render system's own events. Call it
// after Configure, since there is no active render system before. Ogre does not take ownership, so
// the listener must outlive its registration. The second argument is ignored.
void CGraphicApplication::AddFrameListener(CGraphicListener* listener, bool)
{
    root->addFrameListener(listener);
    root->getRenderSystem()->addListener(listener);
}

// Initialising the groups parses their scripts and creates the resources that SetupResources
// declared.
void CGraphicApplication::LoadResources()
{
    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
    LoadShadowPrograms();
}

// Every frame with a shadow technique on asks for Ogre's own shadow
// programs, which ship with Ogre's media rather than with a project.
void CGraphicApplication::LoadShadowPrograms()
{
    // Makes a repeated call harmless: parsing the script again would define the same programs
    // twice.
    if (Ogre::GpuProgramManager::getSingleton().resourceExists("Ogre/ShadowExtrudePointLight", Ogre::RGN_INTERNAL))
        return;
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    // Uses Ogre's plain folder type instead of LocationType's answer, because this folder belongs
    // to Ogre's media and not to the project.
    groups.addResourceLocation(PRISMANE_OGRE_MEDIA_DIR "/ShadowVolume", "FileSystem", Ogre::RGN_INTERNAL);
    // Opened and parsed by hand, since adding a location does not parse the scripts in it. The
    // spelling is the file's name in Ogre's media.
    Ogre::DataStreamPtr script = groups.openResource("ShadowVolumeExtude.program", Ogre::RGN_INTERNAL);
    Ogre::ScriptCompilerManager::getSingleton().parseScript(script, Ogre::RGN_INTERNAL);
}

// Stops the frames in Go and sets controller time to a standstill, so effects driven by
// controllers do not advance. Window messages are still handled.
void CGraphicApplication::Pause()
{
    paused = 1;
    Ogre::ControllerManager::getSingleton().setTimeFactor(0.0f);
}

void CGraphicApplication::Resume()
{
    // Time is restored before the flag is cleared, so the first frame drawn already runs at normal
    // speed. The factor becomes 1 whatever it was before Pause.
    Ogre::ControllerManager::getSingleton().setTimeFactor(1.0f);
    paused = 0;
}

// Null while there is no window, while the window is inactive or while it has no viewport, so
// callers must check the result each time.
Ogre::Viewport* CGraphicApplication::GetViewPort() const
{
    if (!renderWindow || !renderWindow->isActive() || renderWindow->getNumViewports() == 0)
        return nullptr;
    return renderWindow->getViewport(0);
}

unsigned long CGraphicApplication::GetMainWindowHWND() const
{
    // Stays 0 when there is no window, which is what callers can test for. Ogre writes the handle
    // through an untyped pointer.
    unsigned long window = 0;
    if (renderWindow)
        renderWindow->getCustomAttribute("WINDOW", &window);
    return window;
}

// Blocks the calling thread until the root ends the rendering, as it does when a frame listener
// returns false, and then destroys the scene.
void CGraphicApplication::Go()
{
    if (!Setup())
        return;
    for (;;)
    {
        {
            // The inner block releases the section after each pass, giving other threads a chance
            // to take it between frames.
            Core::Os::CScopedLock lock(renderCriticalSection);
            // The window's listeners draw and change the GUI: they run under
            // the section like the frame.
            OgreBites::WindowEventUtilities::messagePump();
            // While paused no frame is drawn, but the messages above are still pumped, so the
            // window keeps responding.
            if (!paused && !root->renderOneFrame())
                break;
        }
        // Runs outside the section, so a thread waiting for it can go ahead.
        if (paused)
            std::this_thread::yield();
    }
    DestroyScene();
}

}
