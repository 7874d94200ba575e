<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ConfirmBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdzenie</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Tesselo Save Files (*.tsg)</source>
        <translation>Zapisane gry Tesselo (*.tsg)</translation>
    </message>
    <message>
        <source>Tesselo Files (*.tsg)</source>
        <translation>Pliki Tesselo (*.tsg)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>The game could not be opened from %1: %2</source>
        <extracomment>%1: the file&apos;s path; %2: why, a sentence of its own: the system&apos;s reason or one of &quot;the file could not be opened&quot; and &quot;the file could not be read&quot;.</extracomment>
        <translation>Nie można otworzyć gry z pliku %1: %2</translation>
    </message>
    <message>
        <source>The game was not saved to %1: %2</source>
        <extracomment>%1: the file&apos;s path; %2: why, a sentence of its own: the system&apos;s reason or one of &quot;the file could not be created&quot;, &quot;not every byte could be written&quot; and &quot;the file could not be replaced&quot;.</extracomment>
        <translation>Nie zapisano gry w pliku %1: %2</translation>
    </message>
</context>
<context>
    <name>SaveGameFile</name>
    <message>
        <source>the file could not be created</source>
        <extracomment>Why a save failed: follows &quot;The game was not saved to …: &quot; as a sentence of its own.</extracomment>
        <translation>nie można utworzyć pliku</translation>
    </message>
    <message>
        <source>not every byte could be written</source>
        <extracomment>Why a save failed: follows &quot;The game was not saved to …: &quot; as a sentence of its own.</extracomment>
        <translation>nie wszystkie bajty zostały zapisane</translation>
    </message>
    <message>
        <source>the file could not be replaced</source>
        <extracomment>Why a save failed: follows &quot;The game was not saved to …: &quot; as a sentence of its own.</extracomment>
        <translation>nie można zastąpić pliku</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <extracomment>Why an open failed: follows &quot;The game could not be opened from …: &quot; as a sentence of its own.</extracomment>
        <translation>nie można otworzyć pliku</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <extracomment>Why an open failed: follows &quot;The game could not be opened from …: &quot; as a sentence of its own.</extracomment>
        <translation>nie można odczytać pliku</translation>
    </message>
