#pragma once
// The font file's bytes, for the faces to read from memory. Read through a file, the font
// library seeks and reads a few bytes at a time, thousands of system calls in a frame that lays
// out new text; mapped, a read is a copy, and only the pages read are resident (shared with the
// system's file cache). Where mapping is not to be had, the file is read whole.
#include <cstddef>
#include <string>
#include <vector>

namespace tavro {

class FontFile {
public:
    // Throws std::runtime_error saying why the file cannot be read.
    explicit FontFile(const std::string& path);
    ~FontFile();
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    const unsigned char* data() const { return data_; }
    size_t size() const { return size_; }

private:
    const unsigned char* data_ = nullptr;
    size_t size_ = 0;
    bool mapped_ = false;
    std::vector<unsigned char> read_;  // the bytes when they are not mapped
};

}  // namespace tavro
