/*
 * Turns the measurements model into what a page can take: diagrams as pixel buffers, and their
 * labels and the table as tab- and newline-separated text. Labels travel apart from the pixels, so
 * a diagram needs both calls, made on the same state of the model if numbers and drawing are to
 * agree. The functions only read the model and keep nothing between calls.
 */
#include "web/panel_view.h"

#include <cstdio>

namespace web {

namespace {

// The first line holds the margins as left, top, right, bottom; each label then adds a line of
// seven fields. Without labels the margins line still comes. Nothing is escaped, so a tab or
// newline inside a name or text would shift the fields.
std::string LabelsText(const std::vector<render::PictureLabel>& labels, render::LabelMargins margins) {
    // Serves both axes, so "start" and "end" also stand for the vertical ends.
    auto align = [](render::TextAlign a) {
        return a == render::TextAlign::Start ? "start" : a == render::TextAlign::Centre ? "centre" : "end";
    };
    std::string text = std::to_string(margins.left) + '\t' + std::to_string(margins.top) + '\t' +
                       std::to_string(margins.right) + '\t' + std::to_string(margins.bottom);
    for (const render::PictureLabel& label : labels) {
        // Room for '#', six hex digits and the closing null: 255, 128, 0 gives #ff8000.
        char colour[8];
        std::snprintf(colour, sizeof colour, "#%02x%02x%02x", label.color.r, label.color.g, label.color.b);
        text += '\n' + label.name + '\t' + label.text + '\t' + std::to_string(label.x) + '\t' +
                std::to_string(label.y) + '\t' + align(label.horizontal) + '\t' + align(label.vertical) + '\t' + colour;
    }
    return text;
}

}  // namespace

std::string MomentumLabelsText(const control::MeasurementsModel& model) {
    return LabelsText(render::MomentumDiagramLabels(model.values(), model.decimalSeparator()),
                      render::kMomentumLabelMargins);
}

std::string EnergyLabelsText(const control::MeasurementsModel& model) {
    return LabelsText(render::EnergyBarsLabels(model.values(), model.decimalSeparator()), render::kEnergyLabelMargins);
}

// Unlike the other two, these labels depend on the decimal separator alone, not on the measured
// values.
std::string ScatteringLabelsText(const control::MeasurementsModel& model) {
    return LabelsText(render::ScatteringPlotLabels(model.decimalSeparator()), render::kScatteringLabelMargins);
}

render::PixelBuffer MomentumPicture(const control::MeasurementsModel& model) {
    return render::RasterizeMomentumDiagram(model.values());
}

render::PixelBuffer EnergyPicture(const control::MeasurementsModel& model) {
    return render::RasterizeEnergyBars(model.values());
}

render::PixelBuffer ScatteringPicture(const control::MeasurementsModel& model) {
    return render::RasterizeScatteringPlot(model.curve(), model.impactPosition(), model.DotsAtThisMass());
}

std::string TableText(const control::MeasurementsModel& model) {
    std::string text;
    for (const std::vector<std::string>& row : model.TableCells()) {
        if (!text.empty()) text += '\n';
        // The tab goes before each cell but the first, so an empty cell still keeps its column.
        for (size_t c = 0; c < row.size(); ++c) {
            if (c > 0) text += '\t';
            text += row[c];
        }
    }
    return text;
}

render::PixelBuffer PredictionPicture(const control::MeasurementsModel& model, int selected) {
    render::PredictionArrows arrows;
    const control::FinishedRun* run = model.PredictedRunOnShow();
    // A run on show brings its own prediction, even an empty one; the model's current prediction
    // counts only when there is no such run.
    const std::optional<control::Prediction> p = run != nullptr ? run->prediction : model.prediction();
    if (p) {
        arrows.predicted[0] = control::ArrowFromVelocity(p->theta1Tenths, p->u1Hundredths);
        arrows.predicted[1] = control::ArrowFromVelocity(p->theta2Tenths, p->u2Hundredths);
    }
    if (run != nullptr) {
        // A run may lack either angle; that ball's measured arrow is then left unset.
        if (run->theta1) arrows.measured[0] = control::MeasuredArrow(run->u1, *run->theta1);
        if (run->theta2) arrows.measured[1] = control::MeasuredArrow(run->u2, *run->theta2);
    }
    // A locked prediction shows no selection, whatever the caller passes.
    if (!model.predictionLocked()) arrows.selected = selected;
    // The impact position comes from the same source as the arrows, so a run is drawn with its own
    // position, not the model's current one.
    return render::RasterizePredictionPicture(run != nullptr ? run->impactPosition : model.impactPosition(), arrows);
}

}  // namespace web
