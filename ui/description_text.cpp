#include "ui/description_text.h"

#include "ui/help_texts.h"

namespace kolidar {

namespace {

constexpr RunLook kBlackPlain{Qt::black, {}};
constexpr RunLook kRedPlain{Qt::red, {}};
constexpr RunLook kBlueItalic{Qt::blue, FontStyle::Italic};
constexpr RunLook kBlueUnderlined{Qt::blue, FontStyle::Underline};
constexpr std::optional<RunLook> kKeepLook;

DescriptionRun Run(std::optional<RunLook> look, QStringView text) {
    return {RunPlacement::AtCaret, look, text.toString()};
}

DescriptionRun Paragraph(QStringView text) { return {RunPlacement::NewParagraph, kKeepLook, text.toString()}; }

// Links carry the spacing that separates them from the next run.
DescriptionRun Link(QStringView address, QStringView spacing) {
    return Run(kBlueUnderlined, address.toString() + spacing.toString());
}

std::vector<DescriptionRun> BuildRuns() {
    return {
        // What a collision is, and why the impact parameter matters.
        Run(kKeepLook, u"Termin "),
        Run(kBlueItalic, u"zderzenia "),
        Run(kBlackPlain, u"obejmuje w fizyce bardzo szeroką klasę zjawisk. "),
        Run(kBlackPlain, u"Przykładem może być zderzenie dwóch kul bilardowych "),
        Run(kBlackPlain, u"albo uderzenie piłki o ścianę. "),
        Run(kBlackPlain, u"Wszystkie te zjawiska łączy występowanie sił impulsowych, "),
        Run(kBlackPlain, u"które działają tylko przez bardzo krótki czas. "),
        Run(kBlackPlain, u"Ponieważ czas ten jest tak krótki, sił tych zwykle nie umiemy zmierzyć. "),
        Run(kBlackPlain, u"Zawsze jednak musi być spełniona zasada zachowania pędu "),
        Run(kBlackPlain, u"i zasada zachowania całkowitej energii. "),
        Run(kBlackPlain,
            u"W zderzeniach centralnych te dwie zasady wystarczą, by przewidzieć wynik "
            u"zderzenia, "),
        Run(kBlackPlain, u"nawet gdy nie znamy szczegółów oddziaływania."),
        Run(kKeepLook, u" Jednak w przypadku zderzen "),
        Run(kRedPlain, u"niecentralnych"),
        Run(kBlackPlain, u" znajomość mas zderzających się ciał "),
        Run(kBlackPlain,
            u"i ich prędkości przed zderzeniem NIE wystarcza do wyznaczenia pełnej "
            u"kinematyki zderzenia. "),
        Run(kBlackPlain, u"Trzeba znać jeszcze na przykład jeden z kątów rozproszenia albo "),
        Run(kRedPlain, u"parametr zderzenia b "),
        Run(kBlackPlain, u"– odległość między początkowym kierunkiem ruchu jednego ciała "),
        Run(kBlackPlain, u"a środkiem drugiego ciała (tarczy)."),

        // What the program shows and which sliders change it.
        Paragraph(u"Program pozwala prześledzić wynik zderzenia sprężystego "),
        Run(kKeepLook, u"dwu kul w zależności od "),
        Run(kRedPlain, u"parametru zderzenia b, "),
        Run(kKeepLook, u"prędkości względnej kul i stosunku ich mas. "),
        Run(kBlackPlain, u"Parametry te można zmieniać w programie za pomocą odpowiednich "),
        Run(kBlueItalic, u"suwaków "),
        {RunPlacement::StyleOnly, kBlackPlain, {}},

        // The menu commands.
        Paragraph(u"Polecenie "),
        Run(kBlueItalic, u"Start, "),
        Run(kBlackPlain, u"uruchamia program, a polecenie "),
        Run(kBlueItalic, u"Stop "),
        Run(kBlackPlain, u"pozwala zatrzymać program w dowolnej chwili. "),
        Run(kKeepLook, u"Polecenie "),
        Run(kBlueItalic, u"Start "),
        Run(kBlackPlain, u"ponownie uruchamia animację. "),
        Run(kKeepLook, u"Polecenie "),
        Run(kBlueItalic, u"Restart "),
        Run(kBlackPlain, u"resetuje program do sytuacji początkowej. "),

        // Where to read more.
        Paragraph(u"Więcej o zderzeniach można przeczytać "),
        Run(kKeepLook, u"w notatkach autora do wykładu 10, dostępnych na stronie "),
        Link(help_text::kAuthorWebAddress, u"   "),
        Run(kBlackPlain, u"Bardziej dociekliwym czytelnikom polecamy także strony: "),
        Link(help_text::kLectureAddress, u"  "),
        Run(kBlackPlain, u"oraz "),
        Link(help_text::kEnglishTextAddress, u""),
        Run(kBlackPlain, u" (po angielsku)."),
    };
}

}  // namespace

const std::vector<DescriptionRun>& DescriptionRuns() {
    static const std::vector<DescriptionRun> runs = BuildRuns();
    return runs;
}

}  // namespace kolidar
