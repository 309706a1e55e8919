/*
 * Writes the runs list as a small text and reads such a text back strictly. SerializeRuns keeps
 * only slider positions and predictions; ParseRuns checks the size, the first line and then each
 * run's line, and returns either all the runs or a problem and no runs. RunsFrom turns the parsed
 * settings into full runs by computing their values again. Lines are split by Fields and numbers
 * read by WholeNumber, so a number has just one accepted spelling.
 */
#include "control/run_store.h"

#include <array>

#include "sim/simulation.h"

namespace control {

namespace {

// The longest line the format has: "10 9 199 -1800 -1800 3000 3000" (30).
constexpr size_t kLongestLine = 32;
// The extra line is for the first one, which at its longest ("kolidar-runs 2 10000") also fits in
// 32 bytes. The limit comes to 32 * 10001 = 320032 bytes.
constexpr size_t kMostBytes = kLongestLine * (kMostKeptRuns + 1);

// A whole number in its plain form: digits only, no sign, no leading zero,
// at most `mostDigits` of them.
std::optional<int> WholeNumber(std::string_view text, size_t mostDigits) {
    // "0" passes and "05" does not. The callers allow at most six digits, so the sum below cannot
    // overflow an int.
    if (text.empty() || text.size() > mostDigits || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Exactly `count` fields apart by single spaces.
template <size_t count>
std::optional<std::array<std::string_view, count>> Fields(std::string_view line) {
    // The fields are views into the caller's text and live only as long as it does. Two spaces in
    // a row give an empty field, which WholeNumber refuses later; a space left over in the last
    // field, as in "6 5 100 7" read as three, is refused here.
    std::array<std::string_view, count> fields;
    for (size_t i = 0; i < count; ++i) {
        const size_t space = line.find(' ');
        if (i + 1 == count) {
            if (space != std::string_view::npos) return std::nullopt;
            fields[i] = line;
        } else {
            if (space == std::string_view::npos) return std::nullopt;
            fields[i] = line.substr(0, space);
            line.remove_prefix(space + 1);
        }
    }
    return fields;
}

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// A predicted value: a whole number as above, with a "-" before it where
// `signed` (never "-0").
std::optional<int> PredictedNumber(std::string_view text, bool isSigned) {
    // Where no sign is allowed the "-" stays in the text, and WholeNumber refuses it as a
    // non-digit.
    const bool negative = isSigned && text.starts_with('-');
    if (negative) text.remove_prefix(1);
    const std::optional<int> value = WholeNumber(text, 4);
    if (!value || (negative && *value == 0)) return std::nullopt;
    return negative ? -*value : *value;
}

// The fields after the settings on a line with a prediction.
std::optional<Prediction> PredictionFields(std::string_view line, bool& outOfRange) {
    const auto fields = Fields<4>(line);
    if (!fields) return std::nullopt;
    std::array<int, 4> values{};
    for (size_t i = 0; i < 4; ++i) {
        // Only the first two fields, the angles, may be negative.
        const std::optional<int> value = PredictedNumber((*fields)[i], i < 2);
        if (!value) return std::nullopt;
        values[i] = *value;
    }
    const Prediction prediction{values[0], values[1], values[2], values[3]};
    // A prediction that Bounded would change is out of range. It is still returned, so that the
    // caller can tell a bad range from a badly formed line.
    outOfRange = Bounded(prediction) != prediction;
    return prediction;
}

ParsedRuns Refused(RunStoreProblem problem) { return {{}, problem}; }

}  // namespace

std::string SerializeRuns(const std::vector<FinishedRun>& runs) {
    // With 10003 runs `first` is 3, and the three oldest are left out. The comparison comes first
    // because the unsigned subtraction would wrap round for a shorter list.
    const size_t first = runs.size() > kMostKeptRuns ? runs.size() - kMostKeptRuns : 0;
    bool predictions = false;
    // Looks only at the runs being written: a prediction on a run left out does not call for
    // version 2.
    for (size_t i = first; i < runs.size(); ++i) predictions |= runs[i].prediction.has_value();
    std::string text = std::string(kRunStoreName) + ' ' +
                       std::to_string(predictions ? kRunStoreVersionWithPredictions : kRunStoreVersion) + ' ' +
                       std::to_string(runs.size() - first) + '\n';
    for (size_t i = first; i < runs.size(); ++i) {
        const FinishedRun& run = runs[i];
        text += std::to_string(run.speedPosition) + ' ' + std::to_string(run.massPosition) + ' ' +
                std::to_string(run.impactPosition);
        if (run.prediction) {
            const Prediction& p = *run.prediction;
            // The order in which PredictionFields reads them back.
            for (int value : {p.theta1Tenths, p.theta2Tenths, p.u1Hundredths, p.u2Hundredths}) {
                text += ' ' + std::to_string(value);
            }
        }
        text += '\n';
    }
    return text;
}

ParsedRuns ParseRuns(std::string_view text) {
    // Checked before anything is searched or stored, which bounds the work an oversized text can
    // cause.
    if (text.size() > kMostBytes) return Refused(RunStoreProblem::TooLarge);
    const size_t firstEnd = text.find('\n');
    if (firstEnd == std::string_view::npos) {
        // Without a line end, a text that starts with the format's name counts as a store cut
        // short; anything else, the empty text included, is no store.
        return Refused(text.starts_with(kRunStoreName) ? RunStoreProblem::WrongCount : RunStoreProblem::NotAStore);
    }
    const auto head = Fields<3>(text.substr(0, firstEnd));
    if (!head || (*head)[0] != kRunStoreName) return Refused(RunStoreProblem::NotAStore);
    const std::optional<int> version = WholeNumber((*head)[1], 6);
    if (!version) return Refused(RunStoreProblem::NotAStore);
    if (*version != kRunStoreVersion && *version != kRunStoreVersionWithPredictions) {
        return Refused(RunStoreProblem::UnknownVersion);
    }
    const bool predictions = *version == kRunStoreVersionWithPredictions;
    const std::optional<int> count = WholeNumber((*head)[2], 6);
    if (!count) return Refused(RunStoreProblem::BadLine);
    // Has to come before the reserve below, or a first line claiming 999999 runs would decide how
    // much memory is asked for.
    if (static_cast<size_t>(*count) > kMostKeptRuns) return Refused(RunStoreProblem::TooLarge);

    ParsedRuns parsed;
    parsed.runs.reserve(static_cast<size_t>(*count));
    text.remove_prefix(firstEnd + 1);
    while (!text.empty()) {
        const size_t end = text.find('\n');
        // A last line without its end: the store was cut short.
        if (end == std::string_view::npos) return Refused(RunStoreProblem::WrongCount);
        // The promised number of runs is already there, so one more line is too many, whatever it
        // holds.
        if (parsed.runs.size() == static_cast<size_t>(*count)) return Refused(RunStoreProblem::WrongCount);
        std::string_view line = text.substr(0, end);
        // Past the three settings, a version 2 line may hold a prediction.
        std::string_view rest;
        if (predictions) {
            // Finds the third space. In "6 5 100 -300 600 520 300" it is at index 7, which leaves
            // "6 5 100" as the line and "-300 600 520 300" as the rest. In version 1 nothing is
            // split off, so extra fields make Fields<3> refuse the line.
            size_t spaces = 0, at = 0;
            for (; at < line.size(); ++at) {
                if (line[at] == ' ' && ++spaces == 3) break;
            }
            if (at < line.size()) {
                rest = line.substr(at + 1);
                line = line.substr(0, at);
            }
        }
        std::optional<Prediction> prediction;
        bool predictionOutOfRange = false;
        // The second test catches a line that ends right after its third space: the rest is empty,
        // but the line was shortened, so a prediction was begun and must be refused.
        if (!rest.empty() || line.size() < text.substr(0, end).size()) {
            prediction = PredictionFields(rest, predictionOutOfRange);
            if (!prediction) return Refused(RunStoreProblem::BadLine);
        }
        const auto fields = Fields<3>(line);
        if (!fields) return Refused(RunStoreProblem::BadLine);
        const std::optional<int> speed = WholeNumber((*fields)[0], 3);
        const std::optional<int> mass = WholeNumber((*fields)[1], 3);
        const std::optional<int> impact = WholeNumber((*fields)[2], 3);
        if (!speed || !mass || !impact) return Refused(RunStoreProblem::BadLine);
        if (!InRange(*speed, sim::kSpeedMin, sim::kSpeedMax) || !InRange(*mass, sim::kMassMin, sim::kMassMax) ||
            !InRange(*impact, sim::kImpactMin, sim::kImpactMax)) {
            return Refused(RunStoreProblem::OutOfRange);
        }
        // Reported only after the settings have been read, so that a badly formed line is called
        // that first.
        if (predictionOutOfRange) return Refused(RunStoreProblem::OutOfRange);
        parsed.runs.push_back({*speed, *mass, *impact, prediction});
        text.remove_prefix(end + 1);
    }
    // Too many lines were refused inside the loop; what is left to catch here is too few.
    if (parsed.runs.size() != static_cast<size_t>(*count)) return Refused(RunStoreProblem::WrongCount);
    return parsed;
}

std::vector<FinishedRun> RunsFrom(const std::vector<RunSettings>& settings) {
    std::vector<FinishedRun> runs;
    runs.reserve(settings.size());
    for (const RunSettings& s : settings) {
        runs.push_back(FinishedRunAt(s.speedPosition, s.massPosition, s.impactPosition));
        // FinishedRunAt knows only the sliders, so the prediction has to be put back by hand.
        runs.back().prediction = s.prediction;
    }
    return runs;
}

}  // namespace control
