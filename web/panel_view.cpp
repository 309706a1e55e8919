/*
 * Passes the measurements model's values to the rasterizers, which return each picture as a new
 * buffer, and joins the model's table cells into one text.
 */
#include "web/panel_view.h"

namespace web {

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
        // Separators go in front, so none trails: rows {a, b} and {c, d} give "a\tb\nc\td".
        if (!text.empty()) text += '\n';
        for (size_t c = 0; c < row.size(); ++c) {
            if (c > 0) text += '\t';
            text += row[c];
        }
    }
    return text;
}

}  // namespace web
