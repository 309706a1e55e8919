#include "lab/world.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lab {

namespace {

constexpr Wall kWalls[] = {Wall::Left, Wall::Right, Wall::Bottom, Wall::Top};

double PlaceX(const Ball& ball, double t) { return ball.x + ball.vx * (t - ball.t0); }
double PlaceY(const Ball& ball, double t) { return ball.y + ball.vy * (t - ball.t0); }

// Walls are -1 to -4 and kNoPartner is -128, so a negative number alone does not mean a wall.
bool IsWall(int partner) { return partner < 0 && partner != kNoPartner; }

// The time from now until two balls touch, given their separation d (from the
// first to the second) and relative velocity w now; negative when they never
// do.  Swapping the balls negates d and w, which leaves every product below
// unchanged.
double PairDelay(double dx, double dy, double wx, double wy, double radii) {
    // Half the rate of change of the squared distance. For d = (1, 0), w = (-2, 0) and radii 0.3:
    // b = -2, c = 0.91, a = 4 and the discriminant is 0.36, so the delay is 0.91 / (0.6 + 2) =
    // 0.35, which is the gap 0.7 closed at speed 2.
    const double b = dx * wx + dy * wy;
    if (b >= 0.0) return -1.0;  // not approaching
    const double c = (dx * dx + dy * dy) - radii * radii;
    if (c <= 0.0) return 0.0;  // touching already (by rounding, a hair inside)
    const double a = wx * wx + wy * wy;
    const double discriminant = b * b - a * c;
    if (discriminant < 0.0) return -1.0;  // they pass each other
    // The smaller root (-b - sqrt(D)) / a, written without the subtraction
    // of nearly equal numbers that would lose every digit just after a contact.
    return c / (std::sqrt(discriminant) - b);
}

// The time from now until the ball at (x, y) meets the wall; negative when
// it moves away from it or along it.
double WallDelay(Wall wall, double x, double y, const Ball& ball) {
    double gap = 0.0;
    double speed = 0.0;
    switch (wall) {
        case Wall::Left: gap = x - ball.r; speed = -ball.vx; break;
        case Wall::Right: gap = (kBoxWidth - ball.r) - x; speed = ball.vx; break;
        case Wall::Bottom: gap = y - ball.r; speed = -ball.vy; break;
        case Wall::Top: gap = (kBoxHeight - ball.r) - y; speed = ball.vy; break;
    }
    if (speed <= 0.0) return -1.0;
    return gap <= 0.0 ? 0.0 : gap / speed;
}

bool TouchesWall(Wall wall, const Ball& ball) {
    switch (wall) {
        case Wall::Left: return ball.x - ball.r <= kTouchingGap;
        case Wall::Right: return (kBoxWidth - ball.r) - ball.x <= kTouchingGap;
        case Wall::Bottom: return ball.y - ball.r <= kTouchingGap;
        case Wall::Top: return (kBoxHeight - ball.r) - ball.y <= kTouchingGap;
    }
    return false;
}

bool TouchEachOther(const Ball& a, const Ball& b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double reach = (a.r + b.r) + kTouchingGap;
    return dx * dx + dy * dy <= reach * reach;
}

double KineticEnergy(const Ball& ball) { return 0.5 * ball.m * (ball.vx * ball.vx + ball.vy * ball.vy); }

// The sum of the values in ascending order: the same bits whatever order the
// balls they come from are numbered in.
template <size_t N>
double OrderFreeSum(std::array<double, N>& values, int count) {
    // An insertion sort: at most five values.
    for (int i = 1; i < count; ++i) {
        // Sorts the caller's own array, whose entries then no longer follow the balls' order.
        // LockGroup refills energies before it sums them again.
        for (int j = i; j > 0 && values[static_cast<size_t>(j)] < values[static_cast<size_t>(j - 1)]; --j) {
            std::swap(values[static_cast<size_t>(j)], values[static_cast<size_t>(j - 1)]);
        }
    }
    double sum = 0.0;
    for (int i = 0; i < count; ++i) sum += values[static_cast<size_t>(i)];
    return sum;
}

Velocity VelocityOf(const Ball& ball) { return {ball.vx, ball.vy}; }

// Where a ball whose centre is at (x, y) touches the wall.
double WallPointX(Wall wall, double x) { return wall == Wall::Left ? 0.0 : wall == Wall::Right ? kBoxWidth : x; }
double WallPointY(Wall wall, double y) { return wall == Wall::Bottom ? 0.0 : wall == Wall::Top ? kBoxHeight : y; }

// The earliest of the contacts considered that comes after `now` and not
// after `limit`; at one instant, the one whose contact point comes first by
// x, then by y.
struct EarliestContact {
    double now = 0.0;
    double limit = 0.0;
    bool found = false;
    int a = 0;
    int b = 0;
    double t = 0.0;
    double pointX = 0.0;
    double pointY = 0.0;

