// The project's GUI: every sheet of the GUI facade that the project owns
// (TorvaneApi/GUIOwners.h) with the tree of windows under it and the rows of
// each, reached through the GUI API object (or, when the editor hosts the
// engine, created through the editor's GUI workspace so that its views know
// them). A scene's sheets go with the scene and are never written here; a
// project with no sheet of its own and no file gets none.
//
// A sheet or window element holds its "Windows" list first, then its rows;
// on load the elements are told apart by position, not by name. A window's
// parent is found by the name its element records: the nesting only makes
// sure a parent exists before its children.

#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/module/DatabaseLog.h"
#include "database/reading/StageDocument.h"

#include <Core/ApiError.h>
#include <Core/Collection.h>
#include <Core/CoreException.h>
#include <Core/PropertyText.h>
#include <Core/os/Paths.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIOwners.h>
#include <TorvaneApi/HeldContext.h>

#include <tinyxml.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Vaultane
{

namespace
{

using TorvaneApi::IGUIInterface;
using TorvaneApi::IGUIWindow;
using TorvaneApi::IGUIWorkspace;

/// Windows the GUI library makes by itself inside composite widgets: the
/// widget makes them again, so they are never saved.
bool IsAutoWindow(IGUIWindow* window) { return window->GetName().find("_auto_") != std::string::npos; }

/// The four attributes of a "Sheet" or "Window" element, in the file's order.
void WriteHead(TiXmlElement* element, IGUIWindow* window, const std::string& parent)
{
    element->SetAttribute("Name", window->GetPropertyValue("Name"));
    element->SetAttribute("Type", window->GetPropertyValue("Type"));
    element->SetAttribute("Parent", parent);
    // Windows declare no "Instanced" row: an absent one reads "False", so
    // the attribute never fails the save.
    element->SetAttribute("Instanced", Core::PropertyText::FromBool(window->IsInstanced()));
}

/// The editor's GUI workspace, or null. An editor without a controller or
/// without a workspace cannot create windows: the stage then loads through
/// the GUI facade as it does without an editor.
IGUIWorkspace* WorkspaceOf(TorvaneApi::IQuernelInterface* editor)
{
    TorvaneApi::IEditorController* controller = editor != nullptr ? editor->GetController() : nullptr;
    return controller != nullptr ? controller->GetGUIWorkspace() : nullptr;
}

/// Whether the sheet is the project's. Without owners (a GUI object that
/// does not tell them) every sheet is.
bool IsProjectSheet(TorvaneApi::IGUIOwners* owners, IGUIWindow* sheet)
{
    return owners == nullptr || owners->GetWindowOwner(sheet) == TorvaneApi::GUI_OWNER_PROJECT;
}

/// Whether anything is in the file's place (a file, or what a save must fail on).
bool IsThere(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found;
}

/// Only loads by path and snapshots create through the editor; in any other
/// run the editor keeps its own GUI, and the saved one is passed over.
bool EditorCreates(std::uint16_t mode) { return mode == SM_BY_PATH || mode == SM_SNAPSHOT; }

/// Destroys a window the load has given up on; a failure here must not hide
/// the one that made the load give up.
void RemoveQuietly(IGUIInterface& gui, IGUIWindow* window)
{
    try
    {
        gui.WindowRemove(window);
    }
    catch (...)
    {
    }
}

/// A sheet made by the facade. A sheet of that name from an earlier load is
/// replaced, tree and all: loading a project twice must not fail every sheet.
IGUIWindow* MakeSheet(IGUIInterface& gui, const std::string& type, const std::string& name)
{
    if (TorvaneApi::IGUISheet* earlier = gui.GetSheets()->GetInstance(name))
        gui.WindowRemove(earlier);
    return gui.WindowAdd(type, name, "");
}

IGUIWindow* MakeSheetInEditor(IGUIWorkspace& workspace, const std::string& name)
{
    workspace.StartSheet();
    IGUIWindow* sheet = workspace.CreateSheet(name, 0, 0);
    if (sheet == nullptr)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "The editor did not create the sheet " + name,
                            "CFileSystemDatabaseSerializerInterface::SerializeGUIResources", __FILE__, __LINE__);
    workspace.SelectWindow(name);
    return sheet;
}

/// A window made by the facade and attached to the window named `parent`.
/// When the parent is not found or refuses it, the window is destroyed
/// again: a window the log reports as skipped must not stay behind.
IGUIWindow* MakeWindow(IGUIInterface& gui, const std::string& type, const std::string& name, const std::string& parent)
{
    IGUIWindow* window = gui.WindowAdd(type, name, "");
    try
    {
        gui.WindowGet(parent)->AddChildWindow(window);
    }
    catch (...)
    {
        RemoveQuietly(gui, window);
        throw;
    }
    return window;
}

IGUIWindow* MakeWindowInEditor(IGUIInterface& gui, IGUIWorkspace& workspace, const std::string& type,
                               const std::string& name, const std::string& parent)
{
    workspace.SetCurrentParent(gui.WindowGet(parent), false);
    IGUIWindow* window = workspace.CreateGUIWindow(name, type, 0, 0, 0);
    if (window == nullptr)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "Cannot create GUI control type : " + type,
                            "CFileSystemDatabaseSerializerInterface::SerializeGUIWindowRecursive",
                            ".\\FileSystemDatabaseSerializerInterface", 2186);
    workspace.SelectWindow(name);
    return window;
}

