#include "database/reading/RowRefusal.h"

#include <tinyxml.h>

namespace Vaultane
{

namespace
{

/// A value longer than this is shown cut: the line names it, it need not
/// hold a whole blob a damaged file may have there.
const std::string::size_type MaxShownValue = 80;

/// The name of the file a document was read from, without its folders; ""
/// for a document that was not read from a file.
std::string FileNameOf(const TiXmlElement& row)
{
    const TiXmlDocument* document = row.GetDocument();
    if (document == nullptr)
        return std::string();
    const std::string& path = document->ValueStr();
    const std::string::size_type slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

/// The name of the nearest element, `from` or one above it, that has one:
/// its "Name", or the "Filename" resources are known by.
std::string RecordNameOf(const TiXmlNode* from, const std::string& objectName)
{
    for (const TiXmlNode* node = from; node != nullptr; node = node->Parent())
    {
        const TiXmlElement* element = node->ToElement();
        if (element == nullptr)
            continue;
        for (const char* attribute : {"Name", "Filename"})
        {
            const char* name = element->Attribute(attribute);
            if (name != nullptr && *name != '\0')
                return name;
        }
    }
    return objectName;
}

std::string Shown(const std::string& value)
{
    std::string shown = value.substr(0, MaxShownValue);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    if (value.size() > MaxShownValue)
        shown += "...";
    return shown;
}

/// "<file>: <record> <field> '<value>' <reason>", without the file when none.
std::string NamedLine(const std::string& file, const std::string& record, const std::string& field,
                      const std::string& value, const std::string& reason)
{
    return (file.empty() ? std::string() : file + ": ") + record + " " + field + " '" + Shown(value) + "' " + reason +
           "\n";
}

}

std::string RowRefusalLine(const TiXmlElement& row, const std::string& objectName, const std::string& field,
                           const std::string& value, const std::string& reason)
{
    return NamedLine(FileNameOf(row), RecordNameOf(row.Parent(), objectName), field, value, reason);
}

std::string AttributeRefusalLine(const TiXmlElement& element, const std::string& attribute, const std::string& value,
                                 const std::string& reason)
{
    return NamedLine(FileNameOf(element), RecordNameOf(&element, element.ValueStr()), attribute, value, reason);
}

}
