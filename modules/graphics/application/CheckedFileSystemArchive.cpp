// The project's folder archive: Ogre's folder archive behind the supplied-file
// rules, and its factory.

#include "graphics/application/CheckedFileSystemArchive.h"

#include <Core/os/SuppliedFile.h>

#include <OGRE/OgreArchiveManager.h>
#include <OGRE/OgreCodec.h>
#include <OGRE/OgreString.h>
#include <OGRE/OgreDataStream.h>
#include <OGRE/OgreException.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace Prismane
{

namespace
{

/// The factory installed last and the archive manager it went to; both
/// null while none is.
std::mutex checkedArchiveInstallLock;
const CCheckedFileSystemArchiveFactory* checkedArchiveFactory = nullptr;
const Ogre::ArchiveManager* checkedArchiveManager = nullptr;

/// The path Ogre's folder archive opens for `filename`: an absolute name
/// stands for itself, any other lies below the folder.
std::string CheckedArchivePath(const std::string& folder, const std::string& filename)
{
    if (folder.empty() || (!filename.empty() && filename[0] == '/'))
        return filename;
    return folder + "/" + filename;
}

/// Whether `path` is `root` or lies below it, both absolute and normal.
bool CheckedArchiveBelow(const std::string& root, const std::string& path)
{
    std::string top = root;
    while (top.size() > 1 && top.back() == '/')
        top.pop_back();
    if (top == "/")
        return true;
    return path.compare(0, top.size(), top) == 0 && (path.size() == top.size() || path[top.size()] == '/');
}

/// Whether the location `folder` is one of the project's: its path as
/// written (from the working folder, "." and ".." taken away, links not
/// followed) lies in the project folder. A folder of the project that is a
/// link out of it is still the project's, so the opener refuses its files
/// as outside; only a folder named outside the project (Ogre's media, the
/// system's fonts) is the engine's own.
bool CheckedArchiveOfTheProject(const std::string& folder)
{
    const std::string project = Core::Os::ProjectFolder();
    if (project.empty())
        return true;
    std::error_code failed;
    const std::string written = std::filesystem::absolute(folder, failed).lexically_normal().string();
    if (failed)
        return true;
    const std::string root = std::filesystem::absolute(project, failed).lexically_normal().string();
    if (!failed && CheckedArchiveBelow(root, written))
        return true;
    // The project folder as the kernel names it, for a project reached
    // through a link of its own.
    const std::string resolved = std::filesystem::weakly_canonical(project, failed).string();
    return !failed && CheckedArchiveBelow(resolved, written);
}

/// The regular-file rule alone, for files of a location outside the
/// project folder.
Core::Os::ESuppliedFile CheckedArchiveRegularFile(const std::string& path)
{
    struct stat status;
    if (::stat(path.c_str(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Core::Os::ESuppliedFile::Missing
                                                   : Core::Os::ESuppliedFile::Unreadable;
    return S_ISREG(status.st_mode) ? Core::Os::ESuppliedFile::Read : Core::Os::ESuppliedFile::NotRegular;
}

/// Whether `name` is named like a file Ogre loads by name from an index
/// (a mesh, a skeleton, an image of a registered codec). Scripts are not:
/// the group's set-up finds them by pattern, and their folders get their
/// line there.
bool CheckedArchiveNamedLikeMedia(const std::string& name)
{
    const std::string::size_type dot = name.find_last_of('.');
    if (dot == std::string::npos || dot + 1 == name.size() || name.find('/', dot) != std::string::npos)
        return false;
    std::string extension = name.substr(dot + 1);
    Ogre::StringUtil::toLowerCase(extension);
    return extension == "mesh" || extension == "skeleton" || Ogre::Codec::isCodecRegistered(extension);
}

}

// ---- the archive

CCheckedFileSystemArchive::CCheckedFileSystemArchive(const Ogre::String& name, const Ogre::String& type,
                                                     bool readOnly, Ogre::ArchiveFactory& theInnerFactory,
                                                     Ogre::Archive* theInner, const ArchiveReporter& theReport)
    : Ogre::Archive(name, type), innerFactory(theInnerFactory), inner(theInner), report(theReport)
{
    mReadOnly = readOnly;
}

CCheckedFileSystemArchive::~CCheckedFileSystemArchive() { innerFactory.destroyInstance(inner); }

bool CCheckedFileSystemArchive::isCaseSensitive() const { return inner->isCaseSensitive(); }

void CCheckedFileSystemArchive::load() { inner->load(); }

void CCheckedFileSystemArchive::unload() { inner->unload(); }

Core::Os::ESuppliedFile CCheckedFileSystemArchive::Check(const std::string& path) const
{
    // The opener refuses every file outside the project folder once one is
    // set. A location named outside it (Ogre's media, the system's fonts)
    // is the engine's own choice, not the project's: its files pass the
    // regular-file rule alone, and Ogre's archive opens them.
    if (!CheckedArchiveOfTheProject(mName))
        return CheckedArchiveRegularFile(path);
    return Core::Os::CheckSuppliedFile(path);
}

Ogre::DataStreamPtr CCheckedFileSystemArchive::open(const Ogre::String& filename, bool readOnly) const
{
    using Core::Os::ESuppliedFile;
    const std::string path = CheckedArchivePath(mName, filename);
    if (!readOnly || !CheckedArchiveOfTheProject(mName))
    {
        const ESuppliedFile result = Check(path);
        if (result != ESuppliedFile::Read)
            Refuse(path, Core::Os::SuppliedFileReason(result));
        return inner->open(filename, readOnly);
    }
    // Ogre reads the descriptor the rules were checked on, so nothing put
    // in the file's place after the check is read.
    ESuppliedFile result = ESuppliedFile::Unreadable;
    const int descriptor = Core::Os::OpenSuppliedFile(path, result);
    if (descriptor < 0)
        Refuse(path, Core::Os::SuppliedFileReason(result));
    FILE* handle = ::fdopen(descriptor, "rb");
    if (handle == nullptr)
    {
        ::close(descriptor);
        Refuse(path, Core::Os::SuppliedFileReason(ESuppliedFile::Unreadable));
    }
    return Ogre::DataStreamPtr(OGRE_NEW Ogre::FileHandleDataStream(filename, handle, Ogre::DataStream::READ));
}

Ogre::DataStreamPtr CCheckedFileSystemArchive::create(const Ogre::String& filename) { return inner->create(filename); }

void CCheckedFileSystemArchive::remove(const Ogre::String& filename) { inner->remove(filename); }

Ogre::StringVectorPtr CCheckedFileSystemArchive::list(bool recursive, bool dirs) const
{
    return inner->list(recursive, dirs);
}

Ogre::FileInfoListPtr CCheckedFileSystemArchive::listFileInfo(bool recursive, bool dirs) const
{
    return Owned(inner->listFileInfo(recursive, dirs));
}

Ogre::StringVectorPtr CCheckedFileSystemArchive::find(const Ogre::String& pattern, bool recursive, bool dirs) const
{
    Ogre::StringVectorPtr found = inner->find(pattern, recursive, dirs);
    if (dirs || pattern != "*")
        return found;
    // Ogre indexes a location by its files alone (this "*" search, when the
    // location is added): a folder in a mesh's or an image's place would only
    // fail its load as a missing file, without a word about the folder. Each
    // gets its line the first time the index is made.
    if (const Ogre::StringVectorPtr folders = inner->find(pattern, recursive, true))
        for (const Ogre::String& folder : *folders)
            if (CheckedArchiveNamedLikeMedia(folder))
            {
                const std::string path = CheckedArchivePath(mName, folder);
                std::lock_guard<std::mutex> lock(reportedFoldersLock);
                if (reportedFolders.insert(path).second)
                    Reject(path, Core::Os::SuppliedFileReason(Core::Os::ESuppliedFile::NotRegular));
            }
    return found;
}

bool CCheckedFileSystemArchive::exists(const Ogre::String& filename) const { return inner->exists(filename); }

time_t CCheckedFileSystemArchive::getModifiedTime(const Ogre::String& filename) const
{
    return inner->getModifiedTime(filename);
}

Ogre::FileInfoListPtr CCheckedFileSystemArchive::findFileInfo(const Ogre::String& pattern, bool recursive,
                                                              bool dirs) const
{
    Ogre::FileInfoListPtr found = Owned(inner->findFileInfo(pattern, recursive, dirs));
    if (dirs || !found)
        return found;
    // Ogre parses a group's scripts from these lists, opening each entry
    // without a catch: one refused open would end the initialisation of the
    // whole group (at start-up, the graphics set-up). A refused script is
    // left out with its line instead, and a folder named like a script
    // (which Ogre would skip without a word) gets its line too.
    found->erase(std::remove_if(found->begin(), found->end(),
                                [this](const Ogre::FileInfo& file) {
                                    const std::string path = CheckedArchivePath(mName, file.filename);
                                    const Core::Os::ESuppliedFile result = Check(path);
                                    if (result == Core::Os::ESuppliedFile::Read)
                                        return false;
                                    Reject(path, Core::Os::SuppliedFileReason(result));
                                    return true;
                                }),
                 found->end());
    if (const Ogre::FileInfoListPtr folders = inner->findFileInfo(pattern, recursive, true))
        for (const Ogre::FileInfo& folder : *folders)
            Reject(CheckedArchivePath(mName, folder.filename),
                   Core::Os::SuppliedFileReason(Core::Os::ESuppliedFile::NotRegular));
    return found;
}

void CCheckedFileSystemArchive::Reject(const std::string& path, const std::string& reason) const
{
    if (report)
        report("Graphics - The file " + path + " is not opened: " + reason);
}

void CCheckedFileSystemArchive::Refuse(const std::string& path, const std::string& reason) const
{
    Reject(path, reason);
    OGRE_EXCEPT(Ogre::Exception::ERR_FILE_NOT_FOUND, "Cannot open file: " + path + " (" + reason + ")",
                "CCheckedFileSystemArchive::open");
}

Ogre::FileInfoListPtr CCheckedFileSystemArchive::Owned(Ogre::FileInfoListPtr files) const
{
    // The resource group manager opens scripts through the archive an entry
    // names: the inner one would skip the rules.
    if (files)
        for (Ogre::FileInfo& file : *files)
            file.archive = this;
    return files;
}

// ---- the factory

const Ogre::String CCheckedFileSystemArchiveFactory::TYPE = "CheckedFileSystem";

CCheckedFileSystemArchiveFactory::CCheckedFileSystemArchiveFactory(ArchiveReporter theReport)
    : report(std::move(theReport))
{
}

CCheckedFileSystemArchiveFactory::~CCheckedFileSystemArchiveFactory()
{
    std::lock_guard<std::mutex> lock(checkedArchiveInstallLock);
    if (checkedArchiveFactory == this)
    {
        checkedArchiveFactory = nullptr;
        checkedArchiveManager = nullptr;
    }
}

void CCheckedFileSystemArchiveFactory::Install()
{
    Ogre::ArchiveManager& manager = Ogre::ArchiveManager::getSingleton();
    manager.addArchiveFactory(this);
    std::lock_guard<std::mutex> lock(checkedArchiveInstallLock);
    checkedArchiveFactory = this;
    checkedArchiveManager = &manager;
}

Ogre::String CCheckedFileSystemArchiveFactory::LocationType(const Ogre::String& type)
{
    if (type != "FileSystem")
        return type;
    std::lock_guard<std::mutex> lock(checkedArchiveInstallLock);
    const Ogre::ArchiveManager* current = Ogre::ArchiveManager::getSingletonPtr();
    return current != nullptr && current == checkedArchiveManager ? TYPE : type;
}

bool CCheckedFileSystemArchiveFactory::IsProjectLocation(const std::string& location)
{
    return CheckedArchiveOfTheProject(location);
}

const Ogre::String& CCheckedFileSystemArchiveFactory::getType() const { return TYPE; }

Ogre::Archive* CCheckedFileSystemArchiveFactory::createInstance(const Ogre::String& name, bool readOnly)
{
    Ogre::Archive* inner = folders.createInstance(name, readOnly);
    return OGRE_NEW CCheckedFileSystemArchive(name, TYPE, readOnly, folders, inner, report);
}

void CCheckedFileSystemArchiveFactory::destroyInstance(Ogre::Archive* archive) { OGRE_DELETE archive; }

}
