#ifndef PRISMANE_CONTROLACTIONLISTENER_H
#define PRISMANE_CONTROLACTIONLISTENER_H

// What a binding runs: an action listener does the work of a key or mouse
// event, or hands the event to the handler another module installed.

#include <TorvaneApi/TorvaneAPIInterface.h>

#include <cstdint>

namespace Core
{
class ISimpleCallback;
}
namespace Ogre
{
class Camera;
}

namespace Prismane
{

struct CControlExecutionInfo;
class CGraphicApplicationManager;

class CControlActionListener : public CTorvaneAPIInterface
{
public:
    /// A shared listener may serve several bindings (reference counted); an
    /// unshared one belongs to its one binding.
    explicit CControlActionListener(bool theShared);
    virtual ~CControlActionListener();

    /// Runs the action of the record's code; the result is the action's own
    /// (false: nothing was done for that code).
    virtual bool Execute(CControlExecutionInfo& record) = 0;

    /// The handler another module installed (not owned); null for none.
    void SetExternalHandler(Core::ISimpleCallback* handler) { externalHandler = handler; }
    Core::ISimpleCallback* GetExternalHandler() const { return externalHandler; }
    /// How many bindings hold this shared listener.
    std::int32_t GetReferenceCount() const { return referenceCount; }
    void AddReference() { ++referenceCount; }
    void RemoveReference() { --referenceCount; }
    bool IsShared() const { return shared; }

protected:
    /// The application manager behind the record's owner module; null when
    /// the owner is no graphics module or has no application.
    static CGraphicApplicationManager* ApplicationOf(const CControlExecutionInfo& record);
    /// The main camera of that application, or null.
    static Ogre::Camera* CameraOf(const CControlExecutionInfo& record);

    Core::ISimpleCallback* externalHandler;
    std::int32_t referenceCount;
    bool shared;
};

/// The default key actions: fly the main camera, stop the render loop,
/// write screenshots.
class CKeyActionListener : public CControlActionListener
{
public:
    explicit CKeyActionListener(bool theShared);

    /// With a handler installed, the handler gets the record's API view and
    /// the result is true. Otherwise by code: 27 stops the render loop; 32,
    /// 104, 112 do nothing (true); 97/100 move the camera left/right, 119/115
    /// forward/back, 113/101 yaw it left/right (true); 183 writes
    /// "screenshot_<n>.png", numbered past the files already there, and logs
    /// a file it cannot write (false); any other code false.
    bool Execute(CControlExecutionInfo& record) override;

    /// The number of the last screenshot any key action listener wrote.
    static std::int32_t GetScreenshotCount();

    float moveStep; ///< camera units per key event
    float yawStep;  ///< degrees per key event
};

/// The default mouse action: turns the main camera with the mouse, or moves
/// it while the right button is held.
class CMouseActionListener : public CControlActionListener
{
public:
    explicit CMouseActionListener(bool theShared);

    /// With a handler installed, the handler gets the record's API view (its
    /// data the structure's view) and the result is true. Otherwise a move
    /// (code 7) with motion turns or moves the camera; the result is false.
    bool Execute(CControlExecutionInfo& record) override;

    float moveFactor;   ///< camera units per unit of mouse motion
    float rotateFactor; ///< degrees per unit of mouse motion
};

}

#endif
