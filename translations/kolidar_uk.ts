<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="pl">
<context>
    <name>Description</name>
    <message>
        <location filename="../appearance/description_text.cpp" line="+32"/>
        <source>Termin </source>
        <translation>Термін </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>zderzenia </source>
        <translation>зіткнення </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>obejmuje w fizyce bardzo szeroką klasę zjawisk. </source>
        <translation>охоплює у фізиці дуже широкий клас явищ. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Przykładem może być zderzenie dwóch kul bilardowych </source>
        <translation>Прикладом може бути зіткнення двох більярдних куль </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>albo uderzenie piłki o ścianę. </source>
        <translation>або удар м’яча об стіну. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wszystkie te zjawiska łączy występowanie sił impulsowych, </source>
        <translation>Усі ці явища об’єднує дія імпульсних сил, </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>które działają tylko przez bardzo krótki czas. </source>
        <translation>які діють лише дуже короткий час. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ponieważ czas ten jest tak krótki, sił tych zwykle nie umiemy zmierzyć. </source>
        <translation>Оскільки цей час такий короткий, ці сили зазвичай не вдається виміряти. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zawsze jednak musi być spełniona zasada zachowania pędu </source>
        <translation>Проте завжди мають виконуватися закон збереження імпульсу </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>i zasada zachowania całkowitej energii. </source>
        <translation>і закон збереження повної енергії. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W zderzeniach centralnych te dwie zasady wystarczą, by przewidzieć wynik zderzenia, </source>
        <translation>У центральних зіткненнях цих двох законів досить, щоб передбачити наслідок зіткнення, </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>nawet gdy nie znamy szczegółów oddziaływania.</source>
        <translation>навіть коли ми не знаємо подробиць взаємодії.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Jednak w przypadku zderzen </source>
        <translation> Однак у разі </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>niecentralnych</source>
        <translation>нецентральних</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> znajomość mas zderzających się ciał </source>
        <translation> зіткнень знання мас тіл, що зіштовхуються, </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>i ich prędkości przed zderzeniem NIE wystarcza do wyznaczenia pełnej kinematyki zderzenia. </source>
        <translation>та їхніх швидкостей до зіткнення НЕ досить, щоб визначити повну кінематику зіткнення. </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Trzeba znać jeszcze na przykład jeden z kątów rozproszenia albo </source>
        <translation>Потрібно знати ще, наприклад, один із кутів розсіяння або </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>parametr zderzenia b </source>
        <translation>прицільний параметр b </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>– odległość między początkowym kierunkiem ruchu jednego ciała </source>
        <translation>– відстань між початковим напрямком руху одного тіла </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a środkiem drugiego ciała (tarczy).</source>
        <translation>і центром другого тіла (мішені).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Program pozwala prześledzić wynik zderzenia sprężystego </source>
        <translation>Програма дає змогу простежити наслідок пружного зіткнення </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dwu kul w zależności od </source>
        <translation>двох куль залежно від </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>parametru zderzenia b, </source>
        <translation>прицільного параметра b, </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>prędkości względnej kul i stosunku ich mas. </source>
        <translation>відносної швидкості куль і відношення їхніх мас. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parametry te można zmieniać w programie za pomocą odpowiednich </source>
        <translation>Ці параметри можна змінювати в програмі за допомогою відповідних </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>suwaków </source>
        <translation>повзунків. </translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <location line="+3"/>
        <source>Polecenie </source>
        <translation>Команда </translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Start, </source>
        <translation>Старт </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>uruchamia program, a polecenie </source>
        <translation>запускає програму, а команда </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop </source>
        <translation>Стоп </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pozwala zatrzymać program w dowolnej chwili. </source>
        <translation>дає змогу зупинити її будь-якої миті. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start </source>
        <translation>Старт </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ponownie uruchamia animację. </source>
        <translation>знову запускає анімацію. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restart </source>
        <translation>Скинути </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>resetuje program do sytuacji początkowej. </source>
        <translation>повертає програму до початкового стану. </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Więcej o zderzeniach można przeczytać </source>
        <translation>Більше про зіткнення можна прочитати </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>w notatkach autora do wykładu 10, dostępnych na stronie </source>
        <translation>в нотатках автора до лекції 10 на сторінці </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bardziej dociekliwym czytelnikom polecamy także strony: </source>
        <translation>Допитливішим читачам радимо також сторінки: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>oraz </source>
        <translation>та </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (po angielsku).</source>
        <translation> (англійською).</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../appearance/help_texts.h" line="+15"/>
        <source>Seria programów dydaktycznych</source>
        <translation>Серія навчальних програм</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>© Zespół Kolidar, 2024</source>
        <translation>© Команда Kolidar, 2024</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Połącz się ze stroną internetową</source>
        <translation>Перейти на вебсторінку</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Kolidar 2 jest programem typu freeware.

