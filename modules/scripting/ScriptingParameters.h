#ifndef QUILLEX_SCRIPTINGPARAMETERS_H
#define QUILLEX_SCRIPTINGPARAMETERS_H

#include <TorvaneApi/Scripting.h>

namespace TorvaneApi
{

/// The named parameters of a scripting object or event. Its properties are
/// added by name and hold their values as text; values are read and written
/// through the properties themselves, so the value operations by name or
/// index do nothing.
class CScriptingParameters : public IScriptingParameters
{
public:
    CScriptingParameters() = default;

    /// Does nothing: parameters are written through their properties.
    void SetPropertyValue(int index, const std::string& value,
                          Core::CPropertiesCollection* collection = nullptr) override;
    /// Does nothing: parameters are written through their properties.
    void SetPropertyValue(const std::string& name, const std::string& value,
                          Core::CPropertiesCollection* collection = nullptr) override;
    /// An empty text: parameters are read through their properties.
    std::string GetPropertyValue(int index, Core::CPropertiesCollection* collection = nullptr) override;
    /// An empty text: parameters are read through their properties.
    std::string GetPropertyValue(const std::string& name, Core::CPropertiesCollection* collection = nullptr) override;
    /// Nothing to release.
    void ReleaseApiObject() override {}
};

}

#endif
