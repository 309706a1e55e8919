/*
 * Writes the three slider positions as the fragment of an address and reads them back from an
 * address or a bare fragment. ReadSetupLink finds the fragment and tells its kind; ReadSliders
 * then checks the version, the digits and the ranges, in that order. Each refusal is a
 * LinkProblem, which LinkProblemText puts into words.
 */
#include "control/setup_link.h"

#include <array>
#include <optional>

#include "sim/simulation.h"

namespace control {

namespace {

constexpr std::string_view kSlidersKind = "s=";
constexpr std::string_view kLabKind = "lab=";

// A position in plain decimal digits: one to three of them, no sign, no
// leading zero (each position has one spelling, so a link is its setup's
// only link).
std::optional<int> ReadPosition(std::string_view digits) {
    // Three digits at most also keep the value at 999 or below, so it cannot overflow.
    if (digits.empty() || digits.size() > 3) return std::nullopt;
    if (digits.size() > 1 && digits[0] == '0') return std::nullopt;
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Splits "a.b.c.d" into exactly four fields.
std::optional<std::array<std::string_view, 4>> Fields(std::string_view text) {
    std::array<std::string_view, 4> fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::size_t dot = text.find('.');
        const bool last = i + 1 == fields.size();
        // One test for both mistakes: a dot missing before the last field, or one left over in it.
        // An empty field, as in "1..5.100", gets through here and is refused by ReadPosition.
        if (last != (dot == std::string_view::npos)) return std::nullopt;
        fields[i] = text.substr(0, dot);
        if (!last) text.remove_prefix(dot + 1);
    }
    return fields;
}

SetupOrProblem ReadSliders(std::string_view text) {
    const auto fields = Fields(text);
    if (!fields) return LinkProblem::Malformed;
    const auto version = ReadPosition((*fields)[0]);
    if (!version) return LinkProblem::Malformed;
    // Tested before the positions are read, so a four-field link of another version is reported as
    // such even if its other fields make no sense here.
    if (*version != kSetupLinkVersion) return LinkProblem::WrongVersion;
    const auto speed = ReadPosition((*fields)[1]);
    const auto mass = ReadPosition((*fields)[2]);
    const auto impact = ReadPosition((*fields)[3]);
    if (!speed || !mass || !impact) return LinkProblem::Malformed;
    if (*speed < sim::kSpeedMin || *speed > sim::kSpeedMax || *mass < sim::kMassMin || *mass > sim::kMassMax ||
        *impact < sim::kImpactMin || *impact > sim::kImpactMax) {
        return LinkProblem::OutOfRange;
    }
    return SliderSetup{*speed, *mass, *impact};
}

}  // namespace

// The positions are written as given, so they must be within their sliders' ranges for
// ReadSetupLink to accept the link.
std::string SetupLinkFragment(const SliderSetup& setup) {
    return "#" + std::string(kSlidersKind) + std::to_string(kSetupLinkVersion) + "." + std::to_string(setup.speed) +
           "." + std::to_string(setup.mass) + "." + std::to_string(setup.impact);
}

std::string SetupLink(std::string_view pageAddress, const SliderSetup& setup) {
    // Without a "#" the find gives npos, and substr then keeps the whole address.
    return std::string(pageAddress.substr(0, pageAddress.find('#'))) + SetupLinkFragment(setup);
}

SetupOrProblem ReadSetupLink(std::string_view link) {
    if (link.size() > kMaxSetupLinkLength) return LinkProblem::TooLong;
    const std::size_t hash = link.find('#');
    std::string_view fragment = hash == std::string_view::npos ? link : link.substr(hash + 1);
    if (fragment.empty()) return LinkProblem::NoSetup;
    if (fragment.starts_with(kSlidersKind)) return ReadSliders(fragment.substr(kSlidersKind.size()));
    if (fragment.starts_with(kLabKind)) return LinkProblem::LabSetup;
    // An address without a fragment ("https://host/kolidar/") names no setup.
    if (hash == std::string_view::npos && fragment.find(':') != std::string_view::npos) return LinkProblem::NoSetup;
    // For example "#x=1", or a bare word with neither "#" nor ":".
    return LinkProblem::UnknownKind;
}

std::string_view LinkProblemText(LinkProblem problem) {
    switch (problem) {
        case LinkProblem::TooLong: return "it is far too long to be a setup link";
        case LinkProblem::NoSetup: return "it holds no setup after \"#\"";
        case LinkProblem::UnknownKind: return "it is no setup link (those begin with #s=)";
        case LinkProblem::LabSetup: return "it holds a laboratory setup, which this version cannot open";
        case LinkProblem::WrongVersion: return "it is of a version this program does not read";
        case LinkProblem::Malformed: return "it is damaged: it needs three whole numbers, as in #s=1.6.5.100";
        case LinkProblem::OutOfRange: return "a position in it is beyond its slider's range";
    }
    // The switch has no default, so that a compiler can warn of a new problem left without its
    // text; this line serves a value outside the enum.
    return "it cannot be read";
}

}  // namespace control
