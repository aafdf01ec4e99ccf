#include "engine/tween/TweenRunner.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace engine {
namespace {

// Frame steps are floats that rarely sum to an interval exactly; times this close count as
// reached, so a step that lands on a callback's time fires it in that frame and not the next.
constexpr double TimeEpsilon = 1e-5;
constexpr double BeforeStart = -std::numeric_limits<double>::infinity();
constexpr std::size_t PrefetchAhead = 8;

// The two cache lines a step reads: the timing fields and a small action.
void Prefetch(const TweenCore& tween)
{
    const auto* bytes = reinterpret_cast<const char*>(&tween);
    __builtin_prefetch(bytes, 1);
    __builtin_prefetch(bytes + 64, 0);
}

} // namespace

TweenRunner::BusyScope::BusyScope(TweenRunner& runner)
    : m_runner(runner)
{
    ++m_runner.m_busy;
}

TweenRunner::BusyScope::~BusyScope()
{
    if (--m_runner.m_busy == 0) m_runner.FlushReleases();
}

TweenRunner::RootScope::RootScope(TweenRunner& runner, TweenCore& root)
    : m_runner(runner)
    , m_root(root)
    , m_previous(runner.m_root)
{
    m_runner.m_root = &root;
    root.updating = true;
}

TweenRunner::RootScope::~RootScope()
{
    m_root.updating = false;
    m_runner.m_root = m_previous;
}

TweenRunner::TweenRunner(Engine& engine)
    : m_engine(engine)
{
    FrameStages& stages = engine.Stages();
    stages.Add(FrameStage::FixedUpdate, StageOrder::Tweens, [this] { Update(UpdateType::Fixed); });
    stages.Add(FrameStage::Update, StageOrder::Tweens, [this] { Update(UpdateType::Normal); });
}

TweenRunner& TweenRunner::Current()
{
    return Of(Engine::Current());
}

TweenRunner& TweenRunner::Of(Engine& engine)
{
    return engine.Extension<TweenRunner>();
}

// ---- Storage ----

TweenCore& TweenRunner::Allocate(bool isSequence)
{
    std::uint32_t index;
    if (!m_free.empty()) {
        index = m_free.back();
        m_free.pop_back();
    } else {
        index = m_slotCount++;
        if (index % SlotsPerBlock == 0) {
            m_blocks.push_back(std::make_unique<TweenCore[]>(SlotsPerBlock));
            m_extraBlocks.push_back(std::make_unique<TweenExtras[]>(SlotsPerBlock));
        }
        Slot(index).index = index;
    }
    TweenCore& tween = Slot(index);
    tween.alive = true;
    tween.isSequence = isSequence;
    tween.ease = isSequence ? Ease::Linear : DefaultEase;
    ++tween.listStamp;
    RootList(UpdateType::Normal).push_back({index, tween.listStamp});
    ++m_activeRoots;
    return tween;
}

TweenCore& TweenRunner::AllocateTween(float duration)
{
    TweenCore& tween = Allocate(false);
    tween.duration = std::max(0.0f, duration);
    return tween;
}

void TweenRunner::Release(TweenCore& tween)
{
    for (const SequenceItem& item : Extras(tween).items)
        if (item.tween != NoTween) Release(Slot(item.tween));

    // Everything but the slot's identity goes back to its defaults.
    const std::uint32_t index = tween.index;
    const std::uint32_t generation = tween.generation;
    const std::uint32_t listStamp = tween.listStamp;
    // The action and callbacks go first, while the slot still reads as a dead tween: their
    // destructors may run code that looks it up. What is left is plain data.
    tween.action.Reset();
    Extras(tween) = TweenExtras{};
    std::destroy_at(&tween);
    std::construct_at(&tween);
    tween.index = index;
    tween.generation = generation;
    tween.listStamp = listStamp;
    m_free.push_back(index);
}

void TweenRunner::FlushReleases()
{
    // Releasing runs destructors of captured state, which may start or end other tweens.
    ++m_busy;
    while (!m_released.empty()) {
        const std::uint32_t index = m_released.back();
        m_released.pop_back();
        Release(Slot(index));
    }
    --m_busy;
}

