#include "scripting/InterpretorFactory.h"

#include "scripting/LUABindInterpretor.h"

#include <memory>

namespace TorvaneApi
{

IScriptingInterpretor* CInterpretorFactory::Create(IScriptingProcess* parent, const std::string& name)
{
    // An interpretor whose state cannot be opened is not handed out.
    auto interpretor = std::make_unique<CLUABindInterpretor>(parent, name, GetTypeName());
    interpretor->InitInterpretor();
    return interpretor.release();
}

void CInterpretorFactory::Destroy(IScriptingInterpretor* interpretor)
{
    interpretor->ReleaseApiObject();
    delete interpretor;
}

}
