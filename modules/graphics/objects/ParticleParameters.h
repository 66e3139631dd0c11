#ifndef PRISMANE_PARTICLEPARAMETERS_H
#define PRISMANE_PARTICLEPARAMETERS_H

// The rows an emitter or affector takes from the parameter list of its Ogre
// type (each object its own: the types differ), and the check every text
// bound for such a parameter passes first.

#include <Core/PropertiesCollection.h>

#include <OGRE/OgreStringInterface.h>

#include <set>
#include <string>

namespace TorvaneApi
{

/// What one family does differently when it turns parameters into rows.
struct SParameterRowStyle
{
    /// Parameters that fixed rows already cover (null-terminated; may be null).
    const char* const* skipped;
    /// Whether a colour parameter gets a second row "<name>_alpha".
    bool colourAlphaRow;
};

/// The names of the rows and sub-collections made for an object's parameters.
struct SParameterRows
{
    std::set<std::string> rows;         ///< top-level rows
    std::set<std::string> collections;  ///< vector and quaternion sub-collections
};

/// Adds to `object` one linked row (or sub-collection of linked rows) per
/// parameter of `parameters`, in list order, and answers what it made.
SParameterRows AddParameterRows(Core::CPropertiesCollection& object, const Ogre::ParameterList& parameters,
                                const SParameterRowStyle& style);

/// The name of the row at `index` of `collection` (null or `object`: the
/// object's own top level) when it is one of the rows `AddParameterRows`
/// added, that is not one of the first `fixedRows` rows the class table
/// serves; false otherwise.
bool AddedRowName(const Core::CPropertiesCollection& object, int fixedRows, int index,
                  const Core::CPropertiesCollection* collection, std::string& name);

/// The definition of the parameter of that name, or null.
const Ogre::ParameterDef* FindParameter(const Ogre::ParameterList& parameters, const std::string& name);

/// Refuses (naming `function`) a text for a parameter of a number type that
/// holds a number that is not finite; texts of other parameters pass.
void GuardParameterText(const Ogre::ParameterList& parameters, const std::string& name, const std::string& text,
                        const std::string& function);

}

#endif
