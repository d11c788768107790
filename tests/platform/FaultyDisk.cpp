/*
 * Wraps SQLite's default file system so that chosen calls fail as on a faulty disk, while the
 * others are passed on. The constructor registers a copy of the default VFS with its own Open and
 * Delete, and Open gives each file a method table that forwards to the real file. Write, ShmMap,
 * Open and Delete ask FaultyDisk::Current() at each call, so a fault set later also reaches files
 * already open. That state lives in file-wide pointers, which serve one FaultyDisk at a time.
 */
#include "FaultyDisk.h"

#include <sys/stat.h>

#include <set>

namespace testing_support {
namespace {

FaultyDisk* installed = nullptr;
sqlite3_vfs* realVfs = nullptr;

// One open file: SQLite's own file follows this header in the same allocation.
struct File {
    // Must stay first: SQLite knows only the sqlite3_file pointer, and the casts to File rely on
    // both having the same address.
    sqlite3_file base;
    sqlite3_file* real;
    std::set<int>* mappedRegions;  // shared-memory regions already in memory
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->real;
}

int Close(sqlite3_file* file) {
    File* f = reinterpret_cast<File*>(file);
    // The set is this wrapper's own; the File itself lies in memory that SQLite allocated and
    // frees.
    delete f->mappedRegions;
    return f->real->pMethods->xClose(f->real);
}
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    if (FaultyDisk::Current() == FaultyDisk::Fault::Full) return SQLITE_FULL;
    return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Real(file)->pMethods->xTruncate(Real(file), size);
}
int Sync(sqlite3_file* file, int flags) {
    return Real(file)->pMethods->xSync(Real(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xLock(Real(file), level);
}
int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* out) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
    return Real(file)->pMethods->xFileControl(Real(file), op, arg);
}
int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}
// New shared memory needs disk space (a full disk fails as SQLite's own code reports it) and a
// writable folder for its file.
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
    File* f = reinterpret_cast<File*>(file);
    // A region this file has already mapped needs no new space, so the fault is applied to new
    // regions only.
    if (!f->mappedRegions->contains(region)) {
        if (FaultyDisk::Current() == FaultyDisk::Fault::Full) return SQLITE_IOERR_SHMSIZE;
        if (FaultyDisk::Current() == FaultyDisk::Fault::ReadOnlyMedia) return SQLITE_CANTOPEN;
    }
    int rc = f->real->pMethods->xShmMap(f->real, region, size, extend, out);
    // Without extend, a region that does not exist yet gives SQLITE_OK and a null pointer. It is
    // not recorded, so the later call that would create it still meets the fault.
    if (rc == SQLITE_OK && *out) f->mappedRegions->insert(region);
    return rc;
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) {
    Real(file)->pMethods->xShmBarrier(Real(file));
}
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    // Once unmapped, a region counts as new again and is checked against the fault when it is next
    // mapped.
    reinterpret_cast<File*>(file)->mappedRegions->clear();
    return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}

// Version 2: no memory-mapped reads, so every read goes through Read.
const sqlite3_io_methods kMethods = {2,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     nullptr,
                                     nullptr};

bool Exists(const char* name) {
    struct stat s {};
    // SQLite passes a null name for temporary files; it counts as not existing, so read-only media
    // refuse to open one for writing.
    return name && ::stat(name, &s) == 0;
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    File* f = reinterpret_cast<File*>(file);
    // szOsFile reserves room for File plus the real VFS's own file, which therefore starts right
    // after the header.
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    // SQLite calls xClose after a failed open if pMethods is set, so it stays null until the real
    // file is open and the set exists.
    f->base.pMethods = nullptr;
    FaultyDisk::Fault fault = FaultyDisk::Current();
    // WriteProtectedFile bars only the main database; its journal and WAL files still open for
    // writing.
    const bool protectedHere =
        fault == FaultyDisk::Fault::ReadOnlyMedia ||
        (fault == FaultyDisk::Fault::WriteProtectedFile && (flags & SQLITE_OPEN_MAIN_DB));
    if (protectedHere && (flags & SQLITE_OPEN_READWRITE)) {
        // As the system does: an existing file opens for reading only, a new one cannot be made.
        if (!Exists(name)) return SQLITE_CANTOPEN;
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    int rc = realVfs->xOpen(realVfs, name, f->real, flags, outFlags);
    if (rc != SQLITE_OK) return rc;
    f->mappedRegions = new std::set<int>();
    f->base.pMethods = &kMethods;
    return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    if (FaultyDisk::Current() == FaultyDisk::Fault::ReadOnlyMedia) return SQLITE_IOERR_DELETE;
    return realVfs->xDelete(realVfs, name, syncDir);
}

}  // namespace

FaultyDisk::FaultyDisk(Fault fault) : fault_(fault) {
    // Looked up before vfs_ is registered as the default; afterwards this would find the wrapper
    // itself and Open would call itself without end.
    real_ = sqlite3_vfs_find(nullptr);
    realVfs = real_;
    // Functions not replaced below are called with vfs_ as their argument, so they need the real
    // one's data copied along.
    vfs_ = *real_;
    vfs_.zName = "faulty-disk";
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.xOpen = Open;
    vfs_.xDelete = Delete;
    installed = this;
    sqlite3_vfs_register(&vfs_, 1);
}

FaultyDisk::~FaultyDisk() {
    // SQLite holds a pointer to the member vfs_, so it must let go before the object's memory
    // does. Connections opened through it have to be closed by then.
    sqlite3_vfs_unregister(&vfs_);
    installed = nullptr;
}

FaultyDisk::Fault FaultyDisk::Current() {
    return installed ? installed->fault_ : Fault::None;
}

}  // namespace testing_support
