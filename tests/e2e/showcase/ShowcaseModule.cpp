// "TestShowcase": a module library for the end-to-end tests that show, in
// the running engine, what the graphics API builds. Its one module,
// "Showcase", waits for the graphics module's first frame, then builds what
// the words of key "Show" of its Main.ini section "showcase" stand for
// (ShowcaseWords.h), each through the API objects of the loaded modules and
// inside the graphics render section, and logs one line per word:
//   "Showcase - shown <word>"            built
//   "Showcase - <word> failed: <why>"     the word's building threw
//   "Showcase - unknown word '<word>'"    no such word
//   "Showcase - <word> removal failed: <why>"  removing what it made threw
// Words are separated by spaces or commas. What a word made that would
// outlive the modules it uses goes again at the quit event, while every
// module still runs (the GUI ends with the graphics thread, which stops
// before the modules end), or else when the module's interfaces go.

#include "tests/e2e/showcase/ShowcaseWords.h"

#include <Core/Callback.h>
#include <Core/ChildModule.h>
#include <Core/CoreException.h>
#include <Core/Event.h>
#include <Core/Log.h>
#include <Core/ModuleCreationStruct.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Logic.h>
#include <TorvaneApi/PhysicsInterface.h>
#include <TorvaneApi/Scripting.h>

#include <atomic>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace
{

const int FrameCallbackId = 4712;

/// One word of "Show", what it builds and whether it uses the logic module.
/// What a word makes stays until the engine ends: the modules take down
/// what they own in their own order, which is part of what a word shows.
struct SShowWord
{
    const char* word;
    void (*show)(const Showcase::CShowPlace& place);
    bool usesLogic;
};

const SShowWord ShowWords[] = {
    { "materials", Showcase::ShowMaterials, false },
    { "particles", Showcase::ShowParticles, false },
    { "billboards", Showcase::ShowBillboards, false },
    { "terrain", Showcase::ShowTerrain, false },
    { "vegetation", Showcase::ShowVegetation, false },
    { "gui", Showcase::ShowGui, true },
    { "physics", Showcase::ShowPhysics, true },
};

/// The API object `module` publishes under `version`, as `Api`; null when
/// the module is not loaded or publishes no such version.
template <class Api>
Api* Published(Core::CInterfaceCollectionsByModule* interfaces, const char* module, float version)
{
    Core::IInterfaceCollection* published = interfaces != nullptr ? interfaces->GetInstance(module) : nullptr;
    return published != nullptr ? dynamic_cast<Api*>(published->GetInterface(version)) : nullptr;
}

/// The words of a "Show" value, in their order.
std::vector<std::string> WordsOf(const std::string& value)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : value + " ")
    {
        if (c == ' ' || c == ',' || c == '\t')
        {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        }
        else
            word += c;
    }
    return words;
}

/// Counts the frames the graphics module has rendered.
class CFrameSeen : public Core::CCallback
{
public:
    bool CallPost(void*) override
    {
        ++frames;
        return true;
    }
    std::atomic<int> frames{ 0 };
};

class CShowcaseModule : public Core::CChildModule
{
public:
    CShowcaseModule()
    {
        SetModuleName("Showcase");
        SetConfigFile("Main.ini", "showcase");
        // Ends before the modules whose objects the words made.
        SetEndingPriority(-2.0f);
    }

    int InitializeData(Core::CIniPairs* values) override
    {
        const int result = CChildModule::InitializeData(values);
        words = WordsOf(GetIniReader()._GetIniValue("Show"));
        sceneTerrain = GetIniReader()._GetIniValue("SceneTerrain") == "1";
        // The engine runs in the project's Bin folder.
        const std::string bin = GetIniReader()._GetIniValue("ProjectDirectory");
        const std::string::size_type split = bin.find_last_of('/');
        projectFolder = split == std::string::npos ? bin : bin.substr(0, split);
        return result;
    }

