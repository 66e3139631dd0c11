/*
 * Answers the frame control, bring-up and picking operations of the API object, and the shadow
 * texture look-up, by handing each operation's qualified name to NotYetImplemented. None of them
 * reads its arguments, enters the render context or touches the manager, so a call takes the same
 * path before and after Detach. Those with a result have no return statement and count on
 * NotYetImplemented not coming back to them.
 */
#include "GraphicsAPIInterface.h"

namespace TorvaneApi
{

ITexture* CGraphicsAPIInterface::ShadowGetTexture(short index)
{
    // The name is a literal, not derived from the method, so renaming the method means changing
    // the string by hand.
    NotYetImplemented("TorvaneApi::CGraphicsAPIInterface::ShadowGetTexture");
}

bool CGraphicsAPIInterface::RenderOneFrame()
{
    NotYetImplemented("TorvaneApi::CGraphicsAPIInterface::RenderOneFrame");
}

bool CGraphicsAPIInterface::ExternalToolRenderOneFrame(std::int64_t elapsedMilliseconds)
{
    // The elapsed time is not looked at: zero, negative and large values end here alike.
    NotYetImplemented("TorvaneApi::CGraphicsAPIInterface::ExternalToolRenderOneFrame");
}

void CGraphicsAPIInterface::ApplicationSetup()
{
    NotYetImplemented("TorvaneApi::CGraphicsAPIInterface::ApplicationSetup");
}

void CGraphicsAPIInterface::ExternalToolSetWindowHandler(WindowHandle handle)
{
    NotYetImplemented("TorvaneApi::CGraphicsAPIInterface::ExternalToolSetWindowHandler");
}

void CGraphicsAPIInterface::ExternalToolResizeMainWindow(short width, short height)
{
    NotYetImplemented("TorvaneApi::CGraphicsAPIInterface::ExternalToolResizeMainWindow");
}

WindowHandle CGraphicsAPIInterface::GetMainWindowHandle()
{
    NotYetImplemented("TorvaneApi::CGraphicsAPIInterface::GetMainWindowHandle");
}

Ogre::SceneManager* CGraphicsAPIInterface::SceneManagerGet()
{
    // No null pointer is handed back, so a caller cannot detect this case by testing the result.
    NotYetImplemented("TorvaneApi::CGraphicsAPIInterface::SceneManagerGet");
}

Ogre::Root* CGraphicsAPIInterface::RootGet()
{
    NotYetImplemented("TorvaneApi::CGraphicsAPIInterface::RootGet");
}

void CGraphicsAPIInterface::ApplicationInitialize()
{
    NotYetImplemented("TorvaneApi::CGraphicsAPIInterface::ApplicationInitialize");
}

bool CGraphicsAPIInterface::ApplicationSetupPlugins(const std::string& file)
{
    NotYetImplemented("TorvaneApi::CGraphicsAPIInterface::ApplicationSetupPlugins");
}

void CGraphicsAPIInterface::ApplicationCreateSceneManager()
{
    NotYetImplemented("TorvaneApi::CGraphicsAPIInterface::ApplicationCreateSceneManager");
}

void CGraphicsAPIInterface::ApplicationSetupResources(const std::string& file)
{
    NotYetImplemented("TorvaneApi::CGraphicsAPIInterface::ApplicationSetupResources");
}

void CGraphicsAPIInterface::Configure()
{
    NotYetImplemented("TorvaneApi::CGraphicsAPIInterface::Configure");
}

void CGraphicsAPIInterface::ApplicationLoadResources()
{
    NotYetImplemented("TorvaneApi::CGraphicsAPIInterface::ApplicationLoadResources");
}

void CGraphicsAPIInterface::ApplicationCreateScene()
{
    NotYetImplemented("TorvaneApi::CGraphicsAPIInterface::ApplicationCreateScene");
}

TorvaneMath::CVector3 CGraphicsAPIInterface::TerrainPick(ITerrain* terrain, ICamera* camera, float x, float y, float width, float height)
{
    // Neither pointer is followed and width and height are not divided by, so null objects or a
    // zero-sized view change nothing here.
    NotYetImplemented("TorvaneApi::CGraphicsAPIInterface::TerrainPick");
}

void CGraphicsAPIInterface::SetAutoUpdateRenderWindow(const std::string& name, bool autoUpdate)
{
    NotYetImplemented("TorvaneApi::CGraphicsAPIInterface::SetAutoUpdateRenderWindow");
}

int CGraphicsAPIInterface::SceneManagerGetType()
{
    // No number is reserved to mean that there is no type to report.
    NotYetImplemented("TorvaneApi::CGraphicsAPIInterface::SceneManagerGetType");
}

}
