// "TestGameProbe": a module library for the game's end-to-end tests. Its
// module "GameProbe" looks the game's API object up the way other modules
// do (module "Ashgrave", version 1.0) and writes what it found to
// Recorder.txt in the working directory, then "Ready" at its first update,
// when the main loop runs.
//
// With "WhiteBox = 1" in the section "gameprobe" of Main.ini it also puts a
// white, lit box in front of the main camera once the game has parked it
// far above the scene (through the graphics API object, its material and
// light in Ogre under the render section), lets frames render and writes
// "Box shown".
//
// With "HideGui = 1" it takes the GUI's root sheet and cursor off the
// screen at every update, so a grab sees the 3-D view the menus stand over;
// it writes "GUI hidden" the first time it took a sheet away (the game's
// screens are up, so its scene start, which parks the camera, is over).
//
// With "Templates = 1" it reads, once the game has loaded its rule files,
// each template list's count ("Templates Items 5"), looks one item template
// up by name ("Find Field Knife found") and asks the game to write the
// item templates' file again ("SaveItems true"), then writes "Templates done".

#include <Core/Callback.h>
#include <Core/ChildModule.h>
#include <Core/InterfaceCollection.h>
#include <Core/ModuleCreationStruct.h>
#include <Core/os/CriticalSection.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GameAPI.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/HeldContext.h>

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreLight.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreTechnique.h>

#include <atomic>
#include <exception>

#include <cstdio>
#include <string>
#include <utility>

namespace
{

void Write(const std::string& line)
{
    if (std::FILE* file = std::fopen("Recorder.txt", "a"))
    {
        std::fputs((line + "\n").c_str(), file);
        std::fclose(file);
    }
}

/// Counts the frames the graphics module has rendered.
class CFramesSeen : public Core::CCallback
{
public:
    bool CallPost(void*) override
    {
        ++frames;
        return true;
    }
    std::atomic<int> frames{0};
};

const int kFrameCallbackId = 4712;

class CGameProbeModule : public Core::CChildModule
{
public:
    CGameProbeModule()
    {
        SetModuleName("GameProbe");
        SetConfigFile("Main.ini", "gameprobe");
    }

    int InitializeData(Core::CIniPairs* values) override
    {
        const int result = CChildModule::InitializeData(values);
        whiteBox = GetIniReader()._GetIniValue("WhiteBox") == "1";
        templates = GetIniReader()._GetIniValue("Templates") == "1";
        hideGui = GetIniReader()._GetIniValue("HideGui") == "1";
        return result;
    }

    int RegisterAditionalInterfaces(Core::CInterfaceCollectionsByModule* interfaces) override
    {
        Core::IInterfaceCollection* graphicModule = interfaces != nullptr ? interfaces->GetInstance("GraphicModule")
                                                                          : nullptr;
        graphics = Core::FindPublished<TorvaneApi::IGraphicsInterface>(graphicModule, 1.0f);
        gui = Core::FindPublished<TorvaneApi::IGUIInterface>(graphicModule, 1.00001f);
        game = interfaces != nullptr ? Core::FindPublished<TorvaneApi::IDedaroGameAPIInterface>(
                                        interfaces->GetInstance("Ashgrave"), 1.0f)
                                  : nullptr;
        Write(game != nullptr ? "Ashgrave 1.0 found" : "Ashgrave 1.0 missing");
        return 0;
    }

    int UpdateModule(int64_t) override
    {
        if (!ready)
            Write("Ready");
        ready = true;
        if (templates && game != nullptr)
            StepTemplates();
        if (hideGui && gui != nullptr)
            HideGui();
        if (whiteBox && graphics != nullptr)
            try
            {
                StepWhiteBox();
            }
            catch (const std::exception& failure)
            {
                Write(std::string("Box failed: ") + failure.what());
                whiteBox = false;
            }
        return 0;
    }

private:
    /// Takes whatever sheet the game's screens put up, and the cursor, away.
    void HideGui()
    {
        const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
        if (gui->GetRootSheet() == nullptr)
            return;
        gui->SetRootSheet(nullptr);
        gui->MouseCursorHide();
        gui->SignalRedraw();
        if (!guiHidden)
            Write("GUI hidden");
        guiHidden = true;
    }

