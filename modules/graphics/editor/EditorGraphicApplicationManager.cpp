/*
 * Runs Ogre inside a window that the editor supplies, one frame per request. SetExternalWindow
 * stores the handle and size, Configure turns them into Ogre's render window, and CreateScene
 * builds the GUI and the engine's scene, draws a first frame and only then sets the ready flag.
 * Update returns false until that flag is set. Media come from two fixed archives plus the active
 * profiles of an INI file, and missing profiles or GUI media do not stop the set-up.
 */
#include "graphics/editor/EditorGraphicApplicationManager.h"

#include <Core/CoreException.h>
#include <Core/INIReader.h>
#include <Core/Log.h>

#include <OGRE/Ogre.h>

#include <string>

namespace Prismane
{

CEditorGraphicApplicationManager::CEditorGraphicApplicationManager(Core::IModule* theOwner)
    : CGUIGraphicApplicationManager(theOwner), windowWidth(1024), windowHeight(768), externalWindowHandle(0),
      ready(false)
{
}

CEditorGraphicApplicationManager::~CEditorGraphicApplicationManager()
{
    ready = false;
    // The GUI draws through Ogre's root and window: the bases delete the GUI
    // first, then the root with the window (which leaves the editor's own
    // window alone).
    if (renderWindow)
        renderWindow->setActive(false);
}

// Configure reads these values when it creates the window, so a later call changes only what the
// getters report.
void CEditorGraphicApplicationManager::SetExternalWindow(std::uintptr_t handle, int width, int height)
{
    externalWindowHandle = handle;
    windowWidth = width;
    windowHeight = height;
}

bool CEditorGraphicApplicationManager::SetupEditorResources()
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    groups.addResourceLocation("Resource/Core.zip", "Zip", "Bootstrap");
    groups.addResourceLocation("Resource/GUI.zip", "Zip", "Default");

    Core::CINIReader profiles;
    profiles.fileName = "LoomwrightProfiles.ini";
    profiles.chapter = "Profiles";
    // Any result other than OK ends here with success, whether the file or just its section is
    // absent.
    if (profiles._ParseIniFile() != Core::CINIReader::PARSE_OK)
        return true; // no profile: the two archives are all the media
    const Core::CIniPairs active = profiles.iniPairs;
    for (const auto& profile : active)
    {
        // The star may stand anywhere in the key: "*Game" is active, "Tools" is skipped.
        if (profile.first.find('*') == std::string::npos)
            continue;
        Core::CINIReader section;
        section.fileName = profiles.fileName;
        section.chapter = profile.second;
        // An active profile whose section cannot be read is passed over, and the remaining
        // profiles are still added.
        if (section._ParseIniFile() != Core::CINIReader::PARSE_OK)
            continue;
        // The editor's own paths, relative to where it runs, unchanged.
        for (const auto& location : section.iniPairs)
            groups.addResourceLocation(location.second, "FileSystem", "General");
    }
    return true;
}

bool CEditorGraphicApplicationManager::Configure()
{
    Ogre::RenderSystem* renderSystem = ChooseRenderSystem();
    // The null test comes first, so the settings are applied only to a render system that exists.
    if (!renderSystem || !ApplyRenderSettings(*renderSystem, false))
        return false;
    root->setRenderSystem(renderSystem);
    // False keeps Ogre from opening a window of its own. The render system has to be set before
    // this call, and the window is created below, where the editor's handle can be passed along.
    root->initialise(false, "OGRE Render Window");
    Ogre::NameValuePairList parameters;
    // Ogre takes window parameters as text, so the handle travels as a decimal number.
    parameters["externalWindowHandle"] = std::to_string(externalWindowHandle);
    parameters["outerDimensions"] = "true";
    parameters["useNVPerfHUD"] = perfHUD ? "true" : "false";
    renderWindow = root->createRenderWindow("Loomwright Renderer", unsigned(windowWidth), unsigned(windowHeight),
                                            false, &parameters);
    return true;
}

void CEditorGraphicApplicationManager::PrepareResourceLoading()
{
    // Ogre uses this default for textures created afterwards, so it must be set before the media
    // are loaded.
    Ogre::TextureManager::getSingleton().setDefaultNumMipmaps(5);
}

void CEditorGraphicApplicationManager::CreateScene()
{
    CreateGUIManager();
    try
    {
        LoadGUIResources();
    }
    catch (const Core::CCoreException& e)
    {
        // The editor works without its GUI media.
        Report("Graphics - the editor's GUI media are incomplete: " + e.GetDescription(), Core::LMT_WARNING);
    }
    // The qualified call runs exactly this base's scene building; the GUI part was already done
    // above, with its own error handling.
    CGraphicApplicationManager::CreateScene();
    renderWindow->setActive(true);
    root->renderOneFrame();
    renderWindow->update(false);
    Ogre::MeshManager::getSingleton().setBoundsPaddingFactor(0.0f);
    // Set last, so an exception in any step above leaves Update refusing frames.
    ready = true;
}

void CEditorGraphicApplicationManager::CreateFrameListener()
{
    InstallMainListener();
}

bool CEditorGraphicApplicationManager::Update(std::uint64_t milliseconds)
{
    if (!ready)
        return false;
    // Held until the function returns, so the listeners, the rendering and the final window update
    // all happen inside the same critical section.
    Core::Os::CScopedLock lock(renderCriticalSection);
    Ogre::FrameEvent event;
    event.timeSinceLastEvent = 0;
    // Ogre counts in seconds: 16 milliseconds become 0.016.
    event.timeSinceLastFrame = Ogre::Real(milliseconds) * Ogre::Real(0.001);
    if (!root->_fireFrameStarted(event))
        return false;
    root->_updateAllRenderTargets();
    if (!root->_fireFrameEnded(event))
        return false;
    // True also swaps the buffers, which brings the picture to the screen. A frame refused by a
    // listener returns before this point.
    renderWindow->update(true);
    return true;
}

}
