#ifndef KINETAR_API_APITABLES_H
#define KINETAR_API_APITABLES_H

// What the physics API's sources write their property tables and failures
// with: the value and failure helpers and the source their failures name
// under their bare names, the table as T, a class's table builder, and the
// rows several classes' tables share. Included by the API's sources only,
// never by a header.

#include "physics/api/ApiValues.h"
#include "physics/api/PhysicsApiCommon.h"

#include <Core/PropertyTable.h>

#include <OGRE/OgreVector.h>

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>

namespace TorvaneApi
{

using Kinetar::Api::FormatBool;
using Kinetar::Api::FormatFloat;
using Kinetar::Api::FormatInt;
using Kinetar::Api::kApiSourceFile;
using Kinetar::Api::kAxes;
using Kinetar::Api::ReadBool;
using Kinetar::Api::ReadFloat;
using Kinetar::Api::ReadInt;
using Kinetar::Api::ToApi;
using Kinetar::Api::ToOgre;
using Kinetar::Api::Translated;
using Core::ValueGuard::Between;
using Core::ValueGuard::NotNegative;
using Core::ValueGuard::Positive;

/// The property table, for its flags (T::WRITABLE, ...).
using T = Core::CPropertyTable;

/// The builder of API class C's property table.
template <class C>
using Builder = Core::CPropertyTableBuilder<C>;

/// The description of one component row, from the axis's name ("X").
using AxisDescription = std::function<std::string(const char* axis)>;

/// `before` + axis + `after`, the way component rows are described.
inline AxisDescription AxisPattern(const std::string& before, const std::string& after)
{
    return [before, after](const char* axis) { return before + axis + after; };
}

/// Three float rows under `collection`, one per component of a vector the
/// API object of class `className` ("TorvaneApi::CBody") shows: `read(object)` gives the vector (Ogre's type), and a
/// write replaces one component and hands the whole vector to
/// `write(object, vector)` (nullptr: writes are ignored).
template <class C, class Read, class Write>
void VectorRows(Builder<C>& builder, const char* className, const char* collection, unsigned int flags,
                const AxisDescription& describe, Read read, Write write)
{
    builder.Collection(collection);
    for (int axis = 0; axis < 3; ++axis)
    {
        const size_t index = static_cast<size_t>(axis);
        auto reader = [read, index](C& object) { return FormatFloat(read(object)[index]); };
        if constexpr (std::is_same<Write, std::nullptr_t>::value)
            builder.Linked(kAxes[axis], Core::CPT_FLOAT, flags, describe(kAxes[axis]), reader, nullptr);
        else
            builder.Linked(kAxes[axis], Core::CPT_FLOAT, flags, describe(kAxes[axis]), reader,
                           [read, write, index, row = std::string(className) + "::" + collection + "_" +
                                                       kAxes[axis]](C& object, const std::string& text) {
                               Ogre::Vector3 value = read(object);
                               value[index] = static_cast<Ogre::Real>(ReadFloat(text, row));
                               write(object, value);
                           });
    }
    builder.EndCollection();
}

/// The rows an object that may carry a component closes its table with: the
/// hidden prefab state ("False"), then "Component", described by
/// `description`, as the default option.
template <class C>
Builder<C>& ComponentRows(Builder<C>& builder, const std::string& description)
{
    return builder.Stored("Prefab_state", Core::CPT_STRING, T::HIDDEN | T::NOT_SERIALIZED, "", "False")
        .Stored("Component", Core::CPT_BOOL, T::READ_ONLY, description)
        .DefaultOption(0);
}

}

#endif
