/*
 * Lets API callers read and set a GPU program's constants through an Ogre parameter set, and
 * checks what they pass before Ogre writes it. The setters by index bound the caller's count,
 * since Ogre can grow its buffer for them; the setters by name look up the constant's place and
 * compare it with the buffer's present length. Auto constants are checked when they are bound,
 * because their values are written later, from the type and extra information stored then. The
 * wrapper objects for named constants and auto entries are made on demand, owned by the parameters
 * object and reused.
 */
#include "graphics/objects/GpuProgramParameters.h"

#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/OgreValues.h"
#include "graphics/bridge/ValueLimits.h"
#include "graphics/objects/DeprecatedOgreCalls.h"
#include "graphics/objects/GpuAutoConstantEntry.h"
#include "graphics/objects/GpuConstantDefinition.h"
#include "graphics/objects/GpuNamedConstants.h"

#include <Core/ApiError.h>
#include <Core/ValueGuard.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace TorvaneApi
{

namespace
{

constexpr const char* kParametersClass = "TorvaneApi::CGPUProgramParameters";

// Names the failing operation in an error. The checking helpers are shared by many setters, so
// they take the public method's name from their caller and pass it on to here.
std::string ParametersFunction(const char* operation) { return Core::ApiFunction(kParametersClass, operation); }

// Converts by number alone, so the enumerators of the API's enum must keep the same values as
// Ogre's. An entry inserted in one of them would silently bind a different constant.
Ogre::GpuProgramParameters::AutoConstantType OgreAutoType(GPU_AUTO_CONSTANT_TYPE type)
{
    return static_cast<Ogre::GpuProgramParameters::AutoConstantType>(type);
}

/// The value, refused when the renderer should not be handed it (not
/// finite, code 7). The operation's name is only spelled out for a refusal:
/// constants are set every frame.
template <class V>
V FiniteValue(V value, const char* operation)
{
    if (!std::isfinite(static_cast<double>(value)))
        Core::ValueGuard::CheckFinite(value, ParametersFunction(operation));
    return value;
}

// Stops at the first value that is refused. With a count of zero nothing is read, so a null
// pointer is acceptable then.
template <class V>
void CheckFiniteValues(const V* values, std::size_t count, const char* operation)
{
    for (std::size_t at = 0; at < count; ++at)
        FiniteValue(values[at], operation);
}

// Callers pass the address of a vector's or colour's first component, and the others are read as
// the array elements after it. This needs the components to be floats that lie side by side in
// declaration order.
void CheckFiniteVector(const float* components, std::size_t count, const char* operation)
{
    CheckFiniteValues(components, count, operation);
}

/// A caller's count of four-value groups written by index: bounded, for
/// the renderer grows its buffer to take them; and the values must be there.
std::size_t IndexedValues(const void* values, unsigned int count, const char* operation)
{
    // A null pointer with a count of zero passes as an empty write.
    if (values == nullptr && count > 0)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "No values given", ParametersFunction(operation),
                            Core::kGraphicsApiSource, __LINE__);
    // Widened before multiplying: a count of 1073741824 times 4 is 2^32, which would wrap to 0 in
    // 32 bits and slip under the limit below.
    const unsigned long long filled = static_cast<unsigned long long>(count) * 4ULL;
    if (filled > static_cast<unsigned long long>(Prismane::Limits::kMaxGpuConstantValues))
        Core::ValueGuard::CheckCount(filled, Prismane::Limits::kMaxGpuConstantValues, ParametersFunction(operation));
    // The result is the number of single values, not of groups: a count of 3 gives 12. Callers use
    // it as the length for the finite check.
    return filled;
}

/// The extra information of a float: truncated toward zero, so values
/// above -1 and below 2^32 only.
std::size_t TruncatedExtra(float value, const char* operation)
{
    // The range is checked before the cast because converting a float whose truncated value does
    // not fit an unsigned type is undefined in C++. So 2.9 becomes 2 and -0.5 becomes 0, while -1
    // is refused.
    return static_cast<std::size_t>(Core::ValueGuard::CheckFinite(
        value, ParametersFunction(operation), Core::ValueGuard::Inside(-1.0, 4294967296.0)));
}

// Ogre takes an array of its own matrix type, so the caller's matrices are converted into a
// temporary one that has to outlive the Ogre call. A count of zero gives an empty vector and
// leaves the pointer unread.
std::vector<Ogre::Matrix4> OgreMatrices(const TorvaneMath::CMatrix4* matrices, unsigned int count)
{
    std::vector<Ogre::Matrix4> converted;
    converted.reserve(count);
    for (unsigned int at = 0; at < count; ++at)
        converted.push_back(Prismane::ToOgre(matrices[at]));
    return converted;
}

}