bool TweenRunner::IsListed(const TweenCore& tween, RootEntry entry) const
{
    return tween.alive && tween.listStamp == entry.stamp;
}

// ---- Handles ----

TweenCore* TweenRunner::Find(const Tween& handle)
{
    if (handle.m_index >= m_slotCount) return nullptr;
    TweenCore& tween = Slot(handle.m_index);
    return tween.alive && tween.generation == handle.m_generation ? &tween : nullptr;
}

TweenCore& TweenRunner::RootOf(TweenCore& tween)
{
    TweenCore* root = &tween;
    while (!root->IsRoot()) root = &Slot(root->parent);
    return *root;
}

TweenCore* TweenRunner::Configurable(const Tween& handle, const char* setting)
{
    TweenCore* tween = Find(handle);
    if (!tween) return nullptr;
    if (!tween->IsRoot()) {
        Log::Error("Tween {} cannot change inside a sequence; set it before it joins", setting);
        return nullptr;
    }
    return tween;
}

void TweenRunner::SetUpdateType(TweenCore& tween, UpdateType type)
{
    if (tween.updateType == type) return;
    tween.updateType = type;
    ++tween.listStamp;
    RootList(type).push_back({tween.index, tween.listStamp});
}

void TweenRunner::KillRoot(TweenCore& root)
{
    if (!root.alive) return;
    BusyScope busy(*this);
    MarkDead(root);
    --m_activeRoots;
    m_released.push_back(root.index);
    FireKills(root);
}

void TweenRunner::MarkDead(TweenCore& tween)
{
    tween.alive = false;
    ++tween.generation;
    for (const SequenceItem& item : Extras(tween).items)
        if (item.tween != NoTween) MarkDead(Slot(item.tween));
}

void TweenRunner::FireKills(TweenCore& tween)
{
    for (const SequenceItem& item : Extras(tween).items)
        if (item.tween != NoTween) FireKills(Slot(item.tween));
    Fire(Extras(tween).onKill);
}

void TweenRunner::CompleteRoot(TweenCore& root)
{
    // Asked from one of its own callbacks: the update in progress finishes it.
    if (root.updating) {
        if (!root.completing) root.completeRequested = true;
        return;
    }
    BusyScope busy(*this);
    if (!TargetAlive(root)) {
        KillRoot(root);
        return;
    }
    CompleteNow(root);
}

void TweenRunner::Pause(const Tween& handle, bool paused)
{
    TweenCore* tween = Find(handle);
    if (!tween) return;
    if (!tween->IsRoot()) {
        Log::Warning("A tween inside a sequence plays and pauses with its sequence");
        return;
    }
    tween->paused = paused;
}

// ---- Creation and sequence building ----

Tween TweenRunner::Create(std::unique_ptr<TweenAction> action, float duration)
{
    TweenCore& tween = AllocateTween(duration);
    tween.action.Adopt(std::move(action));
    return Tween(weak_from_this(), tween.index, tween.generation);
}

Sequence TweenRunner::CreateSequence()
{
    TweenCore& sequence = Allocate(true);
    return Sequence(weak_from_this(), sequence.index, sequence.generation);
}

TweenCore* TweenRunner::Buildable(const Sequence& handle)
{
    TweenCore* sequence = Find(handle);
    if (!sequence) {
        Log::Error("A sequence that has ended cannot take more");
        return nullptr;
    }
    if (sequence->started || !sequence->IsRoot()) {
        Log::Error("A sequence cannot change once it has started or joined another sequence");
        return nullptr;
    }
    return sequence;
}

TweenCore* TweenRunner::Adoptable(const Tween& handle, const TweenCore& sequence)
{
    TweenCore* tween = handle.m_runner.lock().get() == this ? Find(handle) : nullptr;
    if (!tween) {
        Log::Error("A sequence can only take a live tween of its own engine");
        return nullptr;
    }
    if (tween == &sequence || !tween->IsRoot()) {
        Log::Error("A tween can join one sequence only, and not itself");
        return nullptr;
    }
    if (tween->started) {
        Log::Error("A tween that has started cannot join a sequence");
        return nullptr;
    }
    if (tween->loops < 0) {
        Log::Error("A tween that loops for ever cannot join a sequence");
        return nullptr;
    }
    return tween;
}

