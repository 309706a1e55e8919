// The texts of "Pomiary", the view of what the collision measures: the
// desktop's companion window and the web page's panel show the same words,
// translated once.  The table's row names and the runs' headings are the
// measurements model's (control/); these are the view's own.
//
// The desktop marks its keyboard shortcuts with "&", as Qt does; the page
// has none and shows each text without its mark (the page's language files
// carry both forms, see web/make_language_files.py).
#pragma once

#include <string_view>

#include "appearance/translatable.h"

namespace appearance {

inline constexpr std::string_view kMeasurementsTitle = KOLIDAR_TEXT("Measurements", "Pomiary");

// The three pictures: a short name for screen readers and the caption below.
inline constexpr std::string_view kEnergyBarsName = KOLIDAR_TEXT("Measurements", "Energia kinetyczna");
inline constexpr std::string_view kEnergyBarsCaption =
    KOLIDAR_TEXT("Measurements", "Ek przed i po: kula 1 (czerwona), kula 2 (niebieska)");
inline constexpr std::string_view kMomentumDiagramName = KOLIDAR_TEXT("Measurements", "Pęd");
inline constexpr std::string_view kMomentumDiagramCaption =
    KOLIDAR_TEXT("Measurements",
                 "p1: pęd kuli 1 przed (czarny); p1′, p2′: pędy kul po (czerwony, niebieski). Kółko: prędkość środka "
                 "masy × m1, środek okręgu, na którym kończy się p1′ przy każdym b.");
inline constexpr std::string_view kScatteringPlotName = KOLIDAR_TEXT("Measurements", "Kąty rozproszenia w funkcji b");
inline constexpr std::string_view kScatteringPlotCaption =
    KOLIDAR_TEXT("Measurements", "|θ1| (czerwony), |θ2| (niebieski) w funkcji b; kropki: wykonane przebiegi");

// The program's units.  Lengths are in ball radii (r), masses in ball 2's
// mass (m2 = 1), and time in the program's own unit, of which one step of a
// run (dt) is a thirtieth: the speed slider's values are radii per that unit.
// Unit symbols, shown after the quantities' names.
inline constexpr std::string_view kSpeedUnit = KOLIDAR_TEXT("Measurements", "r/jc");
inline constexpr std::string_view kMomentumUnit = KOLIDAR_TEXT("Measurements", "m2·r/jc");
inline constexpr std::string_view kEnergyUnit = KOLIDAR_TEXT("Measurements", "m2·r²/jc²");
inline constexpr std::string_view kTimeUnit = KOLIDAR_TEXT("Measurements", "jc");
// Below the values table, what its columns are measured in; %1 is the time
// step.
inline constexpr std::string_view kUnitsLegend =
    KOLIDAR_TEXT("Measurements",
                 "v, vx, vy w r/jc; px, py w m2·r/jc; Ek w m2·r²/jc². Jednostki: r – promień kuli, "
                 "jc – jednostka czasu programu (krok dt = %1 jc), masy w m2 (m2 = 1, m1 = m).");

// The words beside the pictures, as text: the energy bars' two columns and
// the plot's horizontal axis.  The diagram's arrows are named by their
// symbols, the same in every language, and so not translated.
inline constexpr std::string_view kBeforeBar = KOLIDAR_TEXT("Measurements", "przed");
inline constexpr std::string_view kAfterBar = KOLIDAR_TEXT("Measurements", "po");
inline constexpr std::string_view kImpactAxis = KOLIDAR_TEXT("Measurements", "b (w promieniach kuli)");
inline constexpr std::string_view kMomentumBefore = "p1";
inline constexpr std::string_view kMomentumAfter1 = "p1′";
inline constexpr std::string_view kMomentumAfter2 = "p2′";
inline constexpr std::string_view kMomentumAfter1Zero = "p1′ = 0";

// Stepping through a run.
inline constexpr std::string_view kTempoLabel = KOLIDAR_TEXT("Measurements", "&Tempo:");
inline constexpr std::string_view kStepBack = KOLIDAR_TEXT("Measurements", "Krok &wstecz");
inline constexpr std::string_view kStep = KOLIDAR_TEXT("Measurements", "&Krok");
inline constexpr std::string_view kToContact = KOLIDAR_TEXT("Measurements", "Do &zderzenia");
inline constexpr std::string_view kTimeline = KOLIDAR_TEXT("Measurements", "Oś czasu");
// The tick on show and the ticks reached: %1 and %2 are numbers.
inline constexpr std::string_view kTickOfTicks = KOLIDAR_TEXT("Measurements", "krok %1 z %2");

// The finished runs and what can be done with them.
inline constexpr std::string_view kCopyRuns = KOLIDAR_TEXT("Measurements", "Kopiuj");
inline constexpr std::string_view kSaveRuns = KOLIDAR_TEXT("Measurements", "Zapisz…");
inline constexpr std::string_view kClearRuns = KOLIDAR_TEXT("Measurements", "Wyczyść");
inline constexpr std::string_view kSaveRunsTitle = KOLIDAR_TEXT("Measurements", "Zapisz przebiegi");
// The name offered for the saved runs: Latin letters only, which every file
// system takes.
inline constexpr std::string_view kRunsFileName = KOLIDAR_TEXT("Measurements", "kolidar-przebiegi.csv");
// The file's name and the system's reason.
inline constexpr std::string_view kSaveFailed = KOLIDAR_TEXT("Measurements", "Nie udało się zapisać pliku %1: %2");
// "Wyczyść" taken back, until the next run is listed: the button and its
// name for screen readers, which says what it takes back.
inline constexpr std::string_view kUndoClear = KOLIDAR_TEXT("Measurements", "Cofnij");
inline constexpr std::string_view kUndoClearName = KOLIDAR_TEXT("Measurements", "Cofnij wyczyszczenie listy");
// The option that stops the animation at the tick the balls touch.
inline constexpr std::string_view kPauseAtContact = KOLIDAR_TEXT("Measurements", "Pauza przy zderzeniu");
// The runs list is kept between sessions; these say when it could not be.
inline constexpr std::string_view kKeptRunsUnreadable =
    KOLIDAR_TEXT("Measurements", "Zachowanej listy przebiegów nie dało się odczytać; lista jest pusta.");
// The system's reason.
inline constexpr std::string_view kKeepingRunsFailed =
    KOLIDAR_TEXT("Measurements", "Nie udało się zachować listy przebiegów: %1");
inline constexpr std::string_view kBrowserKeepsNoRuns =
    KOLIDAR_TEXT("Measurements", "Przeglądarka nie pozwala zachować listy przebiegów.");

// The runs list's and its CSV's headings, in the order of
// control::RunList::Cells.  The symbols read alike in every language (the
// primes: after the collision; momentum before energy, as in the values
// table); only the words are translated.
inline constexpr std::string_view kRunsHeadings[] = {
    "v1",
    "m",
    "b",
    "v1′",
    "v2′",
    "θ1 (°)",
    "θ2 (°)",
    "|θ1| + |θ2| (°)",
    "p1x′",
    "p1y′",
    "p2x′",
    "p2y′",
    KOLIDAR_TEXT("Measurements", "Ek przed"),
    KOLIDAR_TEXT("Measurements", "Ek po"),
};

// The help: the button's name for screen readers (it shows "?"), the
// window's title, and its paragraphs, one for each part of the window.
inline constexpr std::string_view kHelpButton = KOLIDAR_TEXT("Measurements", "Pomoc: co pokazują Pomiary");
inline constexpr std::string_view kHelpTitle = KOLIDAR_TEXT("Measurements", "Pomiary: pomoc");
inline constexpr std::string_view kHelpClose = KOLIDAR_TEXT("Measurements", "Zamknij");
inline constexpr std::string_view kHelpParagraphs[] = {
    KOLIDAR_TEXT("Measurements",
                 "Jednostki programu: długość w promieniach kuli (r), masa w masach kuli 2 (m2 = 1, m1 = m), czas w "
                 "jednostkach czasu programu (jc); jeden krok przebiegu to dt = 0,033334 jc."),
    KOLIDAR_TEXT("Measurements",
                 "Tabela: dla każdej kuli przed zderzeniem i po nim prędkość v i jej składowe vx, vy (r/jc), kierunek "
                 "θ w stopniach, przeciwnie do ruchu wskazówek zegara od kierunku kuli 1 przed zderzeniem, pęd px, py "
                 "(m2·r/jc) i energia kinetyczna Ek (m2·r²/jc²); sumy i ich zmiana, która wynosi 0."),
    KOLIDAR_TEXT("Measurements",
                 "Pęd: strzałka p1 to pęd kuli 1 przed zderzeniem, p1′ i p2′ to pędy kul po nim; razem dają p1. "
                 "Odcinek w rogu to skala. Kółko to prędkość środka masy × m1."),
    KOLIDAR_TEXT("Measurements",
                 "Energia kinetyczna: słupek przed i słupek po zderzeniu, kula 1 na czerwono, kula 2 na niebiesko, na "
                 "jednej skali (m2·r²/jc²). Oba słupki są równe: zderzenie jest sprężyste."),
    KOLIDAR_TEXT("Measurements",
                 "Kąty rozproszenia: |θ1| (czerwony) i |θ2| (niebieski) w stopniach w funkcji parametru zderzenia b (w "
                 "promieniach kuli) przy tym m; linia kropkowana to b na suwaku, kropki to wykonane przebiegi."),
    KOLIDAR_TEXT("Measurements",
                 "Czas: Tempo zwalnia animację, Krok i Krok wstecz przesuwają przebieg o jeden krok, Do zderzenia "
                 "pokazuje chwilę zetknięcia kul, a oś czasu dowolny krok; t = n·dt to czas od startu."),
    KOLIDAR_TEXT("Measurements",
                 "Przebiegi: jeden wiersz na każdy przebieg; Kopiuj kładzie je do schowka, Zapisz… zapisuje plik CSV, "
                 "Wyczyść opróżnia listę."),
};

// "Drukuj / PDF": the command, the print dialog's title, the name offered
// for the PDF (Latin letters only), the file's name when it cannot be
// written, and the printed page's own words: the date (%1), what b is
// measured in, and how many of the runs (%1 of %2) a long list prints.
inline constexpr std::string_view kPrintResults = KOLIDAR_TEXT("Measurements", "Drukuj / PDF");
inline constexpr std::string_view kPrintTitle = KOLIDAR_TEXT("Measurements", "Drukuj pomiary");
inline constexpr std::string_view kPrintFileName = KOLIDAR_TEXT("Measurements", "kolidar-pomiary.pdf");
inline constexpr std::string_view kPrintFailed = KOLIDAR_TEXT("Measurements", "Nie udało się wydrukować do pliku %1.");
inline constexpr std::string_view kPrintedDate = KOLIDAR_TEXT("Measurements", "Data: %1");
inline constexpr std::string_view kInBallRadii = KOLIDAR_TEXT("Measurements", "(w promieniach kuli)");
inline constexpr std::string_view kLatestRuns = KOLIDAR_TEXT("Measurements", "Ostatnie %1 z %2 przebiegów");

// Only the page shows these: its panel's close button, the names of its
// scrolling boxes, and what its copy to the clipboard says (the desktop's
// copy cannot be refused).
inline constexpr std::string_view kCloseMeasurements = KOLIDAR_TEXT("Measurements", "Zamknij Pomiary");
inline constexpr std::string_view kCloseHint = KOLIDAR_TEXT("Measurements", "Zamknij (Esc)");
inline constexpr std::string_view kValuesBox = KOLIDAR_TEXT("Measurements", "Wartości");
inline constexpr std::string_view kTimeBox = KOLIDAR_TEXT("Measurements", "Czas");
inline constexpr std::string_view kRunsBox = KOLIDAR_TEXT("Measurements", "Przebiegi");
inline constexpr std::string_view kCopied = KOLIDAR_TEXT("Measurements", "Skopiowano do schowka.");
inline constexpr std::string_view kCopyRefused =
    KOLIDAR_TEXT("Measurements", "Nie udało się skopiować: przeglądarka nie daje dostępu do schowka.");
// A link that opens the sliders' setup, and a link opened that was refused.
inline constexpr std::string_view kCopyLink = KOLIDAR_TEXT("Measurements", "Kopiuj link");
inline constexpr std::string_view kLinkRefused = KOLIDAR_TEXT(
    "Measurements", "Link do ustawień jest uszkodzony lub niepoprawny: pokazano ustawienia domyślne.");

// Every text above, for the page's checks.
inline constexpr std::string_view kMeasurementsTexts[] = {
    kMeasurementsTitle,
    kEnergyBarsName,
    kEnergyBarsCaption,
    kMomentumDiagramName,
    kMomentumDiagramCaption,
    kScatteringPlotName,
    kScatteringPlotCaption,
    kSpeedUnit,
    kMomentumUnit,
    kEnergyUnit,
    kTimeUnit,
    kUnitsLegend,
    kBeforeBar,
    kAfterBar,
    kImpactAxis,
    kTempoLabel,
    kStepBack,
    kStep,
    kToContact,
    kTimeline,
    kTickOfTicks,
    kCopyRuns,
    kSaveRuns,
    kClearRuns,
    kSaveRunsTitle,
    kRunsFileName,
    kSaveFailed,
    kUndoClear,
    kUndoClearName,
    kPauseAtContact,
    kKeptRunsUnreadable,
    kKeepingRunsFailed,
    kBrowserKeepsNoRuns,
    kCloseMeasurements,
    kCloseHint,
    kValuesBox,
    kTimeBox,
    kRunsBox,
    kPrintResults,
    kPrintTitle,
    kPrintFileName,
    kPrintFailed,
    kPrintedDate,
    kInBallRadii,
    kLatestRuns,
    kCopied,
    kCopyRefused,
    kHelpButton,
    kHelpTitle,
    kHelpClose,
    kHelpParagraphs[0],
    kHelpParagraphs[1],
    kHelpParagraphs[2],
    kHelpParagraphs[3],
    kHelpParagraphs[4],
    kHelpParagraphs[5],
    kHelpParagraphs[6],
    kCopyLink,
    kLinkRefused,
};

}  // namespace appearance