CGPUProgramParameters::CGPUProgramParameters(const Ogre::GpuProgramParametersSharedPtr& theParameters,
                                             IGPUProgram* program)
    : parameters(theParameters), owner(program)
{
}

// Defaulted here and not in the class, because the owned wrapper objects sit in unique_ptr members
// and can only be deleted where their types are complete, as they are with the headers included
// above.
CGPUProgramParameters::~CGPUProgramParameters() = default;

const char* CGPUProgramParameters::PropertySourceFile() const { return Core::kGraphicsApiSource; }

bool CGPUProgramParameters::HasNamedParameters() { return parameters->hasNamedParameters(); }

bool CGPUProgramParameters::HasLogicalIndexedParameters() { return parameters->hasLogicalIndexedParameters(); }

// ---- by index ----------------------------------------------------------------

void CGPUProgramParameters::SetConstant(unsigned int index, const int* values, unsigned int count)
{
    // Checks the pointer and the size only, since an int has no non-finite values. The returned
    // number is not needed: Ogre is given the count in groups of four, as the caller gave it.
    IndexedValues(values, count, "SetConstant");
    parameters->setConstant(index, values, count);
}

void CGPUProgramParameters::SetConstant(unsigned int index, const CColourValue& colour)
{
    // All four channels are checked, alpha included, starting from the address of the red one.
    CheckFiniteVector(&colour.r, 4, "SetConstant");
    parameters->setConstant(index, Prismane::ToOgre(colour));
}

void CGPUProgramParameters::SetConstant(unsigned int index, const double* values, unsigned int count)
{
    // The inner call runs first, so the pointer and the count have been accepted before any value
    // is read. A count of 2 makes the outer call look at 8 doubles.
    CheckFiniteValues(values, IndexedValues(values, count, "SetConstant"), "SetConstant");
    parameters->setConstant(index, values, count);
}

void CGPUProgramParameters::SetConstant(unsigned int index, const float* values, unsigned int count)
{
    // Same order as for doubles: the size check has to finish before the values are read.
    CheckFiniteValues(values, IndexedValues(values, count, "SetConstant"), "SetConstant");
    parameters->setConstant(index, values, count);
}

void CGPUProgramParameters::SetConstant(unsigned int index, const TorvaneMath::CMatrix4* matrices,
                                        unsigned int matrixCount)
{
    // Four groups of four values a matrix.
    IndexedValues(matrices, matrixCount * 4ULL > UINT_MAX ? UINT_MAX : matrixCount * 4U, "SetConstant");
    // The size check above has already refused a null pointer with a count, so null gets here only
    // with zero matrices, and then nothing is read. Otherwise all matrices are read as one run of
    // floats: 2 matrices are 8 groups for the size check and 32 values here, which relies on a
    // matrix being 16 packed floats.
    CheckFiniteValues(matrices != nullptr ? matrices[0][0] : nullptr, matrixCount * 16ULL, "SetConstant");
    const std::vector<Ogre::Matrix4> converted = OgreMatrices(matrices, matrixCount);
    parameters->setConstant(index, converted.data(), converted.size());
}

void CGPUProgramParameters::SetConstant(unsigned int index, const TorvaneMath::CMatrix4& matrix)
{
    // The address of the first row serves as the start of all 16 values, so the rows have to
    // follow each other without gaps.
    CheckFiniteValues(matrix[0], 16, "SetConstant");
    parameters->setConstant(index, Prismane::ToOgre(matrix));
}

void CGPUProgramParameters::SetConstant(unsigned int index, const TorvaneMath::CVector3& vector)
{
    CheckFiniteVector(&vector.x, 3, "SetConstant");
    parameters->setConstant(index, Prismane::ToOgre(vector));
}

