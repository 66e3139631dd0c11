/*
 * Makes named texts and gives them to the owning collection. A text is registered only after it
 * has been fully constructed, so a constructor that throws leaves no entry behind.
 */
#include "graphics/scene/MovableTextManager.h"

namespace Prismane
{

CMovableTextManager::CMovableTextManager() : sceneManager(nullptr)
{
}

CMovableTextManager::~CMovableTextManager()
{
    Release();
}

CMovableText* CMovableTextManager::Create(const std::string& name, const std::string& caption,
                                          const std::string& fontName)
{
    // A second text under a taken name would belong to nobody.
    if (GetInstance(name))
        return nullptr;
    CMovableText* text = new CMovableText(name, caption, fontName, 1.0f, Ogre::ColourValue::White);
    AddInstance(name, text);
    return text;
}

}
