#include "StageDocument.h"

#include "DatabaseLog.h"

#include <Core/os/SafeFile.h>

#include <tinyxml.h>

#include <sys/stat.h>

#include <utility>

namespace Vaultane
{

namespace
{

bool FileExists(const std::string& path)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0;
}

}

CStageDocument::CStageDocument(std::string thePath) : path(std::move(thePath)), document(new TiXmlDocument()) {}

CStageDocument::~CStageDocument() = default;

bool CStageDocument::Load()
{
    document->Clear();
    // A stage file nobody has written yet is normal, not worth a line.
    if (!FileExists(path))
        return false;
    // An empty file is how a stage with nothing to keep is written.
    if (!document->LoadFile(path) && document->ErrorId() != TiXmlBase::TIXML_ERROR_DOCUMENT_EMPTY)
    {
        LogDatabaseError("Database - " + std::string(document->ErrorDesc()) + " at row " +
                         std::to_string(document->ErrorRow()) + " of ' " + path +
                         " '. The file is read as empty\n");
    }
    if (document->Error())
    {
        // What parsed before the error must not be half-applied.
        document->Clear();
        document->ClearError();
    }
    return FirstElement() != nullptr;
}

bool CStageDocument::Save() const
{
    TiXmlPrinter printer;
    document->Accept(&printer);
    bool inPlace = false;
    if (Core::Os::WriteFileAtomically(path, printer.Str(), &inPlace))
        return true;
    LogFailedWrite(path, inPlace);
    return false;
}

TiXmlElement* CStageDocument::FirstElement() const { return document->FirstChildElement(); }

}
