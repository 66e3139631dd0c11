#ifndef TESTSUPPORT_PHYSICSWORLDSFIXTURE_H
#define TESTSUPPORT_PHYSICSWORLDSFIXTURE_H

// The physics worlds stage run alone on a throw-away folder, against the
// physics module's own API object (headless), with the recording editor at
// hand: what the section tests of the worlds file share.

#include "tests/database/LoggedFolder.h"
#include "tests/support/RecordingEditor.h"
#include "tests/support/StageSerializer.h"
#include "tests/support/StubGraphicsInterface.h"
#include "physics/api/PhysicsAPIInterface.h"

#include <TorvaneApi/Physics.h>

#include <string>
#include <vector>

namespace TestSupport
{

class PhysicsWorldsTest : public LoggedFolderTest
{
protected:
    void SetUp() override
    {
        LoggedFolderTest::SetUp();
        stages.paths.scenePhysics = folder;
        stages.modules.physics = &physics;
        stages.mode = Vaultane::SM_BY_PATH;
        editor.physics = &physics;
    }

    /// The scene is closed: every world goes, as a scene load starts from none.
    void TearDown() override
    {
        RemoveWorlds();
        LoggedFolderTest::TearDown();
    }

    void RemoveWorlds()
    {
        std::vector<std::string> names;
        for (TorvaneApi::IWorld* world : physics.WorldGetAll())
            names.push_back(world->GetName());
        for (const std::string& name : names)
            physics.WorldRemove(name);
        editor.selectedWorld = nullptr;
    }

    /// Runs the stage: a load when `load`, else a save.
    void Run(bool load)
    {
        stages.loading = load;
        stages.SerializePhysicsWorlds();
    }

    /// Saves, closes the scene, loads it again: the round trip of a scene.
    void SaveAndReload()
    {
        Run(false);
        RemoveWorlds();
        Run(true);
    }

    /// The worlds file as written.
    std::string File() const { return ReadFile(folder + "/pworlds.xml"); }
    /// Writes the worlds file.
    void WriteWorlds(const std::string& text) const { WriteFile(folder + "/pworlds.xml", text); }

    /// A world made the way a scene makes one.
    TorvaneApi::IWorld* AddWorld(const std::string& name)
    {
        return physics.WorldAdd(name, TorvaneMath::CVector3(0, -9.8f, 0), 0.0001f, 0.5f, 0.1f, 0.1f);
    }

    /// The text with the rows that differ from one run to the next (the
    /// groups' internal ids) left out, for comparing saves.
    static std::string Steady(const std::string& text)
    {
        std::string steady;
        std::string::size_type from = 0;
        while (from < text.size())
        {
            std::string::size_type end = text.find('\n', from);
            end = end == std::string::npos ? text.size() : end + 1;
            const std::string line = text.substr(from, end - from);
            if (line.find("<Id Custom=") == std::string::npos)
                steady += line;
            from = end;
        }
        return steady;
    }

    /// A worlds file of one world "Main" (instanced or not) whose "Spaces"
    /// holds `spaces`, then `rest`.
    static std::string OneWorld(const std::string& spaces, bool instanced = false, const std::string& rest = "")
    {
        return std::string("<Worlds><World Name=\"Main\" Step=\"0.01\" Instanced=\"") +
               (instanced ? "True" : "False") + "\"><Spaces>" + spaces + "</Spaces>" + rest + "</World></Worlds>";
    }

    /// Hands the recording editor to the stage.
    void WithEditor() { stages.modules.editor = &editor; }

    TorvaneApi::CPhysicsAPIInterface physics{0, nullptr};
    CStageSerializer stages;
    CStubGraphicsInterface graphics;
    CRecordingEditor editor{graphics};
};

}

#endif