void CGPUProgramParameters::SetConstant(unsigned int index, float value)
{
    FiniteValue(value, "SetConstant");
    parameters->setConstant(index, value);
}

void CGPUProgramParameters::SetConstant(unsigned int index, const TorvaneMath::CVector4& vector)
{
    CheckFiniteVector(&vector.x, 4, "SetConstant");
    // The API's vector calls its fourth component t; it becomes the fourth component of Ogre's
    // vector.
    parameters->setConstant(index, Ogre::Vector4(vector.x, vector.y, vector.z, vector.t));
}

// ---- definitions ---------------------------------------------------------------

CGPUNamedConstants& CGPUProgramParameters::NamedConstants()
{
    // Ogre is asked before the wrapper is made. If it refuses, the error leaves this method with
    // the member still null, so a later call asks again.
    if (!namedConstants)
    {
        // Ogre refuses sets without named constants; nothing is made then.
        Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, ParametersFunction("GetConstantDefinitions"),
                                      [this] { parameters->getConstantDefinitions(); });
        namedConstants = std::make_unique<CGPUNamedConstants>(this);
    }
    // Every later call returns this same object, so the pointers given to API callers stay valid
    // as long as the parameters object lives.
    return *namedConstants;
}

// Ogre's lookup is made only for its error, and its result is dropped. The object returned comes
// from the shared constants wrapper, which is created here if no earlier call did so.
IGPUConstantDefinition* CGPUProgramParameters::GetConstantDefinition(const std::string& name)
{
    parameters->getConstantDefinition(name);   // Ogre's own error for an unknown name
    return NamedConstants().DefinitionOf(name);
}

IGPUNamedConstants* CGPUProgramParameters::GetConstantDefinitions() { return &NamedConstants(); }

IGPUConstantDefinition* CGPUProgramParameters::FindNamedConstantDefinition(const std::string& name,
                                                                           bool throwIfMissing)
{
    // An unknown name ends in an error whichever flag is given: with true Ogre raises its own,
    // with false Ogre returns null and the error below is thrown. The line after this check can
    // therefore count on a known name.
    if (parameters->_findNamedConstantDefinition(name, throwIfMissing) == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Named constant definition not found",
                            ParametersFunction("FindNamedConstantDefinition"), Core::kGraphicsApiSource, __LINE__);
    return NamedConstants().DefinitionOf(name);
}

unsigned int CGPUProgramParameters::GetFloatLogicalIndexForPhysicalIndex(unsigned int physicalIndex)
{
    return static_cast<unsigned int>(parameters->getFloatLogicalIndexForPhysicalIndex(physicalIndex));
}

unsigned int CGPUProgramParameters::GetIntLogicalIndexForPhysicalIndex(unsigned int physicalIndex)
{
    return static_cast<unsigned int>(parameters->getIntLogicalIndexForPhysicalIndex(physicalIndex));
}

// Hands out a reference to the renderer's own list, not a snapshot, so later changes to the
// constants show in it.
const std::vector<float>& CGPUProgramParameters::GetFloatConstantList() { return parameters->getFloatConstantList(); }

float* CGPUProgramParameters::GetFloatPointer(unsigned int position)
{
    // With 8 constants, positions 0 to 7 pass and 8 is refused; an empty list refuses every
    // position.
    if (position >= parameters->getFloatConstantList().size())
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Position past the float constants",
                            ParametersFunction("GetFloatPointer"), Core::kGraphicsApiSource, __LINE__);
    // Points into the list's own storage. Setting a constant by index can make that buffer grow
    // and move, so the pointer should be fetched again after such a call.
    return parameters->getFloatPointer(position);
}

const std::vector<int>& CGPUProgramParameters::GetIntConstantList() { return parameters->getIntConstantList(); }

int* CGPUProgramParameters::GetIntPointer(unsigned int position)
{
    // The int constants have their own buffer and length, so a position that is valid for floats
    // says nothing about this list.
    if (position >= parameters->getIntConstantList().size())
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Position past the int constants",
                            ParametersFunction("GetIntPointer"), Core::kGraphicsApiSource, __LINE__);
    return parameters->getIntPointer(position);
}

// ---- auto constants ------------------------------------------------------------

