#ifndef TESTS_SUPPORT_THROWUNUSED_H
#define TESTS_SUPPORT_THROWUNUSED_H

// What a stub base or a fake answers from an operation its test does not
// use: code 4 "Not yet implemented" from the graphics API's source, as the
// graphics API answers an operation it does not carry out. A call the test
// did not plan for fails loudly instead of answering a made-up value.

#include <Core/ApiError.h>
#include <Core/CoreException.h>

#include <string>

namespace TestSupport
{

/// Throws E_FEATURE_NOT_SUPPORTED "Not yet implemented" from `function`
/// ("TorvaneApi::INode::GetParent") at `line`.
[[noreturn]] inline void ThrowUnused(const std::string& function, int line)
{
    Core::ThrowApiError(Core::CCoreException::E_FEATURE_NOT_SUPPORTED, "Not yet implemented", function,
                        Core::kGraphicsApiSource, line);
}

}

#endif
