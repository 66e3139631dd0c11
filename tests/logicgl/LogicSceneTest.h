#ifndef TESTS_LOGICGL_LOGICSCENETEST_H
#define TESTS_LOGICGL_LOGICSCENETEST_H

// The logic module over the graphics facade of a real GL application: the
// built-in component kinds registered, the facade given to the logic, and
// everything taken down in the one order that is safe.

#include "tests/support/FacadeScene.h"

#include "logic/LogicAPIInterface.h"
#include "logic/LogicManager.h"
#include "logic/module/BuiltInFactories.h"

namespace TestSupport
{

class LogicSceneTest : public FacadeSceneTest
{
protected:
    void AfterSetup() override
    {
        FacadeSceneTest::AfterSetup();
        Axilane::RegisterBuiltInFactories(*logic);
        logic->SetGraphicsInterface(facade.get());
    }

    /// Components first (they point at the facade's objects), then what the
    /// test made through the facade (BeforeFacadeGoes), then the facade.
    void TearDown() override
    {
        logic->ResetScene();
        logic->ResetProject();
        logic->GraphRemoveAll();
        logic->GraphFactoryRemoveAll();
        logic->SetGraphicsInterface(nullptr);
        if (facade)
            BeforeFacadeGoes();
        facade.reset();
        AfterFacadeWent();
        FacadeSceneTest::TearDown();
    }

    /// Removes what the test made through the facade; nothing by default.
    virtual void BeforeFacadeGoes() {}
    /// Frees what the facade's objects showed (meshes, ...); nothing by default.
    virtual void AfterFacadeWent() {}

    /// A component made through the logic API.
    TorvaneApi::IComponent* Component(const std::string& name, const std::string& type)
    {
        return api.ComponentAdd(name, type, nullptr);
    }

    Axilane::CLogicManager* logic = Axilane::CLogicManager::GetInstance();
    TorvaneApi::CLogicAPIInterface api;
};

}

#endif
