#include "display/Stage.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace tavro {

namespace {
// Whether the object and all its ancestors are shown: hidden objects receive nothing.
bool shown(const DisplayObject* o) {
    for (; o; o = o->parent()) {
        if (!o->visible()) return false;
    }
    return true;
}

// Epochs are never reused, not even by a stage made where another was.
uint64_t nextDamageEpoch() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}
}  // namespace

Stage::Stage() : damageEpoch_(nextDamageEpoch()) {}

FrameListenerHandle Stage::addFrameListener(FrameListener fn) {
    return FrameListenerHandle(frameListeners_, frameListeners_->add(std::move(fn)));
}

void Stage::tick() {
    if (ticking_) return;  // a listener cannot start a tick inside a tick
    ticking_ = true;
    struct Done {
        Stage& s;
        ~Done() {
            if (!s.clipsListed_) s.tickClips_.clear();
            s.frameListeners_->dropRemoved();
            s.ticking_ = false;
        }
    } done{*this};
    ++tickCount_;
    if (!clipsListed_) {
        tickClips_.clear();
        collectClips(*this);
        clipsListed_ = true;
    }
    movePlayheads();
    runEnteredScripts();
    runFrameListeners();
}

void Stage::childrenChanged() {
    clipsListed_ = false;
    if (ticking_) return;
    // Emptied before the references drop, in case a clip that ends changes the tree again.
    std::vector<std::shared_ptr<Clip>> gone;
    gone.swap(tickClips_);
}

void Stage::collectClips(const Container& c) {
    for (const DisplayObjectPtr& child : c.children()) {
        const Container* container = child->asContainer();
        if (!container) continue;
        if (Clip* clip = child->asClip()) tickClips_.push_back(std::shared_ptr<Clip>(child, clip));
        if (container->clipsWithin() > 0) collectClips(*container);
    }
}

// Clips removed by an earlier playhead, or built in this tick, stay where they are.
void Stage::movePlayheads() {
    for (const auto& clip : tickClips_) {
        if (clip->builtOnTick() == tickCount_ || clip->stage() != this) continue;
        clip->advance(tickCount_);
    }
}

void Stage::runEnteredScripts() {
    for (const auto& clip : tickClips_) clip->runEnteredScript();
}

void Stage::runFrameListeners() {
    const std::shared_ptr<FrameListenerList> list = frameListeners_;
    const auto& entries = list->entries;
    size_t count = entries.size();  // those added now wait for the next tick
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<FrameListener> fn = entries[i].fn;
        if (!entries[i].removed && fn && *fn) (*fn)();
    }
}

namespace {

void addBounded(std::vector<Rect>& rects, const Rect& r, size_t most) {
    if (rects.size() == most) {
        Rect all;
        for (const Rect& each : rects) all = all.united(each);
        rects.assign(1, all);
    }
    rects.push_back(r);
}

}  // namespace

double Stage::damageLogArea() {
    static const double area = [] {
        const char* v = std::getenv("TAVRO_DAMAGE_LOG");
        return v && *v ? std::atof(v) : -1.0;
    }();
    return area;
}

void Stage::addDamage(const Rect& stageRect, bool overCut, const DisplayObject* from, const char* why) {
    if (damage_.whole || stageRect.empty()) return;
    if (const double least = damageLogArea(); least >= 0 && stageRect.width * stageRect.height >= least)
        std::fprintf(stderr, "damage tick %llu: %.0f,%.0f %.0fx%.0f by %s %s (%s)\n", (unsigned long long)tickCount_,
                     stageRect.x, stageRect.y, stageRect.width, stageRect.height, from ? from->kind() : "-",
                     from ? from->path().c_str() : "(gone)", why);
    addBounded(damage_.rects, stageRect, kMaxDamage);
    // The cut's own tree draws over the picture kept under it; anything else may change that.
    if (!overCut) addBounded(damage_.under, stageRect, kMaxDamage);
}

void Stage::setCut(const DisplayObject* o) {
    if (o == cutAt_ && (!o || !cut_.expired())) return;
    cut_ = o ? o->weak_from_this() : std::weak_ptr<const DisplayObject>();
    cutAt_ = cut_.expired() ? nullptr : o;
    ++cutRevision_;
}

void Stage::damageWhole() {
    if (damageLogArea() >= 0) std::fprintf(stderr, "damage tick %llu: whole\n", (unsigned long long)tickCount_);
    damage_.whole = true;
    damage_.rects.clear();
    damage_.under.clear();
    queued_.clear();
}

