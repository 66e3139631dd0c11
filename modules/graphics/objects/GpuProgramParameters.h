#ifndef PRISMANE_GPUPROGRAMPARAMETERS_H
#define PRISMANE_GPUPROGRAMPARAMETERS_H

// The API object of one set of GPU program parameters: the constant values
// and auto-constant bindings a program is drawn with. It belongs to the
// program's API object that handed it out, and holds the set itself, so a
// set Ogre made for it alone (CreateParameters) lives as long as it does.
// The named constants and auto constants it hands out belong to it in turn.

#include "graphics/objects/GpuBufferRoom.h"

#include <TorvaneApi/GraphicsResources.h>

#include <OGRE/OgreGpuProgramParams.h>

#include <memory>
#include <string>
#include <vector>

namespace TorvaneApi
{

class CGPUNamedConstants;
class CGPUAutoConstantEntry;

class CGPUProgramParameters : public IGPUProgramParameters
{
public:
    /// The API object of `parameters`, handed out by `program`.
    CGPUProgramParameters(const Ogre::GpuProgramParametersSharedPtr& parameters, IGPUProgram* program);
    ~CGPUProgramParameters() override;
    CGPUProgramParameters(const CGPUProgramParameters&) = delete;
    CGPUProgramParameters& operator=(const CGPUProgramParameters&) = delete;

    /// The wrapped parameter set.
    Ogre::GpuProgramParameters& GetOgreParameters() const { return *parameters; }
    /// The wrapped parameter set, or null when there is none: what the
    /// records of its constants are measured against before they change.
    const Ogre::GpuProgramParameters* FindOgreParameters() const { return parameters.get(); }
    /// The shared reference to the wrapped set.
    const Ogre::GpuProgramParametersSharedPtr& GetOgreReference() const { return parameters; }

