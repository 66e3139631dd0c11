#include "graphics/input/ControlActionListener.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/application/GraphicApplicationOwner.h"
#include "graphics/application/GraphicListener.h"
#include "graphics/input/ControlExecutionInfo.h"
#include "graphics/input/ControlViews.h"
#include "graphics/input/ScreenshotFiles.h"

#include <Core/Callback.h>
#include <Core/Module.h>

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreRenderWindow.h>

#include <exception>
#include <string>

namespace Prismane
{

namespace
{

/// The number of the last screenshot written, one count for every key action
/// listener so that numbers never repeat within a run, even when files are
/// removed meanwhile.
std::int32_t screenshotCount = 0;

// The main camera is not attached to a scene node (it keeps its own position
// and orientation), so it is flown through the camera's own movements.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
void MoveRelative(Ogre::Camera* camera, const Ogre::Vector3& offset)
{
    if (camera)
        camera->moveRelative(offset);
}

void Turn(Ogre::Camera* camera, float yawDegrees, float pitchDegrees)
{
    if (camera == nullptr)
        return;
    camera->yaw(Ogre::Degree(yawDegrees));
    camera->pitch(Ogre::Degree(pitchDegrees));
}
#pragma GCC diagnostic pop

void StopRenderLoop(const CControlExecutionInfo& record)
{
    if (record.listener == nullptr)
        return;
    if (int* stopFlag = record.listener->GetStopFlag())
        *stopFlag = 1;
}

/// Writes the application's render window to the next numbered file.
void WriteScreenshot(CGraphicApplicationManager* application)
{
    Ogre::RenderWindow* window = application ? application->GetWindow() : nullptr;
    if (window == nullptr)
        return;
    const std::string fileName = NextScreenshotFileName(screenshotCount);
    try
    {
        window->writeContentsToFile(fileName);
    }
    catch (const std::exception& e)
    {
        // A screenshot that cannot be written (no image codec, a read-only
        // folder) must not end the frame that asked for it.
        ReportScreenshotFailure(application->GetLog(), fileName, e.what());
    }
}

}

CControlActionListener::CControlActionListener(bool theShared)
    : externalHandler(nullptr), referenceCount(0), shared(theShared)
{
}

CControlActionListener::~CControlActionListener()
{
    // An API wrapper may still point here: let it go with the listener.
    ReleaseTorvaneAPIInterface();
}

CGraphicApplicationManager* CControlActionListener::ApplicationOf(const CControlExecutionInfo& record)
{
    // Looked up on every event rather than kept: an application rebuilt in the
    // same process would leave a kept camera dangling, and the lookup is cheap.
    const IGraphicApplicationOwner* owner = dynamic_cast<const IGraphicApplicationOwner*>(record.ownerModule);
    return owner ? owner->GetApplicationManager() : nullptr;
}

Ogre::Camera* CControlActionListener::CameraOf(const CControlExecutionInfo& record)
{
    CGraphicApplicationManager* application = ApplicationOf(record);
    return application ? application->GetCamera() : nullptr;
}

CKeyActionListener::CKeyActionListener(bool theShared)
    : CControlActionListener(theShared),
      moveStep(0.2f),
      yawStep(1.0f)
{
}

std::int32_t CKeyActionListener::GetScreenshotCount()
{
    return screenshotCount;
}

bool CKeyActionListener::Execute(CControlExecutionInfo& record)
{
    if (externalHandler)
    {
        CallHandlerWithView(*externalHandler, record, false);
        return true;
    }
    if (record.data == nullptr)
        return false;
    switch (*static_cast<const std::uint8_t*>(record.data))
    {
    case 27:
        StopRenderLoop(record);
        return true;
    case 32:
    case 104:
    case 112:
        return true;
    case 97:
        MoveRelative(CameraOf(record), Ogre::Vector3(-moveStep, 0, 0));
        return true;
    case 100:
        MoveRelative(CameraOf(record), Ogre::Vector3(moveStep, 0, 0));
        return true;
    case 119:
        MoveRelative(CameraOf(record), Ogre::Vector3(0, 0, -moveStep));
        return true;
    case 115:
        MoveRelative(CameraOf(record), Ogre::Vector3(0, 0, moveStep));
        return true;
    case 113:
        Turn(CameraOf(record), yawStep, 0.0f);
        return true;
    case 101:
        Turn(CameraOf(record), -yawStep, 0.0f);
        return true;
    case 183:
        WriteScreenshot(ApplicationOf(record));
        return false;
    default:
        return false;
    }
}

CMouseActionListener::CMouseActionListener(bool theShared)
    : CControlActionListener(theShared), moveFactor(0.13f), rotateFactor(0.13f)
{
}

bool CMouseActionListener::Execute(CControlExecutionInfo& record)
{
    if (externalHandler)
    {
        CallHandlerWithView(*externalHandler, record, true);
        return true;
    }
    const CMouseControlStructure* structure = static_cast<const CMouseControlStructure*>(record.data);
    if (structure == nullptr || structure->type != MCC_MOVE || (structure->x == 0.0f && structure->y == 0.0f))
        return false;
    Ogre::Camera* camera = CameraOf(record);
    if (record.modifiers & MMB_RIGHT_HELD)
        MoveRelative(camera, Ogre::Vector3(structure->x * moveFactor, -structure->y * moveFactor, 0));
    else
        Turn(camera, -structure->x * rotateFactor, -structure->y * rotateFactor);
    return false;
}

}
