/*
 * Serves one named constant's definition as an API object: its type, place and sizes, and the
 * values of a one- to four-float constant through linked property entries. The object keeps the
 * constant's name and its owner, and looks the definition up again when it is needed. The setters
 * for place and sizes share WriteWithinBuffer, which measures the changed definition against the
 * live parameter set before storing it. Property calls by index are turned into calls by name
 * where the index has one; RuleFor then decides whether the base class, a float of the constant or
 * nothing answers.
 */
#include "graphics/objects/GpuConstantDefinition.h"

#include "graphics/bridge/Converters.h"
#include "graphics/bridge/OgreValues.h"
#include "graphics/objects/GpuBufferRoom.h"
#include "graphics/objects/GpuNamedConstants.h"
#include "graphics/objects/GpuProgramParameters.h"

#include <Core/ApiError.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>

namespace TorvaneApi
{

namespace
{

constexpr const char* kDefinitionClass = "TorvaneApi::CGPUConstantDefinition";

/// The value entries of a float constant: "Value" for one float, these for
/// the components of two to four.
constexpr const char* kComponentNames[] = { "Value_X", "Value_Y", "Value_Z", "Value_W" };

std::string UnsignedText(unsigned int value) { return Core::PropertyText::FromNumber(static_cast<int>(value)); }

}

const Core::CPropertyTable& CGPUConstantDefinition::ClassProperties()
{
    typedef CGPUConstantDefinition D;
    typedef Core::CPropertyTable T;
    // Built once, on the first call, and shared by all objects of the class; the handlers
    // therefore take the object as an argument and capture nothing.
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<D>(kDefinitionClass, Core::kGraphicsApiSource)
            .Linked("Name", Core::CPT_STRING, T::READ_ONLY, "", [](D& d) { return d.GetName(); },
                    [](D& d, const std::string& text) { d.SetName(text); })
            .Linked("Type", Core::CPT_STRING, T::READ_ONLY, "",
                    [](D& d) { return GetStringFromGpuConstantType(d.GetConstantType()); }, nullptr)
            .Options({ "GGCT_FLOAT1",          "GGCT_FLOAT2",     "GGCT_FLOAT3",     "GGCT_FLOAT4",
                       "GGCT_INT1",            "GGCT_INT2",       "GGCT_INT3",       "GGCT_INT4",
                       "GGCT_MATRIX_2X2",      "GGCT_MATRIX_2X3", "GGCT_MATRIX_2X4", "GGCT_MATRIX_3X2",
                       "GGCT_MATRIX_3X3",      "GGCT_MATRIX_3X4", "GGCT_MATRIX_4X2", "GGCT_MATRIX_4X3",
                       "GGCT_MATRIX_4X4",      "GGCT_SAMPLER1D",  "GGCT_SAMPLER1DSHADOW", "GGCT_SAMPLER2D",
                       "GGCT_SAMPLER2DSHADOW", "GGCT_SAMPLER3D",  "GGCT_SAMPLERCUBE", "GGCT_UNKNOWN" })
            .Linked("Physical_index", Core::CPT_INT, T::READ_ONLY, "",
                    [](D& d) { return UnsignedText(d.GetPhysicalIndex()); }, nullptr)
            .Linked("Element_size", Core::CPT_INT, T::READ_ONLY, "",
                    [](D& d) { return UnsignedText(d.GetElementSize()); }, nullptr)
            .Linked("Array_size", Core::CPT_INT, T::READ_ONLY, "",
                    [](D& d) { return UnsignedText(d.GetArraySize()); }, nullptr)
            // Whether the constant's name is one the renderer fills in itself.
            .Linked("Auto", Core::CPT_BOOL, T::READ_ONLY, "",
                    [](D& d) {
                        return Core::PropertyText::FromBool(
                            Ogre::GpuProgramParameters::getAutoConstantDefinition(d.GetConstantName()) != nullptr);
                    },
                    nullptr)
            .Build();
    return table;
}

CGPUConstantDefinition::CGPUConstantDefinition(const std::string& theConstantName, CGPUNamedConstants* constants)
    : constantName(theConstantName), owner(constants)
{
}

Ogre::GpuConstantDefinition* CGPUConstantDefinition::FindDefinition() const
{
    // The map is reached through the owner each time, as a program built again gives its set new
    // constants. The pointer returned leads into that map, so use it within the call and don't
    // store it.
    Ogre::GpuConstantDefinitionMap& map = owner->Structure().map;
    const auto found = map.find(constantName);
    return found != map.end() ? &found->second : nullptr;
}

Ogre::GpuConstantDefinition& CGPUConstantDefinition::Definition(const char* operation) const
{
    Ogre::GpuConstantDefinition* definition = FindDefinition();
    if (definition == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Named constant definition not found",
                            Core::ApiFunction(kDefinitionClass, operation), Core::kGraphicsApiSource, __LINE__);
    return *definition;
}

IGPUNamedConstants* CGPUConstantDefinition::GetParent() { return owner; }

void CGPUConstantDefinition::SetConstantType(GPU_CONSTANT_TYPE type)
{
    Definition("SetConstantType").constType = static_cast<Ogre::GpuConstantType>(OgreGpuConstantTypeOf(type));
}

GPU_CONSTANT_TYPE CGPUConstantDefinition::GetConstantType()
{
    return static_cast<GPU_CONSTANT_TYPE>(ApiGpuConstantTypeOf(Definition("GetConstantType").constType));
}

// The place and the sizes are what Ogre writes and uploads the constant
// by; each change is measured whole (index + element size x array size)
// before the definition takes it.
void CGPUConstantDefinition::WriteWithinBuffer(const char* operation,
                                               std::size_t Ogre::GpuConstantDefinition::*field, unsigned int value)
{
    const Ogre::GpuProgramParameters* live = owner != nullptr ? owner->FindOgreParameters() : nullptr;
    // This test must stay ahead of Definition(), which dereferences the owner and needs its
    // parameter set to reach the map.
    if (live == nullptr)
        Prismane::RefuseGpuRecord(Core::ApiFunction(kDefinitionClass, operation));
    Ogre::GpuConstantDefinition& definition = Definition(operation);
    // The change is tried on a copy, so a refusal leaves the real definition as it was. With index
    // 8, element size 4 and a buffer of 16 entries, array size 2 ends at 16 and is taken, while
    // array size 3 would end at 20 and is refused.
    Ogre::GpuConstantDefinition changed = definition;
    changed.*field = value;
    // The buffer follows from the definition's type, so the same index and sizes may fit for one
    // type and be refused for another.
    const Prismane::EGpuBuffer buffer = Prismane::GpuBufferOf(changed.constType);
    if (!Prismane::GpuSpanFits(changed.physicalIndex, changed.elementSize, changed.arraySize,
                               Prismane::GpuBufferEntries(*live, buffer)))
        Prismane::RefuseGpuRecord(Core::ApiFunction(kDefinitionClass, operation));
    definition.*field = value;
}

void CGPUConstantDefinition::SetPhysicalIndex(unsigned int index)
{
    // Each setter is measured with the other two fields as they stand, so the order of several
    // changes matters. In a buffer of 16, a constant of 4 elements of 4 at index 0 can't move to
    // index 8 first, as it would end at 24; cut the array size to 2 first and the move ends at 16.
    WriteWithinBuffer("SetPhysicalIndex", &Ogre::GpuConstantDefinition::physicalIndex, index);
}

unsigned int CGPUConstantDefinition::GetPhysicalIndex()
{
    return static_cast<unsigned int>(Definition("GetPhysicalIndex").physicalIndex);
}

void CGPUConstantDefinition::SetElementSize(unsigned int size)
{
    WriteWithinBuffer("SetElementSize", &Ogre::GpuConstantDefinition::elementSize, size);
}

unsigned int CGPUConstantDefinition::GetElementSize()
{
    return static_cast<unsigned int>(Definition("GetElementSize").elementSize);
}

void CGPUConstantDefinition::SetArraySize(unsigned int size)
{
    WriteWithinBuffer("SetArraySize", &Ogre::GpuConstantDefinition::arraySize, size);
}

unsigned int CGPUConstantDefinition::GetArraySize()
{
    return static_cast<unsigned int>(Definition("GetArraySize").arraySize);
}

bool CGPUConstantDefinition::IsFloat() { return IsFloatGpuConstantType(GetConstantType()); }

bool CGPUConstantDefinition::IsSampler() { return IsSamplerGpuConstantType(GetConstantType()); }

// ---- value entries ---------------------------------------------------------

int CGPUConstantDefinition::FloatCount()
{
    // A constant the program no longer has holds no values.
    const Ogre::GpuConstantDefinition* definition = FindDefinition();
    const int type = definition != nullptr ? ApiGpuConstantTypeOf(definition->constType) : GGCT_UNKNOWN;
    // The type's number doubles as the count, so this relies on GGCT_FLOAT1 to GGCT_FLOAT4 being
    // numbered 1 to 4: GGCT_FLOAT3 gives 3. Matrices, ints and samplers give 0 and so have no
    // value entries.
    return type >= GGCT_FLOAT1 && type <= GGCT_FLOAT4 ? type : 0;
}

CGPUConstantDefinition::ERule CGPUConstantDefinition::RuleFor(const std::string& name,
                                                              Core::CPropertiesCollection* collection, int& component)
{
    // A null collection means this object's own properties. Another collection affects only how
    // the name is found: a value entry in it still stands for this constant's floats.
    Core::CPropertiesCollection& searched = collection != nullptr ? *collection : *this;
    // The declared rows are served by the table; asking for them by object
    // would copy them out.
    if (&searched == this && ClassProperties().FindRow(name) >= 0)
        return ERule::Table;
    const Core::CCoreProperty* property = searched.GetProperty(name);
    // Missing names and plain entries go to the base class; only linked entries can stand for a
    // float.
    if (property == nullptr || !property->GetLinked())
        return ERule::Table;
    const int floats = FloatCount();
    if (floats == 0)
        return ERule::Table;
    // `component` is both the loop counter and the result, so it holds the matching place on
    // return. For three floats "Value_Y" gives 1, while "Value_W" runs off the end and is Silent.
    // A single float answers to "Value" alone, so "Value_X" is Silent there. The caller may use
    // `component` only after ERule::Component.
    for (component = 0; component < floats; ++component)
        if (name == (floats == 1 ? "Value" : kComponentNames[component]))
            return ERule::Component;
    return ERule::Silent;
}

std::string CGPUConstantDefinition::NameAt(int index, Core::CPropertiesCollection* collection)
{
    const Core::CPropertiesCollection& searched = collection != nullptr ? *collection : *this;
    // The table's rows hold the first indexes of this object's own collection and are named
    // straight from the table. Any other index, or any index of another collection, is looked up
    // as a property object.
    if (&searched == this && index >= 0 && index < ClassProperties().GetNumRows())
        return ClassProperties().GetRow(index).prototype.GetName();
    const Core::CCoreProperty* property = searched.GetProperty(index);
    return property != nullptr ? property->GetName() : std::string();
}

Ogre::GpuProgramParameters& CGPUConstantDefinition::ValuesInBuffer(const char* operation)
{
    // The definition is shared by every set of its program, and its type
    // may have changed since its place was checked: its floats are read and
    // written only where this set's float buffer holds them.
    Ogre::GpuProgramParameters& parameters = owner->Parameters().GetOgreParameters();
    // The span is FloatCount() floats and not the definition's own sizes, because that is how many
    // the callers move. A GGCT_FLOAT3 at index 14 would end at 17 and is refused in a buffer of
    // 16.
    if (!Prismane::GpuSpanFits(Definition(operation).physicalIndex, FloatCount(), 1,
                               Prismane::GpuBufferEntries(parameters, Prismane::EGpuBuffer::Floats)))
        Prismane::RefuseGpuRecord(Core::ApiFunction(kDefinitionClass, operation));
    return parameters;
}

std::string CGPUConstantDefinition::ReadComponent(int component)
{
    // Four places cover the largest FloatCount(). All the constant's floats are read and one is
    // picked; `component` comes from RuleFor and is below the number read.
    float values[4] = {};
    Ogre::GpuProgramParameters& parameters = ValuesInBuffer("GetPropertyValue");
    parameters._readRawConstants(Definition("GetPropertyValue").physicalIndex, FloatCount(), values);
    return Prismane::FixedText(values[component]);
}

void CGPUConstantDefinition::WriteComponent(int component, const std::string& text)
{
    static const char* const function = "TorvaneApi::CGPUConstantDefinition::SetPropertyValue";
    const int floats = FloatCount();
    // The room is checked before any text is converted, so a constant past the buffer's end is
    // refused whatever the text says.
    Ogre::GpuProgramParameters& parameters = ValuesInBuffer("SetPropertyValue");
    // A single float is written directly: its entry is called "Value", which the names used in the
    // loop below don't contain.
    if (floats == 1)
    {
        parameters.setNamedConstant(constantName, Core::ValueGuard::FiniteText<float>(text, function));
        return;
    }
    float values[4] = {};
    // Ogre is given the whole vector, so the other components are first read back through this
    // object's own entries, in text form. Writing "5" to component 1 of (1, 2, 3) sends (1, 5, 3).
    // Conversion is finished before the one write, so a text that makes it throw leaves the buffer
    // unchanged.
    for (int other = 0; other < floats; ++other)
        values[other] = Core::ValueGuard::FiniteText<float>(
            other == component ? text : GetPropertyValue(kComponentNames[other], nullptr), function);
    // One item of `floats` floats: the same span ValuesInBuffer has just measured.
    parameters.setNamedConstant(constantName, values, 1, floats);
}

void CGPUConstantDefinition::SetPropertyValue(const std::string& name, const std::string& value,
                                              Core::CPropertiesCollection* collection)
{
    int component = 0;
    switch (RuleFor(name, collection, component))
    {
    case ERule::Table:
        IGPUConstantDefinition::SetPropertyValue(name, value, collection);
        return;
    case ERule::Component:
        WriteComponent(component, value);
        return;
    case ERule::Silent:
        // The write is dropped without an error, and reading the same entry gives an empty string.
        return;
    }
}

std::string CGPUConstantDefinition::GetPropertyValue(const std::string& name, Core::CPropertiesCollection* collection)
{
    int component = 0;
    switch (RuleFor(name, collection, component))
    {
    case ERule::Component:
        return ReadComponent(component);
    case ERule::Silent:
        return std::string();
    case ERule::Table:
        break;
    }
    return IGPUConstantDefinition::GetPropertyValue(name, collection);
}

void CGPUConstantDefinition::SetPropertyValue(int index, const std::string& value,
                                              Core::CPropertiesCollection* collection)
{
    // Going through the name gives a call by index the same rules as a call by name, value entries
    // included.
    const std::string name = NameAt(index, collection);
    if (name.empty())
        IGPUConstantDefinition::SetPropertyValue(index, value, collection);   // "Property not found"
    else
        SetPropertyValue(name, value, collection);
}

std::string CGPUConstantDefinition::GetPropertyValue(int index, Core::CPropertiesCollection* collection)
{
    const std::string name = NameAt(index, collection);
    // An empty name means the index has no property, so the base class is left to answer for it.
    if (name.empty())
        return IGPUConstantDefinition::GetPropertyValue(index, collection);
    return GetPropertyValue(name, collection);
}

}
