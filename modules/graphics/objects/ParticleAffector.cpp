/*
 * Presents one Ogre particle affector as an API object whose rows are read and written as text. An
 * access by index is first turned into a row name, then sorted: rows added for the affector's own
 * parameters go to ReadTypeRow or WriteTypeRow, and the rest fall back to the base class. Those
 * two methods translate between a row's text and the parameter's text, taking vectors and colours
 * apart and putting them together again. Parameter values are not cached here but stay in the Ogre
 * affector; typeRows, filled at the end of the constructor, decides which rows take that path.
 */
#include "graphics/objects/ParticleAffector.h"

#include "graphics/bridge/Converters.h"
#include "graphics/bridge/OgreValues.h"
#include "graphics/objects/ParticleSystem.h"
#include "graphics/objects/SceneObjects.h"

#include <Core/ApiError.h>
#include <Core/PropertyTable.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <sstream>

namespace TorvaneApi
{

namespace
{

using Prismane::FixedText;

typedef Core::CPropertyTable AfT;
typedef CParticleAffector AfA;

std::string AfFunction(const std::string& operation) { return "TorvaneApi::CParticleAffector::" + operation; }

/// Up to four numbers of a parameter's text, in order; missing ones are 0.
std::array<float, 4> AfNumbers(const std::string& text)
{
    // Starting from zeros keeps a short text well defined: "1 2" gives {1, 2, 0, 0}. Words past
    // the fourth are not read.
    std::array<float, 4> numbers{0, 0, 0, 0};
    std::istringstream words(text);
    std::string word;
    for (float& number : numbers)
        if (words >> word)
            number = Core::PropertyText::ToFloating<float>(word);
    return numbers;
}

/// The numbers as the parameter's text, blank-separated "%f".
std::string AfNumbersText(const std::array<float, 4>& numbers, std::size_t count)
{
    // The blank goes before each number but the first, so {1, 2, 3} with a count of 3 becomes
    // "1.000000 2.000000 3.000000". The count must not exceed 4, the size of the array.
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += (i == 0 ? "" : " ") + FixedText(numbers[i]);
    return text;
}

/// Where a component letter sits in a vector's (X Y Z) or a quaternion's
/// (W X Y Z) text; -1 for a letter the kind does not have.
int AfComponentIndex(Ogre::ParameterType type, const std::string& letter)
{
    // The order must match the order of the numbers in Ogre's text, because the result indexes
    // what AfNumbers returns: "Y" is 1 in a vector but 2 in a quaternion, where W comes first.
    static const char* const vector[] = {"X", "Y", "Z"};
    static const char* const quaternion[] = {"W", "X", "Y", "Z"};
    const bool isQuaternion = type == Ogre::PT_QUATERNION;
    const char* const* letters = isQuaternion ? quaternion : vector;
    for (int i = 0; i < (isQuaternion ? 4 : 3); ++i)
        if (letter == letters[i])
            return i;
    return -1;
}

// Meaningful for the two kinds AfIsComponents accepts; whatever is not a quaternion answers 3.
std::size_t AfComponentCount(Ogre::ParameterType type) { return type == Ogre::PT_QUATERNION ? 4 : 3; }

bool AfIsComponents(Ogre::ParameterType type) { return type == Ogre::PT_VECTOR3 || type == Ogre::PT_QUATERNION; }

/// The colour parameter an "_alpha" row belongs to, or empty.
std::string AfAlphaOwner(const std::string& row)
{
    // "colour1_alpha" gives "colour1". The callers still look the result up and check that it is a
    // colour parameter.
    const std::string::size_type at = row.find("_alpha");
    return at == std::string::npos ? std::string() : row.substr(0, at);
}

std::string AfPackedText(const std::array<float, 4>& colour)
{
    // Alpha is left out of the packed number, since it has a row of its own.
    return Core::PropertyText::FromNumber(
        static_cast<int>(PackColour(CColourValue(colour[0], colour[1], colour[2]))));
}

}

const Core::CPropertyTable& CParticleAffector::ClassProperties()
{
    // Built at the first call and then shared by all affectors, which works because the row
    // functions get the object as an argument.
    static const Core::CPropertyTable table = BuildPropertyTable();
    return table;
}

Core::CPropertyTable CParticleAffector::BuildPropertyTable()
{
    return Core::CPropertyTableBuilder<AfA>("TorvaneApi::CParticleAffector", "APIGraphicsInterface")
        .Stored("Name", Core::CPT_STRING, AfT::READ_ONLY, "The name of the particle affector")
        .Linked("Type", Core::CPT_STRING, AfT::READ_ONLY, "The type of the particle affector",
                [](AfA& a) { return a.GetOgreObject()->getType(); }, nullptr)
        .Stored("Component", Core::CPT_BOOL, AfT::READ_ONLY,
                "Tells whether or not this object has a component attached. If it does then it can be attached to "
                "logical behaviors, actors and run scripted code",
                "False")
        .DefaultOption(0)
        .Stored("Prefab_state", Core::CPT_STRING, AfT::HIDDEN | AfT::NOT_SERIALIZED, "", "False")
        .Build();
}

CParticleAffector::CParticleAffector(Ogre::ParticleAffector* theAffector, CParticleSystem* system)
    : affector(theAffector), parent(system)
{
    // The name has to be the type: Clone hands GetName() to AddAffector to make an affector of the
    // same kind.
    SetName(affector->getType());
    char number[64];
    // The count is taken with this affector already in the system, hence the minus one: the third
    // affector, of type "LinearForce", is shown as "2(LinearForce)".
    std::snprintf(number, sizeof(number), "%d(%s)", static_cast<int>(parent->GetNumAffectors()) - 1,
                  affector->getType().c_str());
    IParticleAffector::SetPropertyValue("Name", number);
    // Until this assignment typeRows is empty, so IsTypeRow answers false for every name.
    typeRows = AddParameterRows(*this, affector->getParameters(), SParameterRowStyle{nullptr, true});
}

bool CParticleAffector::IsTypeRow(const std::string& name, Core::CPropertiesCollection* collection,
                                  std::string& vector) const
{
    vector.clear();
    if (collection == nullptr || collection == this)
        return typeRows.rows.count(name) != 0;
    // Only direct sub-collections that were added for a parameter count. The component's name is
    // not checked here; AfComponentIndex deals with an unknown letter later.
    if (collection->GetParentCollection() != this || typeRows.collections.count(collection->GetCollectionName()) == 0)
        return false;
    vector = collection->GetCollectionName();
    return true;
}

bool CParticleAffector::RowName(int index, Core::CPropertiesCollection* collection, std::string& name) const
{
    return AddedRowName(*this, ClassProperties().GetNumRows(), index, collection, name);
}

std::string CParticleAffector::ReadTypeRow(const std::string& name, const std::string& vector)
{
    const Ogre::ParameterList parameters = affector->getParameters();
    // A component row carries just its letter, so the parameter is found by the sub-collection's
    // name, which is the parameter's name.
    const std::string& parameterName = vector.empty() ? name : vector;
    if (const Ogre::ParameterDef* parameter = FindParameter(parameters, parameterName))
    {
        const std::string text = affector->getParameter(parameterName);
        if (parameter->paramType == Ogre::PT_COLOURVALUE)
            return AfPackedText(AfNumbers(text));
        if (!vector.empty() && AfIsComponents(parameter->paramType))
        {
            const int at = AfComponentIndex(parameter->paramType, name);
            return at < 0 ? std::string() : FixedText(AfNumbers(text)[static_cast<std::size_t>(at)]);
        }
        return text;
    }
    // No parameter bears the row's name, so it may be an alpha row: "colour1_alpha" answers the
    // fourth number of "colour1".
    const Ogre::ParameterDef* colour = FindParameter(parameters, AfAlphaOwner(name));
    if (vector.empty() && colour != nullptr && colour->paramType == Ogre::PT_COLOURVALUE)
        return FixedText(AfNumbers(affector->getParameter(colour->name))[3]);
    return affector->getParameter(name);
}

void CParticleAffector::WriteTypeRow(const std::string& name, const std::string& vector, const std::string& value)
{
    const Ogre::ParameterList parameters = affector->getParameters();
    const std::string& parameterName = vector.empty() ? name : vector;
    const std::string row = AfFunction("SetPropertyValue");
    if (const Ogre::ParameterDef* parameter = FindParameter(parameters, parameterName))
    {
        // Ogre sets a parameter as a whole, so the current numbers are read first and the parts
        // the row does not cover are written back. Writing "-50" to Y of "0 -100 0" sets "0.000000
        // -50.000000 0.000000".
        std::array<float, 4> numbers = AfNumbers(affector->getParameter(parameterName));
        if (parameter->paramType == Ogre::PT_COLOURVALUE)
        {
            const CColourValue colour =
                UnpackColourText(value, row);
            // The packed text brings red, green and blue; the fourth number keeps the alpha the
            // parameter had.
            numbers = {colour.r, colour.g, colour.b, numbers[3]};
            affector->setParameter(parameterName, AfNumbersText(numbers, 4));
        }
        else if (!vector.empty() && AfIsComponents(parameter->paramType))
        {
            const int at = AfComponentIndex(parameter->paramType, name);
            if (at >= 0)
                numbers[static_cast<std::size_t>(at)] = Core::ValueGuard::FiniteText<float>(value, row);
            affector->setParameter(parameterName, AfNumbersText(numbers, AfComponentCount(parameter->paramType)));
        }
        else
            SetParameter(parameterName, value);
        return;
    }
    const Ogre::ParameterDef* colour = FindParameter(parameters, AfAlphaOwner(name));
    if (vector.empty() && colour != nullptr && colour->paramType == Ogre::PT_COLOURVALUE)
    {
        std::array<float, 4> numbers = AfNumbers(affector->getParameter(colour->name));
        // The mirror of the colour row: only alpha changes, so the two rows can be written in
        // either order.
        numbers[3] = Core::ValueGuard::FiniteText<float>(value, row);
        affector->setParameter(colour->name, AfNumbersText(numbers, 4));
        return;
    }
    SetParameter(name, value);
}

void CParticleAffector::SetPropertyValue(int index, const std::string& value, Core::CPropertiesCollection* collection)
{
    std::string name;
    std::string vector;
    // RowName must run first, as it fills the name that IsTypeRow then looks up.
    if (RowName(index, collection, name) && IsTypeRow(name, collection, vector))
        WriteTypeRow(name, vector, value);
    else
        IParticleAffector::SetPropertyValue(index, value, collection);
}

void CParticleAffector::SetPropertyValue(const std::string& name, const std::string& value,
                                         Core::CPropertiesCollection* collection)
{
    std::string vector;
    if (IsTypeRow(name, collection, vector))
        WriteTypeRow(name, vector, value);
    else
        IParticleAffector::SetPropertyValue(name, value, collection);
}

std::string CParticleAffector::GetPropertyValue(int index, Core::CPropertiesCollection* collection)
{
    std::string name;
    std::string vector;
    if (RowName(index, collection, name) && IsTypeRow(name, collection, vector))
        return ReadTypeRow(name, vector);
    return IParticleAffector::GetPropertyValue(index, collection);
}

std::string CParticleAffector::GetPropertyValue(const std::string& name, Core::CPropertiesCollection* collection)
{
    std::string vector;
    if (IsTypeRow(name, collection, vector))
        return ReadTypeRow(name, vector);
    return IParticleAffector::GetPropertyValue(name, collection);
}

Core::CBase* CParticleAffector::Clone(const std::string&, Core::CBase* target)
{
    // A null target means this affector's own system; a target of another class makes the cast
    // null and is refused below.
    CParticleSystem* system = target != nullptr ? dynamic_cast<CParticleSystem*>(target) : parent;
    if (system == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "The target is no particle system", AfFunction("Clone"),
                            Core::kGraphicsApiSource, __LINE__);
    // The cast relies on AddAffector returning the CParticleAffector it made for the new Ogre
    // affector.
    CParticleAffector* copy = static_cast<CParticleAffector*>(system->AddAffector(GetName()));
    // Parameters are copied between the Ogre objects directly, then CopyCloneValues handles the
    // values kept on the API side.
    affector->copyParametersTo(copy->GetOgreObject());
    Prismane::CopyCloneValues(*this, *copy);
    return copy;
}

IParticleSystem* CParticleAffector::GetParentSystem() { return parent; }

bool CParticleAffector::SetParameter(const std::string& name, const std::string& value)
{
    // The check comes before the set, so a refused text never reaches the affector.
    GuardParameterText(affector->getParameters(), name, value, AfFunction("SetParameter"));
    return affector->setParameter(name, value);
}

}