void TweenRunner::Place(TweenCore& sequence, TweenCore& child, double start)
{
    child.parent = sequence.index;
    ++child.listStamp; // the sequence drives it from now on
    --m_activeRoots;
    Insert(Extras(sequence), SequenceItem{start, child.index, nullptr});
    sequence.duration = std::max(sequence.duration, start + child.Span());
}

void TweenRunner::AddCallback(TweenCore& sequence, double start, std::function<void()> callback)
{
    Insert(Extras(sequence), SequenceItem{start, NoTween, std::move(callback)});
    sequence.duration = std::max(sequence.duration, start);
}

void TweenRunner::Insert(TweenExtras& sequence, SequenceItem item)
{
    const double start = item.start;
    const auto at = std::upper_bound(sequence.items.begin(), sequence.items.end(), start,
        [](double time, const SequenceItem& placed) { return time < placed.start; });
    sequence.items.insert(at, std::move(item));
    sequence.lastItemStart = start;
}

void TweenRunner::Shift(TweenCore& sequence, double seconds)
{
    for (SequenceItem& item : Extras(sequence).items) item.start += seconds;
    sequence.duration += seconds;
}

// ---- Playback ----

void TweenRunner::Update(UpdateType type)
{
    const engine::Time& time = m_engine.Time();
    const bool fixed = type == UpdateType::Fixed;
    const double scaled = fixed ? time.FixedStep() : time.DeltaTime();
    const double unscaled = fixed ? time.FixedStep() : time.UnscaledDeltaTime();

    BusyScope busy(*this);
    std::vector<RootEntry>& list = RootList(type);
    bool stale = false;
    // Tweens made by callbacks during this walk are appended and wait for the next update.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Records are fetched a few tweens ahead, so a long list steps from cache rather than
        // waiting on memory for each record in turn.
        if (i + PrefetchAhead < count) Prefetch(Slot(list[i + PrefetchAhead].index));
        const RootEntry entry = list[i];
        TweenCore& tween = Slot(entry.index);
        if (!IsListed(tween, entry)) {
            stale = true;
            continue;
        }
        if (tween.paused) continue;
        Advance(tween, tween.ignoreTimeScale ? unscaled : scaled);
        stale = stale || !tween.alive;
    }
    if (stale) std::erase_if(list, [this](RootEntry entry) { return !IsListed(Slot(entry.index), entry); });
}

void TweenRunner::Advance(TweenCore& root, double seconds)
{
    if (!TargetAlive(root)) {
        KillRoot(root);
        return;
    }
    {
        RootScope scope(*this, root);
        Goto(root, root.time + seconds);
    }
    if (!root.alive) return;
    if (root.completeRequested)
        CompleteNow(root);
    else if (root.completed)
        KillRoot(root);
}

void TweenRunner::CompleteNow(TweenCore& root)
{
    root.completeRequested = false;
    root.completing = true;
    if (root.loops < 0) root.loops = root.loop + 1;
    {
        RootScope scope(*this, root);
        Goto(root, std::max(root.time, root.Span()));
    }
    KillRoot(root);
}

