#ifndef PRISMANE_GRAPHICLISTENER_H
#define PRISMANE_GRAPHICLISTENER_H

#include <OGRE/OgreFrameListener.h>
#include <OGRE/OgreRenderSystem.h>
#include <OGRE/Bites/OgreWindowEventUtilities.h>

#include <string>

namespace Prismane
{

class CGraphicApplication;

/// The module's frame listener: hands Ogre's frame and focus notifications
/// to the graphics application and ends the frame once the render window has
/// been closed, which stops the render loop. Input listeners derive from it.
class CGraphicListener : public Ogre::FrameListener,
                         public OgreBites::WindowEventListener,
                         public Ogre::RenderSystem::Listener
{
public:
    /// The overlay name is for the derived listeners; this one shows none.
    CGraphicListener(Ogre::RenderWindow* renderWindow, Ogre::Camera* ogreCamera, const std::string& overlayName);
    ~CGraphicListener() override;

    /// False once the render window is closed; otherwise the application's
    /// frameStarted (when there is an application) and true.
    bool frameStarted(const Ogre::FrameEvent& event) override;
    /// The application's frameEnded (when there is one); true.
    bool frameEnded(const Ogre::FrameEvent& event) override;
    void windowFocusChange(Ogre::RenderWindow* window) override;
    void eventOccurred(const Ogre::String& eventName, const Ogre::NameValuePairList* parameters) override;

    void SetApplication(CGraphicApplication* value) { application = value; }
    CGraphicApplication* GetApplication() const { return application; }
    /// The application manager's terminated flag, for listeners that end the
    /// application (input); this one only keeps it.
    void SetStopFlag(int* flag) { stopFlag = flag; }
    int* GetStopFlag() const { return stopFlag; }
    Ogre::RenderWindow* GetWindow() const { return window; }
    Ogre::Camera* GetCamera() const { return camera; }

protected:
    CGraphicApplication* application;
    bool active;
    Ogre::Camera* camera;
    Ogre::RenderWindow* window;
    int* stopFlag;
};

}

#endif
