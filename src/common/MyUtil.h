#pragma once
// Small stateless helpers shared by the shell, the game scene, popups and the ads.
#include <string>

#include "display/Geometry.h"

namespace tavro {

class Browser;
class DisplayObject;

class MyUtil {
public:
    MyUtil() = delete;

    // An integer from nMin to nMax, both included, each equally likely.
    static int xGetRandom(int nMin, int nMax);
    // Strips leading and trailing spaces, line feeds and carriage returns, nothing else.
    static std::string trim(const std::string& str);
    // Asks the browser to open the address; whether it took it. Never throws.
    static bool webOpen(Browser& browser, const std::string& url);
    // The stage position of the object's origin.
    static Point getGlobalPoint(const DisplayObject& obj);
    // The straight-line distance between two points.
    static double _absXY(Point first, Point second);
};

}  // namespace tavro
