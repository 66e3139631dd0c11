/*
 * Keeps the list of player records in memory and moves it to and from one binary file. The current
 * profile is a copy of a list entry, not a pointer to it, so each change looks the entry up by
 * name, alters it and copies it back. At the start the default profile goes in first and the file
 * is then merged over it through AddProfile, which updates an entry of the same name instead of
 * adding a second. Reading and writing share one field order, and records that pass their checks
 * stay in the list even when the file as a whole is refused. The menu list is refilled from the
 * same entries, and that refill ends with a save.
 */
#include "game/base/profiles/ProfilesManager.h"

#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/base/ProjectPlace.h"
#include "game/base/ini/ProjectFile.h"

#include "game/base/text/Utf8Text.h"

#include <Core/Log.h>
#include <Core/ValueGuard.h>
#include <Core/os/Paths.h>
#include <Core/os/SuppliedFile.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIListboxes.h>
#include <TorvaneApi/HeldContext.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace Ashgrave
{

CProfilesManager::CProfilesManager() = default;

CProfilesManager::~CProfilesManager() = default;

void CProfilesManager::Initialize()
{
    RegisterSelf();
    // Must come before the load: the list then has an entry and a current profile even when
    // nothing can be read, and a record of the same name in the file overwrites these defaults.
    AddDefaultProfile();
    // After a refused load, the records that passed are already in the list, so this save writes
    // them along with the default profile.
    if (!LoadProfiles())
        SaveProfiles();
}

bool CProfilesManager::AddProfile(const std::string& name, const std::string& continueScene,
                                  const std::string& continueLocation, bool prologue, bool story)
{
    if (!IsValidName(name))
    {
        if (Core::ILog* log = GameLog())
            log->Write("Ashgrave - ' " + name + " ' cannot name a profile folder; the profile is not added\n",
                       Core::LMT_WARNING);
        return false;
    }
    // The pointer leads into the vector, so it is good only until the next push_back or swap; here
    // it is used up before either happens.
    CTextEntry* found = Find(name);
    if (found == nullptr)
    {
        profiles.push_back(CTextEntry{ name, continueScene, continueLocation, prologue, story });
        return true;
    }
    found->continueScene = continueScene;
    found->continueLocation = continueLocation;
    found->prologue = prologue;
    found->story = story;
    // Without this the copy in current would keep the old scene, place and flags.
    if (name == current.name)
        current = *found;
    return true;
}

void CProfilesManager::SetCurrentProfile(const std::string& name)
{
    if (const CTextEntry* found = Find(name))
        current = *found;
}

void CProfilesManager::DeleteProfile(const std::string& name)
{
    // The kept entries go into a second list so that the neighbour can still be read from the
    // untouched one. With A, B and C, deleting B makes C current and deleting C makes A current,
    // whichever profile was current before. An unknown name changes nothing.
    std::vector<CTextEntry> kept;
    for (std::size_t index = 0; index < profiles.size(); ++index)
    {
        if (profiles[index].name != name)
        {
            kept.push_back(profiles[index]);
            continue;
        }
        // The one after it becomes current; after the last one, the first.
        current = index + 1 < profiles.size() ? profiles[index + 1] : profiles.front();
    }
    profiles.swap(kept);
}

// Does nothing when the current name has no entry in the list; the two flag setters below work the
// same way.
void CProfilesManager::SetProfileProgress(const std::string& continueScene, const std::string& continueLocation)
{
    if (CTextEntry* found = Find(current.name))
    {
        found->continueScene = continueScene;
        found->continueLocation = continueLocation;
        current = *found;
    }
}

void CProfilesManager::SetPrologueFlag(bool value)
{
    if (CTextEntry* found = Find(current.name))
    {
        found->prologue = value;
        current = *found;
    }
}

void CProfilesManager::SetStoryFlag(bool value)
{
    if (CTextEntry* found = Find(current.name))
    {
        found->story = value;
        current = *found;
    }
}

std::string CProfilesManager::GetProfileName() const { return current.name; }

bool CProfilesManager::LoadProfiles()
{
    // Reporting success in the editor also keeps Initialize from taking the skipped read for a
    // failed one.
    if (IsInEditor())
        return true;
    return SerializeFile(GetProfilesPath(), true);
}

bool CProfilesManager::SaveProfiles()
{
    if (IsInEditor())
        return true;
    // A folder that cannot be made shows as the failed write that follows.
    CreateFolder(Core::Os::GetParentFolder(GetProfilesPath()));
    return SerializeFile(GetProfilesPath(), false);
}

void CProfilesManager::AddDefaultProfile()
{
    // Adding comes first because SetCurrentProfile ignores a name that is not in the list. An
    // existing default profile loses its place and both flags here.
    AddProfile(kDefaultProfile, kFirstScene, std::string(), false, false);
    SetCurrentProfile(kDefaultProfile);
}

void CProfilesManager::RefreshProfileList()
{
    if (TorvaneApi::IGUIInterface* gui = GetGUI())
    {
        // Lives to the end of this block, so the file is written after it is gone; the save runs
        // even without a GUI.
        const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
        FillProfileList(*gui);
    }
    SaveProfiles();
}

bool CProfilesManager::Serialize(bool load)
{
    if (!load)
    {
        // The version is a float stored as its bit pattern. This order of fields is the file
        // format, and the reading half below must follow it exactly.
        WriteInt32(FloatBits(kFormatVersion));
        WriteText128(current.name);
        WriteInt32(static_cast<int>(profiles.size()));
        for (const CTextEntry& entry : profiles)
        {
            WriteText128(entry.name);
            WriteText128(entry.continueScene);
            WriteText128(entry.continueLocation);
            WriteBool(entry.prologue);
            WriteBool(entry.story);
        }
        return true;
    }
    // Every field is checked as it arrives: what fails is refused with a
    // line naming it, the file is then refused (and so kept aside by the
    // save manager), and every whole record that passed stays, so that a
    // damaged file costs no other player's profile.
    bool whole = true;
    // Notes a fault without stopping the read; a file that ends too early returns false at once
    // instead, with the records added so far kept.
    const auto refuse = [this, &whole](const std::string& why) {
        NoteRefused(why);
        SetOwnChunkRefusal("it " + why);
        whole = false;
    };
    int version = 0;
    if (!ReadInt32(version))
        return false;
    // Compares bit patterns, so the match must be exact. Reading goes on in the same layout even
    // after a mismatch.
    if (version != FloatBits(kFormatVersion))
        refuse("holds the format version " + Core::ValueGuard::NumberText(BitsFloat(version)) + ", not " +
               Core::ValueGuard::NumberText(kFormatVersion));
    std::string storedCurrent;
    bool terminated = false;
    if (!ReadField(storedCurrent, terminated))
        return false;
    // The verdict is kept until the records are in, because the name can be made current only once
    // its profile is in the list.
    const std::string currentRefusal = NameRefusal(storedCurrent, terminated);
    if (!currentRefusal.empty())
        refuse("names the current profile ' " + Shown(storedCurrent) + " ', which " + currentRefusal);
    int count = 0;
    if (!ReadInt32(count))
        return false;
    // The count is only what the file claims: the records read are the
    // whole ones the file holds, however many it announced.
    const std::size_t fits = BytesLeft() / kRecordBytes;
    // A negative count is turned into 0 before the cast, which would otherwise make it huge. A
    // record takes 3 * 128 + 2 = 386 bytes, so with 1000 bytes left 2 fit: a count of 5 or of 0 is
    // refused and 2 are read, while a count of 1 reads 1.
    std::size_t records = static_cast<std::size_t>(count > 0 ? count : 0);
    if (count <= 0)
    {
        refuse("holds " + std::to_string(count) + " profiles (at least 1)");
        records = fits;
    }
    else if (records > fits)
    {
        refuse("holds " + std::to_string(count) + " profiles with " + std::to_string(BytesLeft()) +
               " bytes left (room for " + std::to_string(fits) + ")");
        records = fits;
    }
    // Holds the names met in this file. The profile list cannot serve for this, as it already has
    // the default profile, whose record in the file must update it and not count as a duplicate.
    std::vector<std::string> seen;
    for (std::size_t index = 0; index < records; ++index)
    {
        CTextEntry entry;
        bool nameTerminated = false;
        bool sceneTerminated = false;
        bool locationTerminated = false;
        // The whole record is read before any check, so skipping a refused one leaves the reading
        // position at the start of the next.
        if (!ReadField(entry.name, nameTerminated) || !ReadField(entry.continueScene, sceneTerminated) ||
            !ReadField(entry.continueLocation, locationTerminated) || !ReadBool(entry.prologue) ||
            !ReadBool(entry.story))
            return false;
        const std::string nameRefusal = NameRefusal(entry.name, nameTerminated);
        if (!nameRefusal.empty())
        {
            refuse("holds the profile ' " + Shown(entry.name) + " ', whose name " + nameRefusal +
                   "; the profile is skipped");
            continue;
        }
        if (std::find(seen.begin(), seen.end(), entry.name) != seen.end())
        {
            refuse("holds the profile ' " + entry.name + " ' twice; the second is skipped");
            continue;
        }
        seen.push_back(entry.name);
        // A scene or place that lost its end cannot be trusted: the profile
        // stays, and its Continue offers a new story.
        if (!sceneTerminated || !locationTerminated)
        {
            refuse("holds the profile ' " + entry.name + " ', whose continue " +
                   (sceneTerminated ? "place" : "scene") + " is not terminated; its game starts anew");
            // Both are cleared even if one of them was whole, since a place is of no use without
            // its scene; the two flags are kept as read.
            entry.continueScene.clear();
            entry.continueLocation.clear();
        }
        AddProfile(entry.name, entry.continueScene, entry.continueLocation, entry.prologue, entry.story);
    }
    // If the stored name is refused or not found, current stays as it was, which after Initialize
    // is the default profile.
    if (currentRefusal.empty())
    {
        if (Find(storedCurrent) == nullptr)
            refuse("names the current profile ' " + storedCurrent + " ', which it does not hold");
        else
            SetCurrentProfile(storedCurrent);
    }
    return whole;
}

// The checks on the text come first, and the disk is asked last, about a path that has passed them
// all.
std::string CProfilesManager::ContinueSceneRefusal(const std::string& scenesFolder, const std::string& scene)
{
    if (scene.empty())
        return "is empty";
    if (!IsUtf8(scene))
        return "is not UTF-8";
    if (Core::Os::IsAbsolutePath(scene))
        return "is an absolute path";
    if (!Core::Os::StaysInsideFolder(scene))
        return "leads out of the scene folder";
    const std::string extension = kSceneExtension;
    // The size test refuses a bare ".scs" and keeps the subtraction from wrapping. The comparison
    // is case-sensitive: "a.scs" passes, "a.SCS" does not.
    if (scene.size() <= extension.size() || scene.compare(scene.size() - extension.size(), extension.size(), extension) != 0)
        return "is not a scene file (" + extension + ")";
    const Core::Os::ESuppliedFile found = Core::Os::CheckSuppliedFile(Core::Os::JoinPath(scenesFolder, scene));
    if (found != Core::Os::ESuppliedFile::Read)
        return std::string("is ") + Core::Os::SuppliedFileReason(found);
    return std::string();
}

std::string CProfilesManager::GetProfilesPath() const
{
    // The file lies beside the project directory, not in it: a project in "games/one" uses
    // "games/Common/Save/profiles.dat".
    const std::string parent = Core::Os::GetParentFolder(ProjectPlace().GetProjectDirectory());
    return Core::Os::JoinPath(parent, "Common/Save/profiles.dat");
}

bool CProfilesManager::IsValidName(const std::string& name)
{
    // The limit counts bytes, not characters, and leaves room for the zero byte that ends the
    // 128-byte field.
    return name.size() <= kMaxNameLength && Core::Os::IsSafeName(name);
}

TorvaneApi::IGUIInterface* CProfilesManager::GetGUI() const { return EngineApis().GetGUI(); }

CTextEntry* CProfilesManager::Find(const std::string& name)
{
    for (CTextEntry& entry : profiles)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

void CProfilesManager::FillProfileList(TorvaneApi::IGUIInterface& gui) const
{
    // The cast gives null both for a missing window and for one that is no listbox; the list is
    // then skipped and the name is still shown.
    if (auto* list = dynamic_cast<TorvaneApi::IGUIListbox*>(gui.WindowGet("ProfileList")))
    {
        TorvaneApi::IGUIListboxItem* selected = list->GetFirstSelectedItem();
        // The selection is carried over by name because the refill creates new items; if that
        // profile was deleted, nothing is selected again.
        const std::string selectedName = selected != nullptr ? selected->GetText() : std::string();
        list->ResetList();
        TorvaneApi::IGUIListboxItem* reselect = nullptr;
        for (const CTextEntry& entry : profiles)
        {
            TorvaneApi::IGUIListboxItem* item = list->AddItem(entry.name, 0);
            if (item == nullptr)
                continue;
            item->SetSelectionColours(TorvaneApi::CColourValue(0.0f, 0.0f, 0.0f, 1.0f));
            item->SetSelectionBrushImage("SelectionImage", "SelectionItemImage");
            if (reselect == nullptr && !selectedName.empty() && entry.name == selectedName)
                reselect = item;
        }
        if (reselect != nullptr)
            reselect->SetSelected(true);
    }
    if (TorvaneApi::IGUIWindow* name = gui.WindowGet("CurrentProfileName"))
        name->SetText(current.name);
    gui.SignalRedraw();
}

bool CProfilesManager::ReadField(std::string& text, bool& terminated)
{
    char field[kText128];
    // Takes the full field whatever the text's length, so the next field starts where it should;
    // bytes after the first zero are ignored.
    if (!ReadBytes(field, sizeof(field)))
        return false;
    const char* end = static_cast<const char*>(std::memchr(field, '\0', sizeof(field)));
    terminated = end != nullptr;
    text.assign(field, terminated ? static_cast<std::size_t>(end - field) : sizeof(field));
    return true;
}

std::string CProfilesManager::NameRefusal(const std::string& name, bool terminated)
{
    // Tested first, since an unterminated field yields all 128 bytes and would otherwise be
    // reported with a less exact reason.
    if (!terminated)
        return "is not terminated (longer than " + std::to_string(kMaxNameLength) + " bytes)";
    if (name.empty())
        return "is empty";
    if (!IsUtf8(name))
        return "is not UTF-8";
    if (!IsValidName(name))
        return "cannot name a profile folder";
    return std::string();
}

std::string CProfilesManager::Shown(const std::string& text)
{
    // A refused text goes into the line as far as it is printable.
    std::string shown;
    // The cast matters where char is signed: bytes from 0x80 up would be negative, and every
    // non-ASCII letter would turn into '?'. A tab in "a b" shows as "a?b".
    for (char c : text.substr(0, kMaxNameLength))
        shown += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
    return shown;
}

void CProfilesManager::NoteRefused(const std::string& why)
{
    if (Core::ILog* log = GameLog())
        log->Write("Ashgrave - ' " + GetProfilesPath() + " ' " + why + "\n", Core::LMT_WARNING);
}

}
