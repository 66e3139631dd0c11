#include "components/SoundComponent.h"

#include "LogicManager.h"
#include "module/Axilane.h"

#include <Core/Log.h>

namespace Axilane
{
namespace SoundComponents
{

TorvaneApi::ISoundInterface* SoundForLink(TorvaneApi::IComponent& component, const char* row)
{
    TorvaneApi::ISoundInterface* sound = CLogicManager::GetInstance()->GetSoundInterface();
    if (sound == nullptr && axilaneLog != nullptr)
        axilaneLog->Write("The " + component.GetTypeName() + " component '" + component.GetName() + "' keeps its \"" +
                              row + "\" link: no sound module is loaded\n",
                          Core::LMT_WARNING);
    return sound;
}

}
}
