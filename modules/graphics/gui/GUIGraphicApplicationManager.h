#ifndef PRISMANE_GUIGRAPHICAPPLICATIONMANAGER_H
#define PRISMANE_GUIGRAPHICAPPLICATIONMANAGER_H

// The engine's graphics application with the GUI: building the scene starts
// CEGUI through a GUI manager it owns, the frame-listener set-up is the GUI
// manager's (so input reaches CEGUI before the engine's bindings), a scene
// reset removes the scene's GUI windows, a project reset forgets the GUI
// event subscriptions and destroying the scene shuts CEGUI down.
//
// Threads: as its base. CreateScene and CreateFrameListener run inside
// Setup, on the graphics thread; the GUI parts of ResetApplication and
// ResetProject run after the base released the manager critical section,
// inside the render critical section. windowFocusChange comes from the
// message pump, which holds the render critical section.

#include "graphics/application/GraphicApplicationManager.h"

#include <memory>
#include <string>

namespace Prismane
{

class CGUIManager;

/// The seven configured GUI names the GUI manager is made with.
struct SGUINames
{
    std::string layout;             ///< "GUILayout"
    std::string schemeName;         ///< "GUISchemeName"
    std::string fontFileName;       ///< "GUIFontFileName"
    std::string fontName;           ///< "GUIFontName"
    std::string mouseArrowName;     ///< "GUIMouseArrorName"
    std::string mouseArrowImageSet; ///< "GUIMouseArrorImageSet"
    std::string lookNFeel;          ///< "GUILookNFeel"
};

class CGUIGraphicApplicationManager : public CGraphicApplicationManager
{
public:
    /// The owner is the graphics module; no GUI manager until CreateScene.
    explicit CGUIGraphicApplicationManager(Core::IModule* theOwner = nullptr);
    /// Deletes a GUI manager it still owns before the base goes.
    ~CGUIGraphicApplicationManager() override;

    /// The base's, then, when the GUI has a sheet, the sheet redrawn and
    /// made visible (on every change of focus).
    void windowFocusChange(Ogre::RenderWindow* window) override;
    /// Creates and starts the GUI manager (scheme, cursor, font, cursor
    /// shown), then the base's scene. Whatever the start throws passes on,
    /// after a log line naming it; the GUI manager made so far stays.
    void CreateScene() override;
    /// Deletes the GUI manager when it owns it (shutting CEGUI down).
    void DestroyScene() override;
    /// The GUI manager's frame-listener set-up; none without a GUI manager.
    void CreateFrameListener() override;
    /// The base's reset, then the windows of the scene that goes removed:
    /// the next scene starts with the project's GUI only.
    void ResetApplication() override;
    /// The base's reset, then the GUI manager's subscriptions forgotten.
    void ResetProject() override;

    /// The names the next CreateScene makes the GUI manager with.
    void SetGUINames(const SGUINames& names) { guiNames = names; }
    const SGUINames& GetGUINames() const { return guiNames; }
    /// CEGUI's logging level the next CreateScene starts the GUI with (see
    /// CGUIManager::SetLogLevel); Warnings until set.
    void SetGUILogLevel(int level) { guiLogLevel = level; }
    int GetGUILogLevel() const { return guiLogLevel; }
    /// The GUI manager; null before CreateScene and after DestroyScene.
    CGUIManager* GetGUIManager() const { return guiManager.get(); }

protected:
    /// Creates the GUI manager with the configured names and starts CEGUI.
    void CreateGUIManager();
    /// Loads the configured scheme, cursor and font, and shows the cursor;
    /// throws what the GUI manager throws.
    void LoadGUIResources();

private:
    /// The GUI manager's start-up steps; throws what they throw.
    void StartGUI();

    SGUINames guiNames;
    int guiLogLevel = 1;
    std::unique_ptr<CGUIManager> guiManager;
};

}

#endif
