// The laboratory's world: one to five balls in the box (or free), colliding
// with one restitution e, advanced from contact to contact.
//
// Events, not slices.  Every contact's instant is solved for ahead of time
// (the smaller root of |d + w t|^2 = R^2, taken in its cancellation-free form
// c / (-b + sqrt(b^2 - a c))), the world jumps to the earliest, resolves it
// and looks again.  Each ball keeps the place and time of its last event; its
// position at any t is x_event + v (t - t_event), never a sum of steps, so a
// frame at t shows the state at exactly t.
//
// Same on every machine.  The arithmetic is only + - * / and sqrt, each
// rounded correctly by IEEE 754, and the library is compiled without fused
// multiply-add contraction (lab/CMakeLists.txt), so x86-64, ARM64 and
// WebAssembly compute the same bits.  All arithmetic lives in the .cpp files:
// a header's inline code would be compiled with its includer's flags.
//
// Numbering does not matter.  Relabelling the balls gives the same motion
// with the labels swapped, bit for bit, because:
//   - every formula for a pair is symmetric: swapping the two balls negates
//     the separation d and the relative velocity w exactly, leaving d.w, d.d
//     and w.w, hence the contact time and the impulse, unchanged, and IEEE
//     sums and products are commutative;
//   - contacts that fall at the same instant are resolved one at a time in
//     the order of their contact points (x, then y), a geometric order no
//     label enters; two different contacts never share a contact point
//     without the balls overlapping;
//   - sums over several balls (a group's momentum and mass) add their terms
//     in ascending order of value, not of label.
// A cradle of touching equal balls therefore passes the motion through to
// the far end at e = 1, one contact after the other.
//
// A contact just resolved is not looked at again until another event moves
// one of its balls: rounding can leave a pair that has stopped approaching
// (at e = 0) creeping together at 1e-16 m/s, which would otherwise be hit
// again and again at the same instant.
//
// Inelastic collapse.  Below e of about 0.07 three bodies (a wall counts as
// one) can collide infinitely often in a finite time.  Two rules keep the
// engine finite without letting balls overlap or leave the box:
//   1. Resting contact.  Below e = 1, a contact whose normal approach speed is
//      under kRestingSpeed (1e-6 m/s) is resting: it is resolved as perfectly
//      inelastic, so the pair moves on together along the normal (against a
//      wall, the ball keeps only its motion along the wall).  At e = 1 there
//      is no collapse and every contact stays elastic.
//   2. Bounded events.  One AdvanceTo (a frame) resolves at most
//      kMaxEventsPerFrame contacts one by one.  After that, for the rest of
//      the frame, each contact locks the group of balls touching it (within
//      kTouchingGap, transitively): the group takes its common
//      centre-of-mass velocity, then loses any component that drives a
//      member into a wall it touches.  A locked group has no approaching
//      contact inside it or against its walls, so each further contact of
//      the frame merges two groups or stops one at a wall; the frame ends
//      after a handful.  Next frame, contacts are resolved one by one again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "lab/setup.h"

namespace lab {

inline constexpr double kRestingSpeed = 1e-6;          // m/s
inline constexpr int kMaxEventsPerFrame = 200;
// The locked groups' contacts after the bound; never reached (see above),
// it only guarantees that a frame ends.
inline constexpr int kMaxGroupEventsPerFrame = 64;
inline constexpr double kTouchingGap = 1e-9;          // m

// What a contact is with: another ball (its index) or one of the walls.
enum class Wall : int8_t { Left = -1, Right = -2, Bottom = -3, Top = -4 };
inline constexpr int kNoPartner = -128;
inline constexpr int WallPartner(Wall wall) { return static_cast<int>(wall); }

struct Ball {
    double m = 1.0, r = 0.15;
    // Place at time t0, the time of the ball's last event.
    double x = 0.0, y = 0.0;
    double vx = 0.0, vy = 0.0;
    double t0 = 0.0;
    // The ball or wall (as WallPartner) of the ball's last contact, or
    // kNoPartner.
    int lastPartner = kNoPartner;
};

struct Velocity {
    double vx = 0.0, vy = 0.0;
};

// One resolved contact, for the collision log and the physics checks.
struct Collision {
    double t = 0.0;
    int a = 0;      // the ball
    int b = 0;      // the other ball, or a wall's WallPartner
    Velocity aBefore, aAfter, bBefore, bAfter;  // b's only for a ball
    // The momentum a passed to b (to the wall), kg m/s.
    double momentumX = 0.0, momentumY = 0.0;
    // Kinetic energy the contact took from the balls whose velocity it
    // changed, J.
    double energyLost = 0.0;
    // The normal speed at which the two closed in, m/s.
    double approachSpeed = 0.0;
    bool resting = false;  // resolved as a resting contact
    bool locked = false;   // resolved by locking its group
};

class World {
public:
    explicit World(const Setup& setup);

    // Moves on to time t (not before time()), resolving every contact on the
    // way, and appends each to `log` when given.  A frame is one call.
    void AdvanceTo(double t, std::vector<Collision>* log = nullptr);

    double time() const { return now_; }
    int ballCount() const { return count_; }
    double restitution() const { return e_; }
    bool walls() const { return walls_; }
    // The ball as it is at time(): its place advanced from its last event.
    Ball BallNow(int i) const;
    // The ball as stored: its last event's place and time.
    const Ball& StoredBall(int i) const { return balls_[static_cast<size_t>(i)]; }
    // Contacts resolved since the start.
    int64_t collisions() const { return collisions_; }

    bool operator==(const World&) const = default;

private:
    struct Contact {
        int a = 0, b = 0;  // b a ball index, or a wall's WallPartner
        double t = 0.0;    // absolute time of contact
    };
    // The earliest contact not after `limit`, if any, with ties broken by
    // contact point.
    bool NextContact(double limit, Contact& next) const;
    void Resolve(const Contact& contact, bool lockGroup, std::vector<Collision>* log);
    void ResolvePair(int a, int b, double t, Collision& record);
    void ResolveWall(int a, Wall wall, double t, Collision& record);
    void LockGroup(const Contact& contact, Collision& record, uint32_t& changed);
    void MoveAnchor(int i, double t);

    std::array<Ball, kMaxBalls> balls_{};
    int count_ = 0;
    double e_ = 1.0;
    bool walls_ = true;
    double now_ = 0.0;
    int64_t collisions_ = 0;
};

// A hash of the whole state, bits and all, to compare runs across machines
// and paths.
uint64_t StateHash(const World& world);

}  // namespace lab
