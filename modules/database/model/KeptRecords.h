#ifndef VAULTANE_KEPTRECORDS_H
#define VAULTANE_KEPTRECORDS_H

// The records a load read but could not make into live objects: a logic
// record whose type no registered factory makes (the game module that
// registers it is not loaded), or a factory record of such a module. They
// are kept as read, per file, and the next save of that file writes them
// back unchanged, each in its place among the file's records. Nothing of a
// kept record runs.
//
//   load:  CKeptFile* keep = serializer.KeepForLoad(EKeptPart::Scene, kKeptActorsFile);
//          KeepUnmadeRecords(root, &keep->Records(), "Type", hasFactory, "actor", path);  // out of the document
//          KeepLinksToKept(keep, actorName, componentsList, keptComponents);            // a live record's list
//   save:  const CKeptFile* kept = serializer.Kept(EKeptPart::Scene, kKeptActorsFile);
//          kept->Records().Restore(*root, path);
//          kept->FindLinks(actorName, "Components")->Restore(*componentsList, path);
//
// A record's place is the nearest record that came before it in the file
// and is still written: a kept record follows it (or, when none is left,
// leads the list), so a file saved again unchanged gives the same bytes.
// A live object that took a kept record's name since the load wins: the
// kept record is then left out of the save, with a Warning.
//
// The serializer owns one CKeptRecords: the project's files and the
// scene's apart, each emptied when its part is loaded anew.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class TiXmlElement;

namespace Vaultane
{

/// One list as it was read (a file's records, or one live record's link
/// list): the names of all its entries in file order, and copies of the
/// entries the load kept.
class CKeptList
{
public:
    CKeptList();
    ~CKeptList();
    CKeptList(CKeptList&&) noexcept;
    CKeptList& operator=(CKeptList&&) noexcept;

    /// Copies the entries of `list` that `kept` picks and notes the order
    /// of all of them, after what an earlier load (a merge) noted; answers
    /// how many it kept. A list none of whose entries is picked notes nothing.
    std::size_t Keep(const TiXmlElement& list, const std::function<bool(const TiXmlElement&)>& kept);
    /// Whether a kept entry has that "Name": a live record's link to it is kept too.
    bool Holds(const std::string& name) const { return keptNames.count(name) != 0; }
    /// Whether nothing is kept.
    bool Empty() const { return kept.empty(); }
    /// Inserts copies of the kept entries into the written `list`, each in
    /// its place; one whose name a written entry has is left out, with a
    /// Warning naming `path`.
    void Restore(TiXmlElement& list, const std::string& path) const;
    /// For the entries of the kept records' child lists named `listName`:
    /// each entry's name with the name of the kept record listing it. A
    /// live object a kept record owns is saved with that owner.
    std::map<std::string, std::string> Owners(const std::string& listName) const;

private:
    std::vector<std::string> order;
    std::vector<std::pair<std::size_t, std::unique_ptr<TiXmlElement>>> kept;
    std::set<std::string> keptNames;
};

/// What one file kept: its own records, and the entries of its live
/// records' link lists that name a kept record of any file.
class CKeptFile
{
public:
    /// The file's records no factory made.
    CKeptList& Records() { return records; }
    const CKeptList& Records() const { return records; }
    /// The kept entries of the list element `list` of the live record
    /// `record`, made on first use.
    CKeptList& Links(const std::string& record, const std::string& list) { return links[{record, list}]; }
    /// The same, or null when that list kept nothing.
    const CKeptList* FindLinks(const std::string& record, const std::string& list) const;

private:
    CKeptList records;
    std::map<std::pair<std::string, std::string>, CKeptList> links;
};

/// The two parts a request loads and saves: their files are kept apart.
enum class EKeptPart
{
    Project,
    Scene
};

class CKeptRecords
{
public:
    CKeptRecords();
    ~CKeptRecords();

    /// The keep of the part's file `name` (its path below the part's
    /// folder, such as "AIScripting/actors.xml"), made empty on first use.
    CKeptFile& File(EKeptPart part, const std::string& name);
    /// The same, or null when that file kept nothing yet.
    const CKeptFile* Find(EKeptPart part, const std::string& name) const;
    /// Forgets what the part's file kept: it is loaded anew.
    void Forget(EKeptPart part, const std::string& name);
    /// Forgets every file of the part: the part is unloaded.
    void Clear(EKeptPart part);

private:
    std::map<std::pair<EKeptPart, std::string>, std::unique_ptr<CKeptFile>> files;
};

/// Keeps the entries of the live record `record`'s link list `list` that
/// name a record `target` holds (its load then skips them) in `keep`;
/// nothing when either is null.
void KeepLinksToKept(CKeptFile* keep, const std::string& record, const TiXmlElement& list, const CKeptList* target);

/// Takes the records under `list` that `made` refuses out of the document
/// (a load's passes then never meet them) into `keep`, or drops them when
/// `keep` is null (a prefab run). Logs one Warning per missing type, naming
/// it, how many records of it there were and `path`; `noun` names the kind
/// ("actor"). A record without the attribute `typeAttribute` is left to
/// the load, which fails it as any damaged record.
void KeepUnmadeRecords(TiXmlElement& list, CKeptList* keep, const char* typeAttribute,
                       const std::function<bool(const std::string&)>& made, const std::string& noun,
                       const std::string& path);

}

#endif
