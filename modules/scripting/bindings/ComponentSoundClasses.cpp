// The typed component classes of the sound module's kinds: buffers, effects
// and their slots, filters, the listener, sources and streams.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingSteps.h"
#include "scripting/bindings/ComponentClass.h"

#include <TorvaneApi/ComponentsSound.h>
#include <TorvaneApi/Sound.h>

namespace Quillex
{

void BindSoundComponentClasses(lua_State* state)
{
    using namespace TorvaneApi;
    luabind::module(state)[ComponentClass<IComponentSoundBuffer>("IComponentSoundBuffer"),
                           ComponentClass<IComponentSoundEffect>("IComponentSoundEffect"),
                           ComponentClass<IComponentSoundEffectSlot>("IComponentSoundEffectSlot"),
                           ComponentClass<IComponentSoundFilter>("IComponentSoundFilter"),
                           ComponentClass<IComponentSoundListener>("IComponentSoundListener"),
                           ComponentClass<IComponentSoundSource>("IComponentSoundSource"),
                           ComponentClass<IComponentSoundStream>("IComponentSoundStream")];
}

}
