#ifndef AXILANE_BUILTINFACTORIES_H
#define AXILANE_BUILTINFACTORIES_H

// The factories the logic module registers by itself after every project
// reset: one per built-in component kind, the default behavior and actor
// factories and the default graph factory.

#include "logic/Component.h"

#include <cstdint>
#include <string>
#include <vector>

#include "logic/EventHandlerBlueprint.h"
#include "logic/components/SceneComponentKinds.h"

namespace Axilane
{

class CLogicManager;

/// One built-in component kind: the type name its factory is registered
/// under and gives every component it makes, and the events its objects
/// answer beyond the four every component answers, in declaration order.
struct SBuiltInComponentKind
{
    const char* typeName;
    std::vector<SSystemEvent> addedEvents;
};

/// The events every component factory declares first, in this order:
/// "OnUpdate" 0, "OnKeyboardInput" 10, "OnMouseInput" 11, "OnJoystickInput" 12.
const std::vector<SSystemEvent>& GetCommonComponentEvents();

/// The built-in component kinds in registration order (86 of them).
const std::vector<SBuiltInComponentKind>& GetBuiltInComponentKinds();

/// The factory of one built-in component kind. Its blueprint (no owner)
/// lists the common events, then the kind's own. Create makes the kind's
/// own class where the kind has one (the scene-object kinds), else a plain
/// CComponent of the kind's type name; CreateInstance makes nothing (null).
class CBuiltInComponentFactory : public CComponentFactory
{
public:
    explicit CBuiltInComponentFactory(const SBuiltInComponentKind& kind);

    /// A new component of the kind (name, scripting object, this factory's type name, this factory).
    TorvaneApi::IComponent* Create(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name) override;

    CBuiltInComponentFactory(const CBuiltInComponentFactory&) = delete;
    CBuiltInComponentFactory& operator=(const CBuiltInComponentFactory&) = delete;

    /// Lets the component leave the behaviors it is attached to, then
    /// deletes it; nothing for null.
    void Destroy(TorvaneApi::IComponent* object) override;

private:
    SceneComponentCreator create;   ///< the kind's own class, or null for a plain component
};

/// Creates every built-in factory and registers it with the manager, in the
/// fixed order: the component kinds, the "Default" behavior factory, the
/// "Default" actor factory, the "Path" graph factory. A registry that
/// refuses a factory (its type is already taken) stops the registration:
/// the refused factory is deleted, those registered before it stay, and the
/// manager's exception goes on to the caller.
void RegisterBuiltInFactories(CLogicManager& manager);

}

#endif
