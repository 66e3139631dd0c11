/*
 * Stands in for the engine's GUI in tests: calls that matter to a test end in the inherited
 * journal or in a public member, which the test reads once the code under test has run. Some
 * members work the other way round and are filled beforehand, to make a layout or a font fail.
 * Windows, tooltips and image sets belong to the GUI object and are handed out as raw pointers, so
 * those pointers are valid no longer than it is. Failures are thrown through Core::ThrowApiError,
 * and the null some creators return on success is not an error.
 */
#ifndef TESTS_GAME_GUICALLBACKFAKES_H
#define TESTS_GAME_GUICALLBACKFAKES_H

// The menu builder's recording GUI grown to what the GUI callback does
// around the sections: layouts loaded one file at a time from the sample
// (a present root refuses the file, as the real GUI does), the default
// tooltip, the event ids, image sets with their images, fonts, the cursor
// and the scheme, all noted in order; and every name fetched with WindowGet.

#include "tests/game/support/MenuSectionFakes.h"
#include "tests/support/BuildTree.h"

#include <Core/ApiError.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIResources.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace CallbackFakes
{

/// A tooltip keeping its font and times.
class CFakeTooltip : public MenuFakes::TMenuWindow<CStubGUIWindow<TorvaneApi::IGUITooltip>>
{
public:
    using TMenuWindow::TMenuWindow;
    // Target, fade time and text size are not kept: GetTargetWindow answers null even after
    // SetTargetWindow. Just the hover and display times can be read back.
    void SetTargetWindow(TorvaneApi::IGUIWindow*) override {}
    TorvaneApi::IGUIWindow* GetTargetWindow() override { return nullptr; }
    void ResetTimer() override {}
    float GetHoverTime() override { return hover; }
    void SetDisplayTime(float seconds) override { display = seconds; }
    float GetFadeTime() override { return 0.0f; }
    void SetHoverTime(float seconds) override { hover = seconds; }
    float GetDisplayTime() override { return display; }
    void SetFadeTime(float) override {}
    void PositionSelf() override {}
    void SizeSelf() override {}
    float GetTextSizeX() override { return 0.0f; }
    float GetTextSizeY() override { return 0.0f; }

    // Both times start above zero and differ from each other, so a mix-up of the two or a time
    // left unset shows in a comparison.
    float display = 7.5f;
    float hover = 0.4f;
};

/// One image of a fake image set.
struct CImageRecord
{
    // AddImage fills this record by position, so the members must stay in the order of its
    // arguments; two swapped floats would still compile and be stored under the wrong names.
    std::string name;
    float x, y, width, height, offsetX, offsetY;
};

/// An image set keeping its images in the order they were added.
class CFakeImageSet : public TorvaneApi::IGUIImageSet
{
public:
    TorvaneApi::IGUITexture* GetTexture() override { return nullptr; }
    int16_t GetImageCount() override { return static_cast<int16_t>(images.size()); }
    bool IsImageDefined(const std::string& name) override
    {
        for (const CImageRecord& image : images)
            if (image.name == name)
                return true;
        return false;
    }
    void RemoveImage(const std::string&) override {}
    void RemoveAllImages() override { images.clear(); }
    TorvaneApi::IGUIImage* AddImage(const std::string& name, float x, float y, float width, float height,
                                    float offsetX, float offsetY) override
    {
        // Checked before anything is stored, so a refused duplicate leaves the first image with
        // its own rectangle and offsets.
        if (IsImageDefined(name))
            Core::ThrowApiError(Core::E_INVALID_OPERATION, "Image exists", "AddImage", "fake", __LINE__);
        images.push_back({name, x, y, width, height, offsetX, offsetY});
        // No image object is made; the record in `images` is the whole result, and the caller must
        // not use the returned pointer.
        return nullptr;
    }
    TorvaneApi::IGUIImage* GetImage(const std::string&) override { return nullptr; }
    bool IsAutoScaled() override { return false; }
    float GetNativeResolutionX() override { return 0.0f; }
    float GetNativeResolutionY() override { return 0.0f; }
    void SetAutoScalingEnabled(bool) override {}
    void SetNativeResolution(float, float) override {}
    void NotifyScreenResolution(float, float) override {}

    // ImageSetAdd stores its arguments here; the file is not opened, so `images` holds just what
    // AddImage put there.
    std::string file;
    std::string group;
    std::vector<CImageRecord> images;
};

/// The GUI the callback sets up.
class CCallbackGUI : public MenuFakes::CMenuGUI
{
public:
    /// A GUI whose layout files lie in `folder`.
    explicit CCallbackGUI(std::filesystem::path folder = TestSupport::SampleFolder() + "/Media/GUI")
        : layoutFolder(std::move(folder))
    {
    }

    TorvaneApi::IGUIWindow* LoadWindowLayout(const std::string& file, const std::string&) override
    {
        // Noted before the checks, so a layout that fails to load is in the journal as well.
        journal.push_back("LoadWindowLayout " + file);
        const std::filesystem::path path = layoutFolder / file;
        // A file that does not exist and one listed in `skippedLayouts` fail with the same error,
        // so a test can play a missing layout without touching the folder.
        if (!std::filesystem::is_regular_file(path) || skippedLayouts.count(file) != 0)
            Core::ThrowApiError(Core::E_INVALID_OPERATION, "No layout " + file, "LoadWindowLayout", "fake", __LINE__);
        TorvaneApi::IGUIWindow* root = LoadLayoutFile(path);
        if (root == nullptr)
            Core::ThrowApiError(Core::E_INVALID_OPERATION, "Taken name in " + file, "LoadWindowLayout", "fake",
                                __LINE__);
        return root;
    }
    TorvaneApi::IGUIWindow* LoadWindowLayout(const std::string& file, bool) override
    {
        // The flag is dropped. Going through the other overload keeps the checks and the single
        // journal line the same for both.
        return LoadWindowLayout(file, std::string());
    }

    TorvaneApi::IGUIWindow* WindowGet(const std::string& name) override
    {
        // Noted before the lookup, so a name whose lookup fails is kept too. Being a set,
        // `fetched` tells neither the order nor how often a name was asked for.
        fetched.insert(name);
        return CMenuGUI::WindowGet(name);
    }
    TorvaneApi::IGUIWindow* WindowAdd(const std::string& type, const std::string& name,
                                      const std::string& prefix) override
    {
        // Chosen by a part of the type name: "Look/Tooltip" gets a CFakeTooltip, "Look/Button"
        // goes to the menu GUI.
        if (type.find("Tooltip") == std::string::npos)
            return CMenuGUI::WindowAdd(type, name, prefix);
        // Without this check the assignment below would destroy the present window while others
        // may still point to it.
        if (windows.count(name) != 0)
            Core::ThrowApiError(Core::E_INVALID_OPERATION, "Window exists", "WindowAdd", "fake", __LINE__);
        journal.push_back(name + " WindowAdd");
        auto tooltip = std::make_unique<CFakeTooltip>(*this, name, type);
        // Taken before the move, which leaves `tooltip` empty; from then on `windows` owns the
        // object.
        CFakeTooltip* made = tooltip.get();
        windows[name] = std::move(tooltip);
        return made;
    }

    void SetDefaultTooltip(TorvaneApi::IGUITooltip* tooltip) override { defaultTooltip = tooltip; }
    TorvaneApi::IGUITooltip* GetDefaultTooltip() override { return defaultTooltip; }
    void SetPushButtonEventId(int16_t id) override { eventIds.emplace_back("PushButton", id); }
    void SetSelectionChangedListBoxEventId(int16_t id) override { eventIds.emplace_back("ListBox", id); }
    void SetCheckStateChangeCheckBoxEventId(int16_t id) override { eventIds.emplace_back("CheckBox", id); }
    void SetValueChangedSliderEventId(int16_t id) override { eventIds.emplace_back("Slider", id); }
    void RenderGUI() override { journal.push_back("RenderGUI"); }
    float GetRenderAreaWidth() override { return areaWidth; }
    float GetRenderAreaHeight() override { return areaHeight; }

    TorvaneApi::IGUIImageSet* ImageSetAdd(const std::string& name, const std::string& file,
                                          const std::string& group) override
    {
        if (imageSets.count(name) != 0)
            Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Image set exists", "ImageSetAdd", "fake", __LINE__);
        journal.push_back("ImageSetAdd " + name);
        auto set = std::make_unique<CFakeImageSet>();
        set->file = file;
        set->group = group;
        CFakeImageSet* made = set.get();
        imageSets[name] = std::move(set);
        return made;
    }
    TorvaneApi::IGUIImageSet* ImageSetGet(const std::string& name) override
    {
        const auto found = imageSets.find(name);
        if (found == imageSets.end())
            Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "No image set", "ImageSetGet", "fake", __LINE__);
        return found->second.get();
    }

    TorvaneApi::IGUIFont* CreateFont(const std::string& file) override
    {
        // Noted before the failure, so `fonts` also lists the file that could not be loaded.
        fonts.push_back(file);
        if (file == failingFont)
            Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "No font file " + file, "CreateFont", "fake", __LINE__);
        return nullptr;
    }
    void SetDefaultMouseCursor(const std::string& imageSet, const std::string& image) override
    {
        // Each call replaces the last, so the final cursor is what a test sees, as "set/image".
        cursorImage = imageSet + "/" + image;
    }
    bool IsSchemePresent(const std::string& name) override { return schemes.count(name) != 0; }
    TorvaneApi::IGUIScheme* LoadScheme(const std::string& file, const std::string& group) override
    {
        journal.push_back("LoadScheme " + file + " '" + group + "'");
        // The scheme is known by its file name up to the first dot: "Look.scheme" becomes present
        // as "Look". Without a dot, find gives npos and the whole name is taken.
        schemes.insert(file.substr(0, file.find('.')));
        return nullptr;
    }

    /// The journal lines that start with `start`.
    std::vector<std::string> JournalStarting(const std::string& start) const
    {
        std::vector<std::string> lines;
        for (const std::string& line : journal)
            if (line.rfind(start, 0) == 0)
                lines.push_back(line);
        return lines;
    }

    std::filesystem::path layoutFolder;
    std::set<std::string> skippedLayouts;   ///< layout files that fail to load
    std::set<std::string> fetched;          ///< every name asked of WindowGet
    TorvaneApi::IGUITooltip* defaultTooltip = nullptr;
    std::vector<std::pair<std::string, int>> eventIds;
    std::map<std::string, std::unique_ptr<CFakeImageSet>> imageSets;
    std::vector<std::string> fonts;
    std::string failingFont;
    std::string cursorImage;
    std::set<std::string> schemes;
    // The fraction tells cutting off from rounding: 1280.9 becomes 1280 by a cast to int and 1281
    // by rounding.
    float areaWidth = 1280.9f;
    float areaHeight = 1024.0f;
};

}

#endif
