#pragma once
// Facts about the device the game reads: system name, manufacturer and screen size in pixels.
//
// Desktop values: "Linux" or "Windows", manufacturer "Desktop", the screen the backend measured
// (640 x 960 until it does). Tests and headless runs set them through the environment:
//   TAVRO_OS=iOS              the system name
//   TAVRO_MANUFACTURER=...    the manufacturer string
//   TAVRO_SCREEN=1242x2688    the screen, width x height in pixels
// A variable that is set wins over the backend's measurement.
#include <string>

namespace tavro {

class DeviceInfo {
public:
    DeviceInfo();  // reads the environment

    const std::string& osName() const { return os_; }
    const std::string& manufacturer() const { return maker_; }
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }

    // The backend's measurement of the screen; ignored when TAVRO_SCREEN is set.
    void setMeasuredScreen(int width, int height);
    // "WxH" with both positive; false (and nothing changed) otherwise.
    static bool parseSize(const std::string& text, int& width, int& height);

private:
    std::string os_, maker_;
    int width_ = 640, height_ = 960;
    bool screenFixed_ = false;
};

}  // namespace tavro