    int RegisterAditionalInterfaces(Core::CInterfaceCollectionsByModule* interfaces) override
    {
        graphics = Published<TorvaneApi::IGraphicsInterface>(interfaces, "GraphicModule", 1.0f);
        gui = Published<TorvaneApi::IGUIInterface>(interfaces, "GraphicModule", 1.00001f);
        logic = Published<TorvaneApi::ILogicInterface>(interfaces, "Axilane", 1.0f);
        scripting = Published<TorvaneApi::IScriptingInterface>(interfaces, "ScriptModule", 1.0f);
        physics = Published<TorvaneApi::IPhysicsInterface>(interfaces, "PhysicModule", 1.0f);
        return 0;
    }

    int UpdateModule(int64_t) override
    {
        if (done || words.empty())
            return 0;
        if (graphics == nullptr)
        {
            Log("Showcase - no graphics module");
            done = true;
            return 0;
        }
        if (!listening)
        {
            graphics->FrameCallbackAdd(FrameCallbackId, &frameSeen);
            listening = true;
        }
        if (frameSeen.frames == 0)
            return 0;
        graphics->FrameCallbackRemove(FrameCallbackId);
        listening = false;
        ShowAll();
        done = true;
        return 0;
    }

    int EndModule() override
    {
        if (listening && graphics != nullptr)
            graphics->FrameCallbackRemove(FrameCallbackId);
        listening = false;
        return CChildModule::EndModule();
    }

private:
    /// The API objects found and the project folder, for the words.
    Showcase::CShowPlace Place() const
    {
        Showcase::CShowPlace place;
        place.graphics = graphics;
        place.gui = gui;
        place.logic = logic;
        place.scripting = scripting;
        place.physics = physics;
        place.projectFolder = projectFolder;
        place.sceneTerrain = sceneTerrain;
        return place;
    }

    void ShowAll()
    {
        const Showcase::CShowPlace place = Place();
        for (const std::string& word : words)
            Show(word, place);
    }

    void Show(const std::string& word, const Showcase::CShowPlace& place)
    {
        for (const SShowWord& known : ShowWords)
        {
            if (word != known.word)
                continue;
            if (Guarded(known, " failed", [&] { known.show(place); }))
                Log("Showcase - shown " + word);
            return;
        }
        Log("Showcase - unknown word '" + word + "'");
    }

    /// Runs a word's work in the sections it needs (the logic one before the
    /// graphics one, as the logic module locks them); what it throws is
    /// logged as "Showcase - <word><failed>: <why>". Whether it went through.
    template <class Work>
    bool Guarded(const SShowWord& known, const char* failed, Work work) const
    {
        const std::string what = std::string("Showcase - ") + known.word + failed;
        try
        {
            std::optional<TorvaneApi::CHeldContext<TorvaneApi::ILogicInterface>> heldLogic;
            if (known.usesLogic && logic != nullptr)
                heldLogic.emplace(logic);
            TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
            work();
            return true;
        }
        catch (const Core::CCoreException& e)
        {
            Log(what + ": " + e.GetFullDescription());
        }
        catch (const std::exception& e)
        {
            Log(what + ": " + e.what());
        }
        catch (...)
        {
            Log(what);
        }
        return false;
    }

    void Log(const std::string& line) const
    {
        if (Core::ILog* moduleLog = GetLog())
            moduleLog->Write(line + "\n", Core::LMT_INFO);
    }

    TorvaneApi::IGraphicsInterface* graphics = nullptr;
    TorvaneApi::IGUIInterface* gui = nullptr;
    TorvaneApi::ILogicInterface* logic = nullptr;
    TorvaneApi::IScriptingInterface* scripting = nullptr;
    TorvaneApi::IPhysicsInterface* physics = nullptr;
    std::vector<std::string> words;
    std::string projectFolder;
    bool sceneTerrain = false; ///< key "SceneTerrain": the terrain word builds a scene-file terrain
    CFrameSeen frameSeen;
    bool listening = false;
    bool done = false;
};

Core::CModule_Creation_Struct creationRecord;

}

extern "C" Core::CModule_Creation_Struct* CreateExternalModule()
{
    return Core::FillCreationRecord<CShowcaseModule>(creationRecord);
}
