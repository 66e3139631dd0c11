/*
 * Ties the life of the CEGUI front end to that of the scene. CreateScene makes the GUI manager,
 * starts CEGUI and loads its resources before the base builds its scene, so a GUI failure leaves
 * the base's scene unbuilt. The other overrides tolerate a missing manager, and both resets let
 * the base finish before touching the GUI.
 */
#include "graphics/gui/GUIGraphicApplicationManager.h"

#include "graphics/gui/GUIManager.h"

#include <Core/CoreException.h>
#include <Core/Log.h>

#include <CEGUI/Exceptions.h>
#include <CEGUI/GUIContext.h>
#include <CEGUI/MouseCursor.h>
#include <CEGUI/System.h>
#include <CEGUI/Window.h>

#include <OGRE/OgreException.h>

#include <exception>

namespace Prismane
{

namespace
{

/// The cause of the exception being handled, as the log names it.
std::string CurrentCause()
{
    // Rethrows the active exception to sort it by type, so this may only be called inside a catch
    // block; elsewhere the bare throw ends the process. The std::exception handler must stay below
    // the library ones, which derive from it.
    try
    {
        throw;
    }
    catch (const Core::CCoreException& e)
    {
        return e.GetSourceFunction() + ": " + e.GetDescription();
    }
    catch (const CEGUI::Exception& e)
    {
        return e.getMessage().c_str();
    }
    catch (const Ogre::Exception& e)
    {
        return e.getDescription();
    }
    catch (const std::exception& e)
    {
        return e.what();
    }
    catch (...)
    {
        return "an unknown exception";
    }
}

}

CGUIGraphicApplicationManager::CGUIGraphicApplicationManager(Core::IModule* theOwner)
    : CGraphicApplicationManager(theOwner)
{
}

CGUIGraphicApplicationManager::~CGUIGraphicApplicationManager()
{
    // CEGUI draws through Ogre's root and window, which the base deletes.
    DestroyScene();
}

void CGUIGraphicApplicationManager::StartGUI()
{
    CreateGUIManager();
    LoadGUIResources();
}

void CGUIGraphicApplicationManager::CreateGUIManager()
{
    // Replacing an earlier manager shuts its CEGUI down here, before Initialize starts the new
    // one. All seven names are strings, so the compiler won't notice a swapped pair.
    guiManager.reset(new CGUIManager(true, this, guiNames.layout, guiNames.schemeName, guiNames.fontFileName,
                                     guiNames.fontName, guiNames.mouseArrowName, guiNames.mouseArrowImageSet,
                                     guiNames.lookNFeel));
    // Initialize reads the level, so setting it afterwards has no effect on CEGUI's logger.
    guiManager->SetLogLevel(guiLogLevel);
    guiManager->Initialize();
}

void CGUIGraphicApplicationManager::LoadGUIResources()
{
    // Empty arguments select the configured names. The cursor image is looked up as
    // "imageSet/imageName", so it must be defined by the time the next call runs.
    guiManager->LoadScheme("");
    guiManager->SetDefaultMouseCursor("", "");
    guiManager->CreateAndSetDefaultFont("", "");
    guiManager->GetSystem()->getDefaultGUIContext().getMouseCursor().show();
}

void CGUIGraphicApplicationManager::CreateScene()
{
    try
    {
        StartGUI();
    }
    catch (...)
    {
        // The failure ends the set-up; it is named here, where its cause is
        // known to be the GUI.
        Report("Graphics - the GUI cannot start: " + CurrentCause(), Core::LMT_ERROR);
        throw;
    }
    CGraphicApplicationManager::CreateScene();
}

void CGUIGraphicApplicationManager::DestroyScene()
{
    // The null test lets the destructor repeat an earlier DestroyScene harmlessly.
    if (guiManager == nullptr || !guiManager->IsOwnedByApplication())
        return;
    guiManager.reset();
}

void CGUIGraphicApplicationManager::CreateFrameListener()
{
    if (guiManager)
        guiManager->CreateFrameListener();
}

void CGUIGraphicApplicationManager::ResetApplication()
{
    CGraphicApplicationManager::ResetApplication();
    if (guiManager == nullptr)
        return;
    Core::Os::CScopedLock renderLock(*GetRenderCriticalSection());
    // Subscriptions of the destroyed windows end through the manager's destruction watch.
    guiManager->RemoveWindowsOf(TorvaneApi::GUI_OWNER_SCENE);
}

void CGUIGraphicApplicationManager::ResetProject()
{
    CGraphicApplicationManager::ResetProject();
    if (guiManager == nullptr)
        return;
    // The frame delivers GUI events through these subscriptions.
    Core::Os::CScopedLock renderLock(*GetRenderCriticalSection());
    guiManager->ResetSubscriptions();
}

void CGUIGraphicApplicationManager::windowFocusChange(Ogre::RenderWindow* window)
{
    CGraphicApplicationManager::windowFocusChange(window);
    // After a failed start the manager can exist without a system.
    if (guiManager == nullptr || guiManager->GetSystem() == nullptr)
        return;
    CEGUI::GUIContext& context = guiManager->GetSystem()->getDefaultGUIContext();
    if (CEGUI::Window* sheet = context.getRootWindow())
    {
        context.markAsDirty();
        sheet->setVisible(true);
    }
}

}
