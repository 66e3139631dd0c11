#include "game/base/profiles/ProfilesManager.h"

#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/base/ProjectPlace.h"

#include <Core/Log.h>
#include <Core/os/Paths.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIListboxes.h>
#include <TorvaneApi/HeldContext.h>

#include <filesystem>

namespace Ashgrave
{

CProfilesManager::CProfilesManager() = default;

CProfilesManager::~CProfilesManager() = default;

void CProfilesManager::Initialize()
{
    RegisterSelf();
    AddDefaultProfile();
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
    if (IsInEditor())
        return true;
    return SerializeFile(GetProfilesPath(), true);
}

bool CProfilesManager::SaveProfiles()
{
    if (IsInEditor())
        return true;
    // A folder that cannot be made shows as the failed write that follows.
    std::error_code ignored;
    std::filesystem::create_directories(Core::Os::GetParentFolder(GetProfilesPath()), ignored);
    return SerializeFile(GetProfilesPath(), false);
}

void CProfilesManager::AddDefaultProfile()
{
    AddProfile(kDefaultProfile, kFirstScene, std::string(), false, false);
    SetCurrentProfile(kDefaultProfile);
}

void CProfilesManager::RefreshProfileList()
{
    if (TorvaneApi::IGUIInterface* gui = GetGUI())
    {
        const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
        FillProfileList(*gui);
    }
    SaveProfiles();
}

bool CProfilesManager::Serialize(bool load)
{
    if (!load)
    {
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
    int version = 0;
    ReadInt32(version);
    std::string storedCurrent;
    const bool haveCurrent = ReadText128(storedCurrent);
    int count = 0;
    bool complete = ReadInt32(count);
    // The count is only what the file claims: the records stop where the
    // file does, however many it announced.
    for (int index = 0; complete && index < count; ++index)
    {
        CTextEntry entry;
        complete = ReadRecord(entry);
        if (complete)
            AddProfile(entry.name, entry.continueScene, entry.continueLocation, entry.prologue, entry.story);
    }
    if (haveCurrent)
        SetCurrentProfile(storedCurrent);
    return complete;
}

std::string CProfilesManager::GetProfilesPath() const
{
    const std::string parent = Core::Os::GetParentFolder(ProjectPlace().GetProjectDirectory());
    return Core::Os::JoinPath(parent, "Common/Save/profiles.dat");
}

bool CProfilesManager::IsValidName(const std::string& name)
{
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
    if (auto* list = dynamic_cast<TorvaneApi::IGUIListbox*>(gui.WindowGet("ProfileList")))
    {
        TorvaneApi::IGUIListboxItem* selected = list->GetFirstSelectedItem();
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

bool CProfilesManager::ReadRecord(CTextEntry& entry)
{
    return ReadText128(entry.name) && ReadText128(entry.continueScene) && ReadText128(entry.continueLocation) &&
           ReadBool(entry.prologue) && ReadBool(entry.story);
}

}
