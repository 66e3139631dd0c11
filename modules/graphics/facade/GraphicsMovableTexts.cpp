/*
 * Adds, finds, attaches and removes movable texts for API callers. Names go to the movable-text
 * manager, and a text that is made or found comes back as an API object through LinkedObject.
 * Calls that are given an API object go the other way, through OgreObjectOf, to reach the text
 * behind it. Each body runs in Guarded with an error code and the operation's name.
 */
#include "graphics/facade/GraphicsAPIInterface.h"

#include "graphics/bridge/OgreErrors.h"
#include "graphics/objects/ApiMovableText.h"
#include "graphics/objects/SceneObjects.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/scene/MovableTextManager.h"

#include <OGRE/OgreSceneManager.h>

// The facade's movable texts: the movable-text manager owns them by name;
// each text's user bindings link its API object, so every removal (here or
// by the scene's reset) frees the API object with the text.

namespace TorvaneApi
{

IMovableText* CGraphicsAPIInterface::MovableTextAdd(std::string name, std::string caption, std::string fontName)
{
    Prismane::CMovableText* text = Guarded(Core::E_ALREADY_EXISTS, "MovableTextAdd", [&] {
        // Admission comes before creation: when it throws, no text has been made that would need
        // taking back.
        AdmitSceneObject("MovableTextAdd");
        Prismane::CMovableText* made = Manager("MovableTextAdd").GetMovableTextManager().Create(name, caption, fontName);
        if (made == nullptr)
            Prismane::ThrowFacadeError(Core::E_ALREADY_EXISTS, "A movable text with the specified name already exists",
                                       "MovableTextAdd", __LINE__);
        return made;
    });
    // The linking below runs after Guarded has returned, so the context is held again here until
    // the API object is ready.
    CHeldGraphicsContext held(this);
    return Prismane::LinkedObject<CMovableText_>(text, facadeRef);
}

void CGraphicsAPIInterface::MovableTextRemove(IMovableText* text)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "MovableTextRemove", [&] {
        // The name is copied rather than kept as a reference, because the text that owns it goes
        // during the removal.
        const std::string name = Prismane::OgreObjectOf<CMovableText_>(text, "MovableTextRemove")->getName();
        Manager("MovableTextRemove").GetMovableTextManager().RemoveInstance(name);
    });
}

void CGraphicsAPIInterface::MovableTextRemove(std::string name)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "MovableTextRemove", [&] {
        if (!Manager("MovableTextRemove").GetMovableTextManager().RemoveInstance(name))
            Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "Not movable text with the specified name in the system",
                                       "MovableTextRemove", __LINE__);
    });
}

void CGraphicsAPIInterface::MovableTextRemoveAll()
{
    Guarded(Core::E_INVALID_OPERATION, "MovableTextRemoveAll",
            [&] { Manager("MovableTextRemoveAll").GetMovableTextManager().Release(); });
}

IMovableText* CGraphicsAPIInterface::MovableTextGet(std::string name)
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "MovableTextGet", [&]() -> IMovableText* {
        Prismane::CMovableText* text = Manager("MovableTextGet").GetMovableTextManager().GetInstance(name);
        // An unknown name leaves through the error, so LinkedObject below is given a real text.
        if (text == nullptr)
            Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND,
                                       "There is not movable text object with the specified name available",
                                       "MovableTextGet", __LINE__);
        return Prismane::LinkedObject<CMovableText_>(text, facadeRef);
    });
}

void CGraphicsAPIInterface::MovableTextAttachToNode(IMovableText* text, std::string nodeName)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "MovableTextAttachToNode", [&] {
        Ogre::SceneManager& scene = Scene("MovableTextAttachToNode");
        // "SceneRoot" is the facade's name of the root node.
        Ogre::SceneNode* node = nodeName == "SceneRoot" ? scene.getRootSceneNode() : scene.getSceneNode(nodeName);
        // Ogre throws if the text already hangs on a node, so a text must be detached before it
        // can move to another.
        node->attachObject(Prismane::OgreObjectOf<CMovableText_>(text, "MovableTextAttachToNode"));
    });
}

}