    void Consider(int ia, int ib, double delay, double x, double y) {
        if (delay < 0.0) return;
        const double at = now + delay;
        if (at > limit) return;
        if (found && (at > t || (at == t && (x > pointX || (x == pointX && y >= pointY))))) return;
        found = true;
        a = ia;
        b = ib;
        t = at;
        pointX = x;
        pointY = y;
    }
};

// The balls touching those in `group`, and those touching them, and so on.
uint32_t GrownGroup(const std::array<Ball, kMaxBalls>& balls, int count, uint32_t group) {
    for (bool grew = true; grew;) {
        grew = false;
        for (int i = 0; i < count; ++i) {
            if (!(group & (1U << i))) continue;
            for (int j = 0; j < count; ++j) {
                if ((group & (1U << j)) ||
                    !TouchEachOther(balls[static_cast<size_t>(i)], balls[static_cast<size_t>(j)])) {
                    continue;
                }
                group |= 1U << j;
                grew = true;
            }
        }
    }
    return group;
}

// The group's common velocity less any part into a wall one of its balls touches.
void StopAtWalls(const std::array<Ball, kMaxBalls>& balls, int count, uint32_t group, double& vx, double& vy) {
    for (int i = 0; i < count; ++i) {
        if (!(group & (1U << i))) continue;
        const Ball& ball = balls[static_cast<size_t>(i)];
        if ((vx < 0.0 && TouchesWall(Wall::Left, ball)) || (vx > 0.0 && TouchesWall(Wall::Right, ball))) vx = 0.0;
        if ((vy < 0.0 && TouchesWall(Wall::Bottom, ball)) || (vy > 0.0 && TouchesWall(Wall::Top, ball))) vy = 0.0;
    }
}

}  // namespace

// Takes at most kMaxBalls balls, the size of balls_. t0 and lastPartner keep their defaults, so
// each ball starts anchored at time 0 with no partner.
World::World(const Setup& setup)
    : count_(static_cast<int>(std::min<size_t>(setup.balls.size(), kMaxBalls))), e_(setup.e), walls_(setup.walls) {
    for (int i = 0; i < count_; ++i) {
        const BallSetup& given = setup.balls[static_cast<size_t>(i)];
        Ball& ball = balls_[static_cast<size_t>(i)];
        ball.m = given.m;
        ball.r = given.r;
        ball.x = given.x;
        ball.y = given.y;
        ball.vx = given.vx;
        ball.vy = given.vy;
    }
}

// Works on a copy, so looking at a ball leaves its stored anchor alone and adds no rounding to it.
Ball World::BallNow(int i) const {
    Ball ball = balls_[static_cast<size_t>(i)];
    ball.x = PlaceX(ball, now_);
    ball.y = PlaceY(ball, now_);
    ball.t0 = now_;
    return ball;
}

// Both coordinates are worked out from the old t0, so t0 must be set last.
void World::MoveAnchor(int i, double t) {
    Ball& ball = balls_[static_cast<size_t>(i)];
    ball.x = PlaceX(ball, t);
    ball.y = PlaceY(ball, t);
    ball.t0 = t;
}

