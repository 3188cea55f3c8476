#include "engine/Section.h"

namespace tavro {

Section::Section(Main& m, GameScene* scene, int start) : main(m), gameScene(scene), startNo(start) {}

Section::~Section() = default;

std::string Section::className(int sectionNo) { return "Section" + std::to_string(sectionNo); }

}  // namespace tavro
