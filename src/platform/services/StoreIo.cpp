/*
 * Puts a SQLite vfs in front of the default one and hands its calls on, so a database opened under
 * this vfs's name gets the real file behaviour with a fault switch in the write path. xOpen lays a
 * ShimFile before the real file's state in the one block SQLite allocates, and the file methods
 * step from that header to the real file behind it. Write, truncate and sync first ask the owning
 * StoreIo for a fault. Open files and the vfs both point back to the StoreIo, so its databases
 * must be closed before it is destroyed.
 */
#include "services/StoreIo.h"

#include <sqlite3.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace tavro {
namespace {

// A file of ours: our methods in front, the real file's state after them.
struct ShimFile {
    // Must stay the first member: SQLite hands back a pointer to this base, and shim() casts it to
    // the whole struct.
    sqlite3_file base;
    StoreIo* io;
    // The real state starts right behind this struct, in the room the constructor adds to
    // szOsFile. Were ShimFile 16 bytes and the real file 120, SQLite would allocate 136 and this
    // would point at byte 16.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

ShimFile* shim(sqlite3_file* f) { return reinterpret_cast<ShimFile*>(f); }
sqlite3_file* real(sqlite3_file* f) { return shim(f)->real(); }
const sqlite3_io_methods* m(sqlite3_file* f) { return real(f)->pMethods; }

// Reads the switch on each call, so a change also reaches files that are already open. Non-zero is
// the SQLite error to return in place of touching the real file.
int injected(sqlite3_file* f) {
    switch (shim(f)->io->fault()) {
    case StoreIo::Fault::DiskFull: return SQLITE_FULL;
    case StoreIo::Fault::WriteError: return SQLITE_IOERR_WRITE;
    case StoreIo::Fault::None: break;
    }
    return SQLITE_OK;
}

int xClose(sqlite3_file* f) {
    int rc = m(f) ? m(f)->xClose(real(f)) : SQLITE_OK;
    f->pMethods = nullptr;
    return rc;
}
int xRead(sqlite3_file* f, void* p, int n, sqlite3_int64 off) { return m(f)->xRead(real(f), p, n, off); }
int xWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 off) {
    if (int rc = injected(f)) return rc;
    return m(f)->xWrite(real(f), p, n, off);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
    if (int rc = injected(f)) return rc == SQLITE_FULL ? SQLITE_IOERR_TRUNCATE : rc;
    return m(f)->xTruncate(real(f), size);
}
int xSync(sqlite3_file* f, int flags) {
    // Either fault fails the sync, so a transaction whose writes went through before the switch
    // was turned can still fail at its commit.
    if (injected(f)) return SQLITE_IOERR_FSYNC;
    return m(f)->xSync(real(f), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) { return m(f)->xFileSize(real(f), size); }
int xLock(sqlite3_file* f, int level) { return m(f)->xLock(real(f), level); }
int xUnlock(sqlite3_file* f, int level) { return m(f)->xUnlock(real(f), level); }
int xCheckReservedLock(sqlite3_file* f, int* out) { return m(f)->xCheckReservedLock(real(f), out); }
int xFileControl(sqlite3_file* f, int op, void* arg) { return m(f)->xFileControl(real(f), op, arg); }
int xSectorSize(sqlite3_file* f) { return m(f)->xSectorSize(real(f)); }
int xDeviceCharacteristics(sqlite3_file* f) { return m(f)->xDeviceCharacteristics(real(f)); }
int xShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return m(f)->xShmMap(real(f), region, size, extend, out);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) { return m(f)->xShmLock(real(f), offset, n, flags); }
void xShmBarrier(sqlite3_file* f) { m(f)->xShmBarrier(real(f)); }
int xShmUnmap(sqlite3_file* f, int del) { return m(f)->xShmUnmap(real(f), del); }

// Version 2: no memory-mapped pages, so every write comes through xWrite.
const sqlite3_io_methods kMethods = {
    2,        xClose,         xRead,          xWrite,      xTruncate,          xSync,
    xFileSize, xLock,         xUnlock,        xCheckReservedLock, xFileControl, xSectorSize,
    xDeviceCharacteristics, xShmMap, xShmLock, xShmBarrier, xShmUnmap, nullptr, nullptr};

sqlite3_vfs* parent(sqlite3_vfs* v) { return static_cast<sqlite3_vfs*>(v->pAppData); }

StoreIo* ownerOf(sqlite3_vfs* v);

int xOpen(sqlite3_vfs* v, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    ShimFile* s = shim(f);
    // SQLite calls xClose after a failed open only if pMethods is set, so it starts out null.
    s->base.pMethods = nullptr;
    s->io = ownerOf(v);
    // The parent gets its own vfs pointer, not ours, because its methods may read their own
    // pAppData from it.
    int rc = parent(v)->xOpen(parent(v), name, s->real(), flags, outFlags);
    if (s->real()->pMethods) s->base.pMethods = &kMethods;  // set even on failure: SQLite then closes it
    return rc;
}
int xDelete(sqlite3_vfs* v, const char* name, int syncDir) { return parent(v)->xDelete(parent(v), name, syncDir); }
int xAccess(sqlite3_vfs* v, const char* name, int flags, int* out) { return parent(v)->xAccess(parent(v), name, flags, out); }
int xFullPathname(sqlite3_vfs* v, const char* name, int n, char* out) {
    return parent(v)->xFullPathname(parent(v), name, n, out);
}
void* xDlOpen(sqlite3_vfs* v, const char* name) { return parent(v)->xDlOpen(parent(v), name); }
void xDlError(sqlite3_vfs* v, int n, char* msg) { parent(v)->xDlError(parent(v), n, msg); }
void (*xDlSym(sqlite3_vfs* v, void* h, const char* sym))(void) { return parent(v)->xDlSym(parent(v), h, sym); }
void xDlClose(sqlite3_vfs* v, void* h) { parent(v)->xDlClose(parent(v), h); }
int xRandomness(sqlite3_vfs* v, int n, char* out) { return parent(v)->xRandomness(parent(v), n, out); }
int xSleep(sqlite3_vfs* v, int us) { return parent(v)->xSleep(parent(v), us); }
int xCurrentTime(sqlite3_vfs* v, double* out) { return parent(v)->xCurrentTime(parent(v), out); }
int xGetLastError(sqlite3_vfs* v, int n, char* out) { return parent(v)->xGetLastError(parent(v), n, out); }
int xCurrentTimeInt64(sqlite3_vfs* v, sqlite3_int64* out) { return parent(v)->xCurrentTimeInt64(parent(v), out); }

// Our vfs object followed by the owner's address.
struct OwnedVfs {
    // Must stay first: ownerOf() and the destructor cast the vfs pointer back to OwnedVfs.
    sqlite3_vfs vfs;
    StoreIo* owner;
};

StoreIo* ownerOf(sqlite3_vfs* v) { return reinterpret_cast<OwnedVfs*>(v)->owner; }

}  // namespace

