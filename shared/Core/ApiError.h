#ifndef CORE_APIERROR_H
#define CORE_APIERROR_H

// How an API object reports that an operation failed: one CCoreException
// naming the operation ("TorvaneApi::INode::GetParent"), the source its
// module's errors name and the line of the throw. Callers and scripts
// compare code, description, function and source, so every module throws
// its texts through here the same way.

#include <Core/CoreException.h>

#include <string>

namespace Core
{

/// The source every error of the graphics API names, whichever file throws it.
constexpr const char* kGraphicsApiSource = "APIGraphicsInterface";

/// The function an error of `operation` of the class `className` names
/// ("TorvaneApi::CBody" and "SetMass": "TorvaneApi::CBody::SetMass").
inline std::string ApiFunction(const char* className, const std::string& operation)
{
    return std::string(className) + "::" + operation;
}

/// The same name, made only when asked for (called): hand it to a check
/// that names its function only when it refuses a value
/// (Core::ValueGuard::CheckFinite), so that every call that passes builds no
/// text. Both texts must outlive it (string literals, class-name constants).
struct SApiFunctionName
{
    const char* className;
    const char* operation;

    std::string operator()() const { return ApiFunction(className, operation); }
};

/// Throws CCoreException(code, description, function, source, line).
[[noreturn]] inline void ThrowApiError(CCoreException::ERROR_CODE code, const std::string& description,
                                       const std::string& function, const char* source, int line)
{
    throw CCoreException(code, description, function, source, line);
}

}

#endif
