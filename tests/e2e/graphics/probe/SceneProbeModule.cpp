// "TestSceneProbe": a module library for the end-to-end test of the logic
// module on the graphics module. Once the graphics module has rendered a
// frame, its module "SceneProbe" hangs a small node tree under the scene
// root (ProbeParent > ProbeChild carrying ProbeLight, and a loose node
// ProbeLoose), binds an actor to ProbeParent and asks the logic module which
// actor owns each object: the logic module finds them only by walking the
// real graphics wrappers (child counts, children, attached objects). It
// writes one line per answer to SceneProbe.txt in the working directory.
// Then, from this module's own thread, it makes resources through the
// graphics API object (a material, a texture, an image, a plane mesh in
// front of the main camera with an area around it), lets a few frames
// render, picks the plane through the middle of the screen, writes what the
// area reported, and posts the quit event.

#include <Core/Callback.h>
#include <Core/ChildModule.h>
#include <Core/Event.h>
#include <Core/ModuleCreationStruct.h>
#include <Core/Notifiable.h>
#include <Core/os/CriticalSection.h>
#include <TorvaneApi/Actor.h>
#include <TorvaneApi/Component.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/Logic.h>

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreLight.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <atomic>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace
{

const char* const ProbeFileName = "SceneProbe.txt";
const int FrameCallbackId = 4711;

void Write(const std::string& line)
{
    if (std::FILE* file = std::fopen(ProbeFileName, "a"))
    {
        std::fputs((line + "\n").c_str(), file);
        std::fclose(file);
    }
}

/// A component standing for one scene node, as the scene's node components do.
class CNodeComponent : public TorvaneApi::IComponent
{
public:
    explicit CNodeComponent(TorvaneApi::INode* theNode)
        : IComponent("ProbeNode", nullptr, "Node", nullptr),
          node(theNode)
    {
    }
    Core::CBase* GetWrappedObject() override { return node; }

private:
    TorvaneApi::INode* const node;
};

/// Counts the frames the graphics module has rendered.
class CFrameSeen : public Core::CCallback
{
public:
    bool CallPost(void*) override
    {
        ++frames;
        return true;
    }
    std::atomic<int> frames{0};
};

/// Notes what an area reports, on the graphics thread at each frame's end.
class CAreaReports : public TorvaneApi::ITriggeredAreaCallback
{
public:
    void OnObjectEnterTrigger(TorvaneApi::INode* node, float) override { Note("enter", node); }
    void OnObjectInTrigger(TorvaneApi::INode* node, float) override { Note("in", node); }
    void OnObjectLeaveTrigger(TorvaneApi::INode* node, float) override { Note("outside", node); }

    /// The first report, read once the frames that made it are over.
    std::string First() const { return first; }

private:
    void Note(const char* what, TorvaneApi::INode* node)
    {
        if (first.empty())
            first = std::string(what) + " " + (node != nullptr ? node->GetName() : std::string("none"));
    }
    std::string first;
};

class CSceneProbeModule : public Core::CChildModule
{
public:
    CSceneProbeModule() { SetModuleName("SceneProbe"); }

    int RegisterAditionalInterfaces(Core::CInterfaceCollectionsByModule* interfaces) override
    {
        graphics = Find<TorvaneApi::IGraphicsInterface>(interfaces, "GraphicModule");
        logic = Find<TorvaneApi::ILogicInterface>(interfaces, "Axilane");
        return 0;
    }

    int UpdateModule(int64_t) override
    {
        if (done)
            return 0;
        if (graphics == nullptr || logic == nullptr)
            return Finish("no graphics or logic interface");
        try
        {
            if (!listening)
            {
                graphics->FrameCallbackAdd(FrameCallbackId, &frameSeen);
                listening = true;
            }
            if (frameSeen.frames == 0)
                return 0;
            if (stage == 0)
            {
                Probe();
                MakeResources();
                stage = 1;
                framesBefore = frameSeen.frames;
                return 0;
            }
            // The area reports at the end of each frame: two frames later it
            // has reported at least once.
            if (frameSeen.frames < framesBefore + 2)
                return 0;
            graphics->FrameCallbackRemove(FrameCallbackId);
            ReadResults();
            return Finish("done");
        }
        catch (const std::exception& e)
        {
            return Finish(std::string("failed: ") + e.what());
        }
        catch (...)
        {
            return Finish("failed");
        }
    }

private:
    template <class Api>
    static Api* Find(Core::CInterfaceCollectionsByModule* interfaces, const char* module)
    {
        Core::IInterfaceCollection* published = interfaces != nullptr ? interfaces->GetInstance(module) : nullptr;
        return published != nullptr ? dynamic_cast<Api*>(published->GetInterface(1.0f)) : nullptr;
    }

    /// The node tree is built in Ogre itself (the facade builds no
    /// hierarchies yet), inside the render section the frames hold.
    void BuildTree() const
    {
        Core::Os::CCriticalSection* section = graphics->GetCriticalSection();
        section->Enter();
        Ogre::SceneManager* scene = graphics->SceneManagerGet();
        Ogre::SceneNode* child = scene->getRootSceneNode()->createChildSceneNode("ProbeParent")->createChildSceneNode(
            "ProbeChild");
        child->attachObject(scene->createLight("ProbeLight"));
        scene->getRootSceneNode()->createChildSceneNode("ProbeLoose");
        section->Leave();
    }

    void Probe()
    {
        BuildTree();
        TorvaneApi::IActor* actor = logic->ActorAdd("ProbeActor", "Default", nullptr);
        CNodeComponent component(graphics->NodeGet("ProbeParent"));
        actor->ComponentAdd(&component);

        // The same walk the logic module makes, from this library.
        TorvaneApi::INode* parent = graphics->NodeGet("ProbeParent");
        TorvaneApi::INode* child = parent->GetNodesCount() == 1 ? parent->GetChildNode(0) : nullptr;
        const std::vector<Core::CBase*> attached =
            child != nullptr ? child->GetAllAttachedObjects() : std::vector<Core::CBase*>();
        Write("ProbeParent child " + (child != nullptr ? child->GetName() : std::string("none")) + " attached " +
              (attached.size() == 1 ? attached.front()->GetName() : std::to_string(attached.size())));
        // Only objects a scene instanced belong to actors; mark the tree
        // the way the scene loader marks what it makes (the loose node stays
        // unmarked).
        for (Core::CBase* object : {static_cast<Core::CBase*>(parent), static_cast<Core::CBase*>(child),
                                    attached.empty() ? nullptr : attached.front()})
            MarkInstanced(object);
        WriteOwner("ProbeChild", child);
        WriteOwner("ProbeLight", attached.empty() ? nullptr : attached.front());
        WriteOwner("ProbeLoose", graphics->NodeGet("ProbeLoose"));

        actor->ComponentRemove(&component);
        logic->ActorRemove(actor);
    }

    /// Resources made from this thread (not the graphics thread), all
    /// through the graphics API object.
    void MakeResources()
    {
        TorvaneApi::IMaterial* material = graphics->MaterialAdd("ProbeMaterial", "General");
        Write(std::string("MaterialGet ProbeMaterial ") +
              (graphics->MaterialGet("ProbeMaterial") == material ? "same" : "other"));
        TorvaneApi::ITexture* texture = graphics->TextureCreateManual(
            "ProbeTexture", "General", TorvaneApi::GTT_2D, 16, 16, 0, TorvaneApi::GPF_A8R8G8B8, 0x100);
        Write(std::string("TextureGet ProbeTexture ") +
              (graphics->TextureGet("ProbeTexture") == texture ? "same" : "other"));
        Write("ImageAdd " + graphics->ImageAdd()->GetName());

        // A plane mesh facing the main camera, 50 units in front of it.
        const Ogre::Camera* camera = graphics->SceneManagerGet()->getCamera("MainCamera");
        const Ogre::Vector3 direction = camera->getDerivedDirection();
        const Ogre::Vector3 ahead = camera->getDerivedPosition() + direction * 50;
        const TorvaneMath::CVector3 facing(-direction.x, -direction.y, -direction.z);
        TorvaneApi::IPlane* plane = graphics->PlaneAdd(facing, TorvaneMath::CVector3());
        const Ogre::Vector3 up = direction.perpendicular();
        graphics->MeshCreatePlane("ProbePlane", "General", plane, 40, 40, 1, 1, true, 1, 1, 1,
                                  TorvaneMath::CVector3(up.x, up.y, up.z), TorvaneApi::GHBU_STATIC_WRITE_ONLY,
                                  TorvaneApi::GHBU_STATIC_WRITE_ONLY, true, true);
        graphics->PlaneRemove(plane);
        TorvaneApi::INode* node = graphics->NodeAddAsChild("ProbePlaneNode", "SceneRoot");
        node->SetPosition(TorvaneMath::CVector3(ahead.x, ahead.y, ahead.z));
        graphics->MeshInstanceAdd("ProbePlaneInstance", "ProbePlane");
        graphics->MeshInstanceAttachToNode("ProbePlaneInstance", "ProbePlaneNode");

        MakeSceneFamilies();

        TorvaneApi::ITriggeredArea* area = graphics->TriggeredAreaAdd("ProbeArea");
        area->SetPosition(TorvaneMath::CVector3(ahead.x, ahead.y, ahead.z));
        area->AddNodeToCheck(node, TorvaneApi::GOBAT_SPHERE, TorvaneMath::CVector3(1, 0, 0));
        area->SetCallback(&areaReports);
    }

    /// One object of each family that needs no media, found again by name.
    void MakeSceneFamilies()
    {
        graphics->BillboardSetAdd("ProbeBillboards");
        graphics->BillboardSetAttachToNode("ProbeBillboards", "ProbePlaneNode");
        graphics->RenderableLineAdd("ProbeLine", "BaseWhiteNoLighting", TorvaneApi::GOT_LINE_LIST);
        graphics->ProjectorAdd("ProbeProjector");
        graphics->StaticGeometryAdd("ProbeGeometry", TorvaneApi::GSGT_NORMAL, false);
        graphics->PathAdd("ProbePath", true);
        const bool all = graphics->HasBillboardSet("ProbeBillboards") && graphics->HasRenderableLine("ProbeLine") &&
                         graphics->HasProjector("ProbeProjector") && graphics->HasStaticGeometry("ProbeGeometry") &&
                         graphics->PathGet("ProbePath") != nullptr;
        Write(std::string("Scene families ") + (all ? "found" : "missing"));
    }

    void ReadResults()
    {
        const std::pair<int, TorvaneApi::IMeshInstance*> picked =
            graphics->PickMeshInstance(graphics->CameraGet("MainCamera"), 1, 1, 2, 2, true);
        Write("PickMeshInstance " + (picked.second != nullptr ? picked.second->GetName() : std::string("none")));
        graphics->EnterContext();
        const std::string report = areaReports.First();
        graphics->TriggeredAreaRemove("ProbeArea");
        graphics->LeaveContext();
        Write("Area " + report);
    }

    static void MarkInstanced(Core::CBase* object)
    {
        if (object == nullptr)
            return;
        if (object->GetProperty("Instanced") == nullptr)
            object->AddProperty("Instanced");
        object->SetInstanced(true);
    }

    void WriteOwner(const std::string& objectName, Core::CBase* object) const
    {
        TorvaneApi::IActor* owner = object != nullptr ? logic->PickActor(object) : nullptr;
        Write("PickActor " + objectName + " " + (owner != nullptr ? owner->GetName() : std::string("none")));
    }

    int Finish(const std::string& outcome)
    {
        done = true;
        Write(outcome);
        if (GetNotificationHandler() != nullptr)
        {
            Core::CEvent* quit = new Core::CEvent();
            quit->SetType(Core::CET_QUIT);
            GetNotificationHandler()->PostEvent(quit);
        }
        return 0;
    }

    TorvaneApi::IGraphicsInterface* graphics = nullptr;
    TorvaneApi::ILogicInterface* logic = nullptr;
    CFrameSeen frameSeen;
    CAreaReports areaReports;
    int stage = 0;
    int framesBefore = 0;
    bool listening = false;
    bool done = false;
};

Core::CModule_Creation_Struct creationRecord;

}

extern "C" Core::CModule_Creation_Struct* CreateExternalModule()
{
    return Core::FillCreationRecord<CSceneProbeModule>(creationRecord);
}
