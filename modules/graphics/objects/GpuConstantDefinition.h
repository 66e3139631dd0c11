#ifndef PRISMANE_GPUCONSTANTDEFINITION_H
#define PRISMANE_GPUCONSTANTDEFINITION_H

// The API object of one named constant's definition: its type, place and
// size, and (through value entries a caller adds) its float values in the
// parameter set it was reached from. It belongs to the named constants'
// API object and finds its definition by the constant's name on every call.

#include <TorvaneApi/GraphicsResources.h>

#include <OGRE/OgreGpuProgramParams.h>

#include <cstddef>
#include <string>

namespace TorvaneApi
{

class CGPUNamedConstants;

class CGPUConstantDefinition : public IGPUConstantDefinition
{
public:
    /// The API object of the constant `constantName` of `constants`.
    CGPUConstantDefinition(const std::string& constantName, CGPUNamedConstants* constants);

    /// The class's property table.
    static const Core::CPropertyTable& ClassProperties();

    /// The constant's name in its program (not the object's own name).
    const std::string& GetConstantName() const { return constantName; }

    /// The named constants the definition belongs to.
    IGPUNamedConstants* GetParent() override;
    /// Sets the constant's type.
    void SetConstantType(GPU_CONSTANT_TYPE type) override;
    /// The constant's type (unknown for the kinds the API does not name).
    GPU_CONSTANT_TYPE GetConstantType() override;
    /// Sets where the constant starts in its buffer.
    void SetPhysicalIndex(unsigned int index) override;
    /// Where the constant starts in its buffer.
    unsigned int GetPhysicalIndex() override;
    /// Sets the size of one element, in buffer entries.
    void SetElementSize(unsigned int size) override;
    /// The size of one element, in buffer entries.
    unsigned int GetElementSize() override;
    /// Sets how many elements the constant has.
    void SetArraySize(unsigned int size) override;
    /// How many elements the constant has.
    unsigned int GetArraySize() override;
    /// Whether the constant lives in the float buffer.
    bool IsFloat() override;
    /// Whether the constant is a sampler.
    bool IsSampler() override;

    /// Sets a property; value entries of a float constant write its values.
    void SetPropertyValue(int index, const std::string& value,
                          Core::CPropertiesCollection* collection = nullptr) override;
    /// Sets a property; value entries of a float constant write its values.
    void SetPropertyValue(const std::string& name, const std::string& value,
                          Core::CPropertiesCollection* collection = nullptr) override;
    /// Reads a property; value entries of a float constant read its values.
    std::string GetPropertyValue(int index, Core::CPropertiesCollection* collection = nullptr) override;
    /// Reads a property; value entries of a float constant read its values.
    std::string GetPropertyValue(const std::string& name, Core::CPropertiesCollection* collection = nullptr) override;

    /// Owned by its named constants' API object, never by a link.
    void ReleaseApiObject() override {}

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// How a property of a given name is served.
    enum class ERule
    {
        Table,      ///< as the property table says (rows, plain entries, code 5)
        Component,  ///< a value entry of this float constant
        Silent      ///< another linked entry of a float constant: empty, never written
    };

    /// The definition as the named constants hold it now, or null.
    Ogre::GpuConstantDefinition* FindDefinition() const;
    /// The definition as the named constants hold it now; code 5 when gone.
    Ogre::GpuConstantDefinition& Definition(const char* operation) const;
    /// Sets one of the definition's place and sizes to `value` when the
    /// constant then stays inside the buffer its type names in the parameter
    /// set it was reached from; otherwise (or when that set is gone) code 5
    /// "Invalid parameters" and nothing written.
    void WriteWithinBuffer(const char* operation, std::size_t Ogre::GpuConstantDefinition::*field, unsigned int value);
    /// The number of floats of a one- to four-float constant, else 0.
    int FloatCount();
    /// How the named property of that collection is served; `component` is
    /// the value entry's place among the floats.
    ERule RuleFor(const std::string& name, Core::CPropertiesCollection* collection, int& component);
    /// The property name at that index of that collection, or empty.
    std::string NameAt(int index, Core::CPropertiesCollection* collection);
    /// The parameter set whose float buffer holds this constant's floats;
    /// code 5 "Invalid parameters" when they would lie past its end.
    Ogre::GpuProgramParameters& ValuesInBuffer(const char* operation);
    /// The float at `component`.
    std::string ReadComponent(int component);
    /// Writes `text` into `component`, the others as they read now.
    void WriteComponent(int component, const std::string& text);

    std::string constantName;
    CGPUNamedConstants* owner;
};

}

#endif
