#include "facade/GraphicsAPIInterface.h"

#include "bridge/OgreErrors.h"
#include "objects/ApiMovableText.h"
#include "objects/SceneObjects.h"

#include "application/GraphicApplicationManager.h"
#include "scene/MovableTextManager.h"

#include <OGRE/OgreSceneManager.h>

// The facade's movable texts: the movable-text manager owns them by name;
// each text's user bindings link its API object, so every removal (here or
// by the scene's reset) frees the API object with the text.

namespace TorvaneApi
{

IMovableText* CGraphicsAPIInterface::MovableTextAdd(std::string name, std::string caption, std::string fontName)
{
    Prismane::CMovableText* text = Guarded(6, "MovableTextAdd", [&] {
        Prismane::CMovableText* made = Manager("MovableTextAdd").GetMovableTextManager().Create(name, caption, fontName);
        if (made == nullptr)
            Prismane::ThrowFacadeError(6, "A movable text with the specified name already exists", "MovableTextAdd",
                                       __LINE__);
        return made;
    });
    CHeldGraphicsContext held(this);
    return Prismane::LinkedObject<CMovableText_>(text, facadeRef);
}

void CGraphicsAPIInterface::MovableTextRemove(IMovableText* text)
{
    Guarded(5, "MovableTextRemove", [&] {
        const std::string name = Prismane::OgreObjectOf<CMovableText_>(text, "MovableTextRemove")->getName();
        Manager("MovableTextRemove").GetMovableTextManager().RemoveInstance(name);
    });
}

void CGraphicsAPIInterface::MovableTextRemove(std::string name)
{
    Guarded(5, "MovableTextRemove", [&] {
        if (!Manager("MovableTextRemove").GetMovableTextManager().RemoveInstance(name))
            Prismane::ThrowFacadeError(5, "Not movable text with the specified name in the system",
                                       "MovableTextRemove", __LINE__);
    });
}

void CGraphicsAPIInterface::MovableTextRemoveAll()
{
    Guarded(7, "MovableTextRemoveAll", [&] { Manager("MovableTextRemoveAll").GetMovableTextManager().Release(); });
}

IMovableText* CGraphicsAPIInterface::MovableTextGet(std::string name)
{
    return Guarded(5, "MovableTextGet", [&]() -> IMovableText* {
        Prismane::CMovableText* text = Manager("MovableTextGet").GetMovableTextManager().GetInstance(name);
        if (text == nullptr)
            Prismane::ThrowFacadeError(5, "There is not movable text object with the specified name available",
                                       "MovableTextGet", __LINE__);
        return Prismane::LinkedObject<CMovableText_>(text, facadeRef);
    });
}

void CGraphicsAPIInterface::MovableTextAttachToNode(IMovableText* text, std::string nodeName)
{
    Guarded(5, "MovableTextAttachToNode", [&] {
        Ogre::SceneManager& scene = Scene("MovableTextAttachToNode");
        // "SceneRoot" is the facade's name of the root node.
        Ogre::SceneNode* node = nodeName == "SceneRoot" ? scene.getRootSceneNode() : scene.getSceneNode(nodeName);
        node->attachObject(Prismane::OgreObjectOf<CMovableText_>(text, "MovableTextAttachToNode"));
    });
}

}
