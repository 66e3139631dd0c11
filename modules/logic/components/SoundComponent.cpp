/*
 * Asks the logic manager for its sound interface on each call, so no pointer is cached here.
 */
#include "logic/components/SoundComponent.h"

#include "logic/LogicManager.h"

namespace Axilane
{
namespace SoundComponents
{

TorvaneApi::ISoundInterface* SoundForLink(TorvaneApi::IComponent& component, const char* row)
{
    return SceneComponents::ModuleForLink(CLogicManager::GetInstance()->GetSoundInterface(), component, row, "sound");
}

}
}
