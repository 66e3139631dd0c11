#ifndef VAULTANE_STAGEDOCUMENT_H
#define VAULTANE_STAGEDOCUMENT_H

// One stage file as an XML document: every stage builds its document here
// and loads or saves it here, so all files are read and written alike.
//
//   CStageDocument file(path);
//   file.Load();                          // missing or malformed: empty
//   for (TiXmlElement* e = file.FirstElement(); e; e = e->NextSiblingElement()) ...
//
//   CStageDocument file(path);
//   file.GetDocument().LinkEndChild(new TiXmlElement("Root"));
//   file.Save();                          // false (and logged) when not written
//
// Loading never fails: a missing file is silent and reads as empty; a file
// that does not parse is logged (TinyXML's error text, its row and the file)
// and also reads as empty, so a stage walks nothing. Its bytes are copied
// beside it first ("<name>.malformed", numbered when taken; the Error names
// the copy), since the next save replaces the file. A file nesting elements
// deeper than MaxStageFileDepth is refused before it is parsed, logged and
// kept the same way. A file that is there but holds no element (empty,
// blanks, comments only) gives a Warning, as its stage loads nothing,
// unless the stage expects nothing. A folder, FIFO or device
// in the file's place, a file that leads out of the project folder (a link,
// ".."), or a file over the size limit, is logged and read as empty without
// being read. Saving prints the
// document without an XML declaration and writes it as every stage file is
// written (WriteStageFile): outside a request it replaces the file in one
// go (Core::Os::WriteFileAtomically), the folders missing above it made
// first; a failed write leaves the old file as it was and is logged as an
// Error; when only the final folder sync failed the Error says the new file
// is in place but not yet durable. Inside a save request (a current
// CSaveCommit) the file goes into the request's commit instead, and the
// request reports a file that could not be written.

#include <memory>
#include <string>

class TiXmlDocument;
class TiXmlElement;

namespace Vaultane
{

/// Whether a stage file without an element is worth a Warning.
enum class EEmptyStage
{
    Warn,    ///< the stage reads its objects from the file
    Expected ///< the stage keeps nothing in the file (a placeholder)
};

class CStageDocument
{
public:
    /// An empty document for the file at `path`.
    explicit CStageDocument(std::string thePath);
    ~CStageDocument();
    CStageDocument(const CStageDocument&) = delete;
    CStageDocument& operator=(const CStageDocument&) = delete;

    /// Reads the file; true when it held at least one element.
    bool Load(EEmptyStage empty = EEmptyStage::Warn);
    /// Writes the document over the file; false (logged) when it was not written.
    bool Save() const;

    /// The document the stage fills or walks.
    TiXmlDocument& GetDocument() { return *document; }
    /// The document's first top-level element, or null.
    TiXmlElement* FirstElement() const;
    /// The file this document stands for (also the document's value, so
    /// that any element of it tells the file it came from).
    const std::string& GetPath() const { return path; }

private:
    /// The file's bytes; false (logged unless missing) when there are none to parse.
    bool ReadBytes(std::string& bytes) const;
    /// Parses `bytes` into the document as TinyXML parses a file.
    bool Parse(const std::string& bytes);
    /// Parses `bytes`, keeping and logging a file that does not parse; true when it did not.
    bool ParseOrKeep(const std::string& bytes);
    /// Copies a refused file beside it and logs `where` (why, and the file) with the copy's name.
    void KeepMalformed(const std::string& bytes, const std::string& where) const;

    std::string path;
    std::unique_ptr<TiXmlDocument> document;
};

/// The element's attribute, or the empty text when it is absent.
std::string AttributeText(const TiXmlElement& element, const char* name);

}

#endif
