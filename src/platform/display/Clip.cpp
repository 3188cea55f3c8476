#include "display/Clip.h"

#include <algorithm>
#include <stdexcept>

#include "display/Stage.h"

namespace tavro {

namespace {
std::shared_ptr<const ClipDef> emptyDef() {
    static const auto def = std::make_shared<const ClipDef>();
    return def;
}
}  // namespace

Clip::Clip() : def_(emptyDef()) {}

Clip::Clip(ClipInit init) : def_(init.def ? std::move(init.def) : emptyDef()), factory_(init.factory) {
    if (!def_->children.empty() && !factory_)
        throw std::invalid_argument("clip '" + def_->symbol + "' has children but no factory to build them");
    setMouseEnabled(def_->mouseEnabled);
    setMouseChildren(def_->mouseChildren);
    syncChildren(1);
}

std::string Clip::currentLabel() const {
    const std::string* best = nullptr;
    int bestFrame = 0;
    for (auto& [label, frame] : def_->labels) {
        if (frame <= currentFrame_ && frame > bestFrame) {
            best = &label;
            bestFrame = frame;
        }
    }
    return best ? *best : std::string();
}

int Clip::frameOfLabel(std::string_view label) const {
    auto it = def_->labels.find(label);
    return it == def_->labels.end() ? 0 : it->second;
}

void Clip::gotoAndStop(int frame) { go(frame, false); }
void Clip::gotoAndPlay(int frame) { go(frame, true); }

bool Clip::gotoAndStop(std::string_view label) {
    int frame = frameOfLabel(label);
    if (frame > 0) go(frame, false);
    return frame > 0;
}

bool Clip::gotoAndPlay(std::string_view label) {
    int frame = frameOfLabel(label);
    if (frame > 0) go(frame, true);
    return frame > 0;
}

void Clip::go(int frame, bool play) {
    playing_ = play;
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == currentFrame_) return;
    enteringFirst_ = false;
    pendingScriptFrame_ = 0;  // the tick must not run the script of a frame this clip has left
    buildTick_ = currentTick();
    enterFrame(frame, built_);
}

void Clip::addFrameScript(int frame, std::function<void()> fn) {
    if (!fn) {
        scripts_.erase(frame);
        return;
    }
    scripts_[frame] = std::make_shared<const std::function<void()>>(std::move(fn));
    if (frame == 1 && built_ && enteringFirst_ && currentFrame_ == 1) runScript(1);
}

void Clip::finishBuild() {
    if (built_) return;
    built_ = true;
    runScript(currentFrame_);
}

bool Clip::advance(uint64_t tick) {
    enteringFirst_ = false;  // ticked: whatever frame 1 had bound has run
    if (!playing_ || totalFrames() <= 1) return false;
    int next = currentFrame_ >= totalFrames() ? 1 : currentFrame_ + 1;
    buildTick_ = tick;
    enterFrame(next, false);
    if (currentFrame_ == next) pendingScriptFrame_ = next;  // else a nested go-to already ran one
    return true;
}

void Clip::runEnteredScript() {
    int frame = pendingScriptFrame_;
    pendingScriptFrame_ = 0;
    if (frame != 0 && stage()) runScript(frame);
}

void Clip::enterFrame(int frame, bool runScriptNow) {
    currentFrame_ = frame;
    syncChildren(frame);
    if (runScriptNow && currentFrame_ == frame) runScript(frame);
}

// Removes the timeline children that are not on the frame, builds those that start on it and
// sets key-frame properties. A child's frame-1 script may send this clip elsewhere; the newer
// sync then owns the children and this one stops.
void Clip::syncChildren(int frame) {
    uint64_t generation = ++syncGeneration_;
    const auto def = def_;  // a script cannot swap it, but keep the children list alive regardless
    for (size_t i = 0; i < def->children.size(); ++i) {
        const ChildDef& child = def->children[i];
        int slot = int(i);
        if (!child.onFrame(frame, def->totalFrames)) {
            removeTimelineChild(slot);
            continue;
        }
        if (!timelineChildren_.contains(slot) && !placeChild(slot, child, generation)) return;
        if (DisplayObject* obj = placed(slot)) obj->applyKeyProps(child.propsAt(frame));
    }
}

// False when a nested go-to took over while the child was being built.
bool Clip::placeChild(int slot, const ChildDef& child, uint64_t generation) {
    DisplayObjectPtr obj = factory_->build(child);
    if (generation != syncGeneration_) return false;
    timelineChildren_[slot] = obj;
    if (!obj) return true;
    obj->setBuiltOnTick(buildTick_);
    size_t index = timelineIndex(slot);
    if (addChildAt(obj, index)) obj->setTimelineSlot(slot);
    return true;
}

void Clip::removeTimelineChild(int slot) {
    auto it = timelineChildren_.find(slot);
    if (it == timelineChildren_.end()) return;
    if (DisplayObject* obj = placed(slot)) removeChild(obj);
    timelineChildren_.erase(it);
}

// Timeline children stay below the ones code added, in definition order.
size_t Clip::timelineIndex(int slot) const {
    const auto& kids = children();
    for (size_t i = 0; i < kids.size(); ++i) {
        if (!kids[i]->placedByTimeline() || kids[i]->timelineSlot() > slot) return i;
    }
    return kids.size();
}

// The object the timeline placed for the slot, while it is still this clip's own.
DisplayObject* Clip::placed(int slot) const {
    auto it = timelineChildren_.find(slot);
    if (it == timelineChildren_.end()) return nullptr;
    auto obj = it->second.lock();
    if (!obj || obj->parent() != this || obj->timelineSlot() != slot) return nullptr;
    return obj.get();
}

void Clip::runScript(int frame) {
    auto it = scripts_.find(frame);
    if (it == scripts_.end()) return;
    Script script = it->second;                 // survives the script clearing itself
    auto keepAlive = weak_from_this().lock();   // and the clip, should the script remove it
    (*script)();
}

uint64_t Clip::currentTick() const {
    const Stage* s = stage();
    return s ? s->tickCount() : 0;
}

}  // namespace tavro
