#include "web/panel_view.h"

#include <cmath>
#include <optional>

namespace web {

namespace {

std::optional<double> Magnitude(const std::optional<double>& degrees) {
    return degrees ? std::optional(std::abs(*degrees)) : std::nullopt;
}

}  // namespace

std::vector<render::PlottedRun> PlottedRuns(const control::MeasurementsModel& model) {
    std::vector<render::PlottedRun> dots;
    for (const control::FinishedRun& run : model.runsAtThisMass()) {
        dots.push_back({run.impactPosition, Magnitude(run.theta1), Magnitude(run.theta2)});
    }
    return dots;
}

render::PixelBuffer MomentumPicture(const control::MeasurementsModel& model) {
    return render::RasterizeMomentumDiagram(model.values());
}

render::PixelBuffer EnergyPicture(const control::MeasurementsModel& model) {
    return render::RasterizeEnergyBars(model.values());
}

render::PixelBuffer ScatteringPicture(const control::MeasurementsModel& model) {
    return render::RasterizeScatteringPlot(model.curve(), model.impactPosition(), PlottedRuns(model));
}

std::string TableText(const control::MeasurementsModel& model) {
    std::string text;
    for (const std::vector<std::string>& row : model.TableCells()) {
        if (!text.empty()) text += '\n';
        for (size_t c = 0; c < row.size(); ++c) {
            if (c > 0) text += '\t';
            text += row[c];
        }
    }
    return text;
}

TimeControls TimeControlsOf(const control::RunControl& control) {
    const bool idle = control.runState() == control::RunState::Idle;
    const bool atContact = control.contactTick() && *control.contactTick() == control.ticks();
    return {control.ticks(), control.ticksReached(), !idle && control.ticks() > 0, !control.runEnded(), !atContact};
}

}  // namespace web
