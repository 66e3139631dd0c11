#include <Core/os/CriticalSection.h>

namespace Core
{
namespace Os
{

CCriticalSection::CCriticalSection() {}

CCriticalSection::~CCriticalSection() {}

void CCriticalSection::Enter()
{
    mutex.lock();
}

void CCriticalSection::Leave()
{
    mutex.unlock();
}

bool CCriticalSection::TryEnter()
{
    return mutex.try_lock();
}

}
}
