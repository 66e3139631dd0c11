#pragma once

// The scripting module the stage programs hand the stages. Only the program
// of the logic family links the real one (and with it the script bindings,
// by far the longest part of the clang build); the others link a source
// that makes none, and their stages run without scripting, as they do in
// an engine without the module.

#include <memory>

namespace TorvaneApi
{
class IScriptingInterface;
}

namespace FuzzSupport
{

/// A scripting module of one run: its API object lives as long as this.
class CStageScripting
{
public:
    virtual ~CStageScripting() = default;
    /// The module's API object.
    virtual TorvaneApi::IScriptingInterface& Api() = 0;
};

/// A scripting module without processes; null in a program built without one.
std::unique_ptr<CStageScripting> MakeStageScripting();

}
