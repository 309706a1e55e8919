<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pl">
<context>
    <name>Description</name>
    <message>
        <location filename="../appearance/description_text.cpp" line="+32"/>
        <source>Termin </source>
        <translation>The term </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>zderzenia </source>
        <translation>collision </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>obejmuje w fizyce bardzo szeroką klasę zjawisk. </source>
        <translation>covers a very wide class of phenomena in physics. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Przykładem może być zderzenie dwóch kul bilardowych </source>
        <translation>Examples are a collision of two billiard balls </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>albo uderzenie piłki o ścianę. </source>
        <translation>or a ball hitting a wall. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wszystkie te zjawiska łączy występowanie sił impulsowych, </source>
        <translation>What all these phenomena have in common are impulsive forces, </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>które działają tylko przez bardzo krótki czas. </source>
        <translation>which act only for a very short time. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ponieważ czas ten jest tak krótki, sił tych zwykle nie umiemy zmierzyć. </source>
        <translation>Because this time is so short, we usually cannot measure these forces. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zawsze jednak musi być spełniona zasada zachowania pędu </source>
        <translation>Yet the law of conservation of momentum </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>i zasada zachowania całkowitej energii. </source>
        <translation>and the law of conservation of total energy must always hold. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W zderzeniach centralnych te dwie zasady wystarczą, by przewidzieć wynik zderzenia, </source>
        <translation>In central collisions these two laws are enough to predict the outcome of the collision, </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>nawet gdy nie znamy szczegółów oddziaływania.</source>
        <translation>even when we do not know the details of the interaction.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Jednak w przypadku zderzen </source>
        <translation> However, in </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>niecentralnych</source>
        <translation>non-central</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> znajomość mas zderzających się ciał </source>
        <translation> collisions, knowing the masses of the colliding bodies </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>i ich prędkości przed zderzeniem NIE wystarcza do wyznaczenia pełnej kinematyki zderzenia. </source>
        <translation>and their velocities before the collision is NOT enough to determine the full kinematics of the collision. </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Trzeba znać jeszcze na przykład jeden z kątów rozproszenia albo </source>
        <translation>One must also know, for example, one of the scattering angles or </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>parametr zderzenia b </source>
        <translation>the impact parameter b </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>– odległość między początkowym kierunkiem ruchu jednego ciała </source>
        <translation>– the distance between the initial line of motion of one body </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a środkiem drugiego ciała (tarczy).</source>
        <translation>and the centre of the other body (the target).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Program pozwala prześledzić wynik zderzenia sprężystego </source>
        <translation>The program lets you follow the outcome of an elastic collision </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dwu kul w zależności od </source>
        <translation>of two balls depending on </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>parametru zderzenia b, </source>
        <translation>the impact parameter b, </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>prędkości względnej kul i stosunku ich mas. </source>
        <translation>the relative speed of the balls and the ratio of their masses. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parametry te można zmieniać w programie za pomocą odpowiednich </source>
        <translation>You change these parameters in the program with the corresponding </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>suwaków </source>
        <translation>sliders. </translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <location line="+3"/>
        <source>Polecenie </source>
        <translation>The command </translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Start, </source>
        <translation>Start </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>uruchamia program, a polecenie </source>
        <translation>starts the program, and the command </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop </source>
        <translation>Stop </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pozwala zatrzymać program w dowolnej chwili. </source>
        <translation>stops it at any moment. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start </source>
        <translation>Start </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ponownie uruchamia animację. </source>
        <translation>starts the animation again. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restart </source>
        <translation>Restart </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>resetuje program do sytuacji początkowej. </source>
        <translation>puts the program back in its initial state. </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Więcej o zderzeniach można przeczytać </source>
        <translation>You can read more about collisions </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>w notatkach autora do wykładu 10, dostępnych na stronie </source>
        <translation>in the author&apos;s notes for lecture 10, available at </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bardziej dociekliwym czytelnikom polecamy także strony: </source>
        <translation>More inquisitive readers may also like these pages: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>oraz </source>
        <translation>and </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (po angielsku).</source>
        <translation> (in English).</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../appearance/help_texts.h" line="+15"/>
        <source>Seria programów dydaktycznych</source>
        <translation>A series of teaching programs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>© Zespół Kolidar, 2024</source>
        <translation>© The Kolidar team, 2024</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Połącz się ze stroną internetową</source>
        <translation>Go to the web page</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Kolidar 2 jest programem typu freeware.