// Moves a tween to `time` on its own clock and runs what it passes on the way.
void TweenRunner::Goto(TweenCore& tween, double time)
{
    const bool forward = time >= tween.time;
    tween.time = time;
    const double played = time - tween.delay;
    if (!tween.started) {
        if (!forward || played < -TimeEpsilon) return;
        tween.started = true;
        if (tween.action && TargetAlive(tween)) tween.action->Start();
        Fire(Extras(tween).onStart);
        if (Interrupted(tween)) return;
    }

    int loop = 0;
    double position = tween.duration;
    bool complete = true;
    if (tween.duration > 0.0 && (tween.loops < 0 || played < tween.duration * tween.loops - TimeEpsilon)) {
        const double clamped = std::max(played, 0.0);
        loop = LoopAt(tween, clamped + TimeEpsilon);
        position = std::clamp(clamped - loop * tween.duration, 0.0, tween.duration);
        complete = false;
    } else if (tween.duration > 0.0) {
        loop = tween.loops - 1;
    }

    // Each loop passed on the way ends in turn, so a sequence runs all of its callbacks.
    while (tween.loop < loop) {
        if (tween.isSequence) {
            DriveChildren(tween, Eased(tween, tween.loopType == LoopType::Yoyo && tween.loop % 2 == 1 ? 0.0 : 1.0)
                    * tween.duration);
            if (Interrupted(tween)) return;
        }
        Fire(Extras(tween).onStepComplete);
        if (Interrupted(tween)) return;
        ++tween.loop;
        if (tween.isSequence && tween.loopType != LoopType::Yoyo) {
            TweenExtras& sequence = Extras(tween);
            for (const SequenceItem& item : sequence.items)
                if (item.tween != NoTween) Rewind(Slot(item.tween));
            sequence.cursor = BeforeStart;
        }
    }
    tween.loop = loop;

    ApplyPosition(tween, loop, position);
    if (Interrupted(tween)) return;
    if (tween.hasOnUpdate) {
        Fire(Extras(tween).onUpdate);
        if (Interrupted(tween)) return;
    }

    if (!complete) {
        tween.completed = false;
        return;
    }
    if (tween.completed) return;
    tween.completed = true;
    Fire(Extras(tween).onStepComplete);
    if (Interrupted(tween)) return;
    Fire(Extras(tween).onComplete);
}

// The loop that played time `reached` (tolerance included) falls in: floor(reached / duration),
// found by comparing against the bounds of the last loop found while it stays clearly inside them.
int TweenRunner::LoopAt(TweenCore& tween, double reached)
{
    if (reached >= tween.loopFloor && reached < tween.loopCeiling) return tween.timedLoop;
    const int loop = static_cast<int>(std::floor(reached / tween.duration));
    // The margin is far wider than the rounding of the division and the products, so every time
    // inside the bounds divides to this same loop.
    constexpr double Margin = 1e-9;
    tween.timedLoop = loop;
    tween.loopFloor = loop == 0 ? 0.0 : loop * tween.duration * (1.0 + Margin);
    tween.loopCeiling = (loop + 1.0) * tween.duration * (1.0 - Margin);
    return loop;
}

void TweenRunner::ApplyPosition(TweenCore& tween, int loop, double position)
{
    double progress = 1.0;
    if (tween.duration > 0.0) {
        const bool backwards = tween.loopType == LoopType::Yoyo && loop % 2 == 1;
        progress = (backwards ? tween.duration - position : position) / tween.duration;
    }
    const double eased = Eased(tween, progress);
    if (tween.isSequence) {
        DriveChildren(tween, eased * tween.duration);
    } else if (tween.action && TargetAlive(tween)) {
        tween.action->Apply(static_cast<float>(eased), tween.loopType == LoopType::Incremental ? loop : 0);
    }
}

void TweenRunner::DriveChildren(TweenCore& sequence, double to)
{
    TweenExtras& extras = Extras(sequence);
    const double from = extras.cursor;
    extras.cursor = to;
    const bool forward = to >= from;
    const std::vector<SequenceItem>& items = extras.items;
    const std::size_t count = items.size();
    // A callback passed on the way runs at its own time: the tweens placed before it are
    // brought up to that time first, so a long step keeps everything in time order.
    for (std::size_t n = 0; n < count; ++n) {
        const std::size_t i = forward ? n : count - 1 - n;
        const SequenceItem& item = items[i];
        if (item.tween != NoTween || !Passes(item.start, from, to, forward)) continue;
        DriveTweens(sequence, item.start, forward, n);
        if (Interrupted(sequence)) return;
        Fire(item.callback);
        if (Interrupted(sequence)) return;
    }
    DriveTweens(sequence, to, forward, count);
}

