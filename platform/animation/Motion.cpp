/*
 * Runs timed motions. Start makes a State, applies 0 and hands it to the World's MotionSystem,
 * which owns it; a Motion holds it weakly, so a handle does not keep a motion going. In the
 * Animation phase the system advances each playing state by the frame's delta: Advance counts off
 * the delay, then the loops, and Show turns elapsed time into eased progress for apply. A
 * completed motion is discarded unless kept, and dead ones are erased at the end of the phase.
 */
#include "platform/animation/Motion.h"

#include "platform/scene/FrameTime.h"
#include "platform/scene/World.h"

namespace Velmor {

struct Motion::State {
    enum class Stage { Forwards, Backwards, Resting, Discarded };

    bool IsAlive() const { return stage != Stage::Discarded && target; }
    bool IsPlaying() const { return IsAlive() && stage != Stage::Resting; }

    void Advance(float delta) {
        if (stage == Stage::Backwards) {
            elapsed = std::max(0.0f, elapsed - delta);
            stage = elapsed > 0 ? stage : Stage::Resting;
            Show();
            return;
        }
        // What is left of the frame after the delay goes into the motion: delay 0.3 and delta 0.5
        // give it 0.2.
        const float waited = std::min(delay, delta);
        delay -= waited;
        if (delay > 0) {
            return;
        }
        // One long frame may span several loops, and the remainder carries over: with seconds 0.5,
        // elapsed 0.4 and delta 0.7, 1.1 becomes 0.1 two loops on. The tolerance ends a loop whose
        // frames add up to just short of it.
        for (elapsed += delta - waited; elapsed >= seconds - TimeTolerance; elapsed -= seconds) {
            if (loops > 0 && loopsDone + 1 >= loops) {
                return Complete();
            }
            ++loopsDone;
            // Subtracting a length of about zero would never get an endless motion out of this
            // loop, so such a motion does one loop a frame.
            if (seconds <= TimeTolerance) {
                break;
            }
        }
        Show();
    }

    void Show() const {
        const float progress = seconds > 0 ? Clamp01(elapsed / seconds) : stage == Stage::Forwards;
        Show(progress);
    }

    void Show(float progress) const {
        const float t = loopKind == LoopKind::BackAndForth && loopsDone % 2 == 1 ? 1 - progress : progress;
        apply(ease.KeyCount() > 1 ? ease.Evaluate(t * ease.Duration()) : t);
    }

    void Complete() {
        // The last loop decides where it ends: two loops BackAndForth give loopsDone 1, so Show(1)
        // turns progress 1 into 0. Callers ensure that loops is positive.
        elapsed = seconds;
        loopsDone = loops - 1;
        stage = Stage::Resting;
        Show(1);
        if (const std::function<void()> action = onComplete) {
            Guarded(target.Get(), action);
        }
        // The action may have called PlayBackwards or Discard, so the stage is looked at again.
        if (!kept && stage == Stage::Resting) {
            Discard();
        }
    }

    void Discard() {
        // The stage changes first, so a Discard from within the action does nothing and the action
        // runs at most once. It is skipped if the target is gone.
        if (std::exchange(stage, Stage::Discarded) != Stage::Discarded && onDiscard && target) {
            Guarded(target.Get(), std::exchange(onDiscard, {}));
        }
    }

    static constexpr float TimeTolerance = 1e-5f;

    Handle<const Object> target;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    std::function<void()> onDiscard;
    Curve ease;
    float seconds = 0;
    float delay = 0;
    /// Within the present loop.
    float elapsed = 0;
    int loops = 1;
    int loopsDone = 0;
    LoopKind loopKind = LoopKind::Restart;
    Stage stage = Stage::Forwards;
    bool kept = false;
};

/// Moves every motion on, once a frame.
class MotionSystem final : public WorldSystem {
public:
    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Animation) {
            return;
        }
        // Actions may start motions, which can reallocate the vector: hence an index, and a count
        // taken beforehand. New ones first advance in the next frame.
        for (size_t index = 0, count = motions.size(); index < count; ++index) {
            Advance(*motions[index]);
        }
        std::erase_if(motions, [](const auto& motion) { return !motion->IsAlive(); });
    }

    std::vector<std::shared_ptr<Motion::State>> motions;

private:
    static void Advance(Motion::State& motion) {
        try {
            if (motion.IsPlaying()) {
                motion.Advance(FrameTime::Delta());
            }
        } catch (const std::exception&) {
            Log::Caught(std::current_exception(), motion.target.Get());
            motion.Discard();
        }
    }
};

Motion Motion::Start(Ptr<const Object> target, float seconds, std::function<void(float)> apply) {
    const auto state = std::make_shared<State>();
    state->target = &*target;
    state->seconds = seconds > 0 ? seconds : 0;
    state->apply = std::move(apply);
    // Called before the motion is registered, so if it throws, nothing stays behind.
    state->apply(0);
    World::System<MotionSystem>().motions.push_back(state);

    Motion motion;
    motion.m_state = state;
    return motion;
}

template <class Change>
const Motion& Motion::IfAlive(Change change) const {
    if (const std::shared_ptr<State> state = m_state.lock(); state && state->IsAlive()) {
        change(*state);
    }
    return *this;
}

const Motion& Motion::SetEase(Curve ease) const {
    return IfAlive([&](State& state) { state.ease = std::move(ease); });
}

const Motion& Motion::SetLoops(int count, LoopKind kind) const {
    return IfAlive([&](State& state) {
        state.loops = count == 0 ? 1 : count;
        state.loopKind = kind;
    });
}

const Motion& Motion::SetDelay(float seconds) const {
    return IfAlive([&](State& state) { state.delay = seconds > 0 ? seconds : 0; });
}

const Motion& Motion::SetKept(bool kept) const {
    return IfAlive([&](State& state) { state.kept = kept; });
}

const Motion& Motion::OnComplete(std::function<void()> action) const {
    return IfAlive([&](State& state) { state.onComplete = std::move(action); });
}

const Motion& Motion::OnDiscard(std::function<void()> action) const {
    return IfAlive([&](State& state) { state.onDiscard = std::move(action); });
}

bool Motion::IsAlive() const {
    const std::shared_ptr<State> state = m_state.lock();
    return state && state->IsAlive();
}

bool Motion::IsPlaying() const {
    const std::shared_ptr<State> state = m_state.lock();
    return state && state->IsPlaying();
}

void Motion::Discard() const {
    IfAlive([](State& state) { state.Discard(); });
}

void Motion::Complete() const {
    IfAlive([](State& state) {
        if (state.IsPlaying() && state.loops > 0) {
            state.Complete();
        }
    });
}

void Motion::PlayBackwards() const {
    IfAlive([](State& state) { state.stage = State::Stage::Backwards; });
}

Wait Motion::operator co_await() const {
    // The copied handle holds the motion weakly, so the wait also ends when it is discarded or its
    // target goes.
    return Until([motion = *this] { return !motion.IsPlaying(); });
}

} // namespace Velmor
