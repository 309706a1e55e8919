<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="pl">
<context>
    <name>Page</name>
    <message>
        <source>Zderzenie sprężyste dwóch kul: program dydaktyczny</source>
        <translation>Пружне зіткнення двох куль: навчальна програма</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Pomiary</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Opis programu</source>
        <translation>Опис програми</translation>
    </message>
    <message>
        <source>O programie</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Pełny ekran</source>
        <translation>Повний екран</translation>
    </message>
    <message>
        <source>Rysunek zderzenia</source>
        <translation>Малюнок зіткнення</translation>
    </message>
    <message>
        <source>Program Kolidar 2D został zakończony.</source>
        <translation>Програму Kolidar 2D завершено.</translation>
    </message>
    <message>
        <source>Uruchom ponownie</source>
        <translation>Запустити знову</translation>
    </message>
    <message>
        <source>Informacja o programie</source>
        <translation>Інформація про програму</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Język</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Laboratorium</source>
        <translation>Лабораторія</translation>
    </message>
    <message>
        <source>Zadania</source>
        <translation>Завдання</translation>
    </message>
</context>
</TS>