void TweenRunner::DriveTweens(TweenCore& sequence, double to, bool forward, std::size_t itemCount)
{
    const std::vector<SequenceItem>& items = Extras(sequence).items;
    const std::size_t count = items.size();
    for (std::size_t n = 0; n < itemCount; ++n) {
        const SequenceItem& item = items[forward ? n : count - 1 - n];
        if (item.tween == NoTween) continue;
        TweenCore& child = Slot(item.tween);
        const double local = std::clamp(to - item.start, 0.0, child.Span());
        if (forward) {
            if (to - item.start < -TimeEpsilon) continue; // not reached yet
            if (child.started && local <= child.time) continue;
        } else if (!child.started || local >= child.time) {
            continue;
        }
        Goto(child, local);
        if (Interrupted(sequence)) return;
    }
}

bool TweenRunner::Passes(double time, double from, double to, bool forward)
{
    // Each time is passed once per crossing, in either direction; the tolerance counts a
    // time as reached when the clock lands a hair short of it.
    return forward ? from < time - TimeEpsilon && time - TimeEpsilon <= to
                   : to <= time + TimeEpsilon && time + TimeEpsilon < from;
}

void TweenRunner::Rewind(TweenCore& tween)
{
    // Before its start, so the next pass plays it again even if it takes no time.
    tween.time = BeforeStart;
    tween.loop = 0;
    tween.completed = false;
    TweenExtras& extras = Extras(tween);
    extras.cursor = BeforeStart;
    for (const SequenceItem& item : extras.items)
        if (item.tween != NoTween) Rewind(Slot(item.tween));
}

double TweenRunner::Eased(const TweenCore& tween, double progress) const
{
    if (tween.useCurve) return Extras(tween).curve.Evaluate(static_cast<float>(progress));
    // Kept in double so long sequences place their callbacks exactly.
    if (tween.ease == Ease::Linear) return progress;
    return EvaluateEase(tween.ease, static_cast<float>(progress), tween.overshoot, tween.period);
}

bool TweenRunner::TargetAlive(const TweenCore& tween) const
{
    return !tween.watchesTarget || Object::Find(tween.targetId) != nullptr;
}

bool TweenRunner::Interrupted(const TweenCore& tween) const
{
    return !tween.alive || (m_root && m_root->completeRequested);
}

void TweenRunner::Fire(const std::function<void()>& callback)
{
    if (callback) callback();
}

// ---- Global operations ----

int TweenRunner::EndRoots(const std::function<bool(const TweenCore&, const TweenExtras&)>& match, bool complete)
{
    BusyScope busy(*this);
    // Collected first: ending one tween may start or end others.
    std::vector<Tween> matches;
    for (const std::vector<RootEntry>& list : m_roots)
        for (const RootEntry entry : list) {
            const TweenCore& tween = Slot(entry.index);
            if (IsListed(tween, entry) && match(tween, Extras(tween)))
                matches.push_back(Tween(weak_from_this(), tween.index, tween.generation));
        }
    int ended = 0;
    for (const Tween& handle : matches) {
        TweenCore* tween = Find(handle);
        if (!tween) continue;
        if (complete)
            CompleteRoot(*tween);
        else
            KillRoot(*tween);
        ++ended;
    }
    return ended;
}

int TweenRunner::KillTarget(const Object* target, bool complete)
{
    return KillTarget(static_cast<const void*>(target), complete);
}

int TweenRunner::KillTarget(const void* target, bool complete)
{
    if (!target) return 0;
    return EndRoots(
        [target](const TweenCore& tween, const TweenExtras& extras) {
            // A watched object that is gone no longer owns the address.
            return extras.target == target
                && (!tween.watchesTarget || static_cast<const void*>(Object::Find(tween.targetId)) == target);
        },
        complete);
}

int TweenRunner::KillId(int id, bool complete)
{
    return EndRoots([id](const TweenCore&, const TweenExtras& extras) { return extras.hasIntId && extras.intId == id; },
        complete);
}

int TweenRunner::KillId(std::string_view id, bool complete)
{
    return EndRoots(
        [id](const TweenCore&, const TweenExtras& extras) { return extras.hasStringId && extras.stringId == id; },
        complete);
}

int TweenRunner::KillAll(bool complete)
{
    return EndRoots([](const TweenCore&, const TweenExtras&) { return true; }, complete);
}

} // namespace engine
