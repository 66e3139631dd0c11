/*
 * Holds what the listener and the effect slot do differently from the shared sound frame, and
 * registers the creators of all the sound kinds. The frame's ClassProperties calls
 * Kind::ObjectRow, so the listener's static version hides the inherited one at compile time; that
 * is why the listener needs neither kObjectType nor kLookup.
 */
#include "logic/components/SoundComponents.h"

#include "logic/EventDispatch.h"

namespace Axilane
{

// ---- CComponentSoundListener -------------------------------------------------------

CComponentSoundListener::Builder& CComponentSoundListener::ObjectRow(Builder& rows)
{
    // The sound module has one listener, so there is no name to look up:
    // every text binds it, and it always reads under the same name.
    return rows.Linked(
        "Object", Core::CPT_STRING, Core::CPropertyTable::READ_ONLY, std::string(),
        [](CComponentSoundListener&) { return std::string("Listener"); },
        [](CComponentSoundListener& c, const std::string&) {
            // With no sound interface the assignment is skipped, and the listener bound earlier
            // stays.
            if (TorvaneApi::ISoundInterface* sound = SoundComponents::SoundForLink(c, "Object"))
                c.componentObject = sound->ListenerGet();
        });
}

// ---- CComponentSoundEffectSlot -----------------------------------------------------

int CComponentSoundEffectSlot::RaiseEvent(Core::IEvent* event)
{
    return DispatchEvent(*this, event, DispatchForm::ScriptOnly);
}

// ---- creators ----------------------------------------------------------------------

void AddSoundComponents(SceneComponentCreators& creators)
{
    // The five kinds without code above get their whole behavior from the frame and their
    // constants.
    creators["SoundListener"] = &CreateSceneComponent<CComponentSoundListener>;
    creators["SoundSource"] = &CreateSceneComponent<CComponentSoundSource>;
    creators["SoundBuffer"] = &CreateSceneComponent<CComponentSoundBuffer>;
    creators["SoundStream"] = &CreateSceneComponent<CComponentSoundStream>;
    creators["SoundEffect"] = &CreateSceneComponent<CComponentSoundEffect>;
    creators["SoundEffectSlot"] = &CreateSceneComponent<CComponentSoundEffectSlot>;
    creators["SoundFilter"] = &CreateSceneComponent<CComponentSoundFilter>;
}

}
