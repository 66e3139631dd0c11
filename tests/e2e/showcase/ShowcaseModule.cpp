// "TestShowcase": a module library for the end-to-end tests that show, in
// the running engine, what the graphics API builds. Its one module,
// "Showcase", waits for the graphics module's first frame, then builds what
// the words of key "Show" of its Main.ini section "showcase" stand for
// (ShowcaseWords.h), each through the graphics API object alone and inside
// its render section, and logs one line per word:
//   "Showcase - shown <word>"            built
//   "Showcase - <word> failed: <why>"     the word's building threw
//   "Showcase - unknown word '<word>'"    no such word
// Words are separated by spaces or commas.

#include "ShowcaseWords.h"

#include <Core/Callback.h>
#include <Core/ChildModule.h>
#include <Core/CoreException.h>
#include <Core/Log.h>
#include <Core/ModuleCreationStruct.h>
#include <TorvaneApi/Graphics.h>

#include <atomic>
#include <exception>
#include <string>
#include <vector>

namespace
{

const int FrameCallbackId = 4712;

/// One word of "Show" and what it builds.
struct SShowWord
{
    const char* word;
    void (*show)(const Showcase::CShowPlace& place);
};

const SShowWord ShowWords[] = {
    { "materials", Showcase::ShowMaterials },
    { "particles", Showcase::ShowParticles },
    { "billboards", Showcase::ShowBillboards },
    { "terrain", Showcase::ShowTerrain },
    { "vegetation", Showcase::ShowVegetation },
};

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

/// Holds the graphics render section for as long as it lives, so a word
/// that throws still leaves it.
class CHeldContext
{
public:
    explicit CHeldContext(TorvaneApi::IGraphicsInterface* theGraphics) : graphics(theGraphics)
    {
        graphics->EnterContext();
    }
    CHeldContext(const CHeldContext&) = delete;
    CHeldContext& operator=(const CHeldContext&) = delete;
    ~CHeldContext() { graphics->LeaveContext(); }

private:
    TorvaneApi::IGraphicsInterface* graphics;
};

class CShowcaseModule : public Core::CChildModule
{
public:
    CShowcaseModule()
    {
        SetModuleName("Showcase");
        SetConfigFile("Main.ini", "showcase");
    }

    int InitializeData(Core::CIniPairs* values) override
    {
        const int result = CChildModule::InitializeData(values);
        words = WordsOf(GetIniReader()._GetIniValue("Show"));
        // The engine runs in the project's Bin folder.
        const std::string bin = GetIniReader()._GetIniValue("ProjectDirectory");
        const std::string::size_type split = bin.find_last_of('/');
        projectFolder = split == std::string::npos ? bin : bin.substr(0, split);
        return result;
    }

    int RegisterAditionalInterfaces(Core::CInterfaceCollectionsByModule* interfaces) override
    {
        Core::IInterfaceCollection* published =
            interfaces != nullptr ? interfaces->GetInstance("GraphicModule") : nullptr;
        graphics = published != nullptr ? dynamic_cast<TorvaneApi::IGraphicsInterface*>(published->GetInterface(1.0f))
                                        : nullptr;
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
    void ShowAll()
    {
        Showcase::CShowPlace place;
        place.graphics = graphics;
        place.projectFolder = projectFolder;
        for (const std::string& word : words)
            Show(word, place);
    }

    void Show(const std::string& word, const Showcase::CShowPlace& place)
    {
        for (const SShowWord& known : ShowWords)
        {
            if (word != known.word)
                continue;
            try
            {
                CHeldContext held(graphics);
                known.show(place);
                Log("Showcase - shown " + word);
            }
            catch (const Core::CCoreException& e)
            {
                Log("Showcase - " + word + " failed: " + e.GetFullDescription());
            }
            catch (const std::exception& e)
            {
                Log("Showcase - " + word + " failed: " + e.what());
            }
            catch (...)
            {
                Log("Showcase - " + word + " failed");
            }
            return;
        }
        Log("Showcase - unknown word '" + word + "'");
    }

    void Log(const std::string& line) const
    {
        if (Core::ILog* moduleLog = GetLog())
            moduleLog->Write(line + "\n", Core::LMT_INFO);
    }

    TorvaneApi::IGraphicsInterface* graphics = nullptr;
    std::vector<std::string> words;
    std::string projectFolder;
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
