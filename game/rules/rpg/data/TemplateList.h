#ifndef ASHGRAVE_TEMPLATELIST_H
#define ASHGRAVE_TEMPLATELIST_H

// One list of RPG templates of one class and its file: the nine lists of the
// template manager are this one class, told apart only by the template class
// and the file name; the file's list keys come from the class (ListKeys).
//
// A template is known by the text of its "Name" property, compared byte for
// byte; the list keeps no index by name, so lookups walk it. The list owns
// its templates; a pointer handed out stays valid until that template is
// removed or the list cleared.

#include "game/rules/rpg/data/RecordFile.h"

#include <Core/INIReader.h>

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Ashgrave
{

namespace TemplateFiles
{

/// The section names' prefix of every template file ("Template0", ...).
constexpr const char* kSectionPrefix = "Template";
/// The longest "Loot", "TradeItems" or "Rewards" entry a template file holds.
constexpr std::size_t kLongestRecordEntry = 127;

/// True for the list keys whose entries are whole records ("Loot",
/// "TradeItems", "Rewards") and so bounded in length.
bool IsRecordEntryKey(const std::string& key);
/// True when a record entry may be saved. An entry over the limit, or an
/// empty one (a record that refused to write itself as an entry), is left
/// out with a Warning naming the file, the template and the key.
bool KeepRecordEntry(const std::string& entry, const std::string& file, const std::string& templateName,
                     const std::string& key);

/// The file rules of a template class: its file, the common section prefix
/// and the class's list keys, the record entries bounded in length.
template <class T>
SRecordFileRules<T> RulesOf(const char* fileName)
{
    SRecordFileRules<T> rules{fileName, kSectionPrefix, T::ListKeys()};
    for (SRecordListKey<T>& list : rules.listKeys)
        if (IsRecordEntryKey(list.key))
            list.entries = [entries = list.entries, fileName, key = list.key](T& record)
            {
                std::vector<std::string> kept;
                for (std::string& entry : entries(record))
                    if (KeepRecordEntry(entry, fileName, record.GetPropertyValue("Name"), key))
                        kept.push_back(std::move(entry));
                return kept;
            };
    return rules;
}

}

/// The templates of one class, in the order they were added, and their file.
template <class T>
class CTemplateList
{
public:
    /// An empty list stored in `fileName` of the templates folder.
    explicit CTemplateList(const char* fileName) : rules(TemplateFiles::RulesOf<T>(fileName)) {}
    CTemplateList(const CTemplateList&) = delete;
    CTemplateList& operator=(const CTemplateList&) = delete;
    /// Deletes the templates still listed.
    ~CTemplateList() { Clear(); }

    /// The number of templates.
    int Count() const { return static_cast<int>(templates.size()); }
    /// The template at that index; null at or past the count.
    T* At(unsigned int index) const { return index < templates.size() ? templates[index].get() : nullptr; }
    /// The first template whose "Name" is exactly `name`; null when none is.
    T* Find(const std::string& name) const { return At(IndexOf(name)); }
    /// The template of that name; when there is none, a new one with its
    /// class defaults and that "Name", appended at the end.
    T* GetOrCreate(const std::string& name);
    /// Deletes every template, first to last, and empties the list.
    void Clear();
    /// Takes the first template of that name out of the list, deletes it and
    /// saves the file. False when the list holds no such template (nothing
    /// is written) or when the file cannot be written (the template is gone
    /// from the list all the same).
    bool Remove(const std::string& name, CINIWriter& writer);

    /// Reads the file's sections into the templates of their "Name" (made
    /// when missing). A missing file reads nothing; always true.
    bool Load(Core::CINIReader& reader);
    /// Replaces the file with the templates in list order. False, the old
    /// file kept, when it cannot be written or a text holds a line break.
    bool Save(CINIWriter& writer) const;

    /// The rules of the list's file.
    const SRecordFileRules<T>& GetRules() const { return rules; }

private:
    /// The index of the first template of that name; the count when none.
    unsigned int IndexOf(const std::string& name) const;

    SRecordFileRules<T> rules;                 ///< the file, its prefix and list keys
    std::vector<std::unique_ptr<T>> templates; ///< owned, in the order added
};

template <class T>
unsigned int CTemplateList<T>::IndexOf(const std::string& name) const
{
    unsigned int index = 0;
    for (; index < templates.size(); ++index)
        if (templates[index] != nullptr && templates[index]->GetPropertyValue("Name") == name)
            break;
    return index;
}

template <class T>
T* CTemplateList<T>::GetOrCreate(const std::string& name)
{
    if (T* found = Find(name))
        return found;
    auto made = std::make_unique<T>();
    made->SetPropertyValue("Name", name);
    templates.push_back(std::move(made));
    return templates.back().get();
}

template <class T>
void CTemplateList<T>::Clear()
{
    for (std::unique_ptr<T>& each : templates)
        each.reset();
    templates.clear();
}

template <class T>
bool CTemplateList<T>::Remove(const std::string& name, CINIWriter& writer)
{
    const unsigned int index = IndexOf(name);
    if (index >= templates.size())
        return false;
    // Out of the list first, so that nothing walking it meets a template
    // being destroyed.
    std::unique_ptr<T> removed = std::move(templates[index]);
    templates.erase(templates.begin() + index);
    removed.reset();
    return Save(writer);
}

template <class T>
bool CTemplateList<T>::Load(Core::CINIReader& reader)
{
    RecordFiles::Load<T>(reader, rules,
                         [this](Core::CINIReader& read) { return GetOrCreate(read._GetIniValue("Name")); });
    return true;
}

template <class T>
bool CTemplateList<T>::Save(CINIWriter& writer) const
{
    std::vector<T*> records;
    records.reserve(templates.size());
    for (const std::unique_ptr<T>& each : templates)
        records.push_back(each.get());
    return RecordFiles::Save<T>(writer, rules, records);
}

}

#endif