StoreIo::StoreIo() {
    sqlite3_vfs* base = sqlite3_vfs_find(nullptr);
    if (!base) throw std::runtime_error("no SQLite file layer");
    auto owned = std::make_unique<OwnedVfs>();
    // SQLite finds a vfs by name, so each StoreIo takes a new number: the first is tavro-store-1,
    // the next tavro-store-2.
    static std::atomic<unsigned> counter{0};
    name_ = "tavro-store-" + std::to_string(++counter);
    sqlite3_vfs& v = owned->vfs;
    v.iVersion = 2;
    v.szOsFile = int(sizeof(ShimFile)) + base->szOsFile;
    v.mxPathname = base->mxPathname;
    // SQLite keeps this pointer, so name_ must not change while the vfs is registered.
    v.zName = name_.c_str();
    v.pAppData = base;
    v.xOpen = xOpen;
    v.xDelete = xDelete;
    v.xAccess = xAccess;
    v.xFullPathname = xFullPathname;
    v.xDlOpen = xDlOpen;
    v.xDlError = xDlError;
    v.xDlSym = xDlSym;
    v.xDlClose = xDlClose;
    v.xRandomness = xRandomness;
    v.xSleep = xSleep;
    v.xCurrentTime = xCurrentTime;
    v.xGetLastError = xGetLastError;
    // Left null when the parent has no such method; SQLite then falls back to xCurrentTime.
    v.xCurrentTimeInt64 = base->iVersion >= 2 && base->xCurrentTimeInt64 ? xCurrentTimeInt64 : nullptr;
    owned->owner = this;
    // The 0 keeps this vfs from becoming the default, so databases opened without its name do not
    // pass through the switch.
    if (sqlite3_vfs_register(&v, 0) != SQLITE_OK) throw std::runtime_error("cannot set up the save store's file layer");
    // Ownership is let go only once registration has succeeded; a throw before this still frees
    // the object.
    vfs_ = &owned.release()->vfs;
}

StoreIo::~StoreIo() {
    // Unregistered before it is freed, because SQLite's list of vfs objects points into this
    // memory.
    sqlite3_vfs_unregister(vfs_);
    delete reinterpret_cast<OwnedVfs*>(vfs_);
}

}  // namespace tavro
