#include <Core/os/CriticalSection.h>

namespace Core
{
namespace Os
{

CCriticalSection::CCriticalSection() : owner(std::thread::id()), depth(0) {}

CCriticalSection::~CCriticalSection() {}

void CCriticalSection::NoteEntered()
{
    if (depth++ == 0)
        owner.store(std::this_thread::get_id());
}

void CCriticalSection::Enter()
{
    mutex.lock();
    NoteEntered();
}

void CCriticalSection::Leave()
{
    // The owner is cleared before the lock goes, so no other thread can
    // hold the section while this one still reads as its owner.
    if (--depth == 0)
        owner.store(std::thread::id());
    mutex.unlock();
}

bool CCriticalSection::TryEnter()
{
    if (!mutex.try_lock())
        return false;
    NoteEntered();
    return true;
}

}
}
