/*
 * Gives a test its own directory under the system's temporary path, made on construction and
 * removed with its contents on destruction. The fixture constructor first runs the plain one, then
 * copies over it, and write() adds or replaces single files.
 */
#pragma once
// A throw-away asset folder for one test: a copy of a fixture library, or files written by the test.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace tavro::test {

inline std::filesystem::path fixture(const std::string& name) {
    return std::filesystem::path(TAVRO_SOURCE_DIR) / "tests/platform/assets/fixtures" / name;
}

class TempAssets {
public:
    TempAssets() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "tavro-assets-XXXXXX").string();
        // mkdtemp puts the chosen name in place of the Xs, so tmpl must be a writable string.
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        dir_ = tmpl;
        std::filesystem::create_directories(dir_ / "library");
    }
    // Once the delegated constructor has finished, the destructor runs even if this copy throws.
    explicit TempAssets(const std::string& fixtureName) : TempAssets() {
        std::filesystem::copy(fixture(fixtureName), dir_, std::filesystem::copy_options::recursive |
                                                              std::filesystem::copy_options::overwrite_existing);
    }
    ~TempAssets() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path write(const std::string& relative, const std::string& text) const {
        auto p = dir_ / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }

private:
    std::filesystem::path dir_;
};

}  // namespace tavro::test
