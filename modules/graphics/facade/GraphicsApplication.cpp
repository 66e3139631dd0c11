#include "graphics/bridge/OgreValues.h"
#include "graphics/facade/GraphicsAPIInterface.h"

#include "graphics/bridge/OgreErrors.h"
#include "graphics/objects/SceneObjects.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/editor/EditorGraphicApplicationManager.h"
#include "graphics/gui/GUIGraphicApplicationManager.h"
#include "graphics/gui/GuiAPIInterface.h"
#include "graphics/module/GraphicEngineModule.h"

#include <Core/ApiError.h>

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreRenderTarget.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreTextureManager.h>

// Frame control and the step-by-step bring-up forward to the application;
// the renderer's failures pass to the caller as they are, except where an
// operation says otherwise.

namespace TorvaneApi
{

namespace
{

using Prismane::FromOgre;
using Prismane::ToOgre;

const char* const kConfigureFailure =
    "Resources cannot be configured. In this case exit the application and check out the log file for errors";

/// The application's root; E_ITEM_NOT_FOUND before its Initialize made one.
Ogre::Root& RootOf(const Prismane::CGraphicApplicationManager& application, const char* operation)
{
    Ogre::Root* root = application.GetRoot();
    if (root == nullptr)
        Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "The graphics are not set up", operation, __LINE__);
    return *root;
}

/// The editor application, or null when the module runs the engine one.
Prismane::CEditorGraphicApplicationManager* EditorOf(Prismane::CGraphicApplicationManager& application)
{
    return dynamic_cast<Prismane::CEditorGraphicApplicationManager*>(&application);
}

}

// For host tools, which drive the frames themselves: no graphics thread
// renders meanwhile, so the render section alone orders the frame against
// other callers of the facade.
bool CGraphicsAPIInterface::RenderOneFrame()
{
    CHeldGraphicsContext held(this);
    return RootOf(Manager("RenderOneFrame"), "RenderOneFrame").renderOneFrame();
}

// Holding the render section around the tick keeps the lock order: the
// editor's tick takes only that section, and the engine's refuses, before
// taking any, every thread but the graphics thread that set it up.
bool CGraphicsAPIInterface::ExternalToolRenderOneFrame(std::int64_t elapsedMilliseconds)
{
    CHeldGraphicsContext held(this);
    return Manager("ExternalToolRenderOneFrame").Update(static_cast<std::uint64_t>(elapsedMilliseconds));
}

void CGraphicsAPIInterface::ApplicationSetup()
{
    CHeldGraphicsContext held(this);
    Prismane::CGraphicApplicationManager& application = Manager("ApplicationSetup");
    application.Setup();
    // The owning module published its GUI object before the set-up made the
    // GUI manager: from now on it works on this application's.
    auto* module = dynamic_cast<Prismane::CGraphicEngineModule*>(application.GetParent());
    auto* guiApplication = dynamic_cast<Prismane::CGUIGraphicApplicationManager*>(&application);
    if (module != nullptr && module->GetGUIApi() != nullptr && guiApplication != nullptr)
        module->GetGUIApi()->Attach(guiApplication->GetGUIManager());
}

// Only the editor application renders into a window it is handed; the
// engine application opens its own, so these two have nothing to store.
void CGraphicsAPIInterface::ExternalToolSetWindowHandler(WindowHandle handle)
{
    CHeldGraphicsContext held(this);
    if (Prismane::CEditorGraphicApplicationManager* editor = EditorOf(Manager("ExternalToolSetWindowHandler")))
        editor->SetExternalWindow(handle, editor->GetWindowWidth(), editor->GetWindowHeight());
}

void CGraphicsAPIInterface::ExternalToolResizeMainWindow(short width, short height)
{
    CHeldGraphicsContext held(this);
    if (Prismane::CEditorGraphicApplicationManager* editor = EditorOf(Manager("ExternalToolResizeMainWindow")))
        editor->SetExternalWindow(editor->GetExternalWindowHandle(), width, height);
}

WindowHandle CGraphicsAPIInterface::GetMainWindowHandle()
{
    CHeldGraphicsContext held(this);
    Prismane::CGraphicApplicationManager& application = Manager("GetMainWindowHandle");
    const WindowHandle handle = static_cast<WindowHandle>(application.GetMainWindowHWND());
    // GLX reports no id for a window it was handed rather than made: the
    // editor's render window is the editor's own window.
    const Prismane::CEditorGraphicApplicationManager* editor = EditorOf(application);
    if (handle == 0 && editor != nullptr && application.GetWindow() != nullptr)
        return static_cast<WindowHandle>(editor->GetExternalWindowHandle());
    return handle;
}

Ogre::SceneManager* CGraphicsAPIInterface::SceneManagerGet()
{
    CHeldGraphicsContext held(this);
    return Manager("SceneManagerGet").GetSceneManager();
}

