#ifndef TORVANEAPI_GRAPHICSRESOURCES_H
#define TORVANEAPI_GRAPHICSRESOURCES_H

// Materials, textures, GPU programs, fonts, compositors, images and render
// textures. Their operations are added family by family; until then these
// interfaces only name the objects the graphics API hands out.

#include <Core/Base.h>
#include <TorvaneApi/ColourValue.h>
#include <TorvaneApi/GraphicsTypes.h>
#include <TorvaneMath/Matrix4.h>
#include <TorvaneMath/Vector3.h>
#include <TorvaneMath/Vector4.h>

#include <map>
#include <string>
#include <vector>

namespace TorvaneApi
{

// The parts of materials and GPU programs.
class ITechnique;
class IPass;
class ITextureUnitState;
class IGPUHighLevelProgram;
class IGPUProgramParameters;
class IGPUNamedConstants;
class IGPUConstantDefinition;
class IGPUAutoConstantEntry;

/// A material: how surfaces are drawn, as techniques of passes.
class IMaterial : public Core::CBase
{
};

/// One technique of a material: an alternative way of drawing it.
class ITechnique : public Core::CBase
{
};

/// One rendering pass of a material technique.
class IPass : public Core::CBase
{
};

/// One texture unit of a pass: a texture and how it is sampled and blended.
class ITextureUnitState : public Core::CBase
{
};

/// Kinds of GPU program constant. The API's own numbers: the renderer
/// numbers its kinds differently and has more of them, which read as unknown.
enum GPU_CONSTANT_TYPE : int
{
    GGCT_FLOAT1 = 1,
    GGCT_FLOAT2 = 2,
    GGCT_FLOAT3 = 3,
    GGCT_FLOAT4 = 4,
    GGCT_SAMPLER1D = 5,
    GGCT_SAMPLER2D = 6,
    GGCT_SAMPLER3D = 7,
    GGCT_SAMPLERCUBE = 8,
    GGCT_SAMPLER1DSHADOW = 9,
    GGCT_SAMPLER2DSHADOW = 10,
    GGCT_MATRIX_2X2 = 11,
    GGCT_MATRIX_2X3 = 12,
    GGCT_MATRIX_2X4 = 13,
    GGCT_MATRIX_3X2 = 14,
    GGCT_MATRIX_3X3 = 15,
    GGCT_MATRIX_3X4 = 16,
    GGCT_MATRIX_4X2 = 17,
    GGCT_MATRIX_4X3 = 18,
    GGCT_MATRIX_4X4 = 19,
    GGCT_INT1 = 20,
    GGCT_INT2 = 21,
    GGCT_INT3 = 22,
    GGCT_INT4 = 23,
    GGCT_UNKNOWN = 99
};

/// Kinds of automatically filled constant: the renderer's own numbers,
/// passed through unchanged.
enum GPU_AUTO_CONSTANT_TYPE : int
{
};

/// A low-level GPU program (vertex or fragment).
class IGPUProgram : public Core::CBase
{
public:
    /// Sets the file the program's source is read from.
    virtual void SetSourceFile(const std::string& fileName) = 0;
    /// Sets the program's source text.
    virtual void SetSource(const std::string& source) = 0;
    /// The syntax the program is written in ("arbvp1", "glsl").
    virtual std::string GetSyntaxCode() = 0;
    /// Sets the syntax the program is written in.
    virtual void SetSyntaxCode(const std::string& syntaxCode) = 0;
    /// The file the source is read from.
    virtual std::string GetSourceFile() = 0;
    /// The source text.
    virtual std::string GetSource() = 0;
    /// Makes it a vertex or a fragment program; any other value changes nothing.
    virtual void SetType(GPU_PROGRAM_TYPE type) = 0;
    /// Fragment or vertex program (any other kind reads as vertex).
    virtual GPU_PROGRAM_TYPE GetType() = 0;
    /// Whether the hardware runs it.
    virtual bool IsSupported() = 0;
    /// Sets whether the program does skeletal animation itself.
    virtual void SetSkeletalAnimationIncluded(bool included) = 0;
    /// Whether the program does skeletal animation itself.
    virtual bool IsSkeletalAnimationIncluded() = 0;
    /// Sets whether the program does morph animation itself.
    virtual void SetMorphAnimationIncluded(bool included) = 0;
    /// Sets how many poses the program blends itself.
    virtual void SetPoseAnimationIncluded(unsigned short poseCount) = 0;
    /// Whether the program does morph animation itself.
    virtual bool IsMorphAnimationIncluded() = 0;
    /// Whether the program blends poses itself.
    virtual bool IsPoseAnimationIncluded() = 0;
    /// How many poses the program blends.
    virtual unsigned short GetNumberOfPosesIncluded() = 0;
    /// The program's default parameters (made on first request).
    virtual IGPUProgramParameters* GetDefaultParameters() = 0;
    /// Whether default parameters have been made.
    virtual bool HasDefaultParameters() = 0;
    /// Sets whether the program wants the pass's surface and light states.
    virtual void SetSurfaceAndPassLightStates(bool wanted) = 0;
    /// Whether the program wants the pass's surface and light states.
    virtual bool GetPassSurfaceAndLightStates() = 0;
    /// The program's language ("asm", "glsl").
    virtual std::string GetLanguage() = 0;
    /// Loads the program now, in the calling thread.
    virtual void Load() = 0;
    /// Loads the program again.
    virtual void Reload() = 0;
    /// Whether the program can be loaded again.
    virtual bool IsReloadable() = 0;
    /// Whether the program was made by code rather than from a file.
    virtual bool IsManuallyLoaded() = 0;
    /// Frees what loading made.
    virtual void Unload() = 0;
    /// Marks the program used, loading it when it is not.
    virtual void Touch() = 0;
    /// Whether the program is loaded.
    virtual bool IsLoaded() = 0;
    /// The program's resource group.
    virtual std::string GetGroup() = 0;
    /// Moves the program to another resource group.
    virtual void ChangeGroupOwnership(const std::string& group) = 0;
    /// A new parameter set filled with the program's defaults (a new one per call).
    virtual IGPUProgramParameters* CreateParameters() = 0;
};

/// A GPU program written in a high-level shading language.
class IGPUHighLevelProgram : public IGPUProgram
{
public:
    /// The named constants the program declares.
    virtual IGPUNamedConstants* GetConstantDefinitions() = 0;
};

/// The parameters a pass gives a GPU program.
class IGPUProgramParameters : public Core::CBase
{
public:
    /// The program the parameters belong to.
    virtual IGPUProgram* GetParent() = 0;
    /// Whether the constants can be reached by name.
    virtual bool HasNamedParameters() = 0;
    /// Whether the constants can be reached by logical index.
    virtual bool HasLogicalIndexedParameters() = 0;
    /// Sets `count` groups of four ints from `index` on.
    virtual void SetConstant(unsigned int index, const int* values, unsigned int count) = 0;
    /// Sets the constant at `index` to a colour.
    virtual void SetConstant(unsigned int index, const CColourValue& colour) = 0;
    /// Sets `count` groups of four doubles (as floats) from `index` on.
    virtual void SetConstant(unsigned int index, const double* values, unsigned int count) = 0;
    /// Sets `count` groups of four floats from `index` on.
    virtual void SetConstant(unsigned int index, const float* values, unsigned int count) = 0;
    /// Sets `matrixCount` matrices from `index` on.
    virtual void SetConstant(unsigned int index, const TorvaneMath::CMatrix4* matrices, unsigned int matrixCount) = 0;
    /// Sets one matrix at `index`.
    virtual void SetConstant(unsigned int index, const TorvaneMath::CMatrix4& matrix) = 0;
    /// Sets a three-float vector at `index`.
    virtual void SetConstant(unsigned int index, const TorvaneMath::CVector3& vector) = 0;
    /// Sets one float at `index`.
    virtual void SetConstant(unsigned int index, float value) = 0;
    /// Sets a four-float vector at `index`.
    virtual void SetConstant(unsigned int index, const TorvaneMath::CVector4& vector) = 0;
    /// The definition of the named constant.
    virtual IGPUConstantDefinition* GetConstantDefinition(const std::string& name) = 0;
    /// The named constants of the parameters (code 5 when they have none).
    virtual IGPUNamedConstants* GetConstantDefinitions() = 0;
    /// The logical index of a float constant's physical index.
    virtual unsigned int GetFloatLogicalIndexForPhysicalIndex(unsigned int physicalIndex) = 0;
    /// The logical index of an int constant's physical index.
    virtual unsigned int GetIntLogicalIndexForPhysicalIndex(unsigned int physicalIndex) = 0;
    /// The float constant buffer.
    virtual const std::vector<float>& GetFloatConstantList() = 0;
    /// The float buffer at `position` (code 5 past its end).
    virtual float* GetFloatPointer(unsigned int position) = 0;
    /// The int constant buffer.
    virtual const std::vector<int>& GetIntConstantList() = 0;
    /// The int buffer at `position` (code 5 past its end).
    virtual int* GetIntPointer(unsigned int position) = 0;
    /// Appends the auto constants, in list order, to `entries`.
    virtual void GetAutoConstantList(std::vector<IGPUAutoConstantEntry*>& entries) = 0;
    /// Binds the constant at `index` to an auto constant.
    virtual void SetAutoConstant(unsigned int index, GPU_AUTO_CONSTANT_TYPE type, unsigned int extraInfo) = 0;
    /// Binds the constant at `index` to an auto constant; `value` truncated toward zero is the extra information.
    virtual void SetAutoConstantReal(unsigned int index, GPU_AUTO_CONSTANT_TYPE type, float value) = 0;
    /// Unbinds the auto constant at `index`.
    virtual void ClearAutoConstant(unsigned int index) = 0;
    /// Binds the constant at `index` to the time times `factor`.
    virtual void SetConstantFromTime(unsigned int index, float factor) = 0;
    /// Unbinds every auto constant.
    virtual void ClearAutoConstants() = 0;
    /// How many auto constants there are.
    virtual unsigned int GetAutoConstantCount() = 0;
    /// Whether there are auto constants.
    virtual bool HasAutoConstants() = 0;
    /// The float auto constant at logical `index`, or null.
    virtual IGPUAutoConstantEntry* FindFloatAutoConstantEntry(unsigned int index) = 0;
    /// The int auto constant at logical `index`, or null.
    virtual IGPUAutoConstantEntry* FindIntAutoConstantEntry(unsigned int index) = 0;
    /// The auto constant of the named constant, or null.
    virtual IGPUAutoConstantEntry* FindAutoConstantEntry(const std::string& name) = 0;
    /// Sets whether unknown constant names are ignored rather than refused.
    virtual void SetIgnoreMissingParams(bool ignore) = 0;
    /// Sets `count` groups of `multiple` ints of the named constant.
    virtual void SetNamedConstant(const std::string& name, const int* values, unsigned int count,
                                  unsigned int multiple) = 0;
    /// Sets the named constant to a colour.
    virtual void SetNamedConstant(const std::string& name, const CColourValue& colour) = 0;
    /// Sets `count` groups of `multiple` doubles (as floats) of the named constant.
    virtual void SetNamedConstant(const std::string& name, const double* values, unsigned int count,
                                  unsigned int multiple) = 0;
    /// Sets `count` groups of `multiple` floats of the named constant.
    virtual void SetNamedConstant(const std::string& name, const float* values, unsigned int count,
                                  unsigned int multiple) = 0;
    /// Sets `matrixCount` matrices of the named constant.
    virtual void SetNamedConstant(const std::string& name, const TorvaneMath::CMatrix4* matrices,
                                  unsigned int matrixCount) = 0;
    /// Sets the named constant to a matrix.
    virtual void SetNamedConstant(const std::string& name, const TorvaneMath::CMatrix4& matrix) = 0;
    /// Sets the named constant to a three-float vector.
    virtual void SetNamedConstant(const std::string& name, const TorvaneMath::CVector3& vector) = 0;
    /// Sets the named constant to a four-float vector.
    virtual void SetNamedConstant(const std::string& name, const TorvaneMath::CVector4& vector) = 0;
    /// Sets the named constant to an int.
    virtual void SetNamedConstant(const std::string& name, int value) = 0;
    /// Sets the named constant to a float.
    virtual void SetNamedConstant(const std::string& name, float value) = 0;
    /// Binds the named constant to an auto constant.
    virtual void SetNamedAutoConstant(const std::string& name, GPU_AUTO_CONSTANT_TYPE type,
                                      unsigned int extraInfo) = 0;
    /// Binds the named constant to an auto constant; `value` truncated toward zero is the extra information.
    virtual void SetNamedAutoConstantNumber(const std::string& name, GPU_AUTO_CONSTANT_TYPE type, float value) = 0;
    /// Binds the named constant to the time times `factor`.
    virtual void SetNamedConstantFromTime(const std::string& name, float factor) = 0;
    /// Unbinds the named constant's auto constant.
    virtual void ClearNamedAutoConstant(const std::string& name) = 0;
    /// Sets whether matrices are transposed on their way to the program.
    virtual void SetTransposeMatrices(bool transpose) = 0;
    /// Whether matrices are transposed on their way to the program.
    virtual bool GetTransposeMatrices() = 0;
    /// Copies the constants of another parameter set.
    virtual void CopyConstantsFrom(IGPUProgramParameters* source) = 0;
    /// Advances the pass iteration number constant.
    virtual void IncPassIterationNumber() = 0;
    /// Whether a constant holds the pass iteration number.
    virtual bool HasPassIterationNumber() = 0;
    /// The physical index of the pass iteration number constant.
    virtual unsigned int GetPassIterationNumberIndex() = 0;
    /// The definition of the named constant; code 5 when there is none.
    virtual IGPUConstantDefinition* FindNamedConstantDefinition(const std::string& name, bool throwIfMissing) = 0;
};

/// The named constants a GPU program declares.
class IGPUNamedConstants : public Core::CBase
{
public:
    /// The parameters the constants were reached from.
    virtual IGPUProgramParameters* GetParent() = 0;
    /// Sets the size of the float buffer the constants need.
    virtual void SetFloatBufferSize(unsigned int size) = 0;
    /// Sets the size of the int buffer the constants need.
    virtual void SetIntBufferSize(unsigned int size) = 0;
    /// The size of the float buffer the constants need.
    virtual unsigned int GetFloatBufferSize() = 0;
    /// The size of the int buffer the constants need.
    virtual unsigned int GetIntBufferSize() = 0;
    /// Every constant by name.
    virtual std::map<std::string, IGPUConstantDefinition*> GetConstantDefinitionMap() = 0;
};

/// The definition of one named GPU program constant.
class IGPUConstantDefinition : public Core::CBase
{
public:
    /// The named constants the definition belongs to.
    virtual IGPUNamedConstants* GetParent() = 0;
    /// Sets the constant's type.
    virtual void SetConstantType(GPU_CONSTANT_TYPE type) = 0;
    /// The constant's type.
    virtual GPU_CONSTANT_TYPE GetConstantType() = 0;
    /// Sets where the constant starts in its buffer.
    virtual void SetPhysicalIndex(unsigned int index) = 0;
    /// Where the constant starts in its buffer.
    virtual unsigned int GetPhysicalIndex() = 0;
    /// Sets the size of one element, in buffer entries.
    virtual void SetElementSize(unsigned int size) = 0;
    /// The size of one element, in buffer entries.
    virtual unsigned int GetElementSize() = 0;
    /// Sets how many elements the constant has.
    virtual void SetArraySize(unsigned int size) = 0;
    /// How many elements the constant has.
    virtual unsigned int GetArraySize() = 0;
    /// Whether the constant lives in the float buffer (floats, matrices, unknown).
    virtual bool IsFloat() = 0;
    /// Whether the constant is a sampler.
    virtual bool IsSampler() = 0;
};

/// One constant of a GPU program that the renderer fills in every frame.
class IGPUAutoConstantEntry : public Core::CBase
{
public:
    /// The parameters that hold the entry.
    virtual IGPUProgramParameters* GetParent() = 0;
    /// Sets what the renderer fills in.
    virtual void SetAutoConstantType(GPU_AUTO_CONSTANT_TYPE type) = 0;
    /// What the renderer fills in.
    virtual GPU_AUTO_CONSTANT_TYPE GetAutoConstantType() = 0;
    /// Sets where in the buffer the value goes.
    virtual void SetPhysicalIndex(unsigned int index) = 0;
    /// Where in the buffer the value goes.
    virtual unsigned int GetPhysicalIndex() = 0;
    /// Sets how many buffer entries the value fills.
    virtual void SetElementCount(unsigned int count) = 0;
    /// How many buffer entries the value fills.
    virtual unsigned int GetElementCount() = 0;
    /// Sets the extra information as an integer.
    virtual void SetAdditionalDataAsInt(unsigned int data) = 0;
    /// Sets the extra information as a float.
    virtual void SetAdditionalDataAsFloat(float data) = 0;
    /// The extra information as an integer.
    virtual unsigned int GetAdditionalDataAsInt() = 0;
    /// The extra information as a float.
    virtual float GetAdditionalDataAsFloat() = 0;
};

/// A texture resource.
class ITexture : public Core::CBase
{
};

/// An image in memory.
class IImage : public Core::CBase
{
};

/// A texture that a camera renders into.
class IRenderTexture : public Core::CBase
{
};

/// A target that renders into several textures at once.
class IMultiRenderTarget : public Core::CBase
{
};

/// A font resource.
class IFont : public Core::CBase
{
};

/// A compositor: a chain of screen-space effects.
class ICompositor : public Core::CBase
{
};

}

#endif
