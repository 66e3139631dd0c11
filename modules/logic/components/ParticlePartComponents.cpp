#include "logic/components/ParticlePartComponents.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>
#include <Core/PropertyText.h>
#include <TorvaneApi/GraphicsParticles.h>

using TorvaneApi::IParticleAffector;
using TorvaneApi::IParticleEmitter;
using TorvaneApi::IParticleSystem;
using TorvaneMath::CVector3;

namespace Axilane
{
namespace
{

/// How a kind reaches its elements inside a particle system, and how it
/// names them when an index is out of range.
template <class Element>
struct SSystemElements
{
    unsigned short (IParticleSystem::*count)();        ///< how many the system holds
    Element* (IParticleSystem::*at)(unsigned short);  ///< the element of an index
    const char* outOfRange;                            ///< description of a bad index
    const char* source;                                ///< the operation a bad index fails in
    const char* file;                                  ///< the source file named with it
};

const SSystemElements<IParticleEmitter> kEmitters = {
    &IParticleSystem::GetNumEmiters, &IParticleSystem::GetEmitter, "Emitter index out of range",
    "CComponentParticleEmitter::SetPropertyValue", ".\\ComponentParticleEmitter.cpp"};

const SSystemElements<IParticleAffector> kAffectors = {
    &IParticleSystem::GetNumAffectors, &IParticleSystem::GetAffector, "Affector index out of range",
    "CComponentParticleAffector::SetPropertyValue", ".\\ComponentParticleAffector.cpp"};

/// The element whose index `text` gives. The index is checked against the
/// system's count first: the engine takes it as a 16-bit number (a negative
/// one wraps to 65535) and does not check it against its list.
template <class Element>
Element* ElementAt(IParticleSystem& system, const std::string& text, const SSystemElements<Element>& elements)
{
    const int index = Core::PropertyText::ToInteger<int>(text);
    const int count = (system.*elements.count)();
    if (index < 0 || index >= count)
        Core::ThrowApiError(Core::CCoreException::E_ITEM_NOT_FOUND,
                            std::string(elements.outOfRange) + ": " + SceneComponents::NumberText(index) +
                                ", the particle system '" + system.GetName() + "' holds " +
                                SceneComponents::NumberText(count),
                            elements.source, elements.file, __LINE__);
    return (system.*elements.at)(static_cast<unsigned short>(index));
}

/// The index of `element` among the system's elements as text: empty with
/// either link missing, "0" when the element is not the system's.
template <class Element>
std::string IndexText(IParticleSystem* system, Element* element, const SSystemElements<Element>& elements)
{
    if (system == nullptr || element == nullptr)
        return std::string();
    const unsigned short count = (system->*elements.count)();
    for (unsigned short index = 0; index < count; ++index)
        if ((system->*elements.at)(index) == element)
            return SceneComponents::NumberText(index);
    return SceneComponents::NumberText(0);
}

/// Adds the "Object" row: the element's index in the linked system, kept in
/// `link`. An empty text or no linked system keep the element; a bad index
/// fails and keeps it too.
template <class Kind, class Element, class SystemHolder, class ElementHolder>
Core::CPropertyTableBuilder<Kind>& IndexRow(Core::CPropertyTableBuilder<Kind>& rows, const char* description,
                                            Core::CWatchedPointer<IParticleSystem> SystemHolder::*system,
                                            Core::CWatchedPointer<Element> ElementHolder::*link,
                                            const SSystemElements<Element>& elements)
{
    return rows.Linked(
        "Object", Core::CPT_INT, Core::CPropertyTable::READ_ONLY, description,
        [system, link, &elements](Kind& c) { return IndexText((c.*system).Get(), (c.*link).Get(), elements); },
        [system, link, &elements](Kind& c, const std::string& text) {
            if (text.empty() || c.*system == nullptr)
                return;
            c.*link = ElementAt(*(c.*system), text, elements);
        });
}

}

// ---- CComponentParticleEmitter ------------------------------------------------

const Core::CPropertyTable& CComponentParticleEmitter::ClassProperties()
{
    static const Core::CPropertyTable table =
        IndexRow(NamedLink(CommonRows(Rows("CComponentParticleEmitter", ".\\ComponentParticleEmitter.cpp"), kPlaceable),
                           "System", Core::CPT_PARTICLESYSTEM, "The particle system holding the emitter",
                           &CComponentParticleEmitter::particleSystem,
                           &TorvaneApi::IGraphicsInterface::ParticleSystemGet),
                 "The emitter, by its index among the system's emitters", &CComponentParticleEmitter::particleSystem,
                 &CComponentParticleEmitter::componentObject, kEmitters)
            .Build();
    return table;
}

void CComponentParticleEmitter::SetComponentObject(IParticleEmitter* emitter)
{
    componentObject = emitter;
    particleSystem = emitter != nullptr ? emitter->GetParentSystem() : nullptr;
}

void CComponentParticleEmitter::SetVisible(bool shown)
{
    ShownLinked(shown, [](IParticleEmitter& emitter, bool flag) { emitter.SetEnabled(flag); });
}

CVector3& CComponentParticleEmitter::GetPosition()
{
    return Refreshed(position, [](IParticleEmitter& emitter) { return emitter.GetPosition(); });
}

void CComponentParticleEmitter::SetPosition(const CVector3& value)
{
    Forwarded(position, value, [](IParticleEmitter& emitter, const CVector3& v) { emitter.SetPosition(v); });
}

void CComponentParticleEmitter::SetScale(const CVector3&) {}

CVector3& CComponentParticleEmitter::GetDirection()
{
    return Refreshed(direction, [](IParticleEmitter& emitter) { return emitter.GetDirection(); });
}

void CComponentParticleEmitter::SetDirection(const CVector3& value)
{
    Forwarded(direction, value, [](IParticleEmitter& emitter, const CVector3& v) { emitter.SetDirection(v); });
}

// ---- CComponentParticleAffector -----------------------------------------------

const Core::CPropertyTable& CComponentParticleAffector::ClassProperties()
{
    static const Core::CPropertyTable table =
        IndexRow(NamedLink(CommonRows(Rows("CComponentParticleAffector", ".\\ComponentParticleAffector.cpp"),
                                      kNotPlaceable),
                           "System", Core::CPT_PARTICLESYSTEM, "The particle system holding the affector",
                           &CComponentParticleAffector::particleSystem,
                           &TorvaneApi::IGraphicsInterface::ParticleSystemGet),
                 "The affector, by its index among the system's affectors",
                 &CComponentParticleAffector::particleSystem, &CComponentParticleAffector::componentObject,
                 kAffectors)
            .Build();
    return table;
}

void CComponentParticleAffector::SetComponentObject(IParticleAffector* affector)
{
    componentObject = affector;
    particleSystem = affector != nullptr ? affector->GetParentSystem() : nullptr;
}

// ---- creators ----------------------------------------------------------------------

void AddParticlePartComponents(SceneComponentCreators& creators)
{
    creators["ParticleEmitter"] = &CreateSceneComponent<CComponentParticleEmitter>;
    creators["ParticleAffector"] = &CreateSceneComponent<CComponentParticleAffector>;
}

}
