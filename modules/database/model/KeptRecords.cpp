// The records a load kept because no factory made them, and how a save
// puts them back in their places.

#include "database/model/KeptRecords.h"

#include "database/module/DatabaseLog.h"

#include <tinyxml.h>

#include <algorithm>

namespace Vaultane
{

namespace
{

/// The entry's "Name", or the empty text when it has none.
std::string EntryName(const TiXmlElement& entry)
{
    const char* name = entry.Attribute("Name");
    return name != nullptr ? name : "";
}

}

CKeptList::CKeptList() = default;
CKeptList::~CKeptList() = default;
CKeptList::CKeptList(CKeptList&&) noexcept = default;
CKeptList& CKeptList::operator=(CKeptList&&) noexcept = default;

// The walk collects into locals, and the members change only once something was picked. Picked
// entries are cloned, so they outlive the document they were read from.
std::size_t CKeptList::Keep(const TiXmlElement& list, const std::function<bool(const TiXmlElement&)>& picks)
{
    std::vector<std::string> read;
    std::vector<std::pair<std::size_t, std::unique_ptr<TiXmlElement>>> taken;
    for (const TiXmlElement* entry = list.FirstChildElement(); entry != nullptr; entry = entry->NextSiblingElement())
    {
        // The position counts from the start of `order`, names of earlier calls included. With
        // three names noted before and a list A, B, C of which B is picked, B gets 3 + 1 = 4, and
        // `order` grows to six names with B at order[4].
        if (picks(*entry))
            taken.emplace_back(order.size() + read.size(), std::unique_ptr<TiXmlElement>(entry->Clone()->ToElement()));
        read.push_back(EntryName(*entry));
    }
    if (taken.empty())
        return 0;
    order.insert(order.end(), read.begin(), read.end());
    for (auto& entry : taken)
    {
        keptNames.insert(EntryName(*entry.second));
        kept.push_back(std::move(entry));
    }
    return taken.size();
}

void CKeptList::Restore(TiXmlElement& list, const std::string& path) const
{
    if (kept.empty())
        return;
    // emplace keeps the first node of a repeated name, so kept entries are placed after that one.
    std::map<std::string, TiXmlNode*> written;
    for (TiXmlElement* entry = list.FirstChildElement(); entry != nullptr; entry = entry->NextSiblingElement())
        written.emplace(EntryName(*entry), entry);
    // Only a live entry takes a name from a kept one: kept records of one
    // name (a damaged file) all go back, as they were read.
    std::set<std::string> live;
    for (const auto& entry : written)
        live.insert(entry.first);
    // In file order: a kept entry whose nearest surviving predecessor is an
    // earlier kept one finds it already in place.
    for (const auto& entry : kept)
    {
        const std::string name = EntryName(*entry.second);
        if (live.count(name) != 0)
        {
            LogDatabaseWarning("Database - The kept record ' " + name + " ' of ' " + path +
                               " ' is not saved: a live object took its name\n");
            // The live entry stays in `written` under this name, so later kept entries can still
            // be placed after it.
            continue;
        }
        // Walks back from the entry's own position to the nearest name now in the list. With order
        // A, B, C, D, where B and C were kept and A and D are written, B (1) finds A and C (2)
        // finds B, giving A, B, C, D again. If A is gone, B finds nothing and goes to the front,
        // and C still follows it.
        TiXmlNode* after = nullptr;
        for (std::size_t index = entry.first; index > 0 && after == nullptr; --index)
        {
            const auto found = written.find(order[index - 1]);
            if (found != written.end())
                after = found->second;
        }
        // TinyXML inserts a clone and answers the new node, so the kept entry stays owned here and
        // can be restored again at the next save.
        TiXmlNode* placed = nullptr;
        if (after != nullptr)
            placed = list.InsertAfterChild(after, *entry.second);
        else if (list.FirstChild() != nullptr)
            placed = list.InsertBeforeChild(list.FirstChild(), *entry.second);
        else
            placed = list.InsertEndChild(*entry.second);
        // The anchor for later entries is the inserted node. Among kept entries of one name it
        // moves on to the latest, which preserves their order.
        written[name] = placed;
    }
}

std::map<std::string, std::string> CKeptList::Owners(const std::string& listName) const
{
    // emplace keeps the first owner found when two kept records list the same name.
    std::map<std::string, std::string> owners;
    for (const auto& entry : kept)
        for (const TiXmlElement* list = entry.second->FirstChildElement(listName); list != nullptr;
             list = list->NextSiblingElement(listName))
            for (const TiXmlElement* owned = list->FirstChildElement(); owned != nullptr;
                 owned = owned->NextSiblingElement())
                owners.emplace(EntryName(*owned), EntryName(*entry.second));
    return owners;
}

const CKeptList* CKeptFile::FindLinks(const std::string& record, const std::string& list) const
{
    const auto found = links.find({record, list});
    return found != links.end() ? &found->second : nullptr;
}

CKeptRecords::CKeptRecords() = default;
CKeptRecords::~CKeptRecords() = default;

CKeptFile& CKeptRecords::File(EKeptPart part, const std::string& name)
{
    // operator[] adds a null pointer for a new key, and the test below fills it. The reference
    // handed out stays valid until Forget or Clear erases the entry.
    std::unique_ptr<CKeptFile>& file = files[{part, name}];
    if (file == nullptr)
        file = std::make_unique<CKeptFile>();
    return *file;
}

const CKeptFile* CKeptRecords::Find(EKeptPart part, const std::string& name) const
{
    const auto found = files.find({part, name});
    return found != files.end() ? found->second.get() : nullptr;
}

void CKeptRecords::Forget(EKeptPart part, const std::string& name) { files.erase({part, name}); }

void CKeptRecords::Clear(EKeptPart part)
{
    // erase invalidates the current iterator and answers the next one, so only entries that stay
    // are stepped past with std::next.
    for (auto file = files.begin(); file != files.end();)
        file = file->first.first == part ? files.erase(file) : std::next(file);
}

void KeepLinksToKept(CKeptFile* keep, const std::string& record, const TiXmlElement& list, const CKeptList* target)
{
    if (keep == nullptr || target == nullptr || target->Empty())
        return;
    CKeptList kept;
    // Collected in a local first, so a list with nothing to keep adds no entry to the links. The
    // assignment replaces what an earlier call kept for the same record and list.
    if (kept.Keep(list, [&](const TiXmlElement& entry) { return target->Holds(EntryName(entry)); }) != 0)
        keep->Links(record, list.ValueStr()) = std::move(kept);
}

void KeepUnmadeRecords(TiXmlElement& list, CKeptList* keep, const char* typeAttribute,
                       const std::function<bool(const std::string&)>& made, const std::string& noun,
                       const std::string& path)
{
    // The missing types in the order the file first names them, with their counts.
    std::vector<std::pair<std::string, std::size_t>> missing;
    const auto unmade = [&](const TiXmlElement& record) {
        const char* type = record.Attribute(typeAttribute);
        return type != nullptr && !made(type);
    };
    // Removal waits until the walk is over: RemoveChild deletes the node, and the walk still needs
    // it to reach the next sibling.
    std::vector<TiXmlElement*> out;
    for (TiXmlElement* record = list.FirstChildElement(); record != nullptr; record = record->NextSiblingElement())
    {
        if (!unmade(*record))
            continue;
        out.push_back(record);
        const std::string type = record->Attribute(typeAttribute);
        auto counted = std::find_if(missing.begin(), missing.end(),
                                    [&](const std::pair<std::string, std::size_t>& seen) { return seen.first == type; });
        if (counted == missing.end())
            missing.emplace_back(type, 1);
        else
            ++counted->second;
    }
    if (out.empty())
        return;
    // Must come before the removal: Keep notes the names of live and unmade records alike, and
    // Restore needs both to find each place. It runs `unmade` over the list again, so `made` has
    // to answer the same both times.
    if (keep != nullptr)
        keep->Keep(list, unmade);
    for (TiXmlElement* record : out)
        list.RemoveChild(record);
    const std::string fate = keep != nullptr ? " kept as read, for the next save to write back" : " left out";
    for (const auto& type : missing)
        LogDatabaseWarning("Database - No registered factory makes the " + noun + " type ' " + type.first + " ': " +
                           std::to_string(type.second) + (type.second == 1 ? " record" : " records") +
                           " of it in ' " + path + " '" + (type.second == 1 ? " is" : " are") + fate + "\n");
}

}
