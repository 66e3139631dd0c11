#ifndef VAULTANE_ROWREFUSAL_H
#define VAULTANE_ROWREFUSAL_H

// A row of a stage file that its object refused, named so that a designer
// can mend the file without a debugger. The record's own failure line says
// which record failed; the line of the refusal follows it and says where
// and why:
//   Database - Reading node instance ' CubeNode ' failed ...
//   nodes.xml: CubeNode Scale X 'nan' is not a finite number
// The rows' reader throws it, with the refusal's code, description and
// function, so every catcher of a CCoreException sees the failure it always
// saw; the failure path that logs the record's line (TryObject, the stage
// driver) logs the named line after it, once.

#include <Core/CoreException.h>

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

}

#endif
