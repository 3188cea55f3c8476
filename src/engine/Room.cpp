/*
 * Adds no behaviour to Clip; Section::updateMono recognises the type by dynamic_cast.
 */
#include "engine/Room.h"

namespace tavro {

Room::Room(ClipInit init) : Clip(std::move(init)) {}

}  // namespace tavro
