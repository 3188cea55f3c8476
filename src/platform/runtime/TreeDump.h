#pragma once
// The display tree as indented text, one object a line, two spaces a level:
//   NAME KIND [frame=F label="L"] visible=true|false bounds=(x,y,w,h) [text="..."]
// NAME is the instance name or "-"; frame and label are given for clips, text for text fields
// (quoted and escaped as JSON strings). Bounds are stage bounds, one decimal.
#include <string>

namespace tavro {

class DisplayObject;

class TreeDump {
public:
    static std::string of(const DisplayObject& root);

private:
    static void line(const DisplayObject& o, int depth, std::string& out);
};

}  // namespace tavro
