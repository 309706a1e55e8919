#include "appearance/description_text.h"

#include <string_view>

#include "appearance/help_texts.h"

namespace appearance {

namespace {

constexpr RunLook kBlackPlain{RunColour::Black};
constexpr RunLook kRedPlain{RunColour::Red};
constexpr RunLook kBlueItalic{RunColour::Blue, false, true, false};
constexpr RunLook kBlueUnderlined{RunColour::Blue, false, false, true};
constexpr std::optional<RunLook> kKeepLook;

DescriptionRun Run(std::optional<RunLook> look, std::string_view text) {
    return {RunPlacement::AtCaret, look, std::string(text)};
}

DescriptionRun Paragraph(std::string_view text) { return {RunPlacement::NewParagraph, kKeepLook, std::string(text)}; }

// Links carry the spacing that separates them from the next run.
DescriptionRun Link(std::string_view address, std::string_view spacing) {
    return Run(kBlueUnderlined, std::string(address) + std::string(spacing));
}

std::vector<DescriptionRun> BuildRuns() {
    return {
        // What a collision is, and why the impact parameter matters.
        Run(kKeepLook, "Termin "),
        Run(kBlueItalic, "zderzenia "),
        Run(kBlackPlain, "obejmuje w fizyce bardzo szeroką klasę zjawisk. "),
        Run(kBlackPlain, "Przykładem może być zderzenie dwóch kul bilardowych "),
        Run(kBlackPlain, "albo uderzenie piłki o ścianę. "),
        Run(kBlackPlain, "Wszystkie te zjawiska łączy występowanie sił impulsowych, "),
        Run(kBlackPlain, "które działają tylko przez bardzo krótki czas. "),
        Run(kBlackPlain, "Ponieważ czas ten jest tak krótki, sił tych zwykle nie umiemy zmierzyć. "),
        Run(kBlackPlain, "Zawsze jednak musi być spełniona zasada zachowania pędu "),
        Run(kBlackPlain, "i zasada zachowania całkowitej energii. "),
        Run(kBlackPlain,
            "W zderzeniach centralnych te dwie zasady wystarczą, by przewidzieć wynik "
            "zderzenia, "),
        Run(kBlackPlain, "nawet gdy nie znamy szczegółów oddziaływania."),
        Run(kKeepLook, " Jednak w przypadku zderzen "),
        Run(kRedPlain, "niecentralnych"),
        Run(kBlackPlain, " znajomość mas zderzających się ciał "),
        Run(kBlackPlain,
            "i ich prędkości przed zderzeniem NIE wystarcza do wyznaczenia pełnej "
            "kinematyki zderzenia. "),
        Run(kBlackPlain, "Trzeba znać jeszcze na przykład jeden z kątów rozproszenia albo "),
        Run(kRedPlain, "parametr zderzenia b "),
        Run(kBlackPlain, "– odległość między początkowym kierunkiem ruchu jednego ciała "),
        Run(kBlackPlain, "a środkiem drugiego ciała (tarczy)."),

        // What the program shows and which sliders change it.
        Paragraph("Program pozwala prześledzić wynik zderzenia sprężystego "),
        Run(kKeepLook, "dwu kul w zależności od "),
        Run(kRedPlain, "parametru zderzenia b, "),
        Run(kKeepLook, "prędkości względnej kul i stosunku ich mas. "),
        Run(kBlackPlain, "Parametry te można zmieniać w programie za pomocą odpowiednich "),
        Run(kBlueItalic, "suwaków "),
        {RunPlacement::StyleOnly, kBlackPlain, ""},

        // The menu commands.
        Paragraph("Polecenie "),
        Run(kBlueItalic, "Start, "),
        Run(kBlackPlain, "uruchamia program, a polecenie "),
        Run(kBlueItalic, "Stop "),
        Run(kBlackPlain, "pozwala zatrzymać program w dowolnej chwili. "),
        Run(kKeepLook, "Polecenie "),
        Run(kBlueItalic, "Start "),
        Run(kBlackPlain, "ponownie uruchamia animację. "),
        Run(kKeepLook, "Polecenie "),
        Run(kBlueItalic, "Restart "),
        Run(kBlackPlain, "resetuje program do sytuacji początkowej. "),

        // Where to read more.
        Paragraph("Więcej o zderzeniach można przeczytać "),
        Run(kKeepLook, "w notatkach autora do wykładu 10, dostępnych na stronie "),
        Link(kAuthorWebAddress, "   "),
        Run(kBlackPlain, "Bardziej dociekliwym czytelnikom polecamy także strony: "),
        Link(kLectureAddress, "  "),
        Run(kBlackPlain, "oraz "),
        Link(kEnglishTextAddress, ""),
        Run(kBlackPlain, " (po angielsku)."),
    };
}

}  // namespace

const std::vector<DescriptionRun>& DescriptionRuns() {
    static const std::vector<DescriptionRun> runs = BuildRuns();
    return runs;
}

}  // namespace appearance
