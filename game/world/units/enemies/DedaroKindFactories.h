#ifndef ASHGRAVE_DEDAROKINDFACTORIES_H
#define ASHGRAVE_DEDAROKINDFACTORIES_H

// The factories of the ten dedaro kinds: each the common game factory of
// its kind's class under the kind's type name, whose units are instanced
// from their creation and taken down with the dedaro removal, as the plain
// dedaro's (EnemyUnitFactory.h).

#include "game/world/actors/factories/GameActorFactory.h"
#include "game/world/units/enemies/DedaroKinds.h"
#include "game/world/units/enemies/EnemyUnitFactory.h"

namespace Ashgrave
{

/// The factory of the kind TUnit (its `kTypeName`): automatic update off, instanced after creation.
template <class TUnit>
class TDedaroKindFactory : public TGameActorFactory<TUnit>
{
public:
    /// Type TUnit::kTypeName, no events of its own.
    TDedaroKindFactory() : TGameActorFactory<TUnit>(Row()) {}

    /// The factory's row.
    static const SFactoryRow& Row()
    {
        static const SFactoryRow row = {TUnit::kTypeName, true, true, nullptr, 0};
        return row;
    }

    /// The dedaro removal, then the common removal; anything but an actor is left alone.
    void Destroy(TorvaneApi::IComponent* object) override
    {
        auto* actor = dynamic_cast<TorvaneApi::IActor*>(object);
        if (actor == nullptr)
            return;
        if (auto* unit = dynamic_cast<CEnemyUnit*>(actor))
            CEnemyUnitFactory::TakeDownDedaroBody(*unit);
        this->CommonRemoval(actor);
    }
};

using CDedaroBabyUnitFactory = TDedaroKindFactory<CDedaroBabyUnit>;                     ///< "DedaroBabyUnit"
using CDedaroCutUnitFactory = TDedaroKindFactory<CDedaroCutUnit>;                       ///< "DedaroCutUnit"
using CDedaroFatUnitFactory = TDedaroKindFactory<CDedaroFatUnit>;                       ///< "DedaroFatUnit"
using CDedaroHalfUnitFactory = TDedaroKindFactory<CDedaroHalfUnit>;                     ///< "DedaroHalfUnit"
using CDedaroHoundUnitFactory = TDedaroKindFactory<CDedaroHoundUnit>;                   ///< "DedaroHoundUnit"
using CDedaroMarauderGunnerUnitFactory = TDedaroKindFactory<CDedaroMarauderGunnerUnit>; ///< "DedaroMarauderGunnerUnit"
using CDedaroMarauderUnitFactory = TDedaroKindFactory<CDedaroMarauderUnit>;             ///< "DedaroMarauderUnit"
using CDedaroWardenUnitFactory = TDedaroKindFactory<CDedaroWardenUnit>;                 ///< "DedaroWardenUnit"
using CDedaroSpitUnitFactory = TDedaroKindFactory<CDedaroSpitUnit>;                     ///< "DedaroSpitUnit"
using CDedaroTallUnitFactory = TDedaroKindFactory<CDedaroTallUnit>;                     ///< "DedaroTallUnit"

}

#endif
