#ifndef VAULTANE_ROWREFUSAL_H
#define VAULTANE_ROWREFUSAL_H

// A row of a stage file that its object refused, named so that a designer
// can mend the file without a debugger. The record's own failure line says
// which record failed; the line of the refusal follows it and says where
// and why:
//   Database - Reading node instance ' CubeNode ' failed ...
//   nodes.xml: CubeNode Scale X 'nan' is not a finite number
// An attribute of a record the stage reads itself is named the same way:
//   ribbontrails.xml: Trail Number_of_chains 'abc' is not a whole number
// The rows' reader and the attribute readers below throw it, with the
// refusal's code, description and function, so every catcher of a
// CCoreException sees the failure it always saw; the failure path that logs
// the record's line (TryObject, the stage driver) logs the named line after
// it, once.

#include <Core/CoreException.h>
#include <Core/ValueGuard.h>

#include <string>
#include <utility>

class TiXmlElement;

namespace Vaultane
{

/// The refusal of one row, with the line naming it.
class CRowRefusal : public Core::CCoreException
{
public:
    /// `refusal` as thrown by the object, named by `theNamedLine`.
    CRowRefusal(const Core::CCoreException& refusal, std::string theNamedLine)
        : Core::CCoreException(refusal), namedLine(std::move(theNamedLine))
    {
    }

    /// "nodes.xml: CubeNode Scale X 'nan' is not a finite number\n".
    const std::string& GetNamedLine() const { return namedLine; }

private:
    std::string namedLine;
};

/// The line naming a refused row: the file `row` was read from (its name
/// only), the record holding it (the nearest element above it with a
/// "Name" or a "Filename", else `objectName`), `field` ("Scale X"), the refused `value` and
/// `reason`, words that follow the value ("is not a finite number"). A long
/// value is cut, and characters that would break the line are shown as '?'.
std::string RowRefusalLine(const TiXmlElement& row, const std::string& objectName, const std::string& field,
                           const std::string& value, const std::string& reason);

/// The line naming a refused attribute of `element`: as a row's, with the
/// element itself the nearest record ("ribbons.xml: Trail Number_of_chains
/// 'abc' is not a whole number"), its own tag when nothing above has a name.
std::string AttributeRefusalLine(const TiXmlElement& element, const std::string& attribute, const std::string& value,
                                 const std::string& reason);

/// What `read` makes of `text`, the attribute `field` names of `element`
/// (the stage read it, "" when absent or the text its own check gave). A
/// value refusal of `read` is thrown on as a CRowRefusal naming `field`, so
/// the stage's failure path logs the named line after its own:
///   AttributeValue(element, "Handler_ID", text,
///                  [&](const std::string& t) { return ValueGuard::CountText<int>(t, last, function); });
template <class Read>
auto AttributeValue(const TiXmlElement& element, const std::string& field, const std::string& text, const Read& read)
    -> decltype(read(text))
{
    try
    {
        return read(text);
    }
    catch (const Core::ValueGuard::CValueRefusal& refusal)
    {
        throw CRowRefusal(refusal, AttributeRefusalLine(element, field, text, refusal.GetReason()));
    }
}

/// The count the attribute holds (Core::ValueGuard::CountText), refused as
/// a named attribute.
template <class T, class F>
T AttributeCount(const TiXmlElement& element, const std::string& field, const std::string& text, long long high,
                 const F& function, long long low = 0)
{
    return AttributeValue(element, field, text, [&](const std::string& t) {
        return Core::ValueGuard::CountText<T>(t, high, function, low);
    });
}

/// The finite number the attribute holds (Core::ValueGuard::FiniteText),
/// refused as a named attribute.
template <class T, class F>
T AttributeFinite(const TiXmlElement& element, const std::string& field, const std::string& text, const F& function,
                  const Core::ValueGuard::SRange& range = Core::ValueGuard::SRange())
{
    return AttributeValue(element, field, text, [&](const std::string& t) {
        return Core::ValueGuard::FiniteText<T>(t, function, range);
    });
}

}

#endif
