#ifndef ASHGRAVE_EFFECTSOUNDFACTORY_H
#define ASHGRAVE_EFFECTSOUNDFACTORY_H

// The factory of one kind of sound effect, made from its row of the sound
// table. Create builds the bare effect like every game factory;
// CreateInstance completes it for the scene's effect pool: made at run time
// and never saved, one of the row's files (drawn at random or handed out in
// turn, the turn shared by every effect of the factory) and the row's
// settings, and no automatic update (the pool updates what it hands out).
// A sound effect has no scene node: it plays through the sound module.

#include "game/world/actors/factories/GameActorFactory.h"
#include "game/world/effects/SoundEffectTable.h"

#include <cstdint>
#include <string>

namespace Ashgrave
{

/// A sound-effect factory of one row of the sound table.
class CEffectSoundFactory : public CGameActorFactory
{
public:
    /// The factory of the row (which outlives it).
    explicit CEffectSoundFactory(const SSoundEffectRow& theRow);

    using CGameActorFactory::CreateInstance;
    /// Create's effect with its file and settings; null when a step fails,
    /// after the partly made effect went through this factory's removal.
    TorvaneApi::IActor* CreateInstance(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name,
                                       bool persistent) override;

    /// The row the factory was made from.
    const SSoundEffectRow& GetSoundRow() const { return soundRow; }
    /// The index of the file the next effect gets when files are handed out in turn.
    std::int16_t GetNextFile() const { return nextFile; }

protected:
    TorvaneApi::IActor* BuildActor(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name) override;

private:
    /// The file the next effect gets; throws E_INVALID_OPERATION for a row without files.
    const std::string& ChooseFile();

    const SSoundEffectRow& soundRow;
    std::int16_t nextFile = 0;
};

/// Makes the factory of the sound row with that effect type number (a
/// maker of the game's factory table); null for a number without a row.
template <std::int32_t EffectType>
TorvaneApi::IActorFactory* MakeSoundEffectFactory()
{
    const SSoundEffectRow* row = CSoundEffectTable::Find(EffectType);
    return row != nullptr ? new CEffectSoundFactory(*row) : nullptr;
}

}

#endif
