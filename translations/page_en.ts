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
        <source>Laboratorium</source>
        <translation>Laboratory</translation>
    </message>
    <message>
        <source>Zadania</source>
        <translation>Tasks</translation>
    </message>
</context>
</TS>
