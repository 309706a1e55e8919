// The laboratory's run control: the run on record, walked forwards and back
// a tick at a time or to any tick, without any toolkit.
//
// The run is recorded as the specified screen's run control records its own
// (control/run_control.h): the world at tick 0 and a checkpoint every
// kLabCheckpointInterval ticks.  Every tick is one World::AdvanceTo to that
// tick's time, and the world carries all it needs to go on (each ball's last
// event and last contact), so tick n replayed from the nearest checkpoint is
// bit for bit the state the plain run had at tick n, at any restitution.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "lab/setup.h"
#include "lab/ticks.h"
#include "lab/world.h"

namespace lab_control {

using lab::kLabTicksPerSecond;
using lab::LabTickTime;
// A step back replays fewer ticks than this from its checkpoint.
inline constexpr int64_t kLabCheckpointInterval = 64;

class LabRun {
public:
    // The setup must be one SetupProblem accepts.
    explicit LabRun(const lab::Setup& setup);

    // One tick on.  A tick reached for the first time appends the contacts
    // its frame resolved to `newCollisions`, when given.
    void StepForward(std::vector<lab::Collision>* newCollisions = nullptr);
    // One tick back; nothing at tick 0.
    void StepBack();
    // Any tick up to the furthest reached so far (clamped to them).
    void GoToTick(int64_t tick);

    int64_t tick() const { return tick_; }
    int64_t ticksReached() const { return reached_; }
    const lab::World& world() const { return world_; }
    // The world at `tick` replayed from its checkpoint; nothing for a tick
    // outside 0..ticksReached().
    std::optional<lab::World> WorldAtTick(int64_t tick) const;

private:
    lab::World world_;
    int64_t tick_ = 0;
    int64_t reached_ = 0;
    // checkpoints_[i] is the world at tick i * kLabCheckpointInterval.
    std::vector<lab::World> checkpoints_;
};

}  // namespace lab_control
