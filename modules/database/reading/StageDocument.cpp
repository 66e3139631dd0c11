#include "database/reading/StageDocument.h"

#include "database/module/DatabaseLog.h"
#include "database/commit/StageFileWriting.h"
#include "database/reading/StageFileReading.h"
#include "database/reading/StageNesting.h"

#include <Core/os/SafeFile.h>

#include <tinyxml.h>

#include <utility>

namespace Vaultane
{

namespace
{

/// `bytes` up to the first NUL, with "\r\n" and a lone "\r" as "\n", as
/// TinyXML's file reading hands them to its parser.
std::string WithNewlinesOfTinyXml(const std::string& bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (std::string::size_type at = 0; at < bytes.size() && bytes[at] != '\0'; ++at)
    {
        if (bytes[at] != '\r')
            text += bytes[at];
        else
        {
            text += '\n';
            if (at + 1 < bytes.size() && bytes[at + 1] == '\n')
                ++at;
        }
    }
    return text;
}

}

CStageDocument::CStageDocument(std::string thePath)
    : path(std::move(thePath)), document(new TiXmlDocument(path.c_str()))
{
}

CStageDocument::~CStageDocument() = default;

bool CStageDocument::Load(EEmptyStage empty)
{
    document->Clear();
    std::string bytes;
    if (!ReadBytes(bytes))
        return false;
    // TinyXML parses nested elements by recursion: a deep enough file would
    // overflow the stack, so it is refused before the parser sees it.
    if (NestsDeeperThan(bytes, MaxStageFileDepth))
    {
        KeepMalformed(bytes, "' " + path + " ' nests elements deeper than " + std::to_string(MaxStageFileDepth) +
                                 " levels. The file is read as empty");
        return false;
    }
    const bool malformed = ParseOrKeep(bytes);
    if (FirstElement() == nullptr && !malformed && empty == EEmptyStage::Warn)
        LogDatabaseWarning("Database - ' " + path + " ' holds no element. Its stage loads nothing from it\n");
    return FirstElement() != nullptr;
}

bool CStageDocument::ParseOrKeep(const std::string& bytes)
{
    // A file of blanks only parses to nothing, as an empty one does.
    const bool malformed = !bytes.empty() && !Parse(bytes) && document->Error() &&
                           document->ErrorId() != TiXmlBase::TIXML_ERROR_DOCUMENT_EMPTY;
    if (malformed)
        KeepMalformed(bytes, std::string(document->ErrorDesc()) + " at row " + std::to_string(document->ErrorRow()) +
                                 " of ' " + path + " '. The file is read as empty");
    if (document->Error())
    {
        // What parsed before the error must not be half-applied.
        document->Clear();
        document->ClearError();
    }
    return malformed;
}

bool CStageDocument::ReadBytes(std::string& bytes) const
{
    switch (ReadStageFile(path, bytes))
    {
    case EStageFileRead::Read:
        return true;
    case EStageFileRead::Missing:
        // A stage file nobody has written yet is normal, not worth a line.
        return false;
    case EStageFileRead::NotRegular:
        LogDatabaseError("Database - ' " + path + " ' is not a regular file. It is read as empty\n");
        return false;
    case EStageFileRead::Outside:
        // A link or ".." out of the project: what lies there is not the project's to hand over.
        LogDatabaseError("Database - ' " + path + " ' is outside the project folder. It is read as empty\n");
        return false;
    case EStageFileRead::TooLarge:
        LogDatabaseError("Database - ' " + path + " ' is larger than " + std::to_string(MaxStageFileBytes >> 20) +
                         " MB. It is read as empty\n");
        return false;
    case EStageFileRead::Unreadable:
        break;
    }
    LogDatabaseError("Database - ' " + path + " ' cannot be read. It is read as empty\n");
    return false;
}

bool CStageDocument::Parse(const std::string& bytes)
{
    // TinyXML's own file reading copies the bytes up to the first NUL,
    // turning "\r\n" and "\r" into "\n", then parses the copy. The parse of
    // the text itself ends at a NUL too, so a file without a '\r' parses
    // from its own bytes; only one with a '\r' needs the copy, made here the
    // same way. `bytes` stays as read: a malformed file is kept from it.
    if (bytes.find('\r') == std::string::npos)
        document->Parse(bytes.c_str());
    else
        document->Parse(WithNewlinesOfTinyXml(bytes).c_str());
    return !document->Error();
}

void CStageDocument::KeepMalformed(const std::string& bytes, const std::string& where) const
{
    // The next save replaces the file: the copy is what is left of it then.
    const std::string copy = MalformedCopyPath(path, bytes);
    if (!copy.empty() && Core::Os::WriteFileAtomically(copy, bytes))
        LogDatabaseError("Database - " + where + "; its contents are kept in ' " + copy + " '\n");
    else
        LogDatabaseError("Database - " + where + "; keeping its contents in ' " + copy +
                         " ' failed, so the next save replaces them\n");
}

bool CStageDocument::Save() const
{
    TiXmlPrinter printer;
    document->Accept(&printer);
    return WriteStageFile(path, printer.Str());
}

TiXmlElement* CStageDocument::FirstElement() const { return document->FirstChildElement(); }

std::string AttributeText(const TiXmlElement& element, const char* name)
{
    const char* text = element.Attribute(name);
    return text != nullptr ? text : std::string();
}

}