const char* Stage::Drawing::changeTo(const Drawing& now) const {
    if (!drawn || !now.drawn) return drawn == now.drawn ? nullptr : drawn ? "drawn no more" : "shown";
    if (content != now.content) return "redrawn";
    if (matrix != now.matrix) return "moved";
    if (alpha != now.alpha) return "faded";
    if (masked != now.masked || (masked && clip != now.clip)) return "clipped";
    return nullptr;
}

// The entry of this epoch, if the object has one.
Stage::Queued* Stage::queuedEntry(const DisplayObject& o) {
    if (o.damageEpoch_ != damageEpoch_ || o.damageSlot_ >= queued_.size()) return nullptr;
    Queued& e = queued_[o.damageSlot_];
    return e.raw == &o ? &e : nullptr;
}

// An object no shared pointer holds (a stage made on the stack) cannot be waited for.
Stage::Queued* Stage::newEntry(DisplayObject& o) {
    std::weak_ptr<DisplayObject> w = o.weak_from_this();
    if (w.expired() || queued_.size() == kMaxQueued) {
        damageWhole();
        return nullptr;
    }
    o.damageEpoch_ = damageEpoch_;
    o.damageSlot_ = uint32_t(queued_.size());
    Queued& e = queued_.emplace_back();
    e.object = std::move(w);
    e.raw = &o;
    return &e;
}

// How the object is drawn: as in the last frame taken (before its first change in this epoch;
// its ancestors may have changed already, and the nearest one recorded gives how they were
// drawn), or as it is now. The ink only for the first: the present one is wanted only for damage.
Stage::Drawing Stage::drawing(const DisplayObject& o, bool asLastTaken) {
    const DisplayObject* cut = liveCut();
    Matrix m = o.localMatrix();
    bool drawn = o.visible() && !o.isMask();
    bool overCut = &o == cut;
    bool onStage = asLastTaken || &o == this;
    for (const DisplayObject* p = o.parent(); p; p = p->parent()) {
        if (const Queued* e = asLastTaken ? queuedEntry(*p) : nullptr; e && e->recorded) {
            m = e->was.matrix * m;
            drawn = drawn && e->was.drawn;
            overCut = overCut || e->was.overCut;
            break;
        }
        m = p->localMatrix() * m;
        drawn = drawn && p->visible() && !p->isMask();
        overCut = overCut || p == cut;
        onStage = onStage || p == this;
    }
    Drawing d;
    d.matrix = m;
    d.alpha = o.alpha();
    d.content = o.content_;
    d.drawn = drawn && onStage;
    d.overCut = overCut;
    d.masked = o.mask() != nullptr;
    if (d.masked) d.clip = o.mask()->stageBounds();
    if (asLastTaken && d.drawn) d.ink = m.applyBounds(o.inkBounds());
    return d;
}

void Stage::recordDrawn(DisplayObject& o) { record(o, false); }

// One that left the stage in this frame and came back is recorded as it was drawn then.
void Stage::recordJoined(DisplayObject& o) { record(o, true); }

void Stage::record(DisplayObject& o, bool joined) {
    if (damage_.whole) return;
    Queued* e = queuedEntry(o);
    if (e && (e->recorded || e->fresh)) return;  // recorded already, or not as drawn any more
    Drawing was = joined ? Drawing{} : drawing(o, true);
    if (!e && !(e = newEntry(o))) return;
    e->was = was;
    e->recorded = true;
}

void Stage::queueDamage(DisplayObject& o) {
    if (damage_.whole) return;
    Queued* e = queuedEntry(o);
    if (!e && !(e = newEntry(o))) return;
    if (!e->recorded) e->fresh = true;
}

void Stage::queueWithin(DisplayObject& o, const Rect& localRect) {
    if (damage_.whole || localRect.empty()) return;
    Queued* e = queuedEntry(o);
    if (!e && !(e = newEntry(o))) return;
    e->within = e->within.united(localRect);
}

// Drawn as before: nothing, or only the part changed in place. Otherwise where it was and where it is.
void Stage::damageOf(const Queued& e, const DisplayObject* o) {
    Drawing now = o ? drawing(*o, false) : Drawing{};
    const char* change = e.recorded ? e.was.changeTo(now) : nullptr;
    if (change && e.was.drawn) addDamage(e.was.ink, e.was.overCut, o, change);
    if (!now.drawn) return;
    Rect ink;
    if (change || e.fresh) {
        ink = now.matrix.applyBounds(o->inkBounds());
        addDamage(ink, now.overCut, o, change ? change : "new");
    }
    if (e.within.empty()) return;
    const Rect part = now.matrix.applyBounds(e.within);
    if (part.intersected(ink) != part) addDamage(part, now.overCut, o, "in place");
}

