#ifndef ASHGRAVE_AICOVERAREA_H
#define ASHGRAVE_AICOVERAREA_H

// A marker a level designer places in a scene where units may take cover.
// It carries what every game actor carries (its name, its components such
// as a node with position, orientation and scale, and its properties) and
// nothing of its own. The scene collects its cover areas while it is
// populated and lets go of them when it is released; the logic module
// creates, loads and destroys them like any actor.

#include "game/base/console/CommandExecutor.h"

#include "logic/Actor.h"

#include <string>

namespace Ashgrave
{

/// A cover area of the scene ("AICoverArea").
class CAICoverArea : public Axilane::CActor, public CCommandExecutor
{
public:
    /// An actor of that name, scripting object, type name and factory.
    CAICoverArea(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                 const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
    /// Only ends the actor.
    ~CAICoverArea() override;

    /// The scene took the area into its cover areas; nothing to do.
    virtual void OnAddedToScene();
    /// The scene let go of the area; nothing to do.
    virtual void OnRemovedFromScene();
};

}

#endif