Ogre::Root* CGraphicsAPIInterface::RootGet()
{
    CHeldGraphicsContext held(this);
    return Manager("RootGet").GetRoot();
}

void CGraphicsAPIInterface::ApplicationInitialize()
{
    CHeldGraphicsContext held(this);
    Manager("ApplicationInitialize").Initialize();
}

bool CGraphicsAPIInterface::ApplicationSetupPlugins(const std::string& file)
{
    CHeldGraphicsContext held(this);
    Prismane::CGraphicApplicationManager& application = Manager("ApplicationSetupPlugins");
    RootOf(application, "ApplicationSetupPlugins");
    return application.SetupPlugins(file);
}

void CGraphicsAPIInterface::ApplicationCreateSceneManager()
{
    CHeldGraphicsContext held(this);
    Prismane::CGraphicApplicationManager& application = Manager("ApplicationCreateSceneManager");
    RootOf(application, "ApplicationCreateSceneManager");
    application.CreateSceneManager();
}

void CGraphicsAPIInterface::ApplicationSetupResources(const std::string& file)
{
    CHeldGraphicsContext held(this);
    Prismane::CGraphicApplicationManager& application = Manager("ApplicationSetupResources");
    RootOf(application, "ApplicationSetupResources");
    application.SetupResources(file);
}

void CGraphicsAPIInterface::Configure()
{
    CHeldGraphicsContext held(this);
    Prismane::CGraphicApplicationManager& application = Manager("Configure");
    RootOf(application, "Configure");
    if (!application.Configure())
        Prismane::ThrowFacadeError(Core::E_INVALID_OPERATION, kConfigureFailure, "Configure", __LINE__);
    application.ChooseSceneManager();
    application.CreateCamera();
    application.CreateViewports();
    Ogre::TextureManager::getSingleton().setDefaultNumMipmaps(5);
}

void CGraphicsAPIInterface::ApplicationLoadResources()
{
    CHeldGraphicsContext held(this);
    Prismane::CGraphicApplicationManager& application = Manager("ApplicationLoadResources");
    RootOf(application, "ApplicationLoadResources");
    application.CreateResourceListener();
    application.LoadResources();
}

void CGraphicsAPIInterface::ApplicationCreateScene()
{
    CHeldGraphicsContext held(this);
    Prismane::CGraphicApplicationManager& application = Manager("ApplicationCreateScene");
    Scene("ApplicationCreateScene");
    application.CreateResourceListener();
    application.CreateScene();
}

TorvaneMath::CVector3 CGraphicsAPIInterface::TerrainPick(ITerrain* terrain, ICamera* camera, float x, float y,
                                                         float width, float height)
{
    CHeldGraphicsContext held(this);
    const CCamera* wrapper = dynamic_cast<const CCamera*>(camera);
    if (wrapper == nullptr)
        Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "Not a camera of the graphics module", "TerrainPick",
                                   __LINE__);
    if (terrain == nullptr)
        Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "No terrain to pick on", "TerrainPick", __LINE__);
    const Ogre::Camera* ogreCamera = wrapper->GetOgreObject();
    // A camera learns its viewport when it is first rendered: before that
    // there is no screen the point could lie on.
    if (ogreCamera->getViewport() == nullptr)
        Prismane::ThrowFacadeError(Core::E_INVALID_OPERATION, "The camera has not been rendered to a viewport yet",
                                   "TerrainPick", __LINE__);
    // The point in viewport units: the viewport's own pixel size cancels out.
    const Ogre::Ray ray = ogreCamera->getCameraToViewportRay(x / width, y / height);
    const std::pair<bool, TorvaneMath::CVector3> hit =
        terrain->RayIntersects(FromOgre(ray.getOrigin()), FromOgre(ray.getDirection()));
    return hit.first ? hit.second : TorvaneMath::CVector3(0.0f, 0.0f, 0.0f);
}

void CGraphicsAPIInterface::SetAutoUpdateRenderWindow(const std::string& name, bool autoUpdate)
{
    const char* const operation = "SetAutoUpdateRenderWindow";
    CHeldGraphicsContext held(this);
    Manager(operation);
    // Ogre keeps one root per process: the application's, once made; every
    // render target of the process is found through it.
    Ogre::Root* root = Ogre::Root::getSingletonPtr();
    if (root == nullptr)
        Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "The graphics are not set up", operation, __LINE__);
    Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, Core::ApiFunction(Prismane::kFacadeClass, operation), [&] {
        Ogre::RenderTarget* target = root->getRenderTarget(name);
        // Ogre answers a name it does not know with no target, not an error.
        if (target == nullptr)
            Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "Render target not found", operation, __LINE__);
        target->setAutoUpdated(autoUpdate);
    });
}

int CGraphicsAPIInterface::SceneManagerGetType()
{
    CHeldGraphicsContext held(this);
    return static_cast<int>(Manager("SceneManagerGetType").GetSceneManagerType());
}

}
