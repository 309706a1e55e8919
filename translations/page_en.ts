<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
<context>
    <name>Page</name>
    <message>
        <source>Zderzenie sprężyste dwóch kul: program dydaktyczny</source>
        <translation>Elastic collision of two balls: a teaching program</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Pomiary</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Opis programu</source>
        <translation>Program description</translation>
    </message>
    <message>
        <source>O programie</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Pełny ekran</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Rysunek zderzenia</source>
        <translation>Picture of the collision</translation>
    </message>
    <message>
        <source>Zamknij Pomiary</source>
        <translation>Close Measurements</translation>
    </message>
    <message>
        <source>Zamknij (Esc)</source>
        <translation>Close (Esc)</translation>
    </message>
    <message>
        <source>Pęd: przed zderzeniem (czarny), kuli 1 (czerwony) i kuli 2 (niebieski) po nim; kółko: m1 · prędkość środka masy</source>
        <translation>Momentum: before the collision (black), of ball 1 (red) and of ball 2 (blue) after it; circle: m1 · velocity of the centre of mass</translation>
    </message>
    <message>
        <source>Energia kinetyczna przed i po zderzeniu: kula 1 (czerwony), kula 2 (niebieski)</source>
        <translation>Kinetic energy before and after the collision: ball 1 (red), ball 2 (blue)</translation>
    </message>
    <message>
        <source>Kąty rozproszenia |θ1| (czerwony) i |θ2| (niebieski), od 0° do 180°, w funkcji b od 0 do 2; kropki: wykonane przebiegi</source>
        <translation>Scattering angles |θ1| (red) and |θ2| (blue), from 0° to 180°, against b from 0 to 2; dots: the runs made</translation>
    </message>
    <message>
        <source>Czas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <translation>Pace:</translation>
    </message>
    <message>
        <source>Krok wstecz</source>
        <translation>Step back</translation>
    </message>
    <message>
        <source>Krok</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Do zderzenia</source>
        <translation>To collision</translation>
    </message>
    <message>
        <source>Oś czasu</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>krok %1 z %2</source>
        <translation>step %1 of %2</translation>
    </message>
    <message>
        <source>Przebiegi</source>
        <translation>Runs</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Zapisz…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Wyczyść</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Skopiowano do schowka.</source>
        <translation>Copied to the clipboard.</translation>
    </message>
    <message>
        <source>Nie udało się skopiować: przeglądarka nie daje dostępu do schowka.</source>
        <translation>Could not copy: the browser gives no access to the clipboard.</translation>
    </message>
    <message>
        <source>kolidar-przebiegi.csv</source>
        <translation>kolidar-runs.csv</translation>
    </message>
    <message>
        <source>Program Kolidar 2D został zakończony.</source>
        <translation>Kolidar 2D has ended.</translation>
    </message>
    <message>
        <source>Uruchom ponownie</source>
        <translation>Start again</translation>
    </message>
    <message>
        <source>Informacja o programie</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Język</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Wartości</source>
        <translation>Values</translation>
    </message>
</context>
</TS>
