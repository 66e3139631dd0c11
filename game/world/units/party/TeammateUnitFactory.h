#ifndef ASHGRAVE_TEAMMATEUNITFACTORY_H
#define ASHGRAVE_TEAMMATEUNITFACTORY_H

// The factories of the party's units ("TeammateUnit", "GoonUnit",
// "MainCharacterUnit"): the
// common game factory of their class, whose units are not instanced, with
// the unit removal: the unit's body (its instanced mesh and node components
// and the scene objects they stand for) goes before the common removal.

#include "game/world/actors/factories/GameActorFactory.h"
#include "game/world/units/party/GoonUnit.h"
#include "game/world/units/party/MainCharacterUnit.h"
#include "game/world/units/party/TeammateUnit.h"

namespace Ashgrave
{

/// A party unit's factory: automatic update off (the scene updates its units), not instanced.
template <class T>
class TPartyUnitFactory : public TGameActorFactory<T>
{
public:
    /// The factory of the row's type.
    explicit TPartyUnitFactory(const SFactoryRow& typeRow) : TGameActorFactory<T>(typeRow) {}

    /// The unit's body, then the common removal; anything but an actor is left alone.
    void Destroy(TorvaneApi::IComponent* object) override
    {
        auto* actor = dynamic_cast<TorvaneApi::IActor*>(object);
        if (actor == nullptr)
            return;
        if (auto* unit = dynamic_cast<CTeammateUnit*>(actor))
            unit->RemoveBody();
        this->CommonRemoval(actor);
    }
};

/// "TeammateUnit".
class CTeammateUnitFactory : public TPartyUnitFactory<CTeammateUnit>
{
public:
    /// Type "TeammateUnit", no events of its own.
    CTeammateUnitFactory();
    /// The factory's row.
    static const SFactoryRow& Row();
};

/// "GoonUnit".
class CGoonUnitFactory : public TPartyUnitFactory<CGoonUnit>
{
public:
    /// Type "GoonUnit", no events of its own.
    CGoonUnitFactory();
    /// The factory's row.
    static const SFactoryRow& Row();
};

/// "MainCharacterUnit".
class CMainCharacterUnitFactory : public TPartyUnitFactory<CMainCharacterUnit>
{
public:
    /// Type "MainCharacterUnit", no events of its own.
    CMainCharacterUnitFactory();
    /// The factory's row.
    static const SFactoryRow& Row();
};

}

#endif
