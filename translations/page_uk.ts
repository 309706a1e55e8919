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
        <source>Zamknij Pomiary</source>
        <translation>Закрити «Вимірювання»</translation>
    </message>
    <message>
        <source>Zamknij (Esc)</source>
        <translation>Закрити (Esc)</translation>
    </message>
    <message>
        <source>Pęd: przed zderzeniem (czarny), kuli 1 (czerwony) i kuli 2 (niebieski) po nim; kółko: m1 · prędkość środka masy</source>
        <translation>Імпульс: до зіткнення (чорний), кулі 1 (червоний) і кулі 2 (синій) після нього; кружок: m1 · швидкість центра мас</translation>
    </message>
    <message>
        <source>Energia kinetyczna przed i po zderzeniu: kula 1 (czerwony), kula 2 (niebieski)</source>
        <translation>Кінетична енергія до і після зіткнення: куля 1 (червоний), куля 2 (синій)</translation>
    </message>
    <message>
        <source>Kąty rozproszenia |θ1| (czerwony) i |θ2| (niebieski), od 0° do 180°, w funkcji b od 0 do 2; kropki: wykonane przebiegi</source>
        <translation>Кути розсіяння |θ1| (червоний) і |θ2| (синій), від 0° до 180°, залежно від b від 0 до 2; точки: виконані запуски</translation>
    </message>
    <message>
        <source>Czas</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <translation>Темп:</translation>
    </message>
    <message>
        <source>Krok wstecz</source>
        <translation>Крок назад</translation>
    </message>
    <message>
        <source>Krok</source>
        <translation>Крок</translation>
    </message>
    <message>
        <source>Do zderzenia</source>
        <translation>До зіткнення</translation>
    </message>
    <message>
        <source>Oś czasu</source>
        <translation>Шкала часу</translation>
    </message>
    <message>
        <source>krok %1 z %2</source>
        <translation>крок %1 з %2</translation>
    </message>
    <message>
        <source>Przebiegi</source>
        <translation>Запуски</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Zapisz…</source>
        <translation>Зберегти…</translation>
    </message>
    <message>
        <source>Wyczyść</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Skopiowano do schowka.</source>
        <translation>Скопійовано до буфера обміну.</translation>
    </message>
    <message>
        <source>Nie udało się skopiować: przeglądarka nie daje dostępu do schowka.</source>
        <translation>Не вдалося скопіювати: браузер не дає доступу до буфера обміну.</translation>
    </message>
    <message>
        <source>kolidar-przebiegi.csv</source>
        <translation>kolidar-zapusky.csv</translation>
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
        <source>Wartości</source>
        <translation>Значення</translation>
    </message>
</context>
</TS>