    /// The program whose API object handed these out.
    IGPUProgram* GetParent() override { return owner; }
    /// Whether the constants can be reached by name.
    bool HasNamedParameters() override;
    /// Whether the constants can be reached by logical index.
    bool HasLogicalIndexedParameters() override;
    /// Sets `count` groups of four ints from `index` on.
    void SetConstant(unsigned int index, const int* values, unsigned int count) override;
    /// Sets the constant at `index` to a colour.
    void SetConstant(unsigned int index, const CColourValue& colour) override;
    /// Sets `count` groups of four doubles from `index` on.
    void SetConstant(unsigned int index, const double* values, unsigned int count) override;
    /// Sets `count` groups of four floats from `index` on.
    void SetConstant(unsigned int index, const float* values, unsigned int count) override;
    /// Sets `matrixCount` matrices from `index` on.
    void SetConstant(unsigned int index, const TorvaneMath::CMatrix4* matrices, unsigned int matrixCount) override;
    /// Sets one matrix at `index`.
    void SetConstant(unsigned int index, const TorvaneMath::CMatrix4& matrix) override;
    /// Sets a three-float vector at `index`.
    void SetConstant(unsigned int index, const TorvaneMath::CVector3& vector) override;
    /// Sets one float at `index`.
    void SetConstant(unsigned int index, float value) override;
    /// Sets a four-float vector at `index`.
    void SetConstant(unsigned int index, const TorvaneMath::CVector4& vector) override;
    /// The definition of the named constant; Ogre's error for an unknown name.
    IGPUConstantDefinition* GetConstantDefinition(const std::string& name) override;
    /// The named constants (code 5 when the set has none).
    IGPUNamedConstants* GetConstantDefinitions() override;
    /// The logical index of a float constant's physical index.
    unsigned int GetFloatLogicalIndexForPhysicalIndex(unsigned int physicalIndex) override;
    /// The logical index of an int constant's physical index.
    unsigned int GetIntLogicalIndexForPhysicalIndex(unsigned int physicalIndex) override;
    /// The float constant buffer.
    const std::vector<float>& GetFloatConstantList() override;
    /// The float buffer at `position` (code 5 past its end).
    float* GetFloatPointer(unsigned int position) override;
    /// The int constant buffer.
    const std::vector<int>& GetIntConstantList() override;
    /// The int buffer at `position` (code 5 past its end).
    int* GetIntPointer(unsigned int position) override;
    /// Appends the auto constants, in list order, to `entries`.
    void GetAutoConstantList(std::vector<IGPUAutoConstantEntry*>& entries) override;
    /// Binds the constant at `index` to an auto constant.
    void SetAutoConstant(unsigned int index, GPU_AUTO_CONSTANT_TYPE type, unsigned int extraInfo) override;
    /// Binds an auto constant with `value` truncated toward zero as extra information.
    void SetAutoConstantReal(unsigned int index, GPU_AUTO_CONSTANT_TYPE type, float value) override;
    /// Unbinds the auto constant at `index`.
    void ClearAutoConstant(unsigned int index) override;
    /// Binds the constant at `index` to the time times `factor`.
    void SetConstantFromTime(unsigned int index, float factor) override;
    /// Unbinds every auto constant.
    void ClearAutoConstants() override;
    /// How many auto constants there are.
    unsigned int GetAutoConstantCount() override;
    /// Whether there are auto constants.
    bool HasAutoConstants() override;
    /// The float auto constant at logical `index`, or null.
    IGPUAutoConstantEntry* FindFloatAutoConstantEntry(unsigned int index) override;
    /// The int auto constant at logical `index`, or null.
    IGPUAutoConstantEntry* FindIntAutoConstantEntry(unsigned int index) override;
    /// The auto constant of the named constant, or null.
    IGPUAutoConstantEntry* FindAutoConstantEntry(const std::string& name) override;
    /// Sets whether unknown constant names are ignored.
    void SetIgnoreMissingParams(bool ignore) override;
    /// Sets `count` groups of `multiple` ints of the named constant.
    void SetNamedConstant(const std::string& name, const int* values, unsigned int count,
                          unsigned int multiple) override;
    /// Sets the named constant to a colour.
    void SetNamedConstant(const std::string& name, const CColourValue& colour) override;
    /// Sets `count` groups of `multiple` doubles of the named constant.
    void SetNamedConstant(const std::string& name, const double* values, unsigned int count,
                          unsigned int multiple) override;
    /// Sets `count` groups of `multiple` floats of the named constant.
    void SetNamedConstant(const std::string& name, const float* values, unsigned int count,
                          unsigned int multiple) override;
    /// Sets `matrixCount` matrices of the named constant.
    void SetNamedConstant(const std::string& name, const TorvaneMath::CMatrix4* matrices,
                          unsigned int matrixCount) override;
    /// Sets the named constant to a matrix.
    void SetNamedConstant(const std::string& name, const TorvaneMath::CMatrix4& matrix) override;
    /// Sets the named constant to a three-float vector.
    void SetNamedConstant(const std::string& name, const TorvaneMath::CVector3& vector) override;
    /// Sets the named constant to a four-float vector.
    void SetNamedConstant(const std::string& name, const TorvaneMath::CVector4& vector) override;
    /// Sets the named constant to an int.
    void SetNamedConstant(const std::string& name, int value) override;
    /// Sets the named constant to a float.
    void SetNamedConstant(const std::string& name, float value) override;
    /// Binds the named constant to an auto constant.
    void SetNamedAutoConstant(const std::string& name, GPU_AUTO_CONSTANT_TYPE type, unsigned int extraInfo) override;
    /// Binds the named constant with `value` truncated toward zero as extra information.
    void SetNamedAutoConstantNumber(const std::string& name, GPU_AUTO_CONSTANT_TYPE type, float value) override;
    /// Binds the named constant to the time times `factor`.
    void SetNamedConstantFromTime(const std::string& name, float factor) override;
    /// Unbinds the named constant's auto constant.
    void ClearNamedAutoConstant(const std::string& name) override;
    /// Sets whether matrices are transposed on their way to the program.
    void SetTransposeMatrices(bool transpose) override;
    /// Whether matrices are transposed on their way to the program.
    bool GetTransposeMatrices() override;
    /// Copies the constants of another parameter set of this module (code 2 for any other).
    void CopyConstantsFrom(IGPUProgramParameters* source) override;
    /// Advances the pass iteration number constant.
    void IncPassIterationNumber() override;
    /// Whether a constant holds the pass iteration number.
    bool HasPassIterationNumber() override;
    /// The physical index of the pass iteration number constant.
    unsigned int GetPassIterationNumberIndex() override;
    /// The definition of the named constant; code 5 when there is none.
    IGPUConstantDefinition* FindNamedConstantDefinition(const std::string& name, bool throwIfMissing) override;

