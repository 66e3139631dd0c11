#ifndef PRISMANE_GPUAUTOCONSTANTENTRY_H
#define PRISMANE_GPUAUTOCONSTANTENTRY_H

// The API object of one auto constant of a parameter set: a constant the
// renderer fills in itself (a matrix, the time, a light's colour). Ogre
// keeps the entries in a vector that moves them whenever one is bound or
// cleared, so this object keeps no pointer into it: it finds its entry in
// the set on every call, by the buffer (float or int) and the place in that
// buffer, which only its own setters change.

#include <TorvaneApi/GraphicsResources.h>

#include <OGRE/OgreGpuProgramParams.h>

#include <cstddef>

namespace TorvaneApi
{

class CGPUProgramParameters;

class CGPUAutoConstantEntry : public IGPUAutoConstantEntry
{
public:
    typedef Ogre::GpuProgramParameters::AutoConstantEntry OgreEntry;

    /// The API object of `entry` of the set behind `parameters`.
    CGPUAutoConstantEntry(const OgreEntry& entry, CGPUProgramParameters* parameters);

    /// Whether this object stands for that entry of its set.
    bool StandsFor(const OgreEntry& entry) const;

    /// The parameters that hold the entry.
    IGPUProgramParameters* GetParent() override;
    /// Sets what the renderer fills in.
    void SetAutoConstantType(GPU_AUTO_CONSTANT_TYPE type) override;
    /// What the renderer fills in.
    GPU_AUTO_CONSTANT_TYPE GetAutoConstantType() override;
    /// Sets where in the buffer the value goes.
    void SetPhysicalIndex(unsigned int index) override;
    /// Where in the buffer the value goes.
    unsigned int GetPhysicalIndex() override;
    /// Sets how many buffer entries the value fills.
    void SetElementCount(unsigned int count) override;
    /// How many buffer entries the value fills.
    unsigned int GetElementCount() override;
    /// Sets the extra information as an integer.
    void SetAdditionalDataAsInt(unsigned int data) override;
    /// Sets the extra information as a float.
    void SetAdditionalDataAsFloat(float data) override;
    /// The extra information as an integer.
    unsigned int GetAdditionalDataAsInt() override;
    /// The extra information as a float.
    float GetAdditionalDataAsFloat() override;

    /// Owned by its parameter set's API object, never by a link.
    void ReleaseApiObject() override {}

protected:
    /// An auto constant has no properties: any name is "Property not found" of this class.
    const char* PropertyOwnerClass() const override { return "TorvaneApi::CGPUAutoConstantEntry"; }
    /// The graphics API's source file, as in its other failures.
    const char* PropertySourceFile() const override;

private:
    /// The entry as it is now; code 5 when the set no longer binds it.
    OgreEntry& Entry(const char* operation) const;
    /// Whether entries of that type fill the int buffer.
    static bool FillsInts(Ogre::GpuProgramParameters::AutoConstantType type);
    /// Refuses (code 5 "Invalid parameters", nothing written) an entry of
    /// `type` filling `count` values from `index` on, and for an array type
    /// `extra` such elements, that would reach past the buffer its type
    /// fills in the live parameter set: the renderer writes it there every
    /// frame.
    void CheckWithinBuffer(const char* operation, Ogre::GpuProgramParameters::AutoConstantType type,
                           std::size_t index, std::size_t count, std::size_t extra) const;

    CGPUProgramParameters* owner;
    bool ints;
    std::size_t physicalIndex;
};

}

#endif
