#ifndef CORE_SIDESTRING_H
#define CORE_SIDESTRING_H

#include <memory>
#include <string>

namespace Core
{

/// A text that most objects leave empty, kept beside the object instead of
/// in it: one pointer, and the text on the heap only once it is not empty.
/// Engine objects carry a few such texts (a collection's name, a
/// serializable type), and objects such as billboards' are made by
/// thousands a frame, where every line of the cache an object covers costs.
class CSideString
{
public:
    CSideString() = default;
    explicit CSideString(const std::string& value) { Assign(value); }
    CSideString(const CSideString& other) { Assign(other.Get()); }
    CSideString& operator=(const CSideString& other)
    {
        if (this != &other)
            Assign(other.Get());
        return *this;
    }
    CSideString& operator=(const std::string& value)
    {
        Assign(value);
        return *this;
    }

    /// The text; an empty one when none was given.
    const std::string& Get() const { return text ? *text : Empty(); }
    operator const std::string&() const { return Get(); }

private:
    /// The one empty text every unset string answers.
    static const std::string& Empty()
    {
        static const std::string empty;
        return empty;
    }
    /// Keeps `value`: an empty one frees the text.
    void Assign(const std::string& value)
    {
        if (value.empty())
            text.reset();
        else if (text)
            *text = value;
        else
            text = std::make_unique<std::string>(value);
    }

    std::unique_ptr<std::string> text;   ///< null while the text is empty
};

}

#endif
