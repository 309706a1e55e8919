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
        <location filename="../ui/main_window.cpp" line="+188"/>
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
        <location filename="../control/measurements_model.cpp" line="+107"/>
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
        <location filename="../appearance/measurements_texts.h" line="+81"/>
        <source>Ek przed</source>
        <translation>Ek до</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ek po</source>
        <translation>Ek після</translation>
    </message>
    <message>
        <location line="-65"/>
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
        <location line="+1"/>
        <source>Pęd przed (czarny) i po: kuli 1 (czerwony), kuli 2 (niebieski); kółko: m1 · prędkość środka masy</source>
        <translation>Імпульс до (чорний) і після: кулі 1 (червоний), кулі 2 (синій); кружок: m1 · швидкість центра мас</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kąty rozproszenia w funkcji b</source>
        <translation>Кути розсіяння залежно від b</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>|θ1| (czerwony), |θ2| (niebieski): 0°–180° w funkcji b od 0 do 2; kropki: wykonane przebiegi</source>
        <translation>|θ1| (червоний), |θ2| (синій): 0°–180° залежно від b від 0 до 2; точки: виконані запуски</translation>
    </message>
    <message>
        <location line="+4"/>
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
        <location line="+27"/>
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
        <location line="-70"/>
        <source>krok %1 z %2</source>
        <translation>крок %1 з %2</translation>
    </message>
    <message>
        <location line="+6"/>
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
</TS>
