#ifndef AXILANE_SOUNDCOMPONENT_H
#define AXILANE_SOUNDCOMPONENT_H

// The frame every component kind that stands for a sound object shares (the
// listener, a source, a buffer, a stream, an effect, an effect slot, a
// filter).
//
// A sound component is a resource component whose "Object" names an object
// the sound module already holds: the component finds it by name through the
// sound interface the logic manager holds, never creates or frees it, and
// reads its name back from the object. A kind is a short table of
// differences:
//
//   class CComponentSoundBuffer : public CSoundComponent<CComponentSoundBuffer, TorvaneApi::IComponentSoundBuffer>
//   {
//   public:
//       using CSoundComponent::CSoundComponent;
//       static constexpr const char* kClassName = "CComponentSoundBuffer";
//       static constexpr const char* kSourceFile = ".\\ComponentSoundBuffer";
//       static constexpr ESceneComponentPlacing kPlacing = kNotPlaceable;
//       static constexpr Core::COREPROPERTY_TYPE kObjectType = Core::CPT_SOUNDBUFFER;
//       static constexpr auto kLookup = &TorvaneApi::ISoundInterface::BufferGet;
//   };
//
// The transform each kind hands to its object is its typed interface's
// (TorvaneApi/ComponentsSound.h). The link is watched: when the sound module
// removes the object, the component reads null from then on.

#include "logic/components/ResourceComponent.h"

#include <TorvaneApi/ComponentsSound.h>
#include <TorvaneApi/Sound.h>

#include <string>

namespace Axilane
{

/// The parts of the sound frame that do not depend on the kind.
namespace SoundComponents
{

/// The sound interface the logic manager holds. Without one (no sound
/// module loaded) a Warning says that `row` of the component keeps its
/// link, and the answer is null.
TorvaneApi::ISoundInterface* SoundForLink(TorvaneApi::IComponent& component, const char* row);

}

/// The frame of one sound component kind: `Kind` is the kind class itself,
/// `Interface` the typed component interface it implements. The kind gives
/// kClassName, kSourceFile, kPlacing, kObjectType and kLookup, or its own
/// public ObjectRow.
template <class Kind, class Interface>
class CSoundComponent : public CResourceComponent<Kind, Interface>
{
public:
    using CResourceComponent<Kind, Interface>::CResourceComponent;

    /// The common rows ("Placeable" kept as a flag where the kind is placeable), then "Object".
    static const Core::CPropertyTable& ClassProperties()
    {
        static const Core::CPropertyTable kindTable =
            Kind::ObjectRow(CSoundComponent::CommonRows(CSoundComponent::Rows(Kind::kClassName, Kind::kSourceFile),
                                                        Kind::kPlacing))
                .Build();
        return kindTable;
    }

protected:
    typedef typename CResourceComponent<Kind, Interface>::Builder Builder;

public:
    /// Adds "Object": its text names the object the kind's look-up finds,
    /// and reading gives the bound object's own name. A name the sound
    /// module does not know unbinds; empty text, a look-up that throws (the
    /// exception goes on) or no sound module keep the binding.
    static Builder& ObjectRow(Builder& rows)
    {
        return rows.Linked(
            "Object", Kind::kObjectType, Core::CPropertyTable::READ_ONLY, std::string(),
            [](Kind& c) { return SceneComponents::NameOf(c.componentObject.Get()); },
            [](Kind& c, const std::string& text) {
                if (text.empty())
                    return;
                if (TorvaneApi::ISoundInterface* sound = SoundComponents::SoundForLink(c, "Object"))
                    c.componentObject = (sound->*Kind::kLookup)(text);
            });
    }
};

}

#endif