CGPUAutoConstantEntry* CGPUProgramParameters::EntryOf(const Ogre::GpuProgramParameters::AutoConstantEntry& entry)
{
    // Looks for a wrapper made earlier for the same entry, so that repeated queries return one
    // object instead of adding a new one each time. The search is linear in the number of wrappers
    // made so far.
    for (const std::unique_ptr<CGPUAutoConstantEntry>& made : autoEntries)
        if (made->StandsFor(entry))
            return made.get();
    // The vector holds pointers, so its growth moves only those and the wrappers stay where they
    // are. Raw pointers returned earlier remain usable.
    autoEntries.push_back(std::make_unique<CGPUAutoConstantEntry>(entry, this));
    return autoEntries.back().get();
}

// Ogre's find methods return null when no auto constant matches, and this passes the null on to
// the API caller. Entries that are found go through EntryOf, so a search by index, a search by
// name and the full list share their wrappers.
IGPUAutoConstantEntry* CGPUProgramParameters::EntryOrNull(const Ogre::GpuProgramParameters::AutoConstantEntry* entry)
{
    return entry != nullptr ? EntryOf(*entry) : nullptr;
}

// Appends in Ogre's order and does not clear the vector first, so whatever the caller left in it
// stays in front.
void CGPUProgramParameters::GetAutoConstantList(std::vector<IGPUAutoConstantEntry*>& entries)
{
    for (const Ogre::GpuProgramParameters::AutoConstantEntry& entry : parameters->getAutoConstantList())
        entries.push_back(EntryOf(entry));
}

// Works out where Ogre would place the constant and how long the buffer would then be, and refuses
// the binding if the later writes would not fit. It only computes: neither the map nor the buffer
// is changed here.
void CGPUProgramParameters::CheckIndexedAutoCount(unsigned int index,
                                                  Ogre::GpuProgramParameters::AutoConstantType type,
                                                  std::size_t extra, const char* operation) const
{
    const auto* automatic = Ogre::GpuProgramParameters::getAutoConstantDefinition(static_cast<size_t>(type));
    // Only types whose extra information sets how much is written need this check. Types without
    // an Ogre definition are also left to Ogre, as there is no element count to work with.
    if (!Prismane::GpuAutoCountFromExtra(type) || automatic == nullptr)
        return;
    // Ints and floats have separate buffers and separate maps from logical index to place, so the
    // same index can mean a different place in each. The type decides which pair is used.
    const Prismane::EGpuBuffer buffer = Prismane::GpuBufferOf(type);
    const Ogre::GpuLogicalBufferStructPtr& logical = buffer == Prismane::EGpuBuffer::Ints
                                                         ? parameters->getIntLogicalBufferStruct()
                                                         : parameters->getFloatLogicalBufferStruct();
    // Without a logical map Ogre binds nothing by index.
    if (!logical)
        return;
    // Rounds the element count up to whole groups of four, the unit of indexed constants: 3 gives
    // 6 / 4 * 4 = 4, 5 gives 8, and 16 stays 16.
    const std::uint64_t size = (automatic->elementCount + 3) / 4 * 4;
    std::uint64_t entries = Prismane::GpuBufferEntries(*parameters, buffer);
    // Starts from the case of an index that has no place yet: it would be put at the end. With 40
    // entries and a size of 16, the constant starts at 40 and the buffer ends at 56.
    std::uint64_t first = entries;
    const auto found = logical->map.find(index);
    if (found == logical->map.end())
        entries += size;
    else
    {
        // A known index keeps its start, and the buffer grows only by what its present room lacks.
        // With 40 entries, a current size of 4 and a needed size of 16, the length becomes 40 + 12
        // = 52.
        first = found->second.physicalIndex;
        if (found->second.currentSize < size)
            entries += size - found->second.currentSize;
    }
    // Compares against the length after growth. The present length would wrongly refuse a constant
    // that Ogre is about to make room for.
    if (!Prismane::GpuAutoWritesFit(type, first, size, extra, entries))
        Prismane::RefuseGpuRecord(ParametersFunction(operation));
}