bool World::NextContact(double limit, Contact& next) const {
    std::array<Ball, kMaxBalls> at{};
    for (int i = 0; i < count_; ++i) at[static_cast<size_t>(i)] = BallNow(i);
    EarliestContact earliest{.now = now_, .limit = limit};
    for (int i = 0; i < count_; ++i) {
        const Ball& a = at[static_cast<size_t>(i)];
        for (int j = i + 1; j < count_; ++j) {
            const Ball& b = at[static_cast<size_t>(j)];
            if (a.lastPartner == j && b.lastPartner == i) continue;
            const double radii = a.r + b.r;
            const double delay = PairDelay(b.x - a.x, b.y - a.y, b.vx - a.vx, b.vy - a.vy, radii);
            if (delay < 0.0) continue;
            earliest.Consider(i, j, delay, (b.r * a.x + a.r * b.x) / radii, (b.r * a.y + a.r * b.y) / radii);
        }
        if (!walls_) continue;
        for (Wall wall : kWalls) {
            if (a.lastPartner == WallPartner(wall)) continue;
            const double delay = WallDelay(wall, a.x, a.y, a);
            if (delay < 0.0) continue;
            earliest.Consider(i, WallPartner(wall), delay, WallPointX(wall, a.x), WallPointY(wall, a.y));
        }
    }
    if (earliest.found) next = {earliest.a, earliest.b, earliest.t};
    return earliest.found;
}

void World::AdvanceTo(double t, std::vector<Collision>* log) {
    int events = 0;
    int groupEvents = 0;
    Contact contact;
    while (NextContact(t, contact)) {
        const bool lockGroup = events >= kMaxEventsPerFrame;
        if (lockGroup && groupEvents >= kMaxGroupEventsPerFrame) break;
        now_ = contact.t;
        Resolve(contact, lockGroup, log);
        ++(lockGroup ? groupEvents : events);
    }
    now_ = std::max(now_, t);
}

void World::Resolve(const Contact& contact, bool lockGroup, std::vector<Collision>* log) {
    Collision record;
    record.t = contact.t;
    record.a = contact.a;
    record.b = contact.b;
    const Ball& a = balls_[static_cast<size_t>(contact.a)];
    const bool withBall = !IsWall(contact.b);
    record.aBefore = VelocityOf(a);
    if (withBall) record.bBefore = VelocityOf(balls_[static_cast<size_t>(contact.b)]);

    uint32_t changed = 0;  // the balls whose velocity may change, as bits
    std::array<double, kMaxBalls> energyBefore{};
    if (lockGroup) {
        LockGroup(contact, record, changed);
    } else {
        changed = (1U << contact.a) | (withBall ? 1U << contact.b : 0U);
        for (int i = 0; i < count_; ++i) {
            if (changed & (1U << i)) {
                energyBefore[static_cast<size_t>(i)] = KineticEnergy(balls_[static_cast<size_t>(i)]);
            }
        }
        if (withBall) {
            ResolvePair(contact.a, contact.b, contact.t, record);
        } else {
            ResolveWall(contact.a, static_cast<Wall>(contact.b), contact.t, record);
        }
    }
    ++collisions_;
    if (log == nullptr) return;
    if (!lockGroup) {  // LockGroup has set the energy lost itself
        double before = 0.0;
        double after = 0.0;
        for (int i = 0; i < count_; ++i) {
            if (!(changed & (1U << i))) continue;
            before += energyBefore[static_cast<size_t>(i)];
            after += KineticEnergy(balls_[static_cast<size_t>(i)]);
        }
        record.energyLost = before - after;
    }
    record.aAfter = VelocityOf(balls_[static_cast<size_t>(contact.a)]);
    if (withBall) record.bAfter = VelocityOf(balls_[static_cast<size_t>(contact.b)]);
    log->push_back(record);
}

void World::ResolvePair(int ia, int ib, double t, Collision& record) {
    MoveAnchor(ia, t);
    MoveAnchor(ib, t);
    Ball& a = balls_[static_cast<size_t>(ia)];
    Ball& b = balls_[static_cast<size_t>(ib)];
    a.lastPartner = ib;
    b.lastPartner = ia;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double wx = b.vx - a.vx;
    const double wy = b.vy - a.vy;
    const double along = dx * wx + dy * wy;  // |d| times the rate of separation
    if (along >= 0.0) return;  // moved apart in the last rounding
    const double squared = dx * dx + dy * dy;
    const double approach = -along / std::sqrt(squared);
    const bool resting = e_ < 1.0 && approach < kRestingSpeed;
    record.resting = resting;
    record.approachSpeed = approach;
    const double e = resting ? 0.0 : e_;
    // The impulse along the line of centres that turns the approach speed u
    // into -e u: each ball's share by the other's mass.
    const double k = (1.0 + e) * (along / squared);
    const double mass = a.m + b.m;
    const double ka = k * (b.m / mass);
    const double kb = k * (a.m / mass);
    const double bvx = b.vx;
    const double bvy = b.vy;
    a.vx += ka * dx;
    a.vy += ka * dy;
    b.vx -= kb * dx;
    b.vy -= kb * dy;
    record.momentumX = b.m * (b.vx - bvx);
    record.momentumY = b.m * (b.vy - bvy);
}