</context>
<context>
    <name>StoreListing</name>
    <message>
        <source>Tesselo</source>
        <extracomment>The game&apos;s name in menus and software centres; keep it unless your language writes it otherwise.</extracomment>
        <translation>Tesselo</translation>
    </message>
    <message>
        <source>Letter Tile Game</source>
        <extracomment>What kind of program it is, shown under its name in menus.</extracomment>
        <translation>Gra w płytki z literami</translation>
    </message>
    <message>
        <source>Build a block of interlocking words from random letter tiles</source>
        <extracomment>One line that sums the game up, in menus and software centres.</extracomment>
        <translation>Układanie bloku krzyżujących się słów z losowych płytek z literami</translation>
    </message>
    <message>
        <source>words;letters;tiles;crossword;board game;</source>
        <extracomment>Words a player may search for, each followed by a semicolon, with no spaces around them.</extracomment>
        <translation>słowa;litery;płytki;krzyżówka;gra planszowa;gra słowna;</translation>
    </message>
    <message>
        <source>Tesselo is a letter-tile board game for one player. Draw tiles at random from a bag of 98 letters into your rack, carry them one at a time through your hand onto a 16 by 16 board and build a block of interlocking words.</source>
        <translation>Tesselo to planszowa gra w płytki z literami dla jednego gracza. Płytki dobiera się losowo z woreczka z 98 literami na stojak, przenosi się je pojedynczo przez rękę na planszę 16 na 16 pól i układa z nich blok krzyżujących się słów.</translation>
    </message>
    <message>
        <source>There is no dictionary: you judge your own words. Every pair of tiles that touch across an edge scores two points. Move the whole block of words around the board, save a game and open it again, print the board and choose the font of the tiles.</source>
        <translation>Nie ma słownika: o słowach decyduje sam gracz. Każda para płytek stykających się bokiem daje dwa punkty. Cały blok słów można przesuwać po planszy, grę można zapisać i ponownie otworzyć, planszę wydrukować, a czcionkę płytek wybrać.</translation>
    </message>
    <message>
        <source>Play with the mouse or entirely with the keyboard. Screen readers such as Orca read the board, the rack and every play. How to Play (F1) explains the rules and every key.</source>
        <translation>Można grać myszą lub całkowicie za pomocą klawiatury. Czytniki ekranu, takie jak Orca, odczytują planszę, stojak i każdy ruch. Okno „Jak grać” (F1) objaśnia zasady i wszystkie klawisze.</translation>
    </message>
    <message>
        <source>A game in progress: interlocking words on the board, a full rack and the score</source>
        <extracomment>The caption of the screenshot of a game in progress.</extracomment>
        <translation>Gra w toku: krzyżujące się słowa na planszy, pełny stojak i wynik</translation>
    </message>
    <message>
        <source>How to Play (F1) explains the rules and every key in the game&apos;s own window. The game can be played entirely with the keyboard and with a screen reader, speaks ten languages, saves, opens and prints games, and comes as a Debian package with a manual page.</source>
        <extracomment>What this version brings the player, in the software centre&apos;s list of versions.</extracomment>
        <translation>Okno „Jak grać” (F1) objaśnia zasady i wszystkie klawisze w osobnym oknie gry. W grę można grać całkowicie za pomocą klawiatury i z czytnikiem ekranu; gra mówi w dziesięciu językach, zapisuje, otwiera i drukuje gry oraz jest dostępna jako pakiet Debiana ze stroną podręcznika.</translation>
    </message>
    <message>
        <source>On a touch screen, tap a tile to pick it up and tap an empty square to put it down, or drag it there with your finger.</source>
        <translation>Na ekranie dotykowym stuknięcie płytki ją podnosi, a stuknięcie pustego pola ją kładzie; płytkę można też przeciągnąć tam palcem.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number.</extracomment>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TAnnouncer</name>
    <message>
        <source>%1, %2</source>
        <comment>a spoken list and its next item</comment>
        <extracomment>A spoken list (%1) and its next item (%2), before its last.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>Tiles left: %n.</source>
        <comment>spoken</comment>
        <extracomment>A sentence of its own: after &quot;Drew …&quot;, &quot;No tiles drawn.&quot; and &quot;Score: …&quot;, and after &quot;New game. Dealt …&quot;. n: how many tiles are left in the bag.</extracomment>
        <translation>
            <numerusform>Pozostała %n płytka.</numerusform>
            <numerusform>Pozostały %n płytki.</numerusform>
            <numerusform>Pozostało %n płytek.</numerusform>
        </translation>
    </message>
    <message>
        <source>Score: %1.</source>
        <comment>spoken</comment>
        <extracomment>A sentence of its own: after &quot;Drew …&quot; and &quot;No tiles drawn.&quot; (then &quot;Tiles left: …&quot; comes before it), after &quot;Game opened.&quot; and alone before &quot;Tiles left: …&quot;. %1: the score.</extracomment>
        <translation>Wynik: %1.</translation>
    </message>
    <message>
        <source>Picked up %1.</source>
        <extracomment>%1: the tile now in the hand, a letter&apos;s name or the star. A voice says a lone letter as a letter before a full stop or a comma: keep %1 there.</extracomment>
        <translation>Podniesiono: %1.</translation>
    </message>
    <message>
        <source>On the board, column %1, row %2, put down %3.</source>
        <extracomment>%1, %2: where on the board, counted from 1; %3: the tile put down, a letter&apos;s name or the star. A voice says a lone letter as a letter before a full stop: keep %3 last.</extracomment>
        <translation>Położono na planszy, kolumna %1, wiersz %2: %3.</translation>
    </message>
    <message>
        <source>On the rack, column %1, row %2, put down %3.</source>
        <extracomment>%1, %2: where on the rack, counted from 1; %3: the tile put back, a letter&apos;s name or the star. A voice says a lone letter as a letter before a full stop: keep %3 last.</extracomment>
        <translation>Odłożono na stojak, kolumna %1, wiersz %2: %3.</translation>
    </message>
    <message>
        <source>Moved all the words up.</source>
        <translation>Przesunięto wszystkie słowa w górę.</translation>
    </message>
    <message>
        <source>Moved all the words down.</source>
        <translation>Przesunięto wszystkie słowa w dół.</translation>
    </message>
    <message>
        <source>Moved all the words left.</source>
        <translation>Przesunięto wszystkie słowa w lewo.</translation>
    </message>
    <message>
        <source>Moved all the words right.</source>
        <translation>Przesunięto wszystkie słowa w prawo.</translation>
    </message>
    <message>
        <source>No tiles drawn.</source>
        <extracomment>The first sentence when Get Tiles found no empty slot; &quot;Tiles left: …&quot; and &quot;Score: …&quot; follow.</extracomment>
        <translation>Nie dobrano żadnej płytki.</translation>
    </message>
    <message numerus="yes">
        <source>Drew %1.</source>
        <extracomment>The first sentence after Get Tiles; &quot;Tiles left: …&quot; and &quot;Score: …&quot; follow. %1: the tiles drawn, a spoken list; n: how many.</extracomment>
        <translation>
            <numerusform>Dobrano płytkę: %1.</numerusform>
            <numerusform>Dobrano płytki: %1.</numerusform>
            <numerusform>Dobrano płytki: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game. Dealt %1.</source>
        <extracomment>The first sentences of a new game; &quot;Tiles left: …&quot; follows. %1: the tiles dealt into the rack, a spoken list; n: how many.</extracomment>
        <translation>
            <numerusform>Nowa gra. Rozdano płytkę: %1.</numerusform>
            <numerusform>Nowa gra. Rozdano płytki: %1.</numerusform>
            <numerusform>Nowa gra. Rozdano płytki: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Game opened.</source>
        <extracomment>The first sentence after a saved game is opened; &quot;Score: …&quot; and &quot;Tiles left: …&quot; follow.</extracomment>
        <translation>Otwarto grę.</translation>
    </message>
    <message>
        <source>a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|p|q|r|s|t|u|v|w|x|y|z</source>
        <comment>the names of the letters a to z in a spoken sentence, separated by |</comment>
        <extracomment>The 26 names of the letters a to z, in this order, separated by |. A spoken sentence says a tile by its name from here (&quot;Picked up b.&quot;, &quot;Drew a, b, and c.&quot;). Write each as the letter itself where your language&apos;s espeak-ng voice says that letter as a letter, and its name written out where the voice would read the bare letter as a word (French &quot;i grec&quot;, Spanish &quot;i griega&quot;). Exactly 26 names, none empty, or the program says the bare letters.</extracomment>
        <translation>a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|p|q|r|s|t|u|v|wu|x|y|zet</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item</comment>
        <extracomment>Joins a spoken list&apos;s last item: %1 the items before (already joined by &quot;%1, %2&quot;), %2 the last tile&apos;s name (a letter&apos;s name or the star). &quot;Drew a, b, and c.&quot;</extracomment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, when the last item is one of the tiles that take the other join</comment>
        <extracomment>The same join, used instead when the last tile is one of those listed in the message &quot;-&quot; (the tiles that take the other join): Spanish &quot;%1 e %2&quot; before the sound i. %1 the items before, %2 the last tile&apos;s name. Where your language has one join only, copy the usual one.</extracomment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>-</source>
        <comment>the tiles whose names take the other join as a list&apos;s last item: letters a to z, or * for the star, separated by |; - for none</comment>
        <extracomment>The tiles that take the other join as a list&apos;s last item: letters a to z (lower case), or * for the star, separated by |, for example Spanish &quot;i|y&quot;. Write - where your language has one join only. Anything else is ignored.</extracomment>
        <translation>-</translation>
    </message>
