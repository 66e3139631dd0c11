#include "physics/world/PhysicsApplicationManager.h"

#include "physics/world/RaisedFlag.h"

#include "physics/ode/ForwardFixedStepHandler.h"
#include "physics/ode/OdeRuntime.h"
#include "physics/ode/World.h"

#include <algorithm>

namespace Kinetar
{

CPhysicsApplicationManager& CPhysicsApplicationManager::GetSingleton()
{
    // Built once even when the first calls race.
    static CPhysicsApplicationManager manager;
    return manager;
}

CPhysicsApplicationManager::CPhysicsApplicationManager() : materials(new CPhysicalMaterialStock)
{
    materials->SetRemovalHandler([this](CPhysicalMaterial& removed, CPhysicalMaterial& replacement) {
        ReplaceMaterial(removed, replacement);
    });
}

CPhysicsApplicationManager::~CPhysicsApplicationManager()
{
    ReleaseAll();
    materials->SetRemovalHandler(nullptr);
}

CPhysicsApplication* CPhysicsApplicationManager::CreateWorld(const std::string& name, const Ogre::Vector3& gravity,
                                                             float cfm, float erp, float contactCorrectionVelocity,
                                                             float contactSurfaceLayer)
{
    Core::Os::CScopedLock guard(lock);
    DestroyRetired();
    if (entries.count(name) != 0)
        throw Core::CCoreException(Core::E_ALREADY_EXISTS, "Physics - world already exists: " + name,
                                   "CPhysicsApplicationManager::CreateWorld", "PhysicsApplicationManager", __LINE__);
    std::unique_ptr<CPhysicsApplication> application(new CPhysicsApplication);
    Ode::CWorld* world = application->Initialise(sceneManager, worldOwner);
    world->SetName(name);
    application->GetDebugDisplay().SetGraphics(graphicsInterface);
    world->SetGravity(gravity);
    world->SetCFM(cfm);
    world->SetERP(erp);
    world->SetContactCorrectionVelocity(contactCorrectionVelocity);
    world->SetContactSurfaceLayer(contactSurfaceLayer);
    world->SetShowDebugGeometries(showDebugObjects);
    world->SetShowDebugContacts(showDebugContacts);
    AddInstance(name, application.get());
    return application.release();
}

bool CPhysicsApplicationManager::RemoveWorld(const std::string& name)
{
    Core::Os::CScopedLock guard(lock);
    DestroyRetired();
    CPhysicsApplication* application = Collection::GetInstance(name);
    if (application == nullptr)
        return false;
    // Clearing first destroys what was made in the world while it still exists.
    application->Clear();
    // A listener removing the world from its clearing report has retired it already.
    if (ClearInstance(name))
        Destroy(application);
    return true;
}

void CPhysicsApplicationManager::ReleaseAll()
{
    Core::Os::CScopedLock guard(lock);
    // Out of the registry first: a listener told of a clearing then finds
    // no world left to remove again.
    std::vector<CPhysicsApplication*> released;
    for (auto& entry : entries)
        released.push_back(entry.second);
    Collection::Clear();
    // Cleared first, all of them: a world's clearing may still reach another.
    for (CPhysicsApplication* application : released)
        application->Clear();
    for (CPhysicsApplication* application : released)
        Destroy(application);
    DestroyRetired();
}

void CPhysicsApplicationManager::Destroy(CPhysicsApplication* application)
{
    std::unique_ptr<CPhysicsApplication> owned(application);
    // A listener removing a world from a step: the step is still running it.
    if (stepping || application->IsBusy())
        retired.push_back(std::move(owned));
}

void CPhysicsApplicationManager::DestroyRetired()
{
    if (stepping)
        return;
    // A world stepped on its owner's thread holds its lock until its step ends.
    const auto done = [](const std::unique_ptr<CPhysicsApplication>& application) {
        Core::Os::CScopedLock worldGuard(application->GetLock());
        return !application->IsBusy();
    };
    retired.erase(std::remove_if(retired.begin(), retired.end(), done), retired.end());
}

void CPhysicsApplicationManager::Step(float seconds)
{
    Core::Os::CScopedLock guard(lock);
    // A listener stepping all worlds from a step would step its own inside itself.
    if (stepping)
        return;
    Ode::EnterThread();
    {
        CRaisedFlag mark(stepping);
        // A listener may add or remove worlds meanwhile: walk the worlds of
        // the start; removed ones are kept until the walk ends, and cleared.
        std::vector<CPhysicsApplication*> walked;
        for (auto& entry : entries)
            walked.push_back(entry.second);
        for (CPhysicsApplication* application : walked)
        {
            Core::Os::CScopedLock worldGuard(application->GetLock());
            if (!application->GetSeparateThread() && application->GetStepHandler() != nullptr)
                application->Step(seconds);
        }
    }
    DestroyRetired();
}

void CPhysicsApplicationManager::Synchronise()
{
    Core::Os::CScopedLock guard(lock);
    for (auto& entry : entries)
    {
        CPhysicsApplication& application = *entry.second;
        Core::Os::CScopedLock worldGuard(application.GetLock());
        if (application.GetStepHandler() == nullptr)
            continue;
        application.GetWorld()->Synchronise();
        application.GetRagdollsManager().Synchronise();
    }
}

void CPhysicsApplicationManager::PauseAll(bool paused)
{
    Core::Os::CScopedLock guard(lock);
    for (auto& entry : entries)
        entry.second->Pause(paused);
}

void CPhysicsApplicationManager::AfterLoadFirst()
{
    Core::Os::CScopedLock guard(lock);
    for (auto& entry : entries)
        entry.second->AfterLoadFirst();
}

void CPhysicsApplicationManager::AfterLoadSecond()
{
    Core::Os::CScopedLock guard(lock);
    for (auto& entry : entries)
        entry.second->AfterLoadSecond();
}

void CPhysicsApplicationManager::SetShowDebugObjects(bool show)
{
    Core::Os::CScopedLock guard(lock);
    showDebugObjects = show;
    for (auto& entry : entries)
        if (entry.second->GetWorld() != nullptr)
            entry.second->GetWorld()->SetShowDebugGeometries(show);
}

void CPhysicsApplicationManager::SetShowDebugContacts(bool show)
{
    Core::Os::CScopedLock guard(lock);
    showDebugContacts = show;
    for (auto& entry : entries)
        if (entry.second->GetWorld() != nullptr)
            entry.second->GetWorld()->SetShowDebugContacts(show);
}

void CPhysicsApplicationManager::SetGraphicsInterface(TorvaneApi::IGraphicsInterface* graphics)
{
    Core::Os::CScopedLock guard(lock);
    graphicsInterface = graphics;
    for (auto& entry : entries)
    {
        Core::Os::CScopedLock worldGuard(entry.second->GetLock());
        entry.second->GetDebugDisplay().SetGraphics(graphics);
    }
}

void CPhysicsApplicationManager::ReplaceMaterial(const CPhysicalMaterial& removed, CPhysicalMaterial& replacement)
{
    Core::Os::CScopedLock guard(lock);
    for (auto& entry : entries)
        entry.second->ReplaceMaterial(&removed, &replacement);
}

}
