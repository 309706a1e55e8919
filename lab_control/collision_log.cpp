/*
 * Turns a list of resolved contacts into CSV text, with the heading row and the contact rows sent
 * through the same two steps: withExtra widens the cells, then AppendRow writes them. Extra cells
 * are matched to contacts by position alone, so row i of the extra columns must belong to
 * collisions[i].
 */
#include "lab_control/collision_log.h"

#include "lab/shortest_number.h"

namespace lab_control {

namespace {

// Cells are written as they come, unquoted, and that binds the headings and cells of ExtraColumns
// as well.
void AppendRow(std::string& text, const std::vector<std::string>& cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) text += ',';
        text += cells[i];
    }
    text += "\r\n";
}

}  // namespace

std::string ContactPartnerName(int partner) {
    switch (partner) {
        case lab::WallPartner(lab::Wall::Left): return "left wall";
        case lab::WallPartner(lab::Wall::Right): return "right wall";
        case lab::WallPartner(lab::Wall::Bottom): return "bottom wall";
        case lab::WallPartner(lab::Wall::Top): return "top wall";
        default: return std::to_string(partner + 1);
    }
}

std::string CollisionLogCsv(const std::vector<lab::Collision>& collisions, const ExtraColumns* extra) {
    using lab::ShortestText;
    // No cell holds a comma, a quote or a line break, so none needs quoting.
    std::string text = "\xEF\xBB\xBF";
    // Brings a row to the full width. Missing extra cells become empty ones and surplus cells are
    // dropped: with 8 extra headings, a row with 4 cells gets 4 empty ones after them.
    auto withExtra = [extra](std::vector<std::string> cells, const std::vector<std::string>* added) {
        if (extra == nullptr) return cells;
        for (size_t i = 0; i < extra->headings.size(); ++i) {
            cells.push_back(added != nullptr && i < added->size() ? (*added)[i] : std::string());
        }
        return cells;
    };
    std::vector<std::string> headings{"t (s)",
                                      "ball",
                                      "with",
                                      "vx before (m/s)",
                                      "vy before (m/s)",
                                      "vx after (m/s)",
                                      "vy after (m/s)",
                                      "other vx before (m/s)",
                                      "other vy before (m/s)",
                                      "other vx after (m/s)",
                                      "other vy after (m/s)",
                                      "momentum exchanged x (kg m/s)",
                                      "momentum exchanged y (kg m/s)",
                                      "kinetic energy lost (J)"};
    AppendRow(text, withExtra(std::move(headings), extra != nullptr ? &extra->headings : nullptr));
    for (size_t row = 0; row < collisions.size(); ++row) {
        const lab::Collision& c = collisions[row];
        // Walls are the negative partners (-1 to -4) and balls count from 0, so the sign alone
        // tells them apart.
        const bool withBall = c.b >= 0;
        // Against a wall the record's b velocities mean nothing, so their cells stay empty where a
        // 0 would read as a measured speed.
        auto other = [withBall](double value) { return withBall ? ShortestText(value) : std::string(); };
        // The extra rows may be fewer than the contacts; a contact past their end gets null here
        // and so only empty extra cells.
        const std::vector<std::string>* added =
            extra != nullptr && row < extra->rows.size() ? &extra->rows[row] : nullptr;
        AppendRow(text, withExtra({ShortestText(c.t), std::to_string(c.a + 1), ContactPartnerName(c.b),
                                   ShortestText(c.aBefore.vx), ShortestText(c.aBefore.vy), ShortestText(c.aAfter.vx),
                                   ShortestText(c.aAfter.vy), other(c.bBefore.vx), other(c.bBefore.vy),
                                   other(c.bAfter.vx), other(c.bAfter.vy), ShortestText(c.momentumX),
                                   ShortestText(c.momentumY), ShortestText(c.energyLost)},
                                  added));
    }
    return text;
}

}  // namespace lab_control