/// The most sheets and windows read from one file. CEGUI's addChild walks
/// the parent's children, so a file of thousands under one parent takes
/// quadratic time before the first frame; a project's GUI has hundreds.
const std::size_t kMostWindows = 2000;

/// The records (sheets, windows) under `parent` and below them, as the load
/// reads them: each record's first child is its list of windows.
std::size_t CountRecords(const TiXmlElement& parent)
{
    std::size_t count = 0;
    for (const TiXmlElement* record = parent.FirstChildElement(); record != nullptr;
         record = record->NextSiblingElement())
    {
        ++count;
        if (const TiXmlElement* list = record->FirstChildElement())
            count += CountRecords(*list);
    }
    return count;
}

/// Removes every record past the first `most` in reading order; `kept`
/// counts the records kept so far.
void RemoveRecordsPast(TiXmlElement& parent, std::size_t most, std::size_t& kept)
{
    TiXmlElement* record = parent.FirstChildElement();
    while (record != nullptr)
    {
        TiXmlElement* const next = record->NextSiblingElement();
        if (kept == most)
            parent.RemoveChild(record);
        else
        {
            ++kept;
            if (TiXmlElement* list = record->FirstChildElement())
                RemoveRecordsPast(*list, most, kept);
        }
        record = next;
    }
}

/// Keeps the first records of the file up to the most, with one line
/// refusing the rest.
void KeepMostWindows(TiXmlElement& root)
{
    const std::size_t count = CountRecords(root);
    if (count <= kMostWindows)
        return;
    std::size_t kept = 0;
    RemoveRecordsPast(root, kMostWindows, kept);
    LogDatabaseError("gui.xml: " + std::to_string(count) + " windows are above the most " +
                     std::to_string(kMostWindows) + " read from one file: the " + std::to_string(count - kMostWindows) +
                     " past them are refused\n");
}

std::string FailureLine(const char* what, const std::string& name)
{
    return std::string("Database - Reading GUI ") + what + " ' " + name + " ' failed. The scene may not look correctly\n";
}

}

