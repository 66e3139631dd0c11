/*
 * Empty destructors and default callbacks: each call ignores its argument and answers true.
 */
#include <Core/Callback.h>

namespace Core
{

ICallback::~ICallback() {}

ISimpleCallback::~ISimpleCallback() {}

CCallback::~CCallback() {}

bool CCallback::CallPre(void*) { return true; }

bool CCallback::CallPost(void*) { return true; }

CSimpleCallback::~CSimpleCallback() {}

bool CSimpleCallback::Call(void*) { return true; }

}
