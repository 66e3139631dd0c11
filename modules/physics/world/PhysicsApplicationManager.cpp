#include "world/PhysicsApplicationManager.h"

#include "ode/ForwardFixedStepHandler.h"
#include "ode/OdeRuntime.h"
#include "ode/World.h"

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
    if (entries.count(name) != 0)
        throw Core::CCoreException(Core::E_ALREADY_EXISTS, "Physics - world already exists: " + name,
                                   "CPhysicsApplicationManager::CreateWorld", "PhysicsApplicationManager", __LINE__);
    std::unique_ptr<CPhysicsApplication> application(new CPhysicsApplication);
    Ode::CWorld* world = application->Initialise(sceneManager, worldOwner);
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
    CPhysicsApplication* application = Collection::GetInstance(name);
    if (application == nullptr)
        return false;
    // Clearing first destroys what was made in the world while it still exists.
    application->Clear();
    ClearInstance(name);
    delete application;
    return true;
}

void CPhysicsApplicationManager::ReleaseAll()
{
    Core::Os::CScopedLock guard(lock);
    for (auto& entry : entries)
        entry.second->Clear();
    Collection::Release();
}

void CPhysicsApplicationManager::Step(float seconds)
{
    Core::Os::CScopedLock guard(lock);
    Ode::EnterThread();
    for (auto& entry : entries)
    {
        CPhysicsApplication& application = *entry.second;
        Core::Os::CScopedLock worldGuard(application.GetLock());
        if (application.GetSeparateThread() || application.GetStepHandler() == nullptr)
            continue;
        application.GetStepHandler()->Step(seconds);
    }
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