void CGPUProgramParameters::CheckNamedAutoCount(const Ogre::GpuConstantDefinition* definition,
                                                Ogre::GpuProgramParameters::AutoConstantType type,
                                                std::size_t extra, const char* operation) const
{
    // Unlike an index, a name has a fixed place, so the present buffer length is used without any
    // growth. A null definition means an unknown name, which is left for Ogre to handle in the
    // call that follows.
    if (definition != nullptr &&
        !Prismane::GpuAutoWritesFit(type, definition->physicalIndex, definition->elementSize, extra,
                                    Prismane::GpuBufferEntries(*parameters, Prismane::GpuBufferOf(type))))
        Prismane::RefuseGpuRecord(ParametersFunction(operation));
}

void CGPUProgramParameters::SetAutoConstant(unsigned int index, GPU_AUTO_CONSTANT_TYPE type, unsigned int extraInfo)
{
    // Has to come before the binding: Ogre keeps the extra information and uses it at later
    // updates, far from the caller who gave it.
    CheckIndexedAutoCount(index, OgreAutoType(type), extraInfo, "SetAutoConstant");
    parameters->setAutoConstant(index, OgreAutoType(type), extraInfo);
}

void CGPUProgramParameters::SetAutoConstantReal(unsigned int index, GPU_AUTO_CONSTANT_TYPE type, float value)
{
    // Truncated once and used for both the check and the binding, so that what was checked is what
    // Ogre stores: 4.7 is checked and bound as 4.
    const std::size_t extra = TruncatedExtra(value, "SetAutoConstantReal");
    CheckIndexedAutoCount(index, OgreAutoType(type), extra, "SetAutoConstantReal");
    parameters->setAutoConstant(index, OgreAutoType(type), extra);
}

void CGPUProgramParameters::ClearAutoConstant(unsigned int index) { parameters->clearAutoConstant(index); }

void CGPUProgramParameters::SetConstantFromTime(unsigned int index, float factor)
{
    // FiniteValue returns its argument, so the check and the call fit in one expression. The
    // factor stays in the binding and scales the time at later updates.
    parameters->setConstantFromTime(index, FiniteValue(factor, "SetConstantFromTime"));
}

// Removes Ogre's bindings only. The wrappers in autoEntries are kept, so entry pointers that
// callers still hold do not dangle.
void CGPUProgramParameters::ClearAutoConstants() { parameters->clearAutoConstants(); }

unsigned int CGPUProgramParameters::GetAutoConstantCount()
{
    return static_cast<unsigned int>(parameters->getAutoConstantCount());
}

bool CGPUProgramParameters::HasAutoConstants() { return parameters->hasAutoConstants(); }

IGPUAutoConstantEntry* CGPUProgramParameters::FindFloatAutoConstantEntry(unsigned int index)
{
    return EntryOrNull(parameters->findFloatAutoConstantEntry(index));
}

IGPUAutoConstantEntry* CGPUProgramParameters::FindIntAutoConstantEntry(unsigned int index)
{
    return EntryOrNull(parameters->findIntAutoConstantEntry(index));
}

IGPUAutoConstantEntry* CGPUProgramParameters::FindAutoConstantEntry(const std::string& name)
{
    return EntryOrNull(parameters->findAutoConstantEntry(name));
}

void CGPUProgramParameters::SetIgnoreMissingParams(bool ignore) { parameters->setIgnoreMissingParams(ignore); }

// ---- by name -------------------------------------------------------------------

const Ogre::GpuConstantDefinition& CGPUProgramParameters::NamedDefinition(const std::string& name,
                                                                          const char* operation) const
{
    // Passing false makes Ogre return null for an unknown name, so that the error thrown is the
    // API's and names the calling operation.
    const Ogre::GpuConstantDefinition* definition = parameters->_findNamedConstantDefinition(name, false);
    if (definition == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Named constant definition not found",
                            ParametersFunction(operation), Core::kGraphicsApiSource, __LINE__);
    return *definition;
}