void CFileSystemDatabaseSerializerInterface::SerializeGUIResources()
{
    IGUIInterface* gui = modules.gui;
    // The GUI belongs to the render thread: the whole run holds its section,
    // so that no frame draws a half-built or half-walked window tree.
    TorvaneApi::CHeldContext<IGUIInterface> held(gui);
    CStageDocument file(Core::Os::JoinPath(paths.projectGui, "gui.xml"));
    if (loading)
    {
        if (!file.Load() || gui == nullptr)
            return;
        KeepMostWindows(*file.FirstElement());
        IGUIWorkspace* workspace = WorkspaceOf(modules.editor);
        for (TiXmlElement* record = file.FirstElement()->FirstChildElement(); record != nullptr;
             record = record->NextSiblingElement())
        {
            if (workspace != nullptr && !EditorCreates(mode))
                continue;
            const std::string name = AttributeText(*record, "Name");
            // A sheet that cannot be made or refuses a row ends that sheet
            // only: its line is logged and the next sheet is read. What was
            // made before the failure (its windows come before its rows) stays.
            TryObject(
                [&] {
                    IGUIWindow* sheet = workspace != nullptr ? MakeSheetInEditor(*workspace, name)
                                                             : MakeSheet(*gui, AttributeText(*record, "Type"), name);
                    if (TiXmlElement* list = record->FirstChildElement())
                    {
                        SerializeGUIWindowRecursive(list, sheet);
                        ReadObjectRows(list->NextSiblingElement(), sheet);
                    }
                },
                [&] { return FailureLine("sheet", name); });
        }
        return;
    }
    // Without the GUI module the project's GUI is unknown, not absent: an
    // emptied file would lose it for good.
    if (gui == nullptr)
    {
        LogDatabaseWarning("Database - ' " + file.GetPath() + " ' is not saved: its module is absent\n");
        return;
    }
    TiXmlElement* root = new TiXmlElement("Sheets");
    file.GetDocument().LinkEndChild(root);
    // The collection is keyed by name: the sheets go in ascending name order.
    std::vector<IGUIWindow*> sheets;
    IGUIInterface::CSheetCollection* collection = gui->GetSheets();
    for (IGUIWindow* sheet = collection->GetFirstInstance(); sheet != nullptr; sheet = collection->GetNextInstance())
        sheets.push_back(sheet);
    TorvaneApi::IGUIOwners* owners = TorvaneApi::GUIOwnersOf(gui);
    int written = 0;
    for (IGUIWindow* sheet : sheets)
    {
        // A sheet since put under another window is written there, with its
        // parent's tree; written again here it would be made twice on load.
        if (!sheet->IsSerializable() || sheet->GetParent() != nullptr || !IsProjectSheet(owners, sheet))
            continue;
        ++written;
        TiXmlElement* element = new TiXmlElement("Sheet");
        root->LinkEndChild(element);
        WriteHead(element, sheet, "");
        SerializeGUIWindowRecursive(element, sheet);
        WriteObjectRows(element, sheet);
    }
    // A file that is there is replaced, emptied too: its sheets are gone.
    if (written == 0 && !IsThere(file.GetPath()))
        return;
    file.Save();
}

void CFileSystemDatabaseSerializerInterface::SerializeGUIWindowRecursive(TiXmlElement* element, IGUIWindow* window)
{
    IGUIInterface* gui = modules.gui;
    if (!loading)
    {
        TiXmlElement* list = new TiXmlElement("Windows");
        element->LinkEndChild(list);
        for (unsigned int index = 0; index < window->GetChildCount(); ++index)
        {
            IGUIWindow* child = window->GetChildAtIndex(static_cast<short>(index));
            if (IsAutoWindow(child))
                child->SetSerializable(false);
            if (!child->IsSerializable())
                continue;
            TiXmlElement* item = new TiXmlElement("Window");
            list->LinkEndChild(item);
            IGUIWindow* parent = child->GetParent();
            WriteHead(item, child, parent != nullptr ? parent->GetName() : "");
            SerializeGUIWindowRecursive(item, child);
            WriteObjectRows(item, child);
        }
        return;
    }
    if (gui == nullptr)
        return;
    IGUIWorkspace* workspace = WorkspaceOf(modules.editor);
    for (TiXmlElement* record = element->FirstChildElement(); record != nullptr; record = record->NextSiblingElement())
    {
        if (workspace != nullptr && !EditorCreates(mode))
            continue;
        const std::string name = AttributeText(*record, "Name");
        const std::string type = AttributeText(*record, "Type");
        const std::string parent = AttributeText(*record, "Parent");
        // As for sheets: a window failing, in its making or a row, ends
        // that window only, and its next sibling is read.
        TryObject(
            [&] {
                IGUIWindow* made = workspace != nullptr ? MakeWindowInEditor(*gui, *workspace, type, name, parent)
                                                        : MakeWindow(*gui, type, name, parent);
                if (TiXmlElement* list = record->FirstChildElement())
                {
                    SerializeGUIWindowRecursive(list, made);
                    ReadObjectRows(list->NextSiblingElement(), made);
                }
            },
            [&] { return FailureLine("window", name); });
    }
}

}