    /// Once the item templates are loaded (or after a while without them),
    /// reports what the game's API object answers about the templates.
    void StepTemplates()
    {
        if (game->GetItemsTemplateCount() == 0 && ++updatesWithoutTemplates < 500)
            return;
        const std::pair<const char*, int> counts[] = {
            {"Items", game->GetItemsTemplateCount()},
            {"SpawnItems", game->GetSpawnItemsTemplateCount()},
            {"Monsters", game->GetMonstersTemplateCount()},
            {"SpawnMonsters", game->GetSpawnMonstersTemplateCount()},
            {"Quests", game->GetQuestsTemplateCount()},
            {"Allies", game->GetAlliesTemplateCount()},
            {"SpawnAllies", game->GetSpawnAlliesTemplateCount()},
            {"NPC", game->GetNPCTemplateCount()},
            {"SpawnNPC", game->GetSpawnNPCTemplateCount()}};
        for (const auto& [kind, count] : counts)
            Write(std::string("Templates ") + kind + " " + std::to_string(count));
        Write(std::string("Find Field Knife ") + (game->FindItemsTemplate("Field Knife") != nullptr ? "found" : "missing"));
        Write(std::string("SaveItems ") + (game->SaveItemsTemplates() ? "true" : "false"));
        Write("Templates done");
        templates = false;
    }

    /// Waits for the parked camera, builds the box, waits for frames with it.
    void StepWhiteBox()
    {
        if (!listening)
        {
            graphics->FrameCallbackAdd(kFrameCallbackId, &frames);
            listening = true;
        }
        if (frames.frames == 0)
            return;
        if (!built)
        {
            if (!BuildBoxWhenParked())
                return;
            built = true;
            framesBefore = frames.frames;
            return;
        }
        if (frames.frames < framesBefore + 10)
            return;
        graphics->FrameCallbackRemove(kFrameCallbackId);
        Write("Box shown");
        whiteBox = false;
    }

    /// The box in front of the camera, once the game parked it.
    bool BuildBoxWhenParked()
    {
        Core::Os::CCriticalSection* section = graphics->GetCriticalSection();
        section->Enter();
        Ogre::SceneManager* scene = graphics->SceneManagerGet();
        Ogre::Camera* camera = scene->getCamera("MainCamera");
        const Ogre::Vector3 position = camera->getDerivedPosition();
        if (position.y < 5000)
        {
            section->Leave();
            return false;
        }
        const Ogre::Vector3 direction = camera->getDerivedDirection();
        Ogre::MaterialPtr white = Ogre::MaterialManager::getSingleton().create("ProbeWhiteLit", "General");
        Ogre::Pass* pass = white->getTechnique(0)->getPass(0);
        pass->setLightingEnabled(true);
        pass->setAmbient(Ogre::ColourValue::White);
        pass->setDiffuse(Ogre::ColourValue::White);
        pass->setSelfIllumination(Ogre::ColourValue(0.6f, 0.6f, 0.6f));
        Ogre::Entity* box = scene->createEntity("ProbeBox", Ogre::SceneManager::PT_CUBE);
        box->setMaterial(white);
        // The game's camera settings clip at 50 units: a 10-unit box 25 in front.
        Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode("ProbeBoxNode", position + direction * 25);
        node->setScale(0.1f, 0.1f, 0.1f);
        node->attachObject(box);
        Ogre::Light* light = scene->createLight("ProbeBoxLight");
        light->setDiffuseColour(Ogre::ColourValue::White);
        scene->getRootSceneNode()->createChildSceneNode("ProbeBoxLightNode", position)->attachObject(light);
        section->Leave();
        return true;
    }

    TorvaneApi::IGraphicsInterface* graphics = nullptr;
    TorvaneApi::IDedaroGameAPIInterface* game = nullptr;
    TorvaneApi::IGUIInterface* gui = nullptr;
    bool templates = false;
    bool hideGui = false;
    bool guiHidden = false; ///< "GUI hidden" is written
    int updatesWithoutTemplates = 0;
    CFramesSeen frames;
    bool ready = false;
    bool whiteBox = false;
    bool listening = false;
    bool built = false;
    int framesBefore = 0;
};

Core::CModule_Creation_Struct probeRecord;

}

extern "C" Core::CModule_Creation_Struct* CreateExternalModule()
{
    return Core::FillCreationRecord<CGameProbeModule>(probeRecord);
}