// Checks an array write by name in three steps: the pointer is there, the constant can hold that
// many values, and its place lies inside the buffer. It runs before the values are read, so the
// finite check that follows can rely on the pointer.
void CGPUProgramParameters::CheckNamedRoom(const std::string& name, const void* given, std::size_t values,
                                           Prismane::EGpuBuffer buffer, const char* operation) const
{
    if (given == nullptr && values > 0)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "No values given", ParametersFunction(operation),
                            Core::kGraphicsApiSource, __LINE__);
    // Ogre ignores (or refuses) a name it does not know; it is only asked
    // when it knows the name or is told to ignore missing ones.
    const Ogre::GpuConstantDefinition* definition = parameters->_findNamedConstantDefinition(name, false);
    // The callers still make their Ogre call after this return, and Ogre's setting for missing
    // names decides what happens.
    if (definition == nullptr)
        return;
    // The capacity counts all array elements: an array of 10 four-value vectors holds 4 * 10 = 40
    // values, so 40 pass and 41 are refused.
    if (values > definition->elementSize * definition->arraySize)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "More values than the constant holds",
                            ParametersFunction(operation), Core::kGraphicsApiSource, __LINE__);
    CheckPlace(*definition, buffer, values, operation);
}

void CGPUProgramParameters::CheckPlace(const Ogre::GpuConstantDefinition& definition, Prismane::EGpuBuffer buffer,
                                       std::size_t filled, const char* operation) const
{
    // The length is that of the buffer being written, which need not be the one the constant was
    // declared in, since ints and floats are kept apart. Four values from physical index 36 cover
    // 36 to 39 and so need 40 entries.
    if (!Prismane::GpuSpanFits(definition.physicalIndex, filled, 1, Prismane::GpuBufferEntries(*parameters, buffer)))
        Prismane::RefuseGpuRecord(ParametersFunction(operation));
}

const Ogre::GpuConstantDefinition* CGPUProgramParameters::PlacedDefinition(const std::string& name,
                                                                           Prismane::EGpuBuffer buffer,
                                                                           std::size_t values, bool cappedByElement,
                                                                           const char* operation) const
{
    // Looks the name up and checks its place in one go. The caller then writes through the
    // returned definition, or passes the name to Ogre when the result is null.
    const Ogre::GpuConstantDefinition* definition = parameters->_findNamedConstantDefinition(name, false);
    // The cap mirrors writes that stop at the element size: a colour has 4 values, but for a
    // constant of 3 only 3 entries are required. A caller passing SIZE_MAX asks for exactly one
    // element, whatever its size.
    if (definition != nullptr)
        CheckPlace(*definition, buffer, cappedByElement ? std::min(values, definition->elementSize) : values,
                   operation);
    return definition;
}

void CGPUProgramParameters::SetNamedConstant(const std::string& name, const int* values, unsigned int count,
                                             unsigned int multiple)
{
    // Multiplied in 64 bits, because 65536 * 65536 would be 0 in 32 bits and pass as an empty
    // write. A count of 3 with a multiple of 4 stands for 12 values.
    const unsigned long long total = static_cast<unsigned long long>(count) * multiple;
    CheckNamedRoom(name, values, total, Prismane::EGpuBuffer::Ints, "SetNamedConstant");
    parameters->setNamedConstant(name, values, count, multiple);
}

// One value by name: the definition found for the check is the one Ogre
// writes through (one look-up a write: constants are set every frame); a
// name the set does not know goes to Ogre, which ignores or refuses it.
// One vector, colour or matrix fills at most the definition's element size,
// a three-float vector always its three floats, as Ogre's writes do.
void CGPUProgramParameters::SetNamedConstant(const std::string& name, const CColourValue& colour)
{
    CheckFiniteVector(&colour.r, 4, "SetNamedConstant");
    // The element size given to the write is the same one that capped the check, so no more is
    // written than was checked.
    if (const auto* definition = PlacedDefinition(name, Prismane::EGpuBuffer::Floats, 4, true, "SetNamedConstant"))
        parameters->_writeRawConstant(definition->physicalIndex, Prismane::ToOgre(colour), definition->elementSize);
    else
        parameters->setNamedConstant(name, Prismane::ToOgre(colour));
}

// Ogre writes doubles by name into the float buffer, as floats.
void CGPUProgramParameters::SetNamedConstant(const std::string& name, const double* values, unsigned int count,
                                             unsigned int multiple)
{
    const unsigned long long total = static_cast<unsigned long long>(count) * multiple;
    // Has to precede the finite check, which reads all values through the pointer.
    CheckNamedRoom(name, values, total, Prismane::EGpuBuffer::Floats, "SetNamedConstant");
    CheckFiniteValues(values, total, "SetNamedConstant");
    parameters->setNamedConstant(name, values, count, multiple);
}