Wolno go bezpłatnie używać, kopiować i rozpowszechniać w niezmienionej postaci, bez pobierania jakichkolwiek opłat.

Program jest udostępniany bez żadnej gwarancji. Autor nie odpowiada za skutki jego używania.

Uwagi prosimy kierować przez stronę podaną niżej.</source>
        <translation>Kolidar 2 is freeware.

You may use, copy and distribute it free of charge, unchanged, without asking any fee for it.

The program comes without any warranty. The author is not liable for the consequences of its use.

Please send your comments through the web page given below.</translation>
    </message>
    <message>
        <location filename="../ui/about_dialog.cpp" line="+39"/>
        <source>O programie</source>
        <translation>About the program</translation>
    </message>
    <message>
        <location filename="../ui/description_dialog.cpp" line="+63"/>
        <source>Opis programu</source>
        <translation>Program description</translation>
    </message>
</context>
<context>
    <name>Lab</name>
    <message>
        <location filename="../appearance/lab_texts.h" line="+12"/>
        <source>Laboratorium</source>
        <translation>Laboratory</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Jak w Kolidarze</source>
        <translation>As in Kolidar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Czołowe</source>
        <translation>Head-on</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lekka w ciężką</source>
        <translation>Light into heavy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ciężka w lekką</source>
        <translation>Heavy into light</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skośne</source>
        <translation>Glancing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Niesprężyste</source>
        <translation>Inelastic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kołyska</source>
        <translation>Cradle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rozbicie</source>
        <translation>Break</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gotowe ustawienia:</source>
        <translation>Presets:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Układ laboratorium</source>
        <translation>Laboratory frame</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Układ środka masy</source>
        <translation>Centre-of-mass frame</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Liczba kul:</source>
        <translation>Balls:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Współczynnik restytucji e:</source>
        <translation>Coefficient of restitution e:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ściany</source>
        <translation>Walls</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Otwórz…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zapisz ustawienia…</source>
        <translation>Save setup…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kolidar-ustawienia.json</source>
        <translation>kolidar-setup.json</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ustawienia (*.json)</source>
        <translation>Setups (*.json)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ustawienia kul</source>
        <translation>Ball setup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kula</source>
        <translation>Ball</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ustawienia</source>
        <translation>Setup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Czas</source>
        <translation>Time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opcje rysunku</source>
        <translation>Picture options</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Układ odniesienia</source>
        <translation>Frame of reference</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Otwórz ustawienia</source>
        <translation>Open setup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zapisz ustawienia</source>
        <translation>Save setup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zapisz zderzenia</source>
        <translation>Save collisions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nie udało się otworzyć pliku %1: %2</source>
        <translation>Could not open the file %1: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Strzałki pędu</source>
        <translation>Momentum arrows</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tory</source>
        <translation>Paths</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Środek masy</source>
        <translation>Centre of mass</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rysunek laboratorium</source>
        <translation>Laboratory picture</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;top</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tempo:</source>
        <translation>Pace:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Krok</source>
        <translation>Step</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Krok wstecz</source>
        <translation>Step back</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do następnego zderzenia</source>
        <translation>To the next collision</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do poprzedniego zderzenia</source>
        <translation>To the previous collision</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Od początku</source>
        <translation>From the start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oś czasu</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>t = %1 s z %2 s</source>
        <translation>t = %1 s of %2 s</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wartości</source>
        <translation>Values</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Razem</source>
        <translation>Total</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zmiana od startu</source>
        <translation>Change since start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zderzenia</source>
        <translation>Collisions</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pędy i ich suma</source>
        <translation>Momenta and their sum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>suma: px = %1, py = %2 kg·m/s</source>
        <translation>sum: px = %1, py = %2 kg·m/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energia: kinetyczna i ciepło</source>
        <translation>Energy: kinetic and heat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kinetyczna = %1 J</source>
        <translation>kinetic = %1 J</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ciepło = %1 J</source>
        <translation>heat = %1 J</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>t (s)</source>
        <translation>t (s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Co się zderzyło</source>
        <translation>What collided</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Przekazany pęd (kg·m/s)</source>
        <translation>Momentum passed (kg·m/s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utracona Ek (J)</source>
        <translation>Ek lost (J)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(1 − e²)·½μu² (J)</source>
        <translation>(1 − e²)·½μu² (J)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kopiuj</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zapisz…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kolidar-zderzenia.csv</source>
        <translation>kolidar-collisions.csv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nie udało się zapisać pliku %1: %2</source>
        <translation>Could not save the file %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nie udało się otworzyć ustawień %1: %2</source>
        <translation>Could not open the setup %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>kula %1 i kula %2</source>
        <translation>ball %1 and ball %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kula %1 i lewa ściana</source>
        <translation>ball %1 and the left wall</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kula %1 i prawa ściana</source>
        <translation>ball %1 and the right wall</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kula %1 i dolna ściana</source>
        <translation>ball %1 and the bottom wall</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kula %1 i górna ściana</source>
        <translation>ball %1 and the top wall</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To nie jest liczba.</source>
        <translation>That is not a number.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dozwolone od %1 do %2.</source>
        <translation>Allowed from %1 to %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kula nachodziłaby na kulę %1.</source>
        <translation>The ball would overlap ball %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kula wyszłaby poza ściany.</source>
        <translation>The ball would be outside the walls.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W 1D każda kula ma vy = 0.</source>
        <translation>In 1D every ball has vy = 0.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nie ma miejsca na kolejną kulę.</source>
        <translation>There is no room for another ball.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ustawienia można zmieniać przed startem; wybierz „Od początku”.</source>
        <translation>The setup can be changed before the start; choose “From the start”.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kula %1: x %2 m, y %3 m, prędkość %4 m/s, kierunek %5°. </source>
        <translation>Ball %1: x %2 m, y %3 m, speed %4 m/s, direction %5°. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kula %1: x %2 m, y %3 m, w spoczynku. </source>
        <translation>Ball %1: x %2 m, y %3 m, at rest. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zderzenie: %1. Prędkości po: </source>
        <translation>Collision: %1. Speeds after: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>kula %1 %2 m/s</source>
        <translation>ball %1 %2 m/s</translation>
    </message>
    <message>
        <location filename="../appearance/lab_link_texts.h" line="+15"/>
        <source>Link jest o wiele za długi jak na link z ustawieniami.</source>
        <translation>The link is far too long to be a setup link.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W linku nie ma ustawień po znaku „#”.</source>
        <translation>The link holds no setup after “#”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To nie jest link z ustawieniami laboratorium (te zaczynają się od #lab=).</source>
        <translation>This is not a laboratory setup link (those begin with #lab=).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Link jest w wersji, której ten program nie czyta.</source>
        <translation>The link is of a version this program does not read.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Link jest uszkodzony: nie da się z niego odczytać ustawień.</source>
        <translation>The link is damaged: no setup can be read from it.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ustawień z linku nie można otworzyć: %1.</source>
        <translation>The link&apos;s setup cannot be opened: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Otwarto ustawienia domyślne.</source>
        <translation>The default setup is open instead.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kopiuj link</source>
        <translation>Copy link</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drukuj / PDF</source>
        <translation>Print / PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drukuj wyniki laboratorium</source>
        <translation>Print the laboratory&apos;s results</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kolidar-laboratorium.pdf</source>
        <translation>kolidar-laboratory.pdf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nie udało się zapisać pliku %1.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>e = %1, ściany: %2, wymiary: %3D</source>
        <translation>e = %1, walls: %2, dimensions: %3D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tak</source>
        <translation>yes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nie</source>
        <translation>no</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>kula %1: m = %2 kg, r = %3 m, x = %4 m, y = %5 m, vx = %6 m/s, vy = %7 m/s</source>
        <translation>ball %1: m = %2 kg, r = %3 m, x = %4 m, y = %5 m, vx = %6 m/s, vy = %7 m/s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stan w chwili t = %1 s</source>
        <translation>State at t = %1 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wydrukowano ostatnie %1 z %2 zderzeń.</source>
        <translation>The latest %1 of %2 collisions are printed.</translation>
    </message>
    <message>
        <location filename="../appearance/lab_texts.h" line="+4"/>
        <source>Przewiduj</source>
        <translation>Predict</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wyczyść przewidywanie</source>
        <translation>Clear the prediction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Przewidywanie: prędkości po 1. zderzeniu</source>
        <translation>Prediction: velocities after the 1st collision</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Przewidywane i rzeczywiste prędkości</source>
        <translation>Predicted and real velocities</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>vx′ przew.</source>
        <translation>vx′ pred.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vy′ przew.</source>
        <translation>vy′ pred.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vx′ wynik</source>
        <translation>vx′ result</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vy′ wynik</source>
        <translation>vy′ result</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Δ kierunku</source>
        <translation>Δ direction</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Przeciągnij groty przerywanych strzałek albo wpisz vx′ i vy′; Ctrl + strzałki: wybrana kula.</source>
        <translation>Drag the tips of the dashed arrows or type vx′ and vy′; Ctrl + arrows: the selected ball.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Przewidywanie zablokowane do „Od początku”.</source>
        <translation>The prediction is locked until “From the start”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pierwsze zderzenie: t = %1 s, %2.</source>
        <translation>First collision: t = %1 s, %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Kula %1: błąd kierunku %2°, błąd prędkości %3 m/s.</source>
        <translation>Ball %1: direction off by %2°, speed off by %3 m/s.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kula %1: błąd prędkości %2 m/s.</source>
        <translation>Ball %1: speed off by %2 m/s.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Przewidywanie dla kuli %1: prędkość %2 m/s, kierunek %3°. </source>
        <translation>Prediction for ball %1: speed %2 m/s, direction %3°. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Przewidywanie v′ (m/s)</source>
        <translation>Predicted v′ (m/s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Błąd przewidywania</source>
        <translation>Prediction error</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../appearance/status_texts.h" line="+14"/>
        <source>Ustaw parametry i nasiśnij Start</source>
        <translation>Set the parameters and press Start</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ustaw parametry i nasiśnij &quot;Start&quot;</source>
        <translation>Set the parameters and press &quot;Start&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Aby zmienić parametry wybierz &quot;Restart&quot;</source>
        <translation>To change the parameters, choose &quot;Restart&quot;</translation>
    </message>
    <message>
        <location filename="../appearance/window_layout.h" line="+45"/>
        <source>Prędkości początkowa</source>
        <translation>Initial speed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parametr zderzenia</source>
        <translation>Impact parameter</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="+195"/>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;top</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Restart</source>
        <translation>&amp;Restart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Koniec</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Po&amp;miary</source>
        <translation>&amp;Measurements</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Laboratorium</source>
        <translation>&amp;Laboratory</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Zadania</source>
        <translation>T&amp;asks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Pomoc</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Opis programu</source>
        <translation>Program &amp;description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O &amp;programie</source>
        <translation>&amp;About the program</translation>
    </message>
</context>
<context>
    <name>Measurements</name>
    <message>
        <location filename="../control/measurements_model.cpp" line="+150"/>
        <source>Kula 1 przed</source>
        <translation>Ball 1 before</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kula 2 przed</source>
        <translation>Ball 2 before</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Razem przed</source>
        <translation>Total before</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kula 1 po</source>
        <translation>Ball 1 after</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kula 2 po</source>
        <translation>Ball 2 after</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Razem po</source>
        <translation>Total after</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zmiana</source>
        <translation>Change</translation>
    </message>
    <message>
        <location filename="../appearance/measurements_texts.h" line="+109"/>
        <source>Ek przed</source>
        <translation>Ek before</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ek po</source>
        <translation>Ek after</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>Pomiary</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Energia kinetyczna</source>
        <translation>Kinetic energy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ek przed i po: kula 1 (czerwona), kula 2 (niebieska)</source>
        <translation>Ek before and after: ball 1 (red), ball 2 (blue)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pęd</source>
        <translation>Momentum</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kąty rozproszenia w funkcji b</source>
        <translation>Scattering angles against b</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>v, vx, vy w r/jc; px, py w m2·r/jc; Ek w m2·r²/jc². Jednostki: r – promień kuli, jc – jednostka czasu programu (krok dt = %1 jc), masy w m2 (m2 = 1, m1 = m).</source>
        <translation>v, vx, vy in r/tu; px, py in m2·r/tu; Ek in m2·r²/tu². Units: r – ball radius, tu – the program&apos;s time unit (step dt = %1 tu), masses in m2 (m2 = 1, m1 = m).</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Tempo:</source>
        <translation>&amp;Pace:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Krok &amp;wstecz</source>
        <translation>Step &amp;back</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Krok</source>
        <translation>&amp;Step</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do &amp;zderzenia</source>
        <translation>To &amp;collision</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oś czasu</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kopiuj</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zapisz…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wyczyść</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cofnij</source>
        <translation>Undo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cofnij wyczyszczenie listy</source>
        <translation>Undo clearing the list</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pauza przy zderzeniu</source>
        <translation>Pause at collision</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zachowanej listy przebiegów nie dało się odczytać; lista jest pusta.</source>
        <translation>The kept list of runs could not be read; the list is empty.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nie udało się zachować listy przebiegów: %1</source>
        <translation>Could not keep the list of runs: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Przeglądarka nie pozwala zachować listy przebiegów.</source>
        <translation>The browser does not let the list of runs be kept.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Pomoc: co pokazują Pomiary</source>
        <translation>Help: what Measurements shows</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pomiary: pomoc</source>
        <translation>Measurements: help</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jednostki programu: długość w promieniach kuli (r), masa w masach kuli 2 (m2 = 1, m1 = m), czas w jednostkach czasu programu (jc); jeden krok przebiegu to dt = 0,033334 jc.</source>
        <translation>The program&apos;s units: length in ball radii (r), mass in masses of ball 2 (m2 = 1, m1 = m), time in the program&apos;s time units (tu); one step of a run is dt = 0.033334 tu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tabela: dla każdej kuli przed zderzeniem i po nim prędkość v i jej składowe vx, vy (r/jc), kierunek θ w stopniach, przeciwnie do ruchu wskazówek zegara od kierunku kuli 1 przed zderzeniem, pęd px, py (m2·r/jc) i energia kinetyczna Ek (m2·r²/jc²); sumy i ich zmiana, która wynosi 0.</source>
        <translation>Table: for each ball before and after the collision, the speed v and its components vx, vy (r/tu), the direction θ in degrees, counter-clockwise from ball 1&apos;s direction before the collision, the momentum px, py (m2·r/tu) and the kinetic energy Ek (m2·r²/tu²); the totals and their change, which is 0.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pęd: strzałka p1 to pęd kuli 1 przed zderzeniem, p1′ i p2′ to pędy kul po nim; razem dają p1. Odcinek w rogu to skala. Kółko to prędkość środka masy × m1.</source>
        <translation>Momentum: the arrow p1 is ball 1&apos;s momentum before the collision, p1′ and p2′ are the balls&apos; momenta after it; together they make p1. The bar in the corner is the scale. The ring is the velocity of the centre of mass × m1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Energia kinetyczna: słupek przed i słupek po zderzeniu, kula 1 na czerwono, kula 2 na niebiesko, na jednej skali (m2·r²/jc²). Oba słupki są równe: zderzenie jest sprężyste.</source>
        <translation>Kinetic energy: a bar before and a bar after the collision, ball 1 in red, ball 2 in blue, on one scale (m2·r²/tu²). Both bars are equal: the collision is elastic.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kąty rozproszenia: |θ1| (czerwony) i |θ2| (niebieski) w stopniach w funkcji parametru zderzenia b (w promieniach kuli) przy tym m; linia kropkowana to b na suwaku, kropki to wykonane przebiegi.</source>
        <translation>Scattering angles: |θ1| (red) and |θ2| (blue) in degrees against the impact parameter b (in ball radii) at this m; the dotted line is b on the slider, the dots are the runs made.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Czas: Tempo zwalnia animację, Krok i Krok wstecz przesuwają przebieg o jeden krok, Do zderzenia pokazuje chwilę zetknięcia kul, a oś czasu dowolny krok; t = n·dt to czas od startu.</source>
        <translation>Time: Pace slows the animation down, Step and Step back move the run on or back by one step, To collision shows the moment the balls touch, and the timeline any step; t = n·dt is the time since the start.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Przebiegi: jeden wiersz na każdy przebieg; Kopiuj kładzie je do schowka, Zapisz… zapisuje plik CSV, Wyczyść opróżnia listę.</source>
        <translation>Runs: one row for each run; Copy puts them on the clipboard, Save… writes a CSV file, Clear empties the list.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Drukuj / PDF</source>
        <translation>Print / PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drukuj pomiary</source>
        <translation>Print the measurements</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kolidar-pomiary.pdf</source>
        <translation>kolidar-measurements.pdf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nie udało się wydrukować do pliku %1.</source>
        <translation>Could not print to the file %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(w promieniach kuli)</source>
        <translation>(in ball radii)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ostatnie %1 z %2 przebiegów</source>
        <translation>The latest %1 of %2 runs</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zamknij Pomiary</source>
        <translation>Close Measurements</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zamknij (Esc)</source>
        <translation>Close (Esc)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wartości</source>
        <translation>Values</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Czas</source>
        <translation>Time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Przebiegi</source>
        <translation>Runs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skopiowano do schowka.</source>
        <translation>Copied to the clipboard.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nie udało się skopiować: przeglądarka nie daje dostępu do schowka.</source>
        <translation>Could not copy: the browser gives no access to the clipboard.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kopiuj link</source>
        <translation>Copy link</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Link do ustawień jest uszkodzony lub niepoprawny: pokazano ustawienia domyślne.</source>
        <translation>The setup link is damaged or not valid: the default setup is shown.</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>krok %1 z %2</source>
        <translation>step %1 of %2</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>p1: pęd kuli 1 przed (czarny); p1′, p2′: pędy kul po (czerwony, niebieski). Kółko: prędkość środka masy × m1, środek okręgu, na którym kończy się p1′ przy każdym b.</source>
        <translation>p1: ball 1&apos;s momentum before (black); p1′, p2′: the balls&apos; momenta after (red, blue). Ring: velocity of the centre of mass × m1, the centre of the circle on which p1′ ends for every b.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>|θ1| (czerwony), |θ2| (niebieski) w funkcji b; kropki: wykonane przebiegi</source>
        <translation>|θ1| (red), |θ2| (blue) against b; dots: the runs made</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>r/jc</source>
        <translation>r/tu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>m2·r/jc</source>
        <translation>m2·r/tu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>m2·r²/jc²</source>
        <translation>m2·r²/tu²</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>jc</source>
        <translation>tu</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>przed</source>
        <translation>before</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>po</source>
        <translation>after</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>b (w promieniach kuli)</source>
        <translation>b (in ball radii)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Zapisz przebiegi</source>
        <translation>Save the runs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>kolidar-przebiegi.csv</source>
        <translation>kolidar-runs.csv</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nie udało się zapisać pliku %1: %2</source>
        <translation>Could not save the file %1: %2</translation>
    </message>
    <message>
        <location filename="../appearance/prediction_texts.h" line="+16"/>
        <source>Przed startem: przeciągnij groty strzałek albo wpisz kąty i prędkości kul po zderzeniu.</source>
        <translation>Before Start: drag the arrowheads or type the balls&apos; angles and speeds after the collision.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Przewidywanie zablokowane do końca przebiegu.</source>
        <translation>Prediction locked until the run ends.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Przebieg bez przewidywania.</source>
        <translation>Run without a prediction.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Przewiduj</source>
        <translation>Predict</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Przewiduj: kąty i prędkości po zderzeniu</source>
        <translation>Predict: angles and speeds after the collision</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Usuń przewidywanie</source>
        <translation>Remove prediction</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Przewidywane strzałki prędkości po zderzeniu</source>
        <translation>Predicted velocity arrows after the collision</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 i 2 wybierają kulę; strzałki w lewo i w prawo obracają, w górę i w dół zmieniają prędkość.</source>
        <translation>1 and 2 choose the ball; the left and right arrow keys turn it, up and down change its speed.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Przewidywany kąt kuli 1 (°)</source>
        <translation>Predicted angle of ball 1 (°)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Przewidywany kąt kuli 2 (°)</source>
        <translation>Predicted angle of ball 2 (°)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Przewidywana prędkość kuli 1</source>
        <translation>Predicted speed of ball 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Przewidywana prędkość kuli 2</source>
        <translation>Predicted speed of ball 2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kąt od -180 do 180, najwyżej jedno miejsce po przecinku, np. %1</source>
        <translation>An angle from -180 to 180, at most one decimal, e.g. %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prędkość od 0 do 30, najwyżej dwa miejsca po przecinku, np. %1</source>
        <translation>A speed from 0 to 30, at most two decimals, e.g. %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Błąd przewidywania:</source>
        <translation>Prediction error:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kropkowane: przewidziane; ciągłe: zmierzone.</source>
        <translation>Dotted: predicted; solid: measured.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>θ1 przew.</source>
        <translation>θ1 pred.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>θ2 przew.</source>
        <translation>θ2 pred.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>błąd θ1</source>
        <translation>error θ1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>błąd θ2</source>
        <translation>error θ2</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>v1′ przew.</source>
        <translation>v1′ pred.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>v2′ przew.</source>
        <translation>v2′ pred.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>błąd v1′</source>
        <translation>error v1′</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>błąd v2′</source>
        <translation>error v2′</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <location filename="../control/picture_description.cpp" line="+26"/>
        <source>Czerwona kula 1 uderzyła w spoczywającą niebieską kulę 2. </source>
        <translation>Red ball 1 has hit the resting blue ball 2. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Czerwona kula 1 leci na spoczywającą niebieską kulę 2. </source>
        <translation>Red ball 1 is moving towards the resting blue ball 2. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prędkości przed zderzeniem: </source>
        <translation>Speeds before the collision: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kule jeszcze się nie zderzyły.</source>
        <translation>The balls have not collided yet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kule zderzyły się. Prędkości po zderzeniu: </source>
        <translation>The balls have collided. Speeds after the collision: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Obie kule zatrzymały się na brzegu pola.</source>
        <translation> Both balls have stopped at the edge of the field.</translation>
    </message>
    <message>
        <location filename="../control/picture_description.h" line="+15"/>
        <source>Rysunek zderzenia</source>
        <translation>Picture of the collision</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <location filename="../ui/screen_reader_texts.h" line="+20"/>
        <source>Prędkość początkowa kuli 1, v1</source>
        <translation>Initial speed of ball 1, v1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prędkość, z jaką czerwona kula 1 leci na niebieską kulę 2</source>
        <translation>The speed at which red ball 1 moves towards blue ball 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stosunek mas m = m1/m2</source>
        <translation>Mass ratio m = m1/m2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Masa kuli 1 podzielona przez masę kuli 2</source>
        <translation>The mass of ball 1 divided by the mass of ball 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parametr zderzenia b</source>
        <translation>Impact parameter b</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Odległość toru kuli 1 od środka kuli 2, w promieniach kuli; 0 to zderzenie czołowe</source>
        <translation>The distance of ball 1&apos;s path from the centre of ball 2, in ball radii; 0 is a head-on collision</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Czerwona kula 1</source>
        <translation>Red ball 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opis programu</source>
        <translation>Program description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Informacja o programie</source>
        <translation>About the program</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Baner serii programów dydaktycznych Fizyk</source>
        <translation>Banner of the Fizyk series of teaching programs</translation>
    </message>
</context>
<context>
    <name>Tasks</name>
    <message>
        <location filename="../appearance/task_texts.h" line="+14"/>
        <source>Zadania</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wczytaj</source>
        <translation>Load</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pokaż odpowiedź</source>
        <translation>Show the answer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Na ekranie głównym</source>
        <translation>On the main screen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W laboratorium</source>
        <translation>In the lab</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wczytaj: %1</source>
        <translation>Load: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pokaż odpowiedź na pytanie %1</source>
        <translation>Show the answer to question %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kąt prosty przy równych masach</source>
        <translation>A right angle at equal masses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kule mają równe masy, kula 2 stoi, b = 1,00. Wciśnij Start i obejrzyj tory kul po zderzeniu.</source>
        <translation>The balls have equal masses, ball 2 is at rest, b = 1.00. Press Start and watch the balls&apos; paths after the collision.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Jaki kąt tworzą tory kul po zderzeniu?</source>
        <translation>What angle do the balls&apos; paths make after the collision?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1°: tory są prostopadłe, przy każdym b, gdy masy są równe.</source>
        <translation>%1°: the paths are perpendicular, for every b, when the masses are equal.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jak szybko porusza się kula 1 po zderzeniu, gdy przed nim miała prędkość 6?</source>
        <translation>How fast does ball 1 move after the collision if its speed before it was 6?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: połowa prędkości, bo kula 2 odlatuje pod kątem 30°.</source>
        <translation>%1: half the speed, because ball 2 leaves at 30°.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lżejsza kula odbija się</source>
        <translation>The lighter ball bounces back</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kula 1 ma masę 0,2 masy kuli 2 i uderza w nią centralnie (b = 0,00). Wciśnij Start.</source>
        <translation>Ball 1 has 0.2 of ball 2&apos;s mass and hits it head-on (b = 0.00). Press Start.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>W którą stronę leci kula 1 po zderzeniu (kąt względem jej kierunku przed zderzeniem)?</source>
        <translation>Which way does ball 1 go after the collision (the angle to its direction before it)?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1°: wraca tam, skąd przyleciała.</source>
        <translation>%1°: it goes back where it came from.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Z jaką prędkością odbija się kula 1, jeśli przyleciała z prędkością 6?</source>
        <translation>At what speed does ball 1 bounce back if it came at a speed of 6?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: to (1 − m)/(1 + m) jej prędkości, dla m = 0,2 dwie trzecie.</source>
        <translation>%1: that is (1 − m)/(1 + m) of its speed, two thirds for m = 0.2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>b decyduje o kątach</source>
        <translation>b decides the angles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kula 1 jest pięć razy cięższa od kuli 2, b = 1,00. Zmieniaj b i patrz, dokąd odlatuje kula 2.</source>
        <translation>Ball 1 is five times heavier than ball 2, b = 1.00. Change b and watch where ball 2 goes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pod jakim kątem do kierunku kuli 1 odlatuje kula 2?</source>
        <translation>At what angle to ball 1&apos;s direction does ball 2 leave?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1°: sin θ₂ = b/2, bez względu na masy.</source>
        <translation>%1°: sin θ₂ = b/2, whatever the masses.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A pod jakim kątem, gdy ustawisz b = 1,50?</source>
        <translation>And at what angle when you set b = 1.50?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1°: większe b, większy kąt kuli 2.</source>
        <translation>%1°: the larger b, the larger ball 2&apos;s angle.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dokąd znika energia przy e &lt; 1</source>
        <translation>Where does the energy go at e &lt; 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dwie równe kule, e = 0,6: kula 1 jedzie z prędkością 2 m/s na stojącą kulę 2. Wciśnij Start i patrz na słupek energii.</source>
        <translation>Two equal balls, e = 0.6: ball 1 moves at 2 m/s towards ball 2 at rest. Press Start and watch the energy bar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Jaka część energii kinetycznej ginie w zderzeniu?</source>
        <translation>What part of the kinetic energy is lost in the collision?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %, tyle, ile przewiduje (1 − e²)·m₂/(m₁ + m₂); zamienia się w ciepło i odkształcenie kul.</source>
        <translation>%1 %, as (1 − e²)·m₂/(m₁ + m₂) predicts; it turns into heat and the balls&apos; deformation.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Z jaką prędkością odjeżdża kula 2?</source>
        <translation>At what speed does ball 2 move off?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 m/s, czyli (1 + e)/2 prędkości kuli 1; pęd się nie zmienia.</source>
        <translation>%1 m/s, that is (1 + e)/2 of ball 1&apos;s speed; the momentum does not change.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kołyska</source>
        <translation>Cradle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pięć równych kul, cztery stykają się w rzędzie, e = 1. Kula 1 uderza w rząd z prędkością 1,5 m/s.</source>
        <translation>Five equal balls, four touching in a row, e = 1. Ball 1 hits the row at 1.5 m/s.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Jak szybko odjeżdża ostatnia kula?</source>
        <translation>How fast does the last ball move off?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 m/s: z prędkością, z którą przyjechała pierwsza.</source>
        <translation>%1 m/s: at the speed the first one came with.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jak szybko porusza się wtedy pierwsza kula?</source>
        <translation>How fast does the first ball move then?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 m/s: stoi, cały pęd i cała energia przeszły na ostatnią.</source>
        <translation>%1 m/s: it stands still; all the momentum and energy went to the last one.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Środek masy jedzie dalej</source>
        <translation>The centre of mass moves on</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kula 1 (2 kg) uderza skośnie w stojącą kulę 2 (1 kg), e = 0,5. Włącz „Środek masy” i wciśnij Start.</source>
        <translation>Ball 1 (2 kg) hits ball 2 (1 kg), at rest, at a slant, e = 0.5. Turn on “Centre of mass” and press Start.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Z jaką prędkością porusza się środek masy przed zderzeniem?</source>
        <translation>How fast does the centre of mass move before the collision?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 m/s: pęd całkowity podzielony przez masę całkowitą.</source>
        <translation>%1 m/s: the total momentum divided by the total mass.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A po zderzeniu, choć część energii zginęła?</source>
        <translation>And after the collision, though some energy was lost?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 m/s, tak samo: zderzenie nie zmienia pędu całkowitego.</source>
        <translation>%1 m/s, the same: a collision does not change the total momentum.</translation>
    </message>
</context>
</TS>
