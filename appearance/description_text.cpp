/*
 * Builds the dialog's whole text once, in reading order, and hands out that same list on every
 * call. DescriptionRuns gets it from BuildRuns, which composes it through Run, Paragraph and Link.
 * Order carries meaning: a run without a look of its own takes the one left by the runs before it,
 * so moving or recolouring one run can change how later ones appear. The texts stay in Polish
 * here, since KOLIDAR_TEXT yields its text unchanged and nothing here calls Translated.
 */
#include "appearance/description_text.h"

#include <string_view>

#include "appearance/help_texts.h"
#include "appearance/translatable.h"

namespace appearance {

namespace {

// The values are positional: colour, bold, italic, underline. A plain look gives only its colour
// and takes false for the rest, so it also ends an italic or underline set earlier.
constexpr RunLook kBlackPlain{RunColour::Black};
constexpr RunLook kRedPlain{RunColour::Red};
constexpr RunLook kBlueItalic{RunColour::Blue, false, true, false};
constexpr RunLook kBlueUnderlined{RunColour::Blue, false, false, true};
// An empty optional, not a default RunLook, which would reset the look to black and plain instead
// of keeping it.
constexpr std::optional<RunLook> kKeepLook;

// The text is copied into the run, which Link relies on: the string it passes is a temporary.
DescriptionRun Run(std::optional<RunLook> look, std::string_view text) {
    return {RunPlacement::AtCaret, look, std::string(text)};
}

// The paragraph opens in the look already in force. To start one in black after a coloured run, a
// StyleOnly run has to come first: "suwaków " is blue italic, the StyleOnly run sets black plain,
// and the "Polecenie " paragraph inherits that.
DescriptionRun Paragraph(std::string_view text) { return {RunPlacement::NewParagraph, kKeepLook, std::string(text)}; }

// Links carry the spacing that separates them from the next run.
DescriptionRun Link(std::string_view address, std::string_view spacing) {
    // The spacing becomes part of the run's text and its underlined look: the first link's text is
    // the address plus three spaces, not the bare address.
    return Run(kBlueUnderlined, std::string(address) + std::string(spacing));
}

// A translator is given a marked piece exactly as written, trailing space included, so rewording
// or splitting one changes the text it has to find.
std::vector<DescriptionRun> BuildRuns() {
    return {
        // What a collision is, and why the impact parameter matters.
        Run(kKeepLook, KOLIDAR_TEXT("Description", "Termin ")),
        Run(kBlueItalic, KOLIDAR_TEXT("Description", "zderzenia ")),
        Run(kBlackPlain, KOLIDAR_TEXT("Description", "obejmuje w fizyce bardzo szeroką klasę zjawisk. ")),
        Run(kBlackPlain, KOLIDAR_TEXT("Description", "Przykładem może być zderzenie dwóch kul bilardowych ")),
        Run(kBlackPlain, KOLIDAR_TEXT("Description", "albo uderzenie piłki o ścianę. ")),
        Run(kBlackPlain, KOLIDAR_TEXT("Description", "Wszystkie te zjawiska łączy występowanie sił impulsowych, ")),
        Run(kBlackPlain, KOLIDAR_TEXT("Description", "które działają tylko przez bardzo krótki czas. ")),
        Run(kBlackPlain,
            KOLIDAR_TEXT("Description", "Ponieważ czas ten jest tak krótki, sił tych zwykle nie umiemy zmierzyć. ")),
        Run(kBlackPlain, KOLIDAR_TEXT("Description", "Zawsze jednak musi być spełniona zasada zachowania pędu ")),
        Run(kBlackPlain, KOLIDAR_TEXT("Description", "i zasada zachowania całkowitej energii. ")),
        Run(kBlackPlain, KOLIDAR_TEXT("Description",
                                      "W zderzeniach centralnych te dwie zasady wystarczą, by przewidzieć wynik "
                                      "zderzenia, ")),
        Run(kBlackPlain, KOLIDAR_TEXT("Description", "nawet gdy nie znamy szczegółów oddziaływania.")),
        Run(kKeepLook, KOLIDAR_TEXT("Description", " Jednak w przypadku zderzen ")),
        Run(kRedPlain, KOLIDAR_TEXT("Description", "niecentralnych")),
        Run(kBlackPlain, KOLIDAR_TEXT("Description", " znajomość mas zderzających się ciał ")),
        Run(kBlackPlain, KOLIDAR_TEXT("Description",
                                      "i ich prędkości przed zderzeniem NIE wystarcza do wyznaczenia pełnej "
                                      "kinematyki zderzenia. ")),
        Run(kBlackPlain,
            KOLIDAR_TEXT("Description", "Trzeba znać jeszcze na przykład jeden z kątów rozproszenia albo ")),
        Run(kRedPlain, KOLIDAR_TEXT("Description", "parametr zderzenia b ")),
        Run(kBlackPlain, KOLIDAR_TEXT("Description", "– odległość między początkowym kierunkiem ruchu jednego ciała ")),
        Run(kBlackPlain, KOLIDAR_TEXT("Description", "a środkiem drugiego ciała (tarczy).")),

        // What the program shows and which sliders change it.
        Paragraph(KOLIDAR_TEXT("Description", "Program pozwala prześledzić wynik zderzenia sprężystego ")),
        Run(kKeepLook, KOLIDAR_TEXT("Description", "dwu kul w zależności od ")),
        Run(kRedPlain, KOLIDAR_TEXT("Description", "parametru zderzenia b, ")),
        Run(kKeepLook, KOLIDAR_TEXT("Description", "prędkości względnej kul i stosunku ich mas. ")),
        Run(kBlackPlain,
            KOLIDAR_TEXT("Description", "Parametry te można zmieniać w programie za pomocą odpowiednich ")),
        Run(kBlueItalic, KOLIDAR_TEXT("Description", "suwaków ")),
        {RunPlacement::StyleOnly, kBlackPlain, ""},

        // The menu commands.
        Paragraph(KOLIDAR_TEXT("Description", "Polecenie ")),
        Run(kBlueItalic, KOLIDAR_TEXT("Description", "Start, ")),
        Run(kBlackPlain, KOLIDAR_TEXT("Description", "uruchamia program, a polecenie ")),
        Run(kBlueItalic, KOLIDAR_TEXT("Description", "Stop ")),
        Run(kBlackPlain, KOLIDAR_TEXT("Description", "pozwala zatrzymać program w dowolnej chwili. ")),
        Run(kKeepLook, KOLIDAR_TEXT("Description", "Polecenie ")),
        Run(kBlueItalic, KOLIDAR_TEXT("Description", "Start ")),
        Run(kBlackPlain, KOLIDAR_TEXT("Description", "ponownie uruchamia animację. ")),
        Run(kKeepLook, KOLIDAR_TEXT("Description", "Polecenie ")),
        Run(kBlueItalic, KOLIDAR_TEXT("Description", "Restart ")),
        Run(kBlackPlain, KOLIDAR_TEXT("Description", "resetuje program do sytuacji początkowej. ")),

        // Where to read more.
        Paragraph(KOLIDAR_TEXT("Description", "Więcej o zderzeniach można przeczytać ")),
        Run(kKeepLook, KOLIDAR_TEXT("Description", "w notatkach autora do wykładu 10, dostępnych na stronie ")),
        Link(kAuthorWebAddress, "   "),
        Run(kBlackPlain, KOLIDAR_TEXT("Description", "Bardziej dociekliwym czytelnikom polecamy także strony: ")),
        Link(kLectureAddress, "  "),
        Run(kBlackPlain, KOLIDAR_TEXT("Description", "oraz ")),
        Link(kEnglishTextAddress, ""),
        Run(kBlackPlain, KOLIDAR_TEXT("Description", " (po angielsku).")),
    };
}

}  // namespace

const std::vector<DescriptionRun>& DescriptionRuns() {
    // Built on the first call, and only once even if several threads arrive together; the returned
    // reference stays valid until static objects are destroyed at exit.
    static const std::vector<DescriptionRun> runs = BuildRuns();
    return runs;
}

}  // namespace appearance
