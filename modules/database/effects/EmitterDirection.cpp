/*
 * Keeps an emitter's direction as attributes named after the rows of its live "Direction"
 * collection. Writing fills an element that is already there. On loading, IsEmitterDirection must
 * accept an element before ReadEmitterDirection gets it, because the read relies on the collection
 * being found.
 */
#include "database/effects/EmitterDirection.h"

#include "database/scene/SceneStage.h"
#include "database/reading/RowRefusal.h"

#include <Core/Base.h>
#include <TorvaneApi/GraphicsParticles.h>

#include <tinyxml.h>

namespace Vaultane
{

namespace
{

const char* const EmitterDirectionCollection = "Direction";
const int EmitterDirectionAxes = 3;

}

void WriteEmitterDirection(TiXmlElement& element, TorvaneApi::IParticleEmitter& emitter)
{
    Core::CPropertiesCollection* direction = emitter.GetCollection(EmitterDirectionCollection);
    // The element is looked up, not created: unless it is already a child of `element`, no
    // attribute is saved.
    TiXmlElement* saved = element.FirstChildElement(EmitterDirectionCollection);
    if (direction == nullptr || saved == nullptr)
        return;
    for (int i = 0; i < EmitterDirectionAxes && i < direction->GetNumProperties(); ++i)
    {
        const std::string row = direction->GetProperty(i)->GetName();
        saved->SetAttribute(row, emitter.GetPropertyValue(row, direction));
    }
}

bool IsEmitterDirection(const TiXmlElement& element, TorvaneApi::IParticleEmitter& emitter)
{
    // An element without children is turned down even when it is named "Direction".
    if (element.FirstChildElement() == nullptr)
        return false;
    const Core::CPropertiesCollection* collection = emitter.GetCollection(element.ValueStr());
    return collection != nullptr && collection->GetCollectionName() == EmitterDirectionCollection;
}

void ReadEmitterDirection(const TiXmlElement& element, TorvaneApi::IParticleEmitter& emitter,
                          const std::string& function)
{
    Core::CPropertiesCollection* direction = emitter.GetCollection(element.ValueStr());
    // Axes without a row stay 0, so a collection of two rows holding 1 and 2 aims at (1, 2, 0).
    float axes[EmitterDirectionAxes] = {0, 0, 0};
    for (int i = 0; i < EmitterDirectionAxes && i < direction->GetNumProperties(); ++i)
    {
        const std::string axis = direction->GetProperty(i)->GetName();
        // Named as the direction's axis ("Direction X"), as its rows are.
        axes[i] = AttributeFinite<float>(element, element.ValueStr() + " " + axis, AttributeText(element, axis.c_str()),
                                         function);
    }
    emitter.SetDirection(TorvaneMath::CVector3(axes[0], axes[1], axes[2]));
}

}