Stage::FromCut Stage::drawnFromCut() {
    FromCut out;
    const DisplayObject* cut = liveCut();
    if (!cut || damage_.whole || cut->stage() != this) return out;
    const Queued* e = queuedEntry(*cut);
    if (e && e->fresh) return out;  // changed with nothing recorded: it may have been drawn
    out.cutDrawn = e && e->recorded ? e->was.drawn : drawing(*cut, true).drawn;
    for (const DisplayObject* o = cut; const Container* p = o->parent(); o = p) {
        const auto& kids = p->children();
        for (auto it = kids.begin() + (p->childIndex(o) + 1); it != kids.end(); ++it)
            if (Drawing d = drawing(**it, true); d.drawn && !d.ink.empty()) out.ink.push_back(d.ink);
    }
    return out;
}

Stage::Damage Stage::takeDamage() {
    for (const Queued& e : queued_) {
        std::shared_ptr<DisplayObject> o = e.object.lock();
        damageOf(e, o.get());
    }
    queued_.clear();
    damageEpoch_ = nextDamageEpoch();
    Damage out = std::move(damage_);
    damage_ = {};
    return out;
}

DisplayObject* Stage::targetAt(Point p) {
    DisplayObject* t = hitTarget(p);
    return t == this ? nullptr : t;
}

DisplayObject* Stage::eventTarget(Point p) {
    DisplayObject* t = targetAt(p);
    return t ? t : this;
}

void Stage::press(Point p) {
    touchDown_ = true;
    touchPos_ = p;
    DisplayObject* target = eventTarget(p);
    pressed_ = target == this ? std::weak_ptr<DisplayObject>() : target->weak_from_this();
    dispatchRollOuts(target, p);
    dispatchBubbling(TouchType::Press, target, p);
}

void Stage::move(Point p) {
    touchPos_ = p;
    DisplayObject* target = eventTarget(p);
    dispatchRollOuts(target, p);
    dispatchBubbling(TouchType::Move, target, p);
}

void Stage::release(Point p) {
    touchPos_ = p;
    bool wasDown = touchDown_;
    touchDown_ = false;
    auto pressed = pressed_.lock();
    pressed_.reset();
    over_.clear();
    DisplayObject* target = eventTarget(p);
    auto keepTarget = target == this ? nullptr : target->weak_from_this().lock();
    DisplayObject* pressTarget = !wasDown ? nullptr : pressed ? pressed.get() : this;
    dispatchBubbling(TouchType::Release, target, p, pressTarget);
    if (!wasDown || !pressed || pressed->stage() != this) return;
    auto* pressedContainer = dynamic_cast<Container*>(pressed.get());
    bool inside = target == pressed.get() || (pressedContainer && pressedContainer->contains(target));
    // The release target may have left the tree in a Release listener; it was under the point.
    if (!inside) dispatchBubbling(TouchType::ReleaseOutside, pressed.get(), p, pressed.get());
}

// From the target up to the stage, held so listeners can take objects off the tree mid-way.
std::vector<std::shared_ptr<DisplayObject>> Stage::chainOf(DisplayObject* target) const {
    std::vector<std::shared_ptr<DisplayObject>> chain;
    for (DisplayObject* o = target; o && o != this; o = o->parent()) chain.push_back(o->weak_from_this().lock());
    return chain;
}

void Stage::dispatchBubbling(TouchType type, DisplayObject* target, Point p, DisplayObject* pressTarget) {
    TouchEvent e;
    e.type = type;
    e.stage = p;
    e.target = target;
    e.pressTarget = pressTarget;
    std::vector<std::shared_ptr<DisplayObject>> chain = chainOf(target);
    for (auto& o : chain) {
        if (!o) continue;
        o->dispatchTouch(e);
        if (e.propagationStopped) return;
    }
    dispatchTouch(e);
}

// Each object of the last chain that the new one no longer holds gets RollOut, innermost first.
void Stage::dispatchRollOuts(DisplayObject* newOver, Point p) {
    std::vector<std::shared_ptr<DisplayObject>> now = chainOf(newOver);
    std::vector<std::weak_ptr<DisplayObject>> before;
    before.swap(over_);
    over_.reserve(now.size());
    for (auto& o : now) over_.push_back(o);
    for (auto& w : before) {
        auto o = w.lock();
        if (!o || std::find(now.begin(), now.end(), o) != now.end()) continue;
        if (o->stage() != this || !shown(o.get())) continue;
        TouchEvent e;
        e.type = TouchType::RollOut;
        e.stage = p;
        e.target = o.get();
        o->dispatchTouch(e);
    }
}

}  // namespace tavro
