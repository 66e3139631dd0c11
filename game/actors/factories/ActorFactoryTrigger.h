#ifndef ASHGRAVE_ACTORFACTORYTRIGGER_H
#define ASHGRAVE_ACTORFACTORYTRIGGER_H

// The factory of the round trigger areas ("RoundTrigger"). A scene file's
// trigger gets its components from the scene, so Create builds only the
// actor; a trigger game code makes (a spawner's) is marked Instanced and
// gets its area events in its own blueprint. Its body in the scene (a node
// and a sphere mesh shown in the editor) joins with the world actors.

#include "game/actors/factories/GameActorFactory.h"

namespace Ashgrave
{

class CActorTrigger;

/// "RoundTrigger": trigger areas; automatic update off (their owners update them on the game's thread).
class CActorFactoryTrigger : public TGameActorFactory<CActorTrigger>
{
public:
    /// Type "RoundTrigger" with the events "OnEnterArea" (120), "OnLeaveArea" (121) and "OnTrigger" (122).
    CActorFactoryTrigger();
    /// The factory's row.
    static const SFactoryRow& Row();

    using CGameActorFactory::CreateInstance;
    /// Create's trigger, marked Instanced, its blueprint holding the three area events.
    TorvaneApi::IActor* CreateInstance(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name,
                                       bool persistent) override;
};

}

#endif
