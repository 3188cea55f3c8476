/*
 * Gets a font file's bytes into memory, by a read-only mapping where the platform has one and
 * otherwise by reading the file into a vector. Either way data_ and size_ describe the bytes, and
 * mapped_ records whether the destructor has a mapping to undo.
 */
#include "text/FontFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define TAVRO_FONT_MAP 1
#endif

namespace tavro {

namespace {

#ifdef TAVRO_FONT_MAP
// The file mapped read-only, or null (errno says why) when it cannot be opened or mapped.
const unsigned char* mapFile(const std::string& path, size_t& size) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    void* at = MAP_FAILED;
    if (::fstat(fd, &st) == 0) {
        if (st.st_size > 0) {
            size = size_t(st.st_size);
            at = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        } else {
            errno = EINVAL;  // an empty file is no font
        }
    }
    // close() may overwrite errno, and the constructor chooses between throwing and falling back
    // by it, so the first failure's code is kept across the call.
    const int why = errno;
    ::close(fd);  // a mapping outlives its descriptor
    errno = why;
    return at == MAP_FAILED ? nullptr : static_cast<const unsigned char*>(at);
}
#endif

}  // namespace

FontFile::FontFile(const std::string& path) {
#ifdef TAVRO_FONT_MAP
    if ((data_ = mapFile(path, size_))) {
        mapped_ = true;
        return;
    }
    // These errors would meet a plain read too, so they end here; after other failures, such as a
    // file system that cannot map, the stream below gets its try.
    if (errno == ENOENT || errno == EACCES || errno == EINVAL)
        throw std::runtime_error(errno == EINVAL ? "empty file" : std::strerror(errno));
#endif
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read it");
    read_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (read_.empty()) throw std::runtime_error("empty file");
    data_ = read_.data();
    // Replaces the size a failed mapping may have left behind.
    size_ = read_.size();
}

FontFile::~FontFile() {
#ifdef TAVRO_FONT_MAP
    if (mapped_) ::munmap(const_cast<unsigned char*>(data_), size_);
#endif
}

}  // namespace tavro
