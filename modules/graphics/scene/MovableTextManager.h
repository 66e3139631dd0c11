#ifndef GRAPHICS_SCENE_MOVABLETEXTMANAGER_H
#define GRAPHICS_SCENE_MOVABLETEXTMANAGER_H

#include "graphics/scene/MovableText.h"

#include <Core/Collection.h>

#include <string>

namespace Ogre
{
class SceneManager;
}

namespace Prismane
{

/// The application's movable texts by name. The manager owns them: removing
/// one or releasing the manager deletes the texts (which leave their nodes).
class CMovableTextManager : public Core::CCollection<std::string, CMovableText>
{
public:
    /// An empty manager without a scene.
    CMovableTextManager();
    /// Deletes the texts still registered.
    ~CMovableTextManager() override;

    /// Makes a white text of character height 1 and registers it under its
    /// name; null (nothing made) when the name is taken. Raises what the
    /// text's constructor raises.
    CMovableText* Create(const std::string& name, const std::string& caption, const std::string& fontName);

    /// Remembers the scene the texts are shown in.
    void SetManager(Ogre::SceneManager* manager) { sceneManager = manager; }
    /// The scene the texts are shown in (null before SetManager).
    Ogre::SceneManager* GetManager() const { return sceneManager; }

private:
    CMovableTextManager(const CMovableTextManager&) = delete;
    CMovableTextManager& operator=(const CMovableTextManager&) = delete;

    Ogre::SceneManager* sceneManager;
};

}

#endif
