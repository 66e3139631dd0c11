// ApiRttiMaker: makes a node wrapper in this library's code, so that its
// virtual table and the type information it points to come from here.

#include "tests/apirtti/CastProbe.h"
#include "tests/support/graphics/StubNode.h"

#include <TorvaneApi/GraphicsNodes.h>

namespace
{

class CTestNode : public CStubNode
{
public:
    explicit CTestNode(unsigned short theChildren) : children(theChildren)
    {
        SetName("TestNode");
        SetObjectType(Core::CBase::BOT_NODE);
    }

    bool HasDynamicShapeAttached() override { return false; }
    std::vector<Core::CBase*> GetAllAttachedObjects() override { return {}; }
    TorvaneApi::IDynamicShape* GetAttachedDynamicShape() override { return nullptr; }
    TorvaneApi::INode* GetChildNode(unsigned short) override { return nullptr; }
    unsigned short GetNodesCount() override { return children; }

private:
    const unsigned short children;
};

}

extern "C" Core::IBaseApiInterface* MakeNodeWrapper(unsigned short children)
{
    return new CTestNode(children);
}
