#include "StageDocument.h"

#include "DatabaseLog.h"
#include "SaveCommit.h"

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
    // Inside a save request the file waits in the request's commit; the
    // request names a file that could not be written there.
    if (CSaveCommit* commit = CSaveCommit::Current())
        return commit->Add(path, printer.Str());
    if (Core::Os::WriteFileAtomically(path, printer.Str()))
        return true;
    LogDatabaseError("Database - Writing ' " + path + " ' failed. The file keeps its previous contents\n");
    return false;
}

TiXmlElement* CStageDocument::FirstElement() const { return document->FirstChildElement(); }

}