</context>
<context>
    <name>TFontDialog</name>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Czcionka:</translation>
    </message>
    <message>
        <source>&amp;Size (points):</source>
        <translation>&amp;Rozmiar (punkty):</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Styl</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Pogrubienie</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursywa</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efekty</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>Po&amp;dkreślenie</translation>
    </message>
    <message>
        <source>Stri&amp;ke-out</source>
        <translation>Prz&amp;ekreślenie</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>Ko&amp;lor:</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordowy</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliwkowy</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Granatowy</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpurowy</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Morski</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Srebrny</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limonkowy</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuksja</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyjan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Przykład</translation>
    </message>
</context>
<context>
    <name>THowToPlay</name>
    <message>
        <source>How to Play</source>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>The rules and every key of the game. The arrow keys, Page Up and Page Down scroll; Escape closes the window.</source>
        <translation>Zasady i wszystkie klawisze gry. Strzałki oraz Page Up i Page Down przewijają tekst; Esc zamyka okno.</translation>
    </message>
    <message>
        <source>Build a block of interlocking words on the board from letter tiles drawn at random. There is no dictionary: you judge your own words.</source>
        <translation>Na planszy układa się blok krzyżujących się słów z losowo dobieranych płytek z literami. Nie ma słownika: o słowach decyduje sam gracz.</translation>
    </message>
    <message>
        <source>The score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Every pair of tiles that touch across an edge scores two points, whatever their letters; tiles that touch only at a corner score nothing. The score is not recounted while you move tiles: Get Tiles recounts it, and so does a click on the score or Ctrl+R.</source>
        <translation>Każda para płytek stykających się bokiem daje dwa punkty, bez względu na litery; płytki stykające się tylko rogiem nie dają nic. Podczas przesuwania płytek wynik nie jest przeliczany: przelicza go przycisk „Dobierz”, a także kliknięcie wyniku lub Ctrl+R.</translation>
    </message>
    <message>
        <source>The bag, the rack, the stars and the hand</source>
        <translation>Woreczek, stojak, gwiazdki i ręka</translation>
    </message>
    <message>
        <source>New Game (the button, File &gt; New Game or Ctrl+N) asks whether you are sure, then clears the board, fills the bag with 98 letters and deals ten of them into the rack. Two star tiles wait at the bottom of the rack: a star has no letter but scores like any other tile.</source>
        <translation>„Nowa gra” (przycisk, Plik &gt; Nowa gra lub Ctrl+N) prosi o potwierdzenie, a następnie czyści planszę, napełnia woreczek 98 literami i rozdaje dziesięć z nich na stojak. Na dole stojaka czekają dwie gwiazdki: gwiazdka nie ma litery, ale daje punkty jak każda inna płytka.</translation>
    </message>
    <message>
        <source>Get Tiles fills the empty slots of the rack from the bag. The number under the rack shows the tiles left in the bag; the line at the bottom of the window shows the bag in alphabetical order, with a full stop for every letter already drawn.</source>
        <translation>„Dobierz” wypełnia puste miejsca stojaka płytkami z woreczka. Liczba pod stojakiem pokazuje pozostałe płytki w woreczku; wiersz na dole okna pokazuje zawartość woreczka w kolejności alfabetycznej, z kropką w miejscu każdej już dobranej litery.</translation>
    </message>
    <message>
        <source>The hand is the single square beside the rack. It holds one tile: every tile goes through it, from the rack to the board, from the board back to the rack, or from one square of the board to another. Any empty square of the board takes any tile.</source>
        <translation>Ręka to pojedyncze pole obok stojaka. Mieści jedną płytkę: każda płytka przechodzi przez nią – ze stojaka na planszę, z planszy z powrotem na stojak albo z jednego pola planszy na inne. Na każdym pustym polu planszy można położyć każdą płytkę.</translation>
    </message>
    <message>
        <source>With the mouse</source>
        <translation>Za pomocą myszy</translation>
    </message>
    <message>
        <source>Left-click a tile on the rack or the board to pick it up into the hand; while the hand holds a tile, a left-click does nothing. Right-click an empty square of the board, or an empty slot of the rack, to put the tile in hand down there.</source>
        <translation>Kliknięcie płytki na stojaku lub planszy lewym przyciskiem myszy podnosi ją do ręki; gdy w ręce jest płytka, kliknięcie lewym przyciskiem nic nie robi. Kliknięcie prawym przyciskiem pustego pola planszy lub pustego miejsca stojaka kładzie tam płytkę z ręki.</translation>
    </message>
    <message>
        <source>With the keyboard</source>
        <translation>Za pomocą klawiatury</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab go through the board, New Game, the hand, the rack and Get Tiles.</source>
        <translation>Tab i Shift+Tab przechodzą kolejno przez planszę, „Nowa gra”, rękę, stojak i „Dobierz”.</translation>
    </message>
    <message>
        <source>On the board or the rack, the arrow keys move the current square by one; Home and End go to the first and last column, Page Up and Page Down to the top and bottom row.</source>
        <translation>Na planszy lub stojaku strzałki przesuwają bieżące pole o jedno; Home i End przechodzą do pierwszej i ostatniej kolumny, Page Up i Page Down do górnego i dolnego wiersza.</translation>
    </message>
    <message>
        <source>Space picks up the tile on the current square, as a left-click does; Enter or Return puts the tile in hand down there, as a right-click does.</source>
        <translation>Spacja podnosi płytkę z bieżącego pola, tak jak kliknięcie lewym przyciskiem; Enter lub Return kładzie tam płytkę z ręki, tak jak kliknięcie prawym przyciskiem.</translation>
    </message>
    <message>
        <source>Ctrl+Up, Ctrl+Down, Ctrl+Left and Ctrl+Right move all the words.</source>
        <translation>Ctrl+Strzałka w górę, Ctrl+Strzałka w dół, Ctrl+Strzałka w lewo i Ctrl+Strzałka w prawo przesuwają wszystkie słowa.</translation>
    </message>
    <message>
        <source>Ctrl+R recounts the score.</source>
        <translation>Ctrl+R przelicza wynik.</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game, Ctrl+O opens a saved game and Ctrl+P prints.</source>
        <translation>Ctrl+N rozpoczyna nową grę, Ctrl+O otwiera zapisaną grę, a Ctrl+P drukuje.</translation>
    </message>
    <message>
        <source>F1 opens this window and Escape closes it. Alt+F, Alt+E and Alt+H open the File, Edit and Help menus.</source>
        <translation>F1 otwiera to okno, a Esc je zamyka. Alt+P, Alt+E i Alt+C otwierają menu Plik, Edycja i Pomoc.</translation>
    </message>
    <message>
        <source>Moving all the words</source>
        <translation>Przesuwanie wszystkich słów</translation>
    </message>
    <message>
        <source>The arrow buttons around the board, or Ctrl with an arrow key, move everything on the board one square that way. A move is refused, with a message, while the row or column at that edge holds a tile.</source>
        <translation>Przyciski ze strzałkami wokół planszy lub Ctrl ze strzałką przesuwają całą zawartość planszy o jedno pole w tym kierunku. Przesunięcie jest odrzucane z komunikatem, dopóki wiersz lub kolumna przy tej krawędzi zawiera płytkę.</translation>
    </message>
    <message>
        <source>Saving, opening and printing</source>
        <translation>Zapisywanie, otwieranie i drukowanie</translation>
    </message>
    <message>
        <source>File &gt; Save As keeps the game in a file; File &gt; Open a Saved Game (Ctrl+O) brings it back and recounts the score. The tile in hand is not saved. File &gt; Print (Ctrl+P) prints a picture of the window, and Edit &gt; Font chooses the font of the tiles for this run. Nothing else is kept: the next run starts with an empty board.</source>
        <translation>Plik &gt; Zapisz jako zapisuje grę w pliku; Plik &gt; Otwórz zapisaną grę (Ctrl+O) przywraca ją i przelicza wynik. Płytka w ręce nie jest zapisywana. Plik &gt; Drukuj (Ctrl+P) drukuje obraz okna, a Edycja &gt; Czcionka wybiera czcionkę płytek na czas bieżącego uruchomienia. Nic więcej nie jest zachowywane: po ponownym uruchomieniu plansza jest pusta.</translation>
    </message>
    <message>
        <source>With a screen reader</source>
        <translation>Z czytnikiem ekranu</translation>
    </message>
    <message>
        <source>The board and the rack are tables. Each square is read as its letter, &quot;%1&quot; or &quot;%2&quot;, with its column and row counted from 1; the hand is read with its tile, as &quot;%3&quot; while it is empty. After every play the game says what happened: the tile picked up, where a tile was put down, which way the words moved, the letters drawn with the tiles left and the score.</source>
        <translation>Plansza i stojak są tabelami. Każde pole jest odczytywane jako jego litera, „%1” lub „%2”, wraz z kolumną i wierszem liczonymi od 1; ręka jest odczytywana wraz z płytką, a gdy jest pusta – jako „%3”. Po każdym ruchu gra mówi, co się stało: jaką płytkę podniesiono, gdzie położono płytkę, w którą stronę przesunięto słowa, jakie litery dobrano, ile płytek pozostało i jaki jest wynik.</translation>
    </message>
    <message>
        <source>With a touch screen</source>
        <translation>Za pomocą ekranu dotykowego</translation>
    </message>
    <message>
        <source>Tap a tile on the rack or the board to pick it up into the hand, then tap an empty square or slot to put it down there. Or drag the tile with your finger and lift it over an empty square or slot: a dark frame shows where it will land. Lifted anywhere else, the tile stays in the hand and the next tap puts it down. Touch and hold, or tap with two fingers, to do what a right-click does. The buttons, the arrows and the score answer a tap, and a finger scrolls this text.</source>
        <translation>Stuknięcie płytki na stojaku lub planszy podnosi ją do ręki, a następne stuknięcie pustego pola lub pustego miejsca kładzie ją tam. Płytkę można też przeciągnąć palcem i unieść palec nad pustym polem lub miejscem: ciemna ramka pokazuje, gdzie zostanie położona. Po uniesieniu palca w innym miejscu płytka zostaje w ręce, a następne stuknięcie ją kładzie. Przytrzymanie lub stuknięcie dwoma palcami działa tak jak kliknięcie prawym przyciskiem. Przyciski, przyciski ze strzałkami i wynik reagują na stuknięcie, a palcem można przewijać ten tekst.</translation>
    </message>