void CGPUProgramParameters::SetNamedConstant(const std::string& name, const float* values, unsigned int count,
                                             unsigned int multiple)
{
    const unsigned long long total = static_cast<unsigned long long>(count) * multiple;
    // The total goes into both checks, while Ogre gets count and multiple separately and forms the
    // product itself.
    CheckNamedRoom(name, values, total, Prismane::EGpuBuffer::Floats, "SetNamedConstant");
    CheckFiniteValues(values, total, "SetNamedConstant");
    parameters->setNamedConstant(name, values, count, multiple);
}

void CGPUProgramParameters::SetNamedConstant(const std::string& name, const TorvaneMath::CMatrix4* matrices,
                                             unsigned int matrixCount)
{
    CheckNamedRoom(name, matrices, matrixCount * 16ULL, Prismane::EGpuBuffer::Floats, "SetNamedConstant");
    // The first matrix is only touched when there is one. Its first value starts a run of 16
    // floats for each matrix, so 2 matrices mean 32 values, the same number that the room check
    // used.
    CheckFiniteValues(matrixCount > 0 ? matrices[0][0] : nullptr, matrixCount * 16ULL, "SetNamedConstant");
    const std::vector<Ogre::Matrix4> converted = OgreMatrices(matrices, matrixCount);
    parameters->setNamedConstant(name, converted.data(), converted.size());
}

void CGPUProgramParameters::SetNamedConstant(const std::string& name, const TorvaneMath::CMatrix4& matrix)
{
    CheckFiniteValues(matrix[0], 16, "SetNamedConstant");
    // For a constant with an element size of 12, min(16, 12) = 12 entries are checked and the
    // write is told to stop there too.
    if (const auto* definition = PlacedDefinition(name, Prismane::EGpuBuffer::Floats, 16, true, "SetNamedConstant"))
        parameters->_writeRawConstant(definition->physicalIndex, Prismane::ToOgre(matrix), definition->elementSize);
    else
        parameters->setNamedConstant(name, Prismane::ToOgre(matrix));
}

void CGPUProgramParameters::SetNamedConstant(const std::string& name, const TorvaneMath::CVector3& vector)
{
    CheckFiniteVector(&vector.x, 3, "SetNamedConstant");
    // Not capped, because this write has no size argument and puts down three floats in any case.
    // A constant at the buffer's end must therefore have room for three, even if its element is
    // smaller.
    if (const auto* definition = PlacedDefinition(name, Prismane::EGpuBuffer::Floats, 3, false, "SetNamedConstant"))
        parameters->_writeRawConstant(definition->physicalIndex, Prismane::ToOgre(vector));
    else
        parameters->setNamedConstant(name, Prismane::ToOgre(vector));
}

void CGPUProgramParameters::SetNamedConstant(const std::string& name, const TorvaneMath::CVector4& vector)
{
    CheckFiniteVector(&vector.x, 4, "SetNamedConstant");
    const Ogre::Vector4 value(vector.x, vector.y, vector.z, vector.t);
    if (const auto* definition = PlacedDefinition(name, Prismane::EGpuBuffer::Floats, 4, true, "SetNamedConstant"))
        parameters->_writeRawConstant(definition->physicalIndex, value, definition->elementSize);
    else
        parameters->setNamedConstant(name, value);
}

void CGPUProgramParameters::SetNamedConstant(const std::string& name, int value)
{
    // Checked against the int buffer, as the int argument selects Ogre's write to that buffer.
    if (const auto* definition = PlacedDefinition(name, Prismane::EGpuBuffer::Ints, 1, false, "SetNamedConstant"))
        parameters->_writeRawConstant(definition->physicalIndex, value);
    else
        parameters->setNamedConstant(name, value);
}

