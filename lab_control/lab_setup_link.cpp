/*
 * Turns a setup into the text after an address's "#" and reads such text back. Writing puts the
 * setup file's text through Base64UrlText behind a kind and a version; reading takes these off
 * from the front in the same order, and the first check that fails picks the problem reported. The
 * decoded bytes then go to lab::ReadSetupFile. No state is shared beyond the constants: a refusal
 * travels as a value until LabLinkMessage puts it into words.
 */
#include "lab_control/lab_setup_link.h"

#include <cstdint>
#include <utility>

#include "appearance/lab_link_texts.h"
#include "control/setup_link.h"
#include "lab/setup_file.h"
#include "lab_control/shown_words.h"

namespace lab_control {

namespace {

constexpr std::string_view kLabKind = "lab=";
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// The value of a base64url digit, or -1.
int DigitValue(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '-') return 62;
    if (c == '_') return 63;
    return -1;
}

// The version in plain digits, one spelling per number (no sign, no
// leading zero); -1 when it is not one.
int ReadVersion(std::string_view digits) {
    // At most three digits keep the value at 999 or below, so the int cannot overflow. "0" and
    // "10" pass here, "01" does not.
    if (digits.empty() || digits.size() > 3 || (digits.size() > 1 && digits[0] == '0')) return -1;
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

LabLinkRefusal Refusal(LabLinkProblem problem, std::string detail = {}) { return {problem, std::move(detail)}; }

}  // namespace

std::string Base64UrlText(std::string_view bytes) {
    std::string text;
    // The exact length without padding, rounded up: 1 byte gives 2 digits, 2 give 3, 3 give 4.
    text.reserve((bytes.size() * 4 + 2) / 3);
    uint32_t bits = 0;
    int held = 0;
    for (const char byte : bytes) {
        // The cast keeps a char of 128 or more from sign-extending over the bits still held. Used
        // bits are not cleared: they shift out at the top, and the mask reads six at a time.
        bits = (bits << 8) | static_cast<unsigned char>(byte);
        held += 8;
        while (held >= 6) {
            held -= 6;
            text += kAlphabet[(bits >> held) & 63U];
        }
    }
    // Left-over bits are filled up with zeros on the right: "M" (01001101) gives 010011 and then
    // 01 widened to 010000, so "TQ".
    if (held > 0) text += kAlphabet[(bits << (6 - held)) & 63U];
    return text;
}

std::optional<std::string> BytesOfBase64Url(std::string_view text) {
    // A lone digit past whole groups holds no byte.
    if (text.size() % 4 == 1) return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() * 3 / 4);
    uint32_t bits = 0;
    int held = 0;
    for (const char c : text) {
        const int value = DigitValue(c);
        if (value < 0) return std::nullopt;
        bits = (bits << 6) | static_cast<uint32_t>(value);
        held += 6;
        // One test is enough: at most 6 bits are held before a digit and 12 after it, so a digit
        // completes at most one byte.
        if (held >= 8) {
            held -= 8;
            bytes += static_cast<char>((bits >> held) & 255U);
        }
    }
    // The last digit's unused bits are zero in the one spelling.
    if ((bits & ((1U << held) - 1U)) != 0) return std::nullopt;
    // "TQ" gets here with four spare zero bits; "TR" would give the same byte "M" but leaves 0001
    // and is refused above.
    return bytes;
}

std::string LabLinkFragment(const lab::Setup& setup) {
    return "#" + std::string(kLabKind) + std::to_string(kLabLinkVersion) + "." +
           Base64UrlText(lab::WriteSetupFile(setup));
}

std::string LabLink(std::string_view pageAddress, const lab::Setup& setup) {
    // Without a "#", find gives npos and substr keeps the whole address.
    return std::string(pageAddress.substr(0, pageAddress.find('#'))) + LabLinkFragment(setup);
}

LabSetupOrRefusal ReadLabLink(std::string_view link) {
    // Checked before any decoding, so the length of the link bounds the work and memory below.
    if (link.size() > control::kMaxSetupLinkLength) return Refusal(LabLinkProblem::TooLong);
    const std::size_t hash = link.find('#');
    std::string_view fragment = hash == std::string_view::npos ? link : link.substr(hash + 1);
    if (fragment.empty()) return Refusal(LabLinkProblem::NoSetup);
    if (!fragment.starts_with(kLabKind)) {
        // An address without a fragment ("https://host/kolidar/") names no setup.
        const bool address = hash == std::string_view::npos && fragment.find(':') != std::string_view::npos;
        return Refusal(address ? LabLinkProblem::NoSetup : LabLinkProblem::NotLab);
    }
    fragment.remove_prefix(kLabKind.size());
    const std::size_t dot = fragment.find('.');
    if (dot == std::string_view::npos) return Refusal(LabLinkProblem::Malformed);
    const int version = ReadVersion(fragment.substr(0, dot));
    if (version < 0) return Refusal(LabLinkProblem::Malformed);
    // Compared before the payload is decoded, so "2." with any text after it is reported as a
    // wrong version, not as malformed. "01." has already been refused as malformed.
    if (version != kLabLinkVersion) return Refusal(LabLinkProblem::WrongVersion);
    const std::optional<std::string> text = BytesOfBase64Url(fragment.substr(dot + 1));
    // An empty payload decodes without error to an empty text, so it needs its own test.
    if (!text || text->empty()) return Refusal(LabLinkProblem::Malformed);
    lab::SetupOrRefusal read = lab::ReadSetupFile(*text);
    if (std::string* refused = std::get_if<std::string>(&read)) {
        return Refusal(LabLinkProblem::Refused, std::move(*refused));
    }
    return std::get<lab::Setup>(std::move(read));
}

std::string LabLinkMessage(const LabLinkRefusal& refusal) {
    std::string why;
    switch (refusal.problem) {
        case LabLinkProblem::TooLong: why = Words(appearance::lab::kLinkTooLong); break;
        case LabLinkProblem::NoSetup: why = Words(appearance::lab::kLinkNoSetup); break;
        case LabLinkProblem::NotLab: why = Words(appearance::lab::kLinkNotLab); break;
        case LabLinkProblem::WrongVersion: why = Words(appearance::lab::kLinkWrongVersion); break;
        case LabLinkProblem::Malformed: why = Words(appearance::lab::kLinkMalformed); break;
        case LabLinkProblem::Refused: why = Filled(Words(appearance::lab::kLinkRefused), {refusal.detail}); break;
    }
    return why + " " + Words(appearance::lab::kLinkDefault);
}

LabLinkReading ReadLabLinkForPage(std::string_view link) {
    const LabSetupOrRefusal read = ReadLabLink(link);
    if (const auto* refusal = std::get_if<LabLinkRefusal>(&read)) return {false, {}, LabLinkMessage(*refusal)};
    // Written anew rather than passed on: the page gets the file as this
    // program writes it, whatever else the link's text held.
    return {true, lab::WriteSetupFile(std::get<lab::Setup>(read)), {}};
}

}  // namespace lab_control
