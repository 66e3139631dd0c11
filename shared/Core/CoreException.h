#ifndef CORE_COREEXCEPTION_H
#define CORE_COREEXCEPTION_H

#include <string>
#include <utility>

namespace Core
{

/// The one exception type of the whole system. Every library compiles this
/// same header-only class, so an exception thrown in one library is caught by
/// another with the same fields and behaviour. It is thrown by value and
/// caught by reference:
///   throw CCoreException(E_ITEM_NOT_FOUND, "Property not found",
///                        "CArchetype::SetPropertyValue", ".\\Archetype", __LINE__);
/// It has no base class on purpose: catch it as Core::CCoreException.
class CCoreException
{
public:
    /// Error codes. Code 6 is a real code (something already exists, or the
    /// request contradicts the current state) whose name text is empty.
    enum ERROR_CODE
    {
        E_UNKNOWN = 0,
        E_FILE_NOT_FOUND = 1,
        E_INVALID_POINTER = 2,
        E_NOT_ENOUGH_MEMORY = 3,
        E_FEATURE_NOT_SUPPORTED = 4,
        E_ITEM_NOT_FOUND = 5,
        E_ALREADY_EXISTS = 6,
        E_INVALID_OPERATION = 7
    };

    CCoreException(int theErrorCode, std::string theDescription, std::string theSourceFunction,
                   std::string theSourceFile, int theLine)
        : errorCode(theErrorCode),
          line(theLine),
          sourceFile(std::move(theSourceFile)),
          description(std::move(theDescription)),
          sourceFunction(std::move(theSourceFunction))
    {
    }

    CCoreException(const CCoreException& other) = default;
    CCoreException& operator=(const CCoreException& other) = default;
    ~CCoreException() = default;

    /// A copy of the description ("Property not found").
    std::string GetDescription() const { return description; }

    /// One line for reports:
    ///   Exception with id 'NAME'. The source is 'FUNCTION'. With error description 'DESCRIPTION '
    /// The blank before the closing apostrophe is part of the format that log
    /// readers expect. The file and line are not part of it.
    std::string GetFullDescription() const
    {
        std::string text("Exception with id '");
        text += GetErrorCodeName(errorCode);
        text += "'. The source is '";
        text += sourceFunction;
        text += "'. With error description '";
        text += description;
        text += " '";
        return text;
    }

    /// The name of a code ("E_ITEM_NOT_FOUND" for 5); empty for 6 and for any
    /// code outside 0..7 (negative codes included).
    static std::string GetErrorCodeName(int code)
    {
        static const char* const names[] = {
            "E_UNKNOWN",         "E_FILE_NOT_FOUND",        "E_INVALID_POINTER",
            "E_NOT_ENOUGH_MEMORY", "E_FEATURE_NOT_SUPPORTED", "E_ITEM_NOT_FOUND",
            "",                  "E_INVALID_OPERATION"};
        const unsigned int index = static_cast<unsigned int>(code);
        if (index >= sizeof(names) / sizeof(names[0]))
            return std::string();
        return std::string(names[index]);
    }

    int GetErrorCode() const { return errorCode; }
    int GetLine() const { return line; }
    const std::string& GetSourceFile() const { return sourceFile; }
    const std::string& GetSourceFunction() const { return sourceFunction; }

private:
    int errorCode;
    int line;
    std::string sourceFile;
    std::string description;
    std::string sourceFunction;
};

// The codes also at namespace level, so that throw sites anywhere in Core can
// write E_ITEM_NOT_FOUND without naming the class.
constexpr CCoreException::ERROR_CODE E_UNKNOWN = CCoreException::E_UNKNOWN;
constexpr CCoreException::ERROR_CODE E_FILE_NOT_FOUND = CCoreException::E_FILE_NOT_FOUND;
constexpr CCoreException::ERROR_CODE E_INVALID_POINTER = CCoreException::E_INVALID_POINTER;
constexpr CCoreException::ERROR_CODE E_NOT_ENOUGH_MEMORY = CCoreException::E_NOT_ENOUGH_MEMORY;
constexpr CCoreException::ERROR_CODE E_FEATURE_NOT_SUPPORTED = CCoreException::E_FEATURE_NOT_SUPPORTED;
constexpr CCoreException::ERROR_CODE E_ITEM_NOT_FOUND = CCoreException::E_ITEM_NOT_FOUND;
constexpr CCoreException::ERROR_CODE E_ALREADY_EXISTS = CCoreException::E_ALREADY_EXISTS;
constexpr CCoreException::ERROR_CODE E_INVALID_OPERATION = CCoreException::E_INVALID_OPERATION;

}

#endif