    /// The API object of an entry of this set's auto-constant list: one
    /// per entry, found again by the entry's buffer and place.
    CGPUAutoConstantEntry* EntryOf(const Ogre::GpuProgramParameters::AutoConstantEntry& entry);

    /// Owned by the program's API object, never by a link.
    void ReleaseApiObject() override {}

protected:
    /// A parameter set has no properties: any name is "Property not found" of this class.
    const char* PropertyOwnerClass() const override { return "TorvaneApi::CGPUProgramParameters"; }
    /// The graphics API's source file, as in its other failures.
    const char* PropertySourceFile() const override;

private:
    /// The named constants, made on first request.
    CGPUNamedConstants& NamedConstants();
    /// The auto-constant API object of a found entry, or null.
    IGPUAutoConstantEntry* EntryOrNull(const Ogre::GpuProgramParameters::AutoConstantEntry* entry);
    /// The named constant's definition, code 5 when the set has none of that name.
    const Ogre::GpuConstantDefinition& NamedDefinition(const std::string& name, const char* operation) const;
    /// Refuses more than the named constant holds (code 5): Ogre writes
    /// what it is given into the constant's buffer, past its end too.
    /// Missing values (`given` null) are code 2.
    void CheckNamedRoom(const std::string& name, const void* given, std::size_t values, Prismane::EGpuBuffer buffer,
                        const char* operation) const;
    /// Refuses (code 5 "Invalid parameters") a write of `filled` values at
    /// the definition's place that would end past `buffer` of this set:
    /// Ogre writes a named constant into the buffer of the value's type,
    /// whatever the definition's own type, and the definition is shared by
    /// every set of its program, whose buffers may differ.
    void CheckPlace(const Ogre::GpuConstantDefinition& definition, Prismane::EGpuBuffer buffer, std::size_t filled,
                    const char* operation) const;
    /// The definition of `name` once a write of `values` into `buffer` is
    /// known to fit (at most the definition's element size when
    /// `cappedByElement`, as Ogre writes one vector, colour or matrix);
    /// null for a name this set does not know, which Ogre answers itself.
    const Ogre::GpuConstantDefinition* PlacedDefinition(const std::string& name, Prismane::EGpuBuffer buffer,
                                                        std::size_t values, bool cappedByElement,
                                                        const char* operation) const;

    /// Refuses (code 5 "Invalid parameters", nothing bound) an array auto
    /// constant bound by logical `index` whose count of elements, `extra`,
    /// would take every frame's write past the buffer its type fills. The
    /// place and element size are the ones Ogre will give it: the index's
    /// own place when the set maps it, else new room at the buffer's end,
    /// an element of the type's size rounded up to four, the buffer grown
    /// by what the element lacks.
    void CheckIndexedAutoCount(unsigned int index, Ogre::GpuProgramParameters::AutoConstantType type,
                               std::size_t extra, const char* operation) const;
    /// Refuses (code 5 "Invalid parameters", nothing bound) an array auto
    /// constant bound by name to `definition` whose count of elements,
    /// `extra`, of the definition's element size each, would take every
    /// frame's write past the buffer its type fills.
    void CheckNamedAutoCount(const Ogre::GpuConstantDefinition* definition,
                             Ogre::GpuProgramParameters::AutoConstantType type, std::size_t extra,
                             const char* operation) const;

    Ogre::GpuProgramParametersSharedPtr parameters;
    IGPUProgram* owner;
    std::unique_ptr<CGPUNamedConstants> namedConstants;
    std::vector<std::unique_ptr<CGPUAutoConstantEntry>> autoEntries;
};

}

#endif