Wolno go bezpłatnie używać, kopiować i rozpowszechniać w niezmienionej postaci, bez pobierania jakichkolwiek opłat.

Program jest udostępniany bez żadnej gwarancji. Autor nie odpowiada za skutki jego używania.

Uwagi prosimy kierować przez stronę podaną niżej.</source>
        <translation>Kolidar 2 — безкоштовна програма (freeware).

Її можна безкоштовно використовувати, копіювати й поширювати без змін, не беручи за це жодної плати.

Програма надається без жодних гарантій. Автор не відповідає за наслідки її використання.

Зауваження просимо надсилати через сторінку, вказану нижче.</translation>
    </message>
    <message>
        <location filename="../ui/about_dialog.cpp" line="+39"/>
        <source>O programie</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <location filename="../ui/description_dialog.cpp" line="+63"/>
        <source>Opis programu</source>
        <translation>Опис програми</translation>
    </message>
</context>
<context>
    <name>Lab</name>
    <message>
        <location filename="../appearance/lab_texts.h" line="+12"/>
        <source>Laboratorium</source>
        <translation>Лабораторія</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Jak w Kolidarze</source>
        <translation>Як у Колідарі</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Czołowe</source>
        <translation>Лобове</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lekka w ciężką</source>
        <translation>Легка в важку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ciężka w lekką</source>
        <translation>Важка в легку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skośne</source>
        <translation>Косе</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Niesprężyste</source>
        <translation>Непружне</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kołyska</source>
        <translation>Колиска</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rozbicie</source>
        <translation>Розбивання</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gotowe ustawienia:</source>
        <translation>Готові налаштування:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Układ laboratorium</source>
        <translation>Лабораторна система</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Układ środka masy</source>
        <translation>Система центру мас</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Liczba kul:</source>
        <translation>Кількість куль:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Współczynnik restytucji e:</source>
        <translation>Коефіцієнт відновлення e:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ściany</source>
        <translation>Стінки</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Otwórz…</source>
        <translation>Відкрити…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zapisz ustawienia…</source>
        <translation>Зберегти налаштування…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kolidar-ustawienia.json</source>
        <translation>kolidar-nalashtuvannia.json</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ustawienia (*.json)</source>
        <translation>Налаштування (*.json)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ustawienia kul</source>
        <translation>Налаштування куль</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kula</source>
        <translation>Куля</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ustawienia</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Czas</source>
        <translation>Час</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opcje rysunku</source>
        <translation>Параметри рисунка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Układ odniesienia</source>
        <translation>Система відліку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Otwórz ustawienia</source>
        <translation>Відкрити налаштування</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zapisz ustawienia</source>
        <translation>Зберегти налаштування</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zapisz zderzenia</source>
        <translation>Зберегти зіткнення</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nie udało się otworzyć pliku %1: %2</source>
        <translation>Не вдалося відкрити файл %1: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Strzałki pędu</source>
        <translation>Стрілки імпульсу</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tory</source>
        <translation>Траєкторії</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Środek masy</source>
        <translation>Центр мас</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rysunek laboratorium</source>
        <translation>Рисунок лабораторії</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Start</source>
        <translation>&amp;Старт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;top</source>
        <translation>С&amp;топ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tempo:</source>
        <translation>Темп:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Krok</source>
        <translation>Крок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Krok wstecz</source>
        <translation>Крок назад</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do następnego zderzenia</source>
        <translation>До наступного зіткнення</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do poprzedniego zderzenia</source>
        <translation>До попереднього зіткнення</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Od początku</source>
        <translation>Спочатку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oś czasu</source>
        <translation>Шкала часу</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>t = %1 s z %2 s</source>
        <translation>t = %1 с з %2 с</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wartości</source>
        <translation>Значення</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Razem</source>
        <translation>Разом</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zmiana od startu</source>
        <translation>Зміна від старту</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zderzenia</source>
        <translation>Зіткнення</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pędy i ich suma</source>
        <translation>Імпульси та їх сума</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>suma: px = %1, py = %2 kg·m/s</source>
        <translation>сума: px = %1, py = %2 кг·м/с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energia: kinetyczna i ciepło</source>
        <translation>Енергія: кінетична і тепло</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kinetyczna = %1 J</source>
        <translation>кінетична = %1 Дж</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ciepło = %1 J</source>
        <translation>тепло = %1 Дж</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>t (s)</source>
        <translation>t (с)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Co się zderzyło</source>
        <translation>Що зіткнулося</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Przekazany pęd (kg·m/s)</source>
        <translation>Переданий імпульс (кг·м/с)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utracona Ek (J)</source>
        <translation>Втрачена Ek (Дж)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(1 − e²)·½μu² (J)</source>
        <translation>(1 − e²)·½μu² (Дж)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kopiuj</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zapisz…</source>
        <translation>Зберегти…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kolidar-zderzenia.csv</source>
        <translation>kolidar-zitknennia.csv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nie udało się zapisać pliku %1: %2</source>
        <translation>Не вдалося зберегти файл %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nie udało się otworzyć ustawień %1: %2</source>
        <translation>Не вдалося відкрити налаштування %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>kula %1 i kula %2</source>
        <translation>куля %1 і куля %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kula %1 i lewa ściana</source>
        <translation>куля %1 і ліва стінка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kula %1 i prawa ściana</source>
        <translation>куля %1 і права стінка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kula %1 i dolna ściana</source>
        <translation>куля %1 і нижня стінка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kula %1 i górna ściana</source>
        <translation>куля %1 і верхня стінка</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To nie jest liczba.</source>
        <translation>Це не число.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dozwolone od %1 do %2.</source>
        <translation>Дозволено від %1 до %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kula nachodziłaby na kulę %1.</source>
        <translation>Куля накладалася б на кулю %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kula wyszłaby poza ściany.</source>
        <translation>Куля вийшла б за стінки.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W 1D każda kula ma vy = 0.</source>
        <translation>В 1D кожна куля має vy = 0.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nie ma miejsca na kolejną kulę.</source>
        <translation>Немає місця для ще однієї кулі.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ustawienia można zmieniać przed startem; wybierz „Od początku”.</source>
        <translation>Налаштування можна змінювати до старту; виберіть «Спочатку».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kula %1: x %2 m, y %3 m, prędkość %4 m/s, kierunek %5°. </source>
        <translation>Куля %1: x %2 м, y %3 м, швидкість %4 м/с, напрям %5°. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kula %1: x %2 m, y %3 m, w spoczynku. </source>
        <translation>Куля %1: x %2 м, y %3 м, у спокої. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zderzenie: %1. Prędkości po: </source>
        <translation>Зіткнення: %1. Швидкості після: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>kula %1 %2 m/s</source>
        <translation>куля %1 %2 м/с</translation>
    </message>
    <message>
        <location filename="../appearance/lab_link_texts.h" line="+15"/>
        <source>Link jest o wiele za długi jak na link z ustawieniami.</source>
        <translation>Посилання задовге, щоб бути посиланням із налаштуваннями.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W linku nie ma ustawień po znaku „#”.</source>
        <translation>У посиланні немає налаштувань після знака «#».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To nie jest link z ustawieniami laboratorium (te zaczynają się od #lab=).</source>
        <translation>Це не посилання з налаштуваннями лабораторії (вони починаються з #lab=).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Link jest w wersji, której ten program nie czyta.</source>
        <translation>Посилання має версію, яку ця програма не читає.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Link jest uszkodzony: nie da się z niego odczytać ustawień.</source>
        <translation>Посилання пошкоджене: з нього не вдається прочитати налаштування.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ustawień z linku nie można otworzyć: %1.</source>
        <translation>Налаштування з посилання не вдається відкрити: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Otwarto ustawienia domyślne.</source>
        <translation>Натомість відкрито типові налаштування.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kopiuj link</source>
        <translation>Копіювати посилання</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drukuj / PDF</source>
        <translation>Друк / PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drukuj wyniki laboratorium</source>
        <translation>Друк результатів лабораторії</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kolidar-laboratorium.pdf</source>
        <translation>kolidar-laboratoriia.pdf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nie udało się zapisać pliku %1.</source>
        <translation>Не вдалося записати файл %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data: %1</source>
        <translation>Дата: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>e = %1, ściany: %2, wymiary: %3D</source>
        <translation>e = %1, стінки: %2, вимірів: %3D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tak</source>
        <translation>так</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nie</source>
        <translation>ні</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>kula %1: m = %2 kg, r = %3 m, x = %4 m, y = %5 m, vx = %6 m/s, vy = %7 m/s</source>
        <translation>куля %1: m = %2 кг, r = %3 м, x = %4 м, y = %5 м, vx = %6 м/с, vy = %7 м/с</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stan w chwili t = %1 s</source>
        <translation>Стан у момент t = %1 с</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wydrukowano ostatnie %1 z %2 zderzeń.</source>
        <translation>Надруковано останні %1 з %2 зіткнень.</translation>
    </message>
    <message>
        <location filename="../appearance/lab_texts.h" line="+4"/>
        <source>Przewiduj</source>
        <translation>Передбачити</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wyczyść przewidywanie</source>
        <translation>Очистити передбачення</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Przewidywanie: prędkości po 1. zderzeniu</source>
        <translation>Передбачення: швидкості після 1-го зіткнення</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Przewidywane i rzeczywiste prędkości</source>
        <translation>Передбачені та справжні швидкості</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>vx′ przew.</source>
        <translation>vx′ передб.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vy′ przew.</source>
        <translation>vy′ передб.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vx′ wynik</source>
        <translation>vx′ результат</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vy′ wynik</source>
        <translation>vy′ результат</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Δ kierunku</source>
        <translation>Δ напрямку</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Przeciągnij groty przerywanych strzałek albo wpisz vx′ i vy′; Ctrl + strzałki: wybrana kula.</source>
        <translation>Перетягніть вістря пунктирних стрілок або введіть vx′ і vy′; Ctrl + стрілки: вибрана куля.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Przewidywanie zablokowane do „Od początku”.</source>
        <translation>Передбачення заблоковано до «Спочатку».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pierwsze zderzenie: t = %1 s, %2.</source>
        <translation>Перше зіткнення: t = %1 с, %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Kula %1: błąd kierunku %2°, błąd prędkości %3 m/s.</source>
        <translation>Куля %1: похибка напрямку %2°, похибка швидкості %3 м/с.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kula %1: błąd prędkości %2 m/s.</source>
        <translation>Куля %1: похибка швидкості %2 м/с.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Przewidywanie dla kuli %1: prędkość %2 m/s, kierunek %3°. </source>
        <translation>Передбачення для кулі %1: швидкість %2 м/с, напрям %3°. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Przewidywanie v′ (m/s)</source>
        <translation>Передбачена v′ (м/с)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Błąd przewidywania</source>
        <translation>Похибка передбачення</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../appearance/status_texts.h" line="+14"/>
        <source>Ustaw parametry i nasiśnij Start</source>
        <translation>Встановіть параметри й натисніть Старт</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ustaw parametry i nasiśnij &quot;Start&quot;</source>
        <translation>Встановіть параметри й натисніть «Старт»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Aby zmienić parametry wybierz &quot;Restart&quot;</source>
        <translation>Щоб змінити параметри, виберіть «Скинути»</translation>
    </message>
    <message>
        <location filename="../appearance/window_layout.h" line="+45"/>
        <source>Prędkości początkowa</source>
        <translation>Початкова швидкість</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parametr zderzenia</source>
        <translation>Прицільний параметр</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="+195"/>
        <source>&amp;Start</source>
        <translation>&amp;Старт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;top</source>
        <translation>С&amp;топ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Restart</source>
        <translation>С&amp;кинути</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Koniec</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Po&amp;miary</source>
        <translation>Ви&amp;мірювання</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Laboratorium</source>
        <translation>&amp;Лабораторія</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Zadania</source>
        <translation>&amp;Завдання</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Pomoc</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Opis programu</source>
        <translation>&amp;Опис програми</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O &amp;programie</source>
        <translation>&amp;Про програму</translation>
    </message>
</context>
<context>
    <name>Measurements</name>
    <message>
        <location filename="../control/measurements_model.cpp" line="+150"/>
        <source>Kula 1 przed</source>
        <translation>Куля 1 до</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kula 2 przed</source>
        <translation>Куля 2 до</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Razem przed</source>
        <translation>Разом до</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kula 1 po</source>
        <translation>Куля 1 після</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kula 2 po</source>
        <translation>Куля 2 після</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Razem po</source>
        <translation>Разом після</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zmiana</source>
        <translation>Зміна</translation>
    </message>
    <message>
        <location filename="../appearance/measurements_texts.h" line="+109"/>
        <source>Ek przed</source>
        <translation>Ek до</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ek po</source>
        <translation>Ek після</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>Pomiary</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Energia kinetyczna</source>
        <translation>Кінетична енергія</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ek przed i po: kula 1 (czerwona), kula 2 (niebieska)</source>
        <translation>Ek до і після: куля 1 (червона), куля 2 (синя)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pęd</source>
        <translation>Імпульс</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kąty rozproszenia w funkcji b</source>
        <translation>Кути розсіяння залежно від b</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>v, vx, vy w r/jc; px, py w m2·r/jc; Ek w m2·r²/jc². Jednostki: r – promień kuli, jc – jednostka czasu programu (krok dt = %1 jc), masy w m2 (m2 = 1, m1 = m).</source>
        <translation>v, vx, vy в r/оч; px, py в m2·r/оч; Ek в m2·r²/оч². Одиниці: r – радіус кулі, оч – одиниця часу програми (крок dt = %1 оч), маси в m2 (m2 = 1, m1 = m).</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Tempo:</source>
        <translation>&amp;Темп:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Krok &amp;wstecz</source>
        <translation>Крок &amp;назад</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Krok</source>
        <translation>&amp;Крок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do &amp;zderzenia</source>
        <translation>До &amp;зіткнення</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oś czasu</source>
        <translation>Шкала часу</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kopiuj</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zapisz…</source>
        <translation>Зберегти…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wyczyść</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cofnij</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cofnij wyczyszczenie listy</source>
        <translation>Скасувати очищення списку</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pauza przy zderzeniu</source>
        <translation>Пауза при зіткненні</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zachowanej listy przebiegów nie dało się odczytać; lista jest pusta.</source>
        <translation>Збережений список запусків не вдалося прочитати; список порожній.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nie udało się zachować listy przebiegów: %1</source>
        <translation>Не вдалося зберегти список запусків: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Przeglądarka nie pozwala zachować listy przebiegów.</source>
        <translation>Браузер не дозволяє зберегти список запусків.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Pomoc: co pokazują Pomiary</source>
        <translation>Довідка: що показують «Вимірювання»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pomiary: pomoc</source>
        <translation>«Вимірювання»: довідка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zamknij</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jednostki programu: długość w promieniach kuli (r), masa w masach kuli 2 (m2 = 1, m1 = m), czas w jednostkach czasu programu (jc); jeden krok przebiegu to dt = 0,033334 jc.</source>
        <translation>Одиниці програми: довжина в радіусах кулі (r), маса в масах кулі 2 (m2 = 1, m1 = m), час в одиницях часу програми (оч); один крок прогону — dt = 0,033334 оч.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tabela: dla każdej kuli przed zderzeniem i po nim prędkość v i jej składowe vx, vy (r/jc), kierunek θ w stopniach, przeciwnie do ruchu wskazówek zegara od kierunku kuli 1 przed zderzeniem, pęd px, py (m2·r/jc) i energia kinetyczna Ek (m2·r²/jc²); sumy i ich zmiana, która wynosi 0.</source>
        <translation>Таблиця: для кожної кулі до і після зіткнення швидкість v та її складові vx, vy (r/оч), напрямок θ у градусах, проти годинникової стрілки від напрямку кулі 1 до зіткнення, імпульс px, py (m2·r/оч) і кінетична енергія Ek (m2·r²/оч²); суми та їхня зміна, яка дорівнює 0.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pęd: strzałka p1 to pęd kuli 1 przed zderzeniem, p1′ i p2′ to pędy kul po nim; razem dają p1. Odcinek w rogu to skala. Kółko to prędkość środka masy × m1.</source>
        <translation>Імпульс: стрілка p1 — імпульс кулі 1 до зіткнення, p1′ і p2′ — імпульси куль після нього; разом вони дають p1. Відрізок у куті — масштаб. Кружок — швидкість центра мас × m1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Energia kinetyczna: słupek przed i słupek po zderzeniu, kula 1 na czerwono, kula 2 na niebiesko, na jednej skali (m2·r²/jc²). Oba słupki są równe: zderzenie jest sprężyste.</source>
        <translation>Кінетична енергія: стовпчик до і стовпчик після зіткнення, куля 1 червоним, куля 2 синім, в одному масштабі (m2·r²/оч²). Обидва стовпчики рівні: зіткнення пружне.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kąty rozproszenia: |θ1| (czerwony) i |θ2| (niebieski) w stopniach w funkcji parametru zderzenia b (w promieniach kuli) przy tym m; linia kropkowana to b na suwaku, kropki to wykonane przebiegi.</source>
        <translation>Кути розсіяння: |θ1| (червоний) і |θ2| (синій) у градусах залежно від прицільного параметра b (у радіусах кулі) при цьому m; пунктирна лінія — b на повзунку, точки — виконані прогони.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Czas: Tempo zwalnia animację, Krok i Krok wstecz przesuwają przebieg o jeden krok, Do zderzenia pokazuje chwilę zetknięcia kul, a oś czasu dowolny krok; t = n·dt to czas od startu.</source>
        <translation>Час: Темп сповільнює анімацію, Крок і Крок назад переміщують прогін на один крок, До зіткнення показує мить дотику куль, а шкала часу — будь-який крок; t = n·dt — час від старту.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Przebiegi: jeden wiersz na każdy przebieg; Kopiuj kładzie je do schowka, Zapisz… zapisuje plik CSV, Wyczyść opróżnia listę.</source>
        <translation>Прогони: один рядок на кожен прогін; Копіювати кладе їх у буфер обміну, Зберегти… записує файл CSV, Очистити спорожнює список.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Drukuj / PDF</source>
        <translation>Друк / PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drukuj pomiary</source>
        <translation>Друк вимірювань</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kolidar-pomiary.pdf</source>
        <translation>kolidar-vymiriuvannia.pdf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nie udało się wydrukować do pliku %1.</source>
        <translation>Не вдалося надрукувати у файл %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data: %1</source>
        <translation>Дата: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(w promieniach kuli)</source>
        <translation>(у радіусах кулі)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ostatnie %1 z %2 przebiegów</source>
        <translation>Останні %1 з %2 запусків</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zamknij Pomiary</source>
        <translation>Закрити «Вимірювання»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zamknij (Esc)</source>
        <translation>Закрити (Esc)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wartości</source>
        <translation>Значення</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Czas</source>
        <translation>Час</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Przebiegi</source>
        <translation>Запуски</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skopiowano do schowka.</source>
        <translation>Скопійовано до буфера обміну.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nie udało się skopiować: przeglądarka nie daje dostępu do schowka.</source>
        <translation>Не вдалося скопіювати: браузер не дає доступу до буфера обміну.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kopiuj link</source>
        <translation>Копіювати посилання</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Link do ustawień jest uszkodzony lub niepoprawny: pokazano ustawienia domyślne.</source>
        <translation>Посилання на налаштування пошкоджене або недійсне: показано типові налаштування.</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>krok %1 z %2</source>
        <translation>крок %1 з %2</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>p1: pęd kuli 1 przed (czarny); p1′, p2′: pędy kul po (czerwony, niebieski). Kółko: prędkość środka masy × m1, środek okręgu, na którym kończy się p1′ przy każdym b.</source>
        <translation>p1: імпульс кулі 1 до (чорний); p1′, p2′: імпульси куль після (червоний, синій). Кружок: швидкість центра мас × m1, центр кола, на якому закінчується p1′ при будь-якому b.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>|θ1| (czerwony), |θ2| (niebieski) w funkcji b; kropki: wykonane przebiegi</source>
        <translation>|θ1| (червоний), |θ2| (синій) залежно від b; точки: виконані прогони</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>r/jc</source>
        <translation>r/оч</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>m2·r/jc</source>
        <translation>m2·r/оч</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>m2·r²/jc²</source>
        <translation>m2·r²/оч²</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>jc</source>
        <translation>оч</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>przed</source>
        <translation>до</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>po</source>
        <translation>після</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>b (w promieniach kuli)</source>
        <translation>b (у радіусах кулі)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Zapisz przebiegi</source>
        <translation>Зберегти запуски</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>kolidar-przebiegi.csv</source>
        <translation>kolidar-zapusky.csv</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nie udało się zapisać pliku %1: %2</source>
        <translation>Не вдалося зберегти файл %1: %2</translation>
    </message>
    <message>
        <location filename="../appearance/prediction_texts.h" line="+16"/>
        <source>Przed startem: przeciągnij groty strzałek albo wpisz kąty i prędkości kul po zderzeniu.</source>
        <translation>Перед стартом: перетягніть вістря стрілок або введіть кути й швидкості куль після зіткнення.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Przewidywanie zablokowane do końca przebiegu.</source>
        <translation>Передбачення заблоковано до кінця прогону.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Przebieg bez przewidywania.</source>
        <translation>Прогін без передбачення.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Przewiduj</source>
        <translation>Передбачити</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Przewiduj: kąty i prędkości po zderzeniu</source>
        <translation>Передбачення: кути й швидкості після зіткнення</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Usuń przewidywanie</source>
        <translation>Видалити передбачення</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Przewidywane strzałki prędkości po zderzeniu</source>
        <translation>Передбачені стрілки швидкостей після зіткнення</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 i 2 wybierają kulę; strzałki w lewo i w prawo obracają, w górę i w dół zmieniają prędkość.</source>
        <translation>1 і 2 вибирають кулю; стрілки вліво й вправо повертають, угору й униз змінюють швидкість.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Przewidywany kąt kuli 1 (°)</source>
        <translation>Передбачений кут кулі 1 (°)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Przewidywany kąt kuli 2 (°)</source>
        <translation>Передбачений кут кулі 2 (°)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Przewidywana prędkość kuli 1</source>
        <translation>Передбачена швидкість кулі 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Przewidywana prędkość kuli 2</source>
        <translation>Передбачена швидкість кулі 2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kąt od -180 do 180, najwyżej jedno miejsce po przecinku, np. %1</source>
        <translation>Кут від -180 до 180, не більше одного знака після коми, напр. %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prędkość od 0 do 30, najwyżej dwa miejsca po przecinku, np. %1</source>
        <translation>Швидкість від 0 до 30, не більше двох знаків після коми, напр. %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Błąd przewidywania:</source>
        <translation>Похибка передбачення:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kropkowane: przewidziane; ciągłe: zmierzone.</source>
        <translation>Пунктирні: передбачені; суцільні: виміряні.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>θ1 przew.</source>
        <translation>θ1 передб.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>θ2 przew.</source>
        <translation>θ2 передб.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>błąd θ1</source>
        <translation>пох. θ1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>błąd θ2</source>
        <translation>пох. θ2</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>v1′ przew.</source>
        <translation>v1′ передб.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>v2′ przew.</source>
        <translation>v2′ передб.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>błąd v1′</source>
        <translation>похибка v1′</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>błąd v2′</source>
        <translation>похибка v2′</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <location filename="../control/picture_description.cpp" line="+26"/>
        <source>Czerwona kula 1 uderzyła w spoczywającą niebieską kulę 2. </source>
        <translation>Червона куля 1 ударила нерухому синю кулю 2. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Czerwona kula 1 leci na spoczywającą niebieską kulę 2. </source>
        <translation>Червона куля 1 летить на нерухому синю кулю 2. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prędkości przed zderzeniem: </source>
        <translation>Швидкості до зіткнення: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kule jeszcze się nie zderzyły.</source>
        <translation>Кулі ще не зіткнулися.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kule zderzyły się. Prędkości po zderzeniu: </source>
        <translation>Кулі зіткнулися. Швидкості після зіткнення: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Obie kule zatrzymały się na brzegu pola.</source>
        <translation> Обидві кулі зупинилися на краю поля.</translation>
    </message>
    <message>
        <location filename="../control/picture_description.h" line="+15"/>
        <source>Rysunek zderzenia</source>
        <translation>Малюнок зіткнення</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <location filename="../ui/screen_reader_texts.h" line="+20"/>
        <source>Prędkość początkowa kuli 1, v1</source>
        <translation>Початкова швидкість кулі 1, v1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prędkość, z jaką czerwona kula 1 leci na niebieską kulę 2</source>
        <translation>Швидкість, з якою червона куля 1 летить на синю кулю 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stosunek mas m = m1/m2</source>
        <translation>Відношення мас m = m1/m2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Masa kuli 1 podzielona przez masę kuli 2</source>
        <translation>Маса кулі 1, поділена на масу кулі 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parametr zderzenia b</source>
        <translation>Прицільний параметр b</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Odległość toru kuli 1 od środka kuli 2, w promieniach kuli; 0 to zderzenie czołowe</source>
        <translation>Відстань траєкторії кулі 1 від центра кулі 2, у радіусах кулі; 0 — це центральний удар</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Czerwona kula 1</source>
        <translation>Червона куля 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opis programu</source>
        <translation>Опис програми</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Informacja o programie</source>
        <translation>Інформація про програму</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Baner serii programów dydaktycznych Fizyk</source>
        <translation>Банер серії навчальних програм Fizyk</translation>
    </message>
</context>
<context>
    <name>Tasks</name>
    <message>
        <location filename="../appearance/task_texts.h" line="+14"/>
        <source>Zadania</source>
        <translation>Завдання</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wczytaj</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pokaż odpowiedź</source>
        <translation>Показати відповідь</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zamknij</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Na ekranie głównym</source>
        <translation>На головному екрані</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W laboratorium</source>
        <translation>У лабораторії</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wczytaj: %1</source>
        <translation>Завантажити: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pokaż odpowiedź na pytanie %1</source>
        <translation>Показати відповідь на запитання %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kąt prosty przy równych masach</source>
        <translation>Прямий кут при рівних масах</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kule mają równe masy, kula 2 stoi, b = 1,00. Wciśnij Start i obejrzyj tory kul po zderzeniu.</source>
        <translation>Кулі мають рівні маси, куля 2 нерухома, b = 1,00. Натисніть «Старт» і подивіться на траєкторії куль після зіткнення.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Jaki kąt tworzą tory kul po zderzeniu?</source>
        <translation>Який кут утворюють траєкторії куль після зіткнення?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1°: tory są prostopadłe, przy każdym b, gdy masy są równe.</source>
        <translation>%1°: траєкторії перпендикулярні за будь-якого b, коли маси рівні.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jak szybko porusza się kula 1 po zderzeniu, gdy przed nim miała prędkość 6?</source>
        <translation>Як швидко рухається куля 1 після зіткнення, якщо до нього її швидкість була 6?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: połowa prędkości, bo kula 2 odlatuje pod kątem 30°.</source>
        <translation>%1: половина швидкості, бо куля 2 відлітає під кутом 30°.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lżejsza kula odbija się</source>
        <translation>Легша куля відскакує</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kula 1 ma masę 0,2 masy kuli 2 i uderza w nią centralnie (b = 0,00). Wciśnij Start.</source>
        <translation>Маса кулі 1 становить 0,2 маси кулі 2, і вона б&apos;є її центрально (b = 0,00). Натисніть «Старт».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>W którą stronę leci kula 1 po zderzeniu (kąt względem jej kierunku przed zderzeniem)?</source>
        <translation>У який бік летить куля 1 після зіткнення (кут відносно її напрямку до зіткнення)?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1°: wraca tam, skąd przyleciała.</source>
        <translation>%1°: вона повертається туди, звідки прилетіла.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Z jaką prędkością odbija się kula 1, jeśli przyleciała z prędkością 6?</source>
        <translation>З якою швидкістю відскакує куля 1, якщо вона прилетіла зі швидкістю 6?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: to (1 − m)/(1 + m) jej prędkości, dla m = 0,2 dwie trzecie.</source>
        <translation>%1: це (1 − m)/(1 + m) її швидкості, для m = 0,2 дві третини.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>b decyduje o kątach</source>
        <translation>b визначає кути</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kula 1 jest pięć razy cięższa od kuli 2, b = 1,00. Zmieniaj b i patrz, dokąd odlatuje kula 2.</source>
        <translation>Куля 1 у п&apos;ять разів важча за кулю 2, b = 1,00. Змінюйте b і дивіться, куди відлітає куля 2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pod jakim kątem do kierunku kuli 1 odlatuje kula 2?</source>
        <translation>Під яким кутом до напрямку кулі 1 відлітає куля 2?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1°: sin θ₂ = b/2, bez względu na masy.</source>
        <translation>%1°: sin θ₂ = b/2, незалежно від мас.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A pod jakim kątem, gdy ustawisz b = 1,50?</source>
        <translation>А під яким кутом, якщо встановити b = 1,50?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1°: większe b, większy kąt kuli 2.</source>
        <translation>%1°: більше b, більший кут кулі 2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dokąd znika energia przy e &lt; 1</source>
        <translation>Куди зникає енергія при e &lt; 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dwie równe kule, e = 0,6: kula 1 jedzie z prędkością 2 m/s na stojącą kulę 2. Wciśnij Start i patrz na słupek energii.</source>
        <translation>Дві однакові кулі, e = 0,6: куля 1 рухається зі швидкістю 2 м/с на нерухому кулю 2. Натисніть «Старт» і стежте за стовпчиком енергії.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Jaka część energii kinetycznej ginie w zderzeniu?</source>
        <translation>Яка частина кінетичної енергії втрачається під час зіткнення?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %, tyle, ile przewiduje (1 − e²)·m₂/(m₁ + m₂); zamienia się w ciepło i odkształcenie kul.</source>
        <translation>%1 %, як передбачає (1 − e²)·m₂/(m₁ + m₂); вона перетворюється на тепло й деформацію куль.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Z jaką prędkością odjeżdża kula 2?</source>
        <translation>З якою швидкістю від&apos;їжджає куля 2?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 m/s, czyli (1 + e)/2 prędkości kuli 1; pęd się nie zmienia.</source>
        <translation>%1 м/с, тобто (1 + e)/2 швидкості кулі 1; імпульс не змінюється.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kołyska</source>
        <translation>Колиска</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pięć równych kul, cztery stykają się w rzędzie, e = 1. Kula 1 uderza w rząd z prędkością 1,5 m/s.</source>
        <translation>П&apos;ять однакових куль, чотири торкаються в ряд, e = 1. Куля 1 б&apos;є в ряд зі швидкістю 1,5 м/с.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Jak szybko odjeżdża ostatnia kula?</source>
        <translation>Як швидко від&apos;їжджає остання куля?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 m/s: z prędkością, z którą przyjechała pierwsza.</source>
        <translation>%1 м/с: з тією швидкістю, з якою приїхала перша.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jak szybko porusza się wtedy pierwsza kula?</source>
        <translation>Як швидко тоді рухається перша куля?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 m/s: stoi, cały pęd i cała energia przeszły na ostatnią.</source>
        <translation>%1 м/с: вона стоїть, увесь імпульс і вся енергія перейшли до останньої.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Środek masy jedzie dalej</source>
        <translation>Центр мас рухається далі</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kula 1 (2 kg) uderza skośnie w stojącą kulę 2 (1 kg), e = 0,5. Włącz „Środek masy” i wciśnij Start.</source>
        <translation>Куля 1 (2 кг) косо б&apos;є нерухому кулю 2 (1 кг), e = 0,5. Увімкніть «Центр мас» і натисніть «Старт».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Z jaką prędkością porusza się środek masy przed zderzeniem?</source>
        <translation>З якою швидкістю рухається центр мас до зіткнення?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 m/s: pęd całkowity podzielony przez masę całkowitą.</source>
        <translation>%1 м/с: повний імпульс, поділений на повну масу.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A po zderzeniu, choć część energii zginęła?</source>
        <translation>А після зіткнення, хоча частина енергії зникла?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 m/s, tak samo: zderzenie nie zmienia pędu całkowitego.</source>
        <translation>%1 м/с, так само: зіткнення не змінює повного імпульсу.</translation>
    </message>
</context>
</TS>
