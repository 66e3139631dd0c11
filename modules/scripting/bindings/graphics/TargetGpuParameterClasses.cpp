// GPU program parameters and what they hand out: named constants, constant
// definitions and automatic-constant entries. The array forms of the
// constant setters take only nil for their arrays (no Lua class stands for
// a C array); the parameters refuse a missing array with a non-zero count.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/CoreEntries.h"
#include "scripting/bindings/graphics/OverlayAndTargetParts.h"

#include <TorvaneApi/GraphicsResources.h>
#include <TorvaneMath/Matrix4.h>

#include <string>

namespace Quillex
{

namespace
{

using luabind::class_;
using TorvaneApi::CColourValue;
using TorvaneApi::IGPUAutoConstantEntry;
using TorvaneApi::IGPUConstantDefinition;
using TorvaneApi::IGPUNamedConstants;
using TorvaneApi::IGPUProgramParameters;
using TorvaneMath::CMatrix4;
using TorvaneMath::CVector3;
using TorvaneMath::CVector4;

/// The constant setters by index, one per parameter list.
namespace IndexedSetters
{
// Each typedef must match one overload's parameter list exactly, because the casts in the bindings
// use it to pick a single SetConstant. If the API changes that signature, the cast stops compiling
// instead of silently binding another overload. The two enclosing namespaces are needed since
// names such as Vector4 and Floats stand for different types in each.
typedef void (IGPUProgramParameters::*Vector4)(unsigned int, const CVector4&);
// This is the only form here taking an index and one plain number, so SetConstant(3, 1.5) reaches
// C++ as a float. Luabind scores a Lua number equally for int and float, so an int form beside it
// would tie.
typedef void (IGPUProgramParameters::*Float)(unsigned int, float);
typedef void (IGPUProgramParameters::*Vector3)(unsigned int, const CVector3&);
typedef void (IGPUProgramParameters::*Matrix)(unsigned int, const CMatrix4&);
// All four array forms by index take the same number of arguments: an index, a pointer and one
// unsigned value. The argument count therefore cannot tell them apart, unlike the matrix form by
// name.
typedef void (IGPUProgramParameters::*Matrices)(unsigned int, const CMatrix4*, unsigned int);
typedef void (IGPUProgramParameters::*Floats)(unsigned int, const float*, unsigned int);
typedef void (IGPUProgramParameters::*Doubles)(unsigned int, const double*, unsigned int);
typedef void (IGPUProgramParameters::*Colour)(unsigned int, const CColourValue&);
typedef void (IGPUProgramParameters::*Ints)(unsigned int, const int*, unsigned int);
}

/// The constant setters by name, one per parameter list.
namespace NamedSetters
{
// The single-number form by name takes an int, where the one by index takes a float. A value of
// 0.5 passed this way cannot keep its fraction, so a fractional constant has to travel inside a
// vector or another wider type.
typedef void (IGPUProgramParameters::*Int)(const std::string&, int);
typedef void (IGPUProgramParameters::*Vector4)(const std::string&, const CVector4&);
typedef void (IGPUProgramParameters::*Vector3)(const std::string&, const CVector3&);
typedef void (IGPUProgramParameters::*Matrix)(const std::string&, const CMatrix4&);
// One unsigned value follows the pointer here, but two follow it in the float, double and int
// forms. A call with a name, nil and one number can thus match only this overload among the array
// forms.
typedef void (IGPUProgramParameters::*Matrices)(const std::string&, const CMatrix4*, unsigned int);
typedef void (IGPUProgramParameters::*Floats)(const std::string&, const float*, unsigned int, unsigned int);
typedef void (IGPUProgramParameters::*Doubles)(const std::string&, const double*, unsigned int, unsigned int);
typedef void (IGPUProgramParameters::*Colour)(const std::string&, const CColourValue&);
typedef void (IGPUProgramParameters::*Ints)(const std::string&, const int*, unsigned int, unsigned int);
}

/// The index-addressed constants, their buffers and the automatic constants.
void DefIndexedConstantEntries(class_<IGPUProgramParameters>& bound)
{
    typedef IGPUProgramParameters Parameters;
    // Repeated defs under one name add overloads, and luabind chooses among them at call time from
    // the Lua arguments. Vectors, matrices and colours are told apart by their registered class.
    // The names bound without a cast need exactly one overload in the API; if one gains a second,
    // its address becomes ambiguous and it needs a cast like those for SetConstant.
    bound.def("HasNamedParameters", &Parameters::HasNamedParameters)
        .def("HasLogicalIndexedParameters", &Parameters::HasLogicalIndexedParameters)
        .def("SetConstant", static_cast<IndexedSetters::Vector4>(&Parameters::SetConstant))
        .def("SetConstant", static_cast<IndexedSetters::Float>(&Parameters::SetConstant))
        .def("SetConstant", static_cast<IndexedSetters::Vector3>(&Parameters::SetConstant))
        .def("SetConstant", static_cast<IndexedSetters::Matrix>(&Parameters::SetConstant))
        .def("SetConstant", static_cast<IndexedSetters::Matrices>(&Parameters::SetConstant))
        .def("SetConstant", static_cast<IndexedSetters::Floats>(&Parameters::SetConstant))
        .def("SetConstant", static_cast<IndexedSetters::Doubles>(&Parameters::SetConstant))
        .def("SetConstant", static_cast<IndexedSetters::Colour>(&Parameters::SetConstant))
        .def("SetConstant", static_cast<IndexedSetters::Ints>(&Parameters::SetConstant))
        .def("GetConstantDefinition", &Parameters::GetConstantDefinition)
        .def("GetConstantDefinitions", &Parameters::GetConstantDefinitions)
        .def("GetFloatLogicalIndexForPhysicalIndex", &Parameters::GetFloatLogicalIndexForPhysicalIndex)
        .def("GetIntLogicalIndexForPhysicalIndex", &Parameters::GetIntLogicalIndexForPhysicalIndex)
        .def("GetFloatConstantList", &Parameters::GetFloatConstantList)
        .def("GetFloatPointer", &Parameters::GetFloatPointer)
        .def("GetIntConstantList", &Parameters::GetIntConstantList)
        .def("GetIntPointer", &Parameters::GetIntPointer)
        .def("GetAutoConstantList", &Parameters::GetAutoConstantList)
        .def("SetAutoConstant", &Parameters::SetAutoConstant)
        .def("SetAutoConstantReal", &Parameters::SetAutoConstantReal)
        .def("ClearAutoConstant", &Parameters::ClearAutoConstant)
        .def("SetConstantFromTime", &Parameters::SetConstantFromTime)
        .def("ClearAutoConstants", &Parameters::ClearAutoConstants)
        .def("GetAutoConstantCount", &Parameters::GetAutoConstantCount)
        .def("HasAutoConstants", &Parameters::HasAutoConstants)
        .def("FindFloatAutoConstantEntry", &Parameters::FindFloatAutoConstantEntry)
        .def("FindIntAutoConstantEntry", &Parameters::FindIntAutoConstantEntry)
        .def("FindAutoConstantEntry", &Parameters::FindAutoConstantEntry)
        .def("SetIgnoreMissingParams", &Parameters::SetIgnoreMissingParams);
}

/// The name-addressed constants, then the matrix and pass-iteration entries.
void DefNamedConstantEntries(class_<IGPUProgramParameters>& bound)
{
    // SetNamedConstant is an overload group of its own, so nothing added here can make a
    // SetConstant call ambiguous.
    typedef IGPUProgramParameters Parameters;
    // Only the integer form of a single number is bound: a float form beside
    // it would make every numeric call ambiguous.
    bound.def("SetNamedConstant", static_cast<NamedSetters::Int>(&Parameters::SetNamedConstant))
        .def("SetNamedConstant", static_cast<NamedSetters::Vector4>(&Parameters::SetNamedConstant))
        .def("SetNamedConstant", static_cast<NamedSetters::Vector3>(&Parameters::SetNamedConstant))
        .def("SetNamedConstant", static_cast<NamedSetters::Matrix>(&Parameters::SetNamedConstant))
        .def("SetNamedConstant", static_cast<NamedSetters::Matrices>(&Parameters::SetNamedConstant))
        .def("SetNamedConstant", static_cast<NamedSetters::Floats>(&Parameters::SetNamedConstant))
        .def("SetNamedConstant", static_cast<NamedSetters::Doubles>(&Parameters::SetNamedConstant))
        .def("SetNamedConstant", static_cast<NamedSetters::Colour>(&Parameters::SetNamedConstant))
        .def("SetNamedConstant", static_cast<NamedSetters::Ints>(&Parameters::SetNamedConstant))
        .def("SetNamedAutoConstant", &Parameters::SetNamedAutoConstant)
        .def("SetNamedAutoConstantNumber", &Parameters::SetNamedAutoConstantNumber)
        .def("SetNamedConstantFromTime", &Parameters::SetNamedConstantFromTime)
        .def("ClearNamedAutoConstant", &Parameters::ClearNamedAutoConstant)
        .def("SetTransposeMatrices", &Parameters::SetTransposeMatrices)
        .def("GetTransposeMatrices", &Parameters::GetTransposeMatrices)
        .def("CopyConstantsFrom", &Parameters::CopyConstantsFrom)
        .def("IncPassIterationNumber", &Parameters::IncPassIterationNumber)
        .def("HasPassIterationNumber", &Parameters::HasPassIterationNumber)
        .def("GetPassIterationNumberIndex", &Parameters::GetPassIterationNumberIndex);
}

// Takes no Lua state: it only collects entries in a luabind description, and scripts see nothing
// until the caller hands the result to a module.
class_<IGPUProgramParameters> ProgramParametersClass()
{
    // The string is the name scripts use, while the template argument is the type luabind matches
    // objects against. Changing the string still compiles but breaks the scripts that use it. No
    // base class is declared, so luabind knows of no inheritance and each callable entry must be
    // defined on this object.
    class_<IGPUProgramParameters> bound("IGPUProgramParameters");
    DefIndexedConstantEntries(bound);
    DefNamedConstantEntries(bound);
    // Adds to the same description as the two calls above, since it is passed along by them by
    // reference. A name already defined there would gain an overload, not be replaced.
    DefPropertyValueEntries(bound);
    return bound;
}

class_<IGPUNamedConstants> NamedConstantsClass()
{
    class_<IGPUNamedConstants> bound("IGPUNamedConstants");
    // Luabind resolves class-typed results when the script makes the call. An entry returning a
    // type that has no registered class compiles here and fails only at run time.
    bound.def("SetFloatBufferSize", &IGPUNamedConstants::SetFloatBufferSize)
        .def("SetIntBufferSize", &IGPUNamedConstants::SetIntBufferSize)
        .def("GetFloatBufferSize", &IGPUNamedConstants::GetFloatBufferSize)
        .def("GetIntBufferSize", &IGPUNamedConstants::GetIntBufferSize)
        .def("GetConstantDefinitionMap", &IGPUNamedConstants::GetConstantDefinitionMap);
    DefPropertyValueEntries(bound);
    return bound;
}

class_<IGPUConstantDefinition> ConstantDefinitionClass()
{
    class_<IGPUConstantDefinition> bound("IGPUConstantDefinition");
    // Type, index and sizes can be both read and written, while IsFloat and IsSampler have no
    // matching setter among these entries.
    bound.def("SetConstantType", &IGPUConstantDefinition::SetConstantType)
        .def("GetConstantType", &IGPUConstantDefinition::GetConstantType)
        .def("SetPhysicalIndex", &IGPUConstantDefinition::SetPhysicalIndex)
        .def("GetPhysicalIndex", &IGPUConstantDefinition::GetPhysicalIndex)
        .def("SetElementSize", &IGPUConstantDefinition::SetElementSize)
        .def("GetElementSize", &IGPUConstantDefinition::GetElementSize)
        .def("SetArraySize", &IGPUConstantDefinition::SetArraySize)
        .def("GetArraySize", &IGPUConstantDefinition::GetArraySize)
        .def("IsFloat", &IGPUConstantDefinition::IsFloat)
        .def("IsSampler", &IGPUConstantDefinition::IsSampler);
    DefPropertyValueEntries(bound);
    return bound;
}

class_<IGPUAutoConstantEntry> AutoConstantEntryClass()
{
    class_<IGPUAutoConstantEntry> bound("IGPUAutoConstantEntry");
    // The integer and float forms of the additional data have separate names, so a script states
    // which it wants. Under one shared name, a plain Lua number would fit both equally.
    bound.def("SetAutoConstantType", &IGPUAutoConstantEntry::SetAutoConstantType)
        .def("GetAutoConstantType", &IGPUAutoConstantEntry::GetAutoConstantType)
        .def("SetPhysicalIndex", &IGPUAutoConstantEntry::SetPhysicalIndex)
        .def("GetPhysicalIndex", &IGPUAutoConstantEntry::GetPhysicalIndex)
        .def("SetElementCount", &IGPUAutoConstantEntry::SetElementCount)
        .def("GetElementCount", &IGPUAutoConstantEntry::GetElementCount)
        .def("SetAdditionalDataAsInt", &IGPUAutoConstantEntry::SetAdditionalDataAsInt)
        .def("SetAdditionalDataAsFloat", &IGPUAutoConstantEntry::SetAdditionalDataAsFloat)
        .def("GetAdditionalDataAsInt", &IGPUAutoConstantEntry::GetAdditionalDataAsInt)
        .def("GetAdditionalDataAsFloat", &IGPUAutoConstantEntry::GetAdditionalDataAsFloat);
    DefPropertyValueEntries(bound);
    return bound;
}

}

// Luabind must already be opened on this state, as it is for any module registration.
void BindTargetGpuParameterClasses(lua_State* state)
{
    // With no module name given, the class goes into the global table. The subscript registers it
    // at once, so each class is complete before the next is built.
    luabind::module(state)[ProgramParametersClass()];
    luabind::module(state)[NamedConstantsClass()];
    luabind::module(state)[ConstantDefinitionClass()];
    luabind::module(state)[AutoConstantEntryClass()];
}

}