void CGPUProgramParameters::SetNamedConstant(const std::string& name, float value)
{
    // Comes before the lookup, so a value that is not finite is refused even for a name that Ogre
    // would ignore.
    FiniteValue(value, "SetNamedConstant");
    // The cast in the write below picks the overload for Ogre's floating-point type, whichever
    // precision Ogre is built with.
    if (const auto* definition = PlacedDefinition(name, Prismane::EGpuBuffer::Floats, 1, false, "SetNamedConstant"))
        parameters->_writeRawConstant(definition->physicalIndex, static_cast<Ogre::Real>(value));
    else
        parameters->setNamedConstant(name, value);
}

// A named auto constant fills the definition's element size of the buffer
// its type names, every frame, once an element for an array type.
void CGPUProgramParameters::SetNamedAutoConstant(const std::string& name, GPU_AUTO_CONSTANT_TYPE type,
                                                 unsigned int extraInfo)
{
    // Two checks in a row: the inner call makes sure that one element fits, with SIZE_MAX capped
    // to the element size, and the outer one covers types that write as many elements as the extra
    // information says. An unknown name passes both and reaches Ogre below.
    CheckNamedAutoCount(
        PlacedDefinition(name, Prismane::GpuBufferOf(OgreAutoType(type)), SIZE_MAX, true, "SetNamedAutoConstant"),
        OgreAutoType(type), extraInfo, "SetNamedAutoConstant");
    parameters->setNamedAutoConstant(name, OgreAutoType(type), extraInfo);
}

void CGPUProgramParameters::SetNamedAutoConstantNumber(const std::string& name, GPU_AUTO_CONSTANT_TYPE type,
                                                       float value)
{
    // Uses the same truncation as the setter by index, and again one result serves both the check
    // and the binding.
    const std::size_t extra = TruncatedExtra(value, "SetNamedAutoConstantNumber");
    CheckNamedAutoCount(PlacedDefinition(name, Prismane::GpuBufferOf(OgreAutoType(type)), SIZE_MAX, true,
                                         "SetNamedAutoConstantNumber"),
                        OgreAutoType(type), extra, "SetNamedAutoConstantNumber");
    parameters->setNamedAutoConstant(name, OgreAutoType(type), extra);
}

void CGPUProgramParameters::SetNamedConstantFromTime(const std::string& name, float factor)
{
    FiniteValue(factor, "SetNamedConstantFromTime");
    // Only the check is wanted, so the definition returned is dropped. The buffer is the one of
    // the time constant, which is what the call below binds. No count check follows, because the
    // number given here is a factor and not a number of elements.
    PlacedDefinition(name, Prismane::GpuBufferOf(Ogre::GpuProgramParameters::ACT_TIME), SIZE_MAX, true,
                     "SetNamedConstantFromTime");
    parameters->setNamedConstantFromTime(name, factor);
}

void CGPUProgramParameters::ClearNamedAutoConstant(const std::string& name)
{
    parameters->clearNamedAutoConstant(name);
}

// ---- the rest ------------------------------------------------------------------

void CGPUProgramParameters::SetTransposeMatrices(bool transpose) { parameters->setTransposeMatrices(transpose); }

bool CGPUProgramParameters::GetTransposeMatrices() { return parameters->getTransposeMatrices(); }

void CGPUProgramParameters::CopyConstantsFrom(IGPUProgramParameters* source)
{
    // The cast gives null both for a null source and for an object of another class that
    // implements the interface, so one error covers the two cases. Only this module's class can
    // supply the Ogre set to copy from.
    auto* wrapped = dynamic_cast<CGPUProgramParameters*>(source);
    if (wrapped == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "No parameters of this module given",
                            ParametersFunction("CopyConstantsFrom"), Core::kGraphicsApiSource, __LINE__);
    // The copy goes into the Ogre set already held. This object stays the same, and so do the
    // wrappers it has handed out.
    parameters->copyConstantsFrom(wrapped->GetOgreParameters());
}

void CGPUProgramParameters::IncPassIterationNumber() { parameters->incPassIterationNumber(); }

bool CGPUProgramParameters::HasPassIterationNumber() { return Prismane::HasPassIterationNumber(*parameters); }

unsigned int CGPUProgramParameters::GetPassIterationNumberIndex()
{
    // Ogre's index is a size_t and is narrowed for the API. A set need not have a pass iteration
    // number, so callers should ask HasPassIterationNumber before using the result.
    return static_cast<unsigned int>(Prismane::PassIterationNumberIndex(*parameters));
}

}
