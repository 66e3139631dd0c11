/*
 * Turns the parameter list of an Ogre object into property rows, and finds rows and parameters
 * again afterwards. AddParameterRows picks a row type from each parameter's type and reports the
 * names in two sets, so a caller can tell single rows from sub-collections. AddedRowName leads
 * from an index back to a name, and GuardParameterText asks FindParameter for the type before it
 * checks the numbers in a text. Nothing is remembered between calls.
 */
#include "graphics/objects/ParticleParameters.h"

#include <Core/ValueGuard.h>

#include <sstream>

namespace TorvaneApi
{

namespace
{

// Matches whole names, case included. A null list skips nothing; any other list must end with a
// null entry, or the loop runs past it.
bool PpIsSkipped(const std::string& name, const char* const* skipped)
{
    for (; skipped != nullptr && *skipped != nullptr; ++skipped)
        if (name == *skipped)
            return true;
    return false;
}

/// A linked row of that type, without a description.
Core::CCoreProperty* PpLinkedRow(Core::CPropertiesCollection& collection, const std::string& name,
                               Core::COREPROPERTY_TYPE type)
{
    Core::CCoreProperty* row = collection.AddProperty(name);
    row->SetType(type);
    row->SetLinked(true);
    return row;
}

// The components sit in a sub-collection named after the parameter, so the "X" rows of two vectors
// do not clash.
void PpComponentRows(Core::CPropertiesCollection& object, const std::string& name,
                   std::initializer_list<const char*> components)
{
    Core::CPropertiesCollection* collection = object.AddCollection(name);
    for (const char* component : components)
        PpLinkedRow(*collection, component, Core::CPT_FLOAT);
}

}

SParameterRows AddParameterRows(Core::CPropertiesCollection& object, const Ogre::ParameterList& parameters,
                                const SParameterRowStyle& style)
{
    SParameterRows made;
    // The loop walks a copy, so it stays valid even if the source list changes while rows are
    // being added.
    const Ogre::ParameterList list = parameters;
    for (const Ogre::ParameterDef& parameter : list)
    {
        if (PpIsSkipped(parameter.name, style.skipped))
            continue;
        switch (parameter.paramType)
        {
        case Ogre::PT_BOOL:
        {
            Core::CCoreProperty* row = PpLinkedRow(object, parameter.name, Core::CPT_BOOL);
            row->AddOption("True");
            row->AddOption("False");
            made.rows.insert(parameter.name);
            break;
        }
        case Ogre::PT_REAL:
            PpLinkedRow(object, parameter.name, Core::CPT_FLOAT);
            made.rows.insert(parameter.name);
            break;
        case Ogre::PT_INT:
        case Ogre::PT_UNSIGNED_INT:
        case Ogre::PT_SHORT:
        case Ogre::PT_UNSIGNED_SHORT:
        case Ogre::PT_LONG:
        case Ogre::PT_UNSIGNED_LONG:
            PpLinkedRow(object, parameter.name, Core::CPT_INT);
            made.rows.insert(parameter.name);
            break;
        case Ogre::PT_STRING:
            PpLinkedRow(object, parameter.name, Core::CPT_STRING);
            made.rows.insert(parameter.name);
            break;
        case Ogre::PT_VECTOR3:
            PpComponentRows(object, parameter.name, {"X", "Y", "Z"});
            made.collections.insert(parameter.name);
            break;
        case Ogre::PT_QUATERNION:
            PpComponentRows(object, parameter.name, {"W", "X", "Y", "Z"});
            made.collections.insert(parameter.name);
            break;
        case Ogre::PT_COLOURVALUE:
            PpLinkedRow(object, parameter.name, Core::CPT_COLOUR);
            made.rows.insert(parameter.name);
            if (style.colourAlphaRow)
            {
                // A colour parameter named "tint" gives the rows "tint" and "tint_alpha". Both
                // names are reported, though only the first is a parameter of the Ogre object.
                PpLinkedRow(object, parameter.name + "_alpha", Core::CPT_FLOAT);
                made.rows.insert(parameter.name + "_alpha");
            }
            break;
        default:  // matrices have no rows
            break;
        }
    }
    return made;
}

bool AddedRowName(const Core::CPropertiesCollection& object, int fixedRows, int index,
                  const Core::CPropertiesCollection* collection, std::string& name)
{
    const bool topLevel = collection == nullptr || collection == &object;
    // With 10 fixed rows, top-level index 9 is left to the table and index 10 is looked up. In a
    // sub-collection the fixed count does not apply, so index 0 is looked up too.
    if (topLevel && index < fixedRows)
        return false;  // a fixed row: the table serves it
    const Core::CCoreProperty* row = (topLevel ? &object : collection)->GetProperty(index);
    if (row == nullptr)
        return false;
    name = row->GetName();
    return true;
}

const Ogre::ParameterDef* FindParameter(const Ogre::ParameterList& parameters, const std::string& name)
{
    // The answer points into the caller's list, so it is valid no longer than that list.
    for (const Ogre::ParameterDef& parameter : parameters)
        if (parameter.name == name)
            return &parameter;
    return nullptr;
}

void GuardParameterText(const Ogre::ParameterList& parameters, const std::string& name, const std::string& text,
                        const std::string& function)
{
    const Ogre::ParameterDef* parameter = FindParameter(parameters, name);
    // An unknown name passes unchecked.
    if (parameter == nullptr)
        return;
    switch (parameter->paramType)
    {
    case Ogre::PT_REAL:
    case Ogre::PT_VECTOR3:
    case Ogre::PT_QUATERNION:
    case Ogre::PT_COLOURVALUE:
    case Ogre::PT_MATRIX3:
    case Ogre::PT_MATRIX4:
    {
        // Ogre reads each blank-separated number of the text.
        std::istringstream words(text);
        std::string word;
        // For "1 nan 3" the first word passes and the second is refused. An empty text has no
        // words and passes.
        while (words >> word)
            Core::ValueGuard::FiniteText<double>(word, function);
        break;
    }
    default:
        break;
    }
}

}
