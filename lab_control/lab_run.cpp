/*
 * Walks a world on tick by tick and rebuilds any recorded tick by replaying from the checkpoint at
 * or before it; only StepForward lengthens the record.
 */
#include "lab_control/lab_run.h"

#include <algorithm>

namespace lab_control {

namespace {

void AdvanceOneTick(lab::World& world, int64_t& tick, std::vector<lab::Collision>* log = nullptr) {
    ++tick;
    world.AdvanceTo(LabTickTime(tick), log);
}

}  // namespace

LabRun::LabRun(const lab::Setup& setup) : world_(setup), checkpoints_{world_} {}

void LabRun::StepForward(std::vector<lab::Collision>* newCollisions) {
    // Contacts are reported only when the step enters a new tick, so a replay reports none a
    // second time.
    AdvanceOneTick(world_, tick_, tick_ == reached_ ? newCollisions : nullptr);
    if (tick_ <= reached_) return;
    reached_ = tick_;
    if (tick_ % kLabCheckpointInterval == 0) checkpoints_.push_back(world_);
}

void LabRun::StepBack() {
    if (tick_ > 0) GoToTick(tick_ - 1);
}

void LabRun::GoToTick(int64_t tick) {
    tick = std::clamp<int64_t>(tick, 0, reached_);
    world_ = *WorldAtTick(tick);
    tick_ = tick;
}

std::optional<lab::World> LabRun::WorldAtTick(int64_t tick) const {
    if (tick < 0 || tick > reached_) return std::nullopt;
    // Integer division rounds down to a checkpoint: tick 130 gives 128, index 2, and two ticks are
    // replayed.
    int64_t at = tick / kLabCheckpointInterval * kLabCheckpointInterval;
    lab::World world = checkpoints_[static_cast<size_t>(at / kLabCheckpointInterval)];
    while (at < tick) AdvanceOneTick(world, at);
    return world;
}

}  // namespace lab_control
