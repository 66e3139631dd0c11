#ifndef ASHGRAVE_SCENENPC_H
#define ASHGRAVE_SCENENPC_H

// What the scene's finders, quest markers and dialogs ask of a unit of type
// "NPCUnit". The NPC unit carries this side; the scene finds it on the unit
// by cast, and passes over a unit without it.

#include <string>

namespace Core
{
class CPropertiesCollection;
}

namespace Ashgrave
{

/// An NPC unit as the scene sees it.
class ISceneNPC
{
public:
    virtual ~ISceneNPC() = default;

    /// A copy of the NPC's name.
    virtual std::string GetNPCName() const = 0;
    /// The NPC's template, or null.
    virtual Core::CPropertiesCollection* GetUnitTemplate() = 0;
    /// Clears both quest markers (a quest to give, a quest to hand in).
    virtual void ClearQuestMarkers() = 0;
    /// Starts the NPC's dialog from its template.
    virtual void StartDialog() = 0;
    /// Whether the player may talk to the NPC ("Interactive").
    virtual bool IsInteractive() const { return false; }
    /// The NPC walks its path again.
    virtual void StartPathMove() {}
    /// The NPC stops on its path.
    virtual void StopPathMove() {}
};

}

#endif
