#pragma once

#include <sqlite3.h>

namespace testing_support {

// Makes every SQLite connection opened while it lives see a disk with a fault, the way the
// operating system shows it: a full disk (writes and new shared memory fail), read-only media
// (nothing opens for writing, no file can be made) or one write-protected database file. Installed
// as SQLite's default file system for its lifetime; the fault can change while connections stay
// open (a disk filling up during play, then freed).
class FaultyDisk {
  public:
    enum class Fault { None, Full, ReadOnlyMedia, WriteProtectedFile };

    explicit FaultyDisk(Fault fault);
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    void Set(Fault fault) { fault_ = fault; }
    static Fault Current();

  private:
    sqlite3_vfs vfs_{};
    sqlite3_vfs* real_ = nullptr;
    Fault fault_;
};

}  // namespace testing_support