void World::ResolveWall(int ia, Wall wall, double t, Collision& record) {
    // Must come before the switch below, which overwrites the coordinate across the wall.
    MoveAnchor(ia, t);
    Ball& a = balls_[static_cast<size_t>(ia)];
    a.lastPartner = WallPartner(wall);
    const bool across = wall == Wall::Left || wall == Wall::Right;
    // At the wall exactly: rounding must not carry the ball a hair past it.
    switch (wall) {
        case Wall::Left: a.x = a.r; break;
        case Wall::Right: a.x = kBoxWidth - a.r; break;
        case Wall::Bottom: a.y = a.r; break;
        case Wall::Top: a.y = kBoxHeight - a.r; break;
    }
    // Refers to the velocity component across the wall. The one along it is left alone, so the
    // wall has no friction.
    double& normal = across ? a.vx : a.vy;
    const bool resting = e_ < 1.0 && std::fabs(normal) < kRestingSpeed;
    record.resting = resting;
    record.approachSpeed = std::fabs(normal);
    // `normal` is a reference, so the old value is saved first. With m = 1, e_ = 0.8 and vx = 1.2
    // at the right wall, vx becomes -0.96 and momentumX is 2.16.
    const double before = normal;
    normal = resting ? 0.0 : -e_ * normal;
    (across ? record.momentumX : record.momentumY) = a.m * (before - normal);
}

void World::LockGroup(const Contact& contact, Collision& record, uint32_t& changed) {
    record.locked = true;
    const double t = contact.t;
    for (int i = 0; i < count_; ++i) MoveAnchor(i, t);
    // The balls touching the contact's, and those touching them, and so on.
    changed = 1U << contact.a;
    if (!IsWall(contact.b)) changed |= 1U << contact.b;
    changed = GrownGroup(balls_, count_, changed);
    std::array<double, kMaxBalls> px{};
    std::array<double, kMaxBalls> py{};
    std::array<double, kMaxBalls> masses{};
    std::array<double, kMaxBalls> energies{};
    int members = 0;
    for (int i = 0; i < count_; ++i) {
        if (!(changed & (1U << i))) continue;
        const Ball& ball = balls_[static_cast<size_t>(i)];
        px[static_cast<size_t>(members)] = ball.m * ball.vx;
        py[static_cast<size_t>(members)] = ball.m * ball.vy;
        masses[static_cast<size_t>(members)] = ball.m;
        energies[static_cast<size_t>(members)] = KineticEnergy(ball);
        ++members;
    }
    const double mass = OrderFreeSum(masses, members);
    const double energyBefore = OrderFreeSum(energies, members);
    double vx = OrderFreeSum(px, members) / mass;
    double vy = OrderFreeSum(py, members) / mass;
    const Ball& a = balls_[static_cast<size_t>(contact.a)];
    const double aMomentumX = a.m * a.vx;
    const double aMomentumY = a.m * a.vy;
    if (walls_) StopAtWalls(balls_, count_, changed, vx, vy);
    members = 0;
    for (int i = 0; i < count_; ++i) {
        if (!(changed & (1U << i))) continue;
        Ball& ball = balls_[static_cast<size_t>(i)];
        ball.vx = vx;
        ball.vy = vy;
        ball.lastPartner = kNoPartner;
        energies[static_cast<size_t>(members++)] = KineticEnergy(ball);
    }
    record.energyLost = energyBefore - OrderFreeSum(energies, members);
    record.momentumX = aMomentumX - a.m * vx;
    record.momentumY = aMomentumY - a.m * vy;
}

}  // namespace lab
