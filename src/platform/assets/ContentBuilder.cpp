/*
 * Turns text and shape definitions into display objects, setting their properties before handing
 * them over. A shape with captions becomes a container, with the drawing added first and one text
 * field per caption after it.
 */
#include "assets/ContentBuilder.h"

#include <algorithm>

#include "display/Container.h"

namespace tavro {

std::shared_ptr<TextField> ContentBuilder::text(const TextDef& def) {
    auto tf = std::make_shared<TextField>();
    tf->setFormat(def.format);
    tf->setPosition(def.box.x, def.box.y);
    tf->setWordWrap(def.wordWrap);
    tf->setMultiline(def.multiline);
    tf->setWidth(def.box.width);
    tf->setHeight(def.box.height);
    tf->setMouseWheelEnabled(def.wheel);
    if (def.html) tf->setHtmlText(def.text);
    else tf->setText(def.text);
    // Last, so the box follows the text it was given.
    tf->setAutoSize(def.autoSize);
    return tf;
}

DisplayObjectPtr ContentBuilder::shape(const ShapeDef& def) {
    auto shape = std::make_shared<Shape>(def.ops);
    if (def.captions.empty()) return shape;
    auto group = std::make_shared<Container>();
    group->addChild(shape);
    for (auto& c : def.captions) group->addChild(caption(c));
    return group;
}

// Centred both ways in its rectangle; a caption only labels a picture, so it takes no touches.
std::shared_ptr<TextField> ContentBuilder::caption(const CaptionDef& def) {
    auto tf = std::make_shared<TextField>();
    TextFormat f;
    f.size = def.size;
    f.color = def.color;
    f.bold = def.bold;
    f.align = TextFormat::Align::Center;
    tf->setFormat(f);
    tf->setWordWrap(true);
    tf->setWidth(def.rect.width);
    tf->setHeight(def.rect.height);
    tf->setText(def.text);
    // The height is measured only once format, wrapping, width and text are set, since these
    // decide it. In a rectangle at y 10 and 40 high, text 20 high starts at 10 + (40 - 20) / 2 =
    // 20 and the field keeps the 30 below. Text taller than the rectangle starts at its top edge.
    double top = def.rect.y + std::max(0.0, (def.rect.height - tf->textHeight()) / 2);
    tf->setPosition(def.rect.x, top);
    tf->setHeight(def.rect.bottom() - top);
    tf->setMouseEnabled(false);
    return tf;
}

}  // namespace tavro
