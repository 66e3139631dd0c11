#include "game/world/actors/factories/EffectSoundFactory.h"

#include "game/world/effects/SoundEffect.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>

#include <cstdlib>

namespace Ashgrave
{

CEffectSoundFactory::CEffectSoundFactory(const SSoundEffectRow& theRow)
    : CGameActorFactory(theRow.factory), soundRow(theRow)
{
}

TorvaneApi::IActor* CEffectSoundFactory::BuildActor(TorvaneApi::IScriptingObject* scriptingObject,
                                                    const std::string& name)
{
    return new CSoundEffect(name, scriptingObject, GetTypeName(), this);
}

const std::string& CEffectSoundFactory::ChooseFile()
{
    const std::size_t count = soundRow.files.size();
    // No file to choose from: the modulo below would divide by zero.
    if (count == 0)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "The sound effect kind has no sound file",
                            "CEffectSoundFactory::CreateInstance", ".\\EffectSoundFactory", __LINE__);
    if (soundRow.randomFile)
        return soundRow.files[static_cast<std::size_t>(std::rand()) % count];
    // A turn left out of range (the list is fixed, so never in practice) starts over.
    if (nextFile < 0 || static_cast<std::size_t>(nextFile) >= count)
        nextFile = 0;
    const std::string& file = soundRow.files[static_cast<std::size_t>(nextFile)];
    ++nextFile;
    if (static_cast<std::size_t>(nextFile) == count)
        nextFile = 0;
    return file;
}

TorvaneApi::IActor* CEffectSoundFactory::CreateInstance(TorvaneApi::IScriptingObject* scriptingObject,
                                                        const std::string& name, bool persistent)
{
    TorvaneApi::IActor* actor = Create(scriptingObject, name, persistent);
    try
    {
        auto* effect = dynamic_cast<CSoundEffect*>(actor);
        if (effect == nullptr)
            Core::ThrowApiError(Core::E_INVALID_OPERATION, "The factory built no sound effect",
                                "CEffectSoundFactory::CreateInstance", ".\\EffectSoundFactory", __LINE__);
        // Made at run time and never saved with a scene.
        MarkInstanced(*effect);
        effect->SetSerializable(false);
        SSoundEffectSettings settings;
        settings.soundFile = ChooseFile();
        settings.effectType = soundRow.effectType;
        settings.volume = soundRow.volume;
        settings.unpositioned = soundRow.unpositioned;
        settings.looping = soundRow.looping;
        effect->Configure(settings);
        // The pool updates the effects it hands out.
        effect->SetAutomaticUpdate(false);
        return effect;
    }
    catch (...)
    {
    }
    // The logic module's ActorCreate then reports an invalid actor; nothing
    // of the half-made effect stays behind, whatever failed.
    try
    {
        Destroy(actor);
    }
    catch (...)
    {
    }
    return nullptr;
}

}