</context>
<context>
    <name>TLogoAppForm</name>
    <message>
        <source>A letter-tile game. Tab goes through the board, New Game, the hand, the rack and Get Tiles. On the board or the rack: arrow keys move, Space picks up, Enter puts down. Ctrl+arrow keys move all the words. Ctrl+N: new game. Ctrl+R: the score and the tiles left.</source>
        <translation>Gra w płytki z literami. Tab przechodzi przez planszę, „Nowa gra”, rękę, stojak i „Dobierz”. Na planszy lub stojaku: strzałki przesuwają, Spacja podnosi, Enter kładzie. Ctrl+strzałki przesuwają wszystkie słowa. Ctrl+N: nowa gra. Ctrl+R: wynik i pozostałe płytki.</translation>
    </message>
    <message>
        <source>Playing board. Right click to place a letter from the temporary storage</source>
        <translation>Plansza. Kliknięcie prawym przyciskiem kładzie tu płytkę z ręki</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>16 columns by 16 rows. The arrow keys, Home, End, Page Up and Page Down move the current square; Space picks up the tile there, Enter puts the tile in hand down there. Ctrl with an arrow key moves all the words.</source>
        <translation>16 kolumn na 16 wierszy. Strzałki, Home, End, Page Up i Page Down przesuwają bieżące pole; Spacja podnosi znajdującą się na nim płytkę, Enter kładzie na nim płytkę z ręki. Ctrl ze strzałką przesuwa wszystkie słowa.</translation>
    </message>
    <message>
        <source>Working tiles, Left click to select a letter for the temporary storage</source>
        <translation>Płytki gracza. Kliknięcie lewym przyciskiem podnosi płytkę do ręki</translation>
    </message>
    <message>
        <source>Rack</source>
        <translation>Stojak</translation>
    </message>
    <message>
        <source>Your tiles, 2 columns by 6 rows. The arrow keys move the current slot; Space picks up the tile there, Enter puts the tile in hand back there.</source>
        <translation>Płytki gracza, 2 kolumny na 6 wierszy. Strzałki przesuwają bieżące miejsce; Spacja podnosi znajdującą się w nim płytkę, Enter odkłada do niego płytkę z ręki.</translation>
    </message>
    <message>
        <source>Temporary letter storage</source>
        <translation>Ręka: mieści jedną płytkę</translation>
    </message>
    <message>
        <source>Tile in hand: empty</source>
        <translation>W ręce: pusto</translation>
    </message>
    <message>
        <source>Holds one tile. Space on the rack or the board picks a tile up into it, Enter puts it down.</source>
        <translation>Mieści jedną płytkę. Spacja na stojaku lub planszy podnosi do niej płytkę, Enter ją kładzie.</translation>
    </message>
    <message>
        <source>Click to recalculate the score</source>
        <translation>Kliknięcie przelicza wynik</translation>
    </message>
    <message>
        <source>Ctrl+R recounts the score and says it with the tiles left.</source>
        <translation>Ctrl+R przelicza wynik i podaje go wraz z liczbą pozostałych płytek.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Get more random tiles and recalculate the score</source>
        <translation>Dobiera losowo nowe płytki i przelicza wynik</translation>
    </message>
    <message>
        <source>Space draws tiles into the empty rack slots and recounts the score.</source>
        <translation>Spacja dobiera płytki na puste miejsca stojaka i przelicza wynik.</translation>
    </message>
    <message>
        <source>Get Tiles</source>
        <translation>Dobierz</translation>
    </message>
    <message>
        <source>Shows the number of tiles left to be played</source>
        <translation>Pokazuje liczbę płytek pozostałych do zagrania</translation>
    </message>
    <message>
        <source>Ctrl+R says the score and the tiles left.</source>
        <translation>Ctrl+R podaje wynik i liczbę pozostałych płytek.</translation>
    </message>
    <message>
        <source>Tiles Left</source>
        <translation>zostało</translation>
    </message>
    <message>
        <source>Clear the board and start a new game</source>
        <translation>Czyści planszę i rozpoczyna nową grę</translation>
    </message>
    <message>
        <source>New Game</source>
        <comment>the button&apos;s name for a screen reader</comment>
        <extracomment>The full term, where the caption had to be shortened to fit the button.</extracomment>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Space, or Ctrl+N anywhere, asks whether to start a new game.</source>
        <translation>Spacja lub Ctrl+N w dowolnym miejscu pyta, czy rozpocząć nową grę.</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Move all the words up</source>
        <translation>Przesuwa wszystkie słowa w górę</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Move all the words right</source>
        <translation>Przesuwa wszystkie słowa w prawo</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Move all the words left</source>
        <translation>Przesuwa wszystkie słowa w lewo</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Move all the words down</source>
        <translation>Przesuwa wszystkie słowa w dół</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Open a Saved Game</source>
        <translation>&amp;Otwórz zapisaną grę</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Zapisz &amp;jako…</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Czcionka</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Jak grać</translation>
    </message>
    <message>
        <source>&amp;About Tesselo...</source>
        <translation>&amp;O programie Tesselo</translation>
    </message>
    <message>
        <source>Tile in hand: %1</source>
        <translation>W ręce: %1</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Czy na pewno rozpocząć nową grę?</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words up because the top row is not empty.</source>
        <translation>Niestety nie można przesunąć słów w górę, ponieważ górny wiersz nie jest pusty.</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words down because the bottom row is not empty.</source>
        <translation>Niestety nie można przesunąć słów w dół, ponieważ dolny wiersz nie jest pusty.</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words left because the left column is not empty.</source>
        <translation>Niestety nie można przesunąć słów w lewo, ponieważ lewa kolumna nie jest pusta.</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words right because the right column is not empty.</source>
        <translation>Niestety nie można przesunąć słów w prawo, ponieważ prawa kolumna nie jest pusta.</translation>
    </message>
    <message>
        <source>The printer could not be started: nothing was printed.</source>
        <translation>Nie można uruchomić drukarki: nic nie wydrukowano.</translation>
    </message>
</context>
<context>
    <name>TileGridAccessible</name>
    <message>
        <source>column %1</source>
        <translation>kolumna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>wiersz %1</translation>
    </message>
</context>
<context>
    <name>TileText</name>
    <message>
        <source>empty</source>
        <translation>pusto</translation>
    </message>
    <message>
        <source>star</source>
        <translation>gwiazdka</translation>
    </message>
</context>
</TS>
