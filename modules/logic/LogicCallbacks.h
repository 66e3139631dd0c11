#ifndef AXILANE_LOGICCALLBACKS_H
#define AXILANE_LOGICCALLBACKS_H

// Adapters that let the input and physics modules call the logic API's
// dispatch operations through their own callback interfaces. The module
// object holds one of each; whoever hands them to an input listener or a
// physics world decides where input and collisions come from.

#include <Core/Callback.h>
#include <TorvaneApi/Physics.h>

namespace TorvaneApi
{
class ILogicInterface;
}

namespace Axilane
{

/// Call(data): data is the keyboard state (TorvaneApi::IControlExecutionInfo).
class CLogicKeyboardInputCallback : public Core::ISimpleCallback
{
public:
    explicit CLogicKeyboardInputCallback(TorvaneApi::ILogicInterface* theLogic) : logic(theLogic) {}

    /// Dispatches the keyboard state; true.
    bool Call(void* data) override;

private:
    TorvaneApi::ILogicInterface* logic;   ///< not owned
};

/// Call(data): data is the mouse state (TorvaneApi::IControlExecutionInfo).
class CLogicMouseInputCallback : public Core::ISimpleCallback
{
public:
    explicit CLogicMouseInputCallback(TorvaneApi::ILogicInterface* theLogic) : logic(theLogic) {}

    /// Dispatches the mouse state; true.
    bool Call(void* data) override;

private:
    TorvaneApi::ILogicInterface* logic;   ///< not owned
};

/// The general collider the logic module offers to physics worlds.
class CLogicPhysicsGeneralCollider : public TorvaneApi::IPhysicsCallback
{
public:
    explicit CLogicPhysicsGeneralCollider(TorvaneApi::ILogicInterface* theLogic) : logic(theLogic) {}

    /// Dispatches the contact; true (the two objects collide).
    bool OnGeneralCollision(Core::CBase* first, Core::CBase* second, TorvaneApi::IContact* contact) override;

private:
    TorvaneApi::ILogicInterface* logic;   ///< not owned
};

}

#endif
