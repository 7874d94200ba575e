<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ConfirmBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Tesselo Save Files (*.tsg)</source>
        <translation>Сохранённые игры Tesselo (*.tsg)</translation>
    </message>
    <message>
        <source>Tesselo Files (*.tsg)</source>
        <translation>Файлы Tesselo (*.tsg)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>The game could not be opened from %1: %2</source>
        <extracomment>%1: the file&apos;s path; %2: why, a sentence of its own: the system&apos;s reason or one of &quot;the file could not be opened&quot; and &quot;the file could not be read&quot;.</extracomment>
        <translation>Не удалось открыть игру из файла %1: %2</translation>
    </message>
    <message>
        <source>The game was not saved to %1: %2</source>
        <extracomment>%1: the file&apos;s path; %2: why, a sentence of its own: the system&apos;s reason or one of &quot;the file could not be created&quot;, &quot;not every byte could be written&quot; and &quot;the file could not be replaced&quot;.</extracomment>
        <translation>Не удалось сохранить игру в файл %1: %2</translation>
    </message>
</context>
<context>
    <name>SaveGameFile</name>
    <message>
        <source>the file could not be created</source>
        <extracomment>Why a save failed: follows &quot;The game was not saved to …: &quot; as a sentence of its own.</extracomment>
        <translation>не удалось создать файл</translation>
    </message>
    <message>
        <source>not every byte could be written</source>
        <extracomment>Why a save failed: follows &quot;The game was not saved to …: &quot; as a sentence of its own.</extracomment>
        <translation>не удалось записать все байты</translation>
    </message>
    <message>
        <source>the file could not be replaced</source>
        <extracomment>Why a save failed: follows &quot;The game was not saved to …: &quot; as a sentence of its own.</extracomment>
        <translation>не удалось заменить файл</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <extracomment>Why an open failed: follows &quot;The game could not be opened from …: &quot; as a sentence of its own.</extracomment>
        <translation>не удалось открыть файл</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <extracomment>Why an open failed: follows &quot;The game could not be opened from …: &quot; as a sentence of its own.</extracomment>
        <translation>не удалось прочитать файл</translation>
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
        <translation>Игра с фишками-буквами</translation>
    </message>
    <message>
        <source>Build a block of interlocking words from random letter tiles</source>
        <extracomment>One line that sums the game up, in menus and software centres.</extracomment>
        <translation>Составляйте блок пересекающихся слов из случайных фишек с буквами</translation>
    </message>
    <message>
        <source>words;letters;tiles;crossword;board game;</source>
        <extracomment>Words a player may search for, each followed by a semicolon, with no spaces around them.</extracomment>
        <translation>слова;буквы;фишки;кроссворд;настольная игра;игра в слова;</translation>
    </message>
    <message>
        <source>Tesselo is a letter-tile board game for one player. Draw tiles at random from a bag of 98 letters into your rack, carry them one at a time through your hand onto a 16 by 16 board and build a block of interlocking words.</source>
        <translation>Tesselo — настольная игра с фишками-буквами для одного игрока. Добирайте фишки наугад из мешка с 98 буквами на свою подставку, переносите их по одной через руку на доску 16 на 16 клеток и составляйте блок пересекающихся слов.</translation>
    </message>
    <message>
        <source>There is no dictionary: you judge your own words. Every pair of tiles that touch across an edge scores two points. Move the whole block of words around the board, save a game and open it again, print the board and choose the font of the tiles.</source>
        <translation>Словаря нет: вы сами оцениваете свои слова. Каждая пара фишек, соприкасающихся сторонами, приносит два очка. Сдвигайте весь блок слов по доске, сохраняйте игру и открывайте её снова, печатайте доску и выбирайте шрифт фишек.</translation>
    </message>
    <message>
        <source>Play with the mouse or entirely with the keyboard. Screen readers such as Orca read the board, the rack and every play. How to Play (F1) explains the rules and every key.</source>
        <translation>Играйте мышью или полностью с клавиатуры. Программы чтения с экрана, такие как Orca, читают доску, подставку и каждый ход. «Как играть» (F1) объясняет правила и все клавиши.</translation>
    </message>
    <message>
        <source>A game in progress: interlocking words on the board, a full rack and the score</source>
        <extracomment>The caption of the screenshot of a game in progress.</extracomment>
        <translation>Идёт игра: пересекающиеся слова на доске, полная подставка и счёт</translation>
    </message>
    <message>
        <source>How to Play (F1) explains the rules and every key in the game&apos;s own window. The game can be played entirely with the keyboard and with a screen reader, speaks ten languages, saves, opens and prints games, and comes as a Debian package with a manual page.</source>
        <extracomment>What this version brings the player, in the software centre&apos;s list of versions.</extracomment>
        <translation>«Как играть» (F1) объясняет правила и все клавиши в отдельном окне игры. В игру можно играть полностью с клавиатуры и с программой чтения с экрана; она говорит на десяти языках, сохраняет, открывает и печатает игры и поставляется в виде пакета Debian со страницей руководства.</translation>
    </message>
    <message>
        <source>On a touch screen, tap a tile to pick it up and tap an empty square to put it down, or drag it there with your finger.</source>
        <translation>На сенсорном экране коснитесь фишки, чтобы взять её, и пустой клетки, чтобы положить её, или перетащите её туда пальцем.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number.</extracomment>
        <translation>Версия %1</translation>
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
            <numerusform>Осталась %n фишка.</numerusform>
            <numerusform>Осталось %n фишки.</numerusform>
            <numerusform>Осталось %n фишек.</numerusform>
        </translation>
    </message>
    <message>
        <source>Score: %1.</source>
        <comment>spoken</comment>
        <extracomment>A sentence of its own: after &quot;Drew …&quot; and &quot;No tiles drawn.&quot; (then &quot;Tiles left: …&quot; comes before it), after &quot;Game opened.&quot; and alone before &quot;Tiles left: …&quot;. %1: the score.</extracomment>
        <translation>Счёт: %1.</translation>
    </message>
    <message>
        <source>Picked up %1.</source>
        <extracomment>%1: the tile now in the hand, a letter&apos;s name or the star. A voice says a lone letter as a letter before a full stop or a comma: keep %1 there.</extracomment>
        <translation>Взята фишка: %1.</translation>
    </message>
    <message>
        <source>On the board, column %1, row %2, put down %3.</source>
        <extracomment>%1, %2: where on the board, counted from 1; %3: the tile put down, a letter&apos;s name or the star. A voice says a lone letter as a letter before a full stop: keep %3 last.</extracomment>
        <translation>Фишка положена на доску, столбец %1, строка %2: %3.</translation>
    </message>
    <message>
        <source>On the rack, column %1, row %2, put down %3.</source>
        <extracomment>%1, %2: where on the rack, counted from 1; %3: the tile put back, a letter&apos;s name or the star. A voice says a lone letter as a letter before a full stop: keep %3 last.</extracomment>
        <translation>Фишка возвращена на подставку, столбец %1, строка %2: %3.</translation>
    </message>
    <message>
        <source>Moved all the words up.</source>
        <translation>Все слова сдвинуты вверх.</translation>
    </message>
    <message>
        <source>Moved all the words down.</source>
        <translation>Все слова сдвинуты вниз.</translation>
    </message>
    <message>
        <source>Moved all the words left.</source>
        <translation>Все слова сдвинуты влево.</translation>
    </message>
    <message>
        <source>Moved all the words right.</source>
        <translation>Все слова сдвинуты вправо.</translation>
    </message>
    <message>
        <source>No tiles drawn.</source>
        <extracomment>The first sentence when Get Tiles found no empty slot; &quot;Tiles left: …&quot; and &quot;Score: …&quot; follow.</extracomment>
        <translation>Фишек не добрано.</translation>
    </message>
    <message numerus="yes">
        <source>Drew %1.</source>
        <extracomment>The first sentence after Get Tiles; &quot;Tiles left: …&quot; and &quot;Score: …&quot; follow. %1: the tiles drawn, a spoken list; n: how many.</extracomment>
        <translation>
            <numerusform>Добрана фишка: %1.</numerusform>
            <numerusform>Добраны фишки: %1.</numerusform>
            <numerusform>Добраны фишки: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game. Dealt %1.</source>
        <extracomment>The first sentences of a new game; &quot;Tiles left: …&quot; follows. %1: the tiles dealt into the rack, a spoken list; n: how many.</extracomment>
        <translation>
            <numerusform>Новая игра. Роздана фишка: %1.</numerusform>
            <numerusform>Новая игра. Розданы фишки: %1.</numerusform>
            <numerusform>Новая игра. Розданы фишки: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Game opened.</source>
        <extracomment>The first sentence after a saved game is opened; &quot;Score: …&quot; and &quot;Tiles left: …&quot; follow.</extracomment>
        <translation>Игра открыта.</translation>
    </message>
    <message>
        <source>a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|p|q|r|s|t|u|v|w|x|y|z</source>
        <comment>the names of the letters a to z in a spoken sentence, separated by |</comment>
        <extracomment>The 26 names of the letters a to z, in this order, separated by |. A spoken sentence says a tile by its name from here (&quot;Picked up b.&quot;, &quot;Drew a, b, and c.&quot;). Write each as the letter itself where your language&apos;s espeak-ng voice says that letter as a letter, and its name written out where the voice would read the bare letter as a word (French &quot;i grec&quot;, Spanish &quot;i griega&quot;). Exactly 26 names, none empty, or the program says the bare letters.</extracomment>
        <translation>a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|p|q|r|s|t|u|v|w|x|y|z</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item</comment>
        <extracomment>Joins a spoken list&apos;s last item: %1 the items before (already joined by &quot;%1, %2&quot;), %2 the last tile&apos;s name (a letter&apos;s name or the star). &quot;Drew a, b, and c.&quot;</extracomment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, when the last item is one of the tiles that take the other join</comment>
        <extracomment>The same join, used instead when the last tile is one of those listed in the message &quot;-&quot; (the tiles that take the other join): Spanish &quot;%1 e %2&quot; before the sound i. %1 the items before, %2 the last tile&apos;s name. Where your language has one join only, copy the usual one.</extracomment>
        <translation>%1 и %2</translation>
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
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Шрифт:</translation>
    </message>
    <message>
        <source>&amp;Size (points):</source>
        <translation>&amp;Размер (пункты):</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Начертание</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Полужирный</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Курсив</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Эффекты</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>Под&amp;чёркнутый</translation>
    </message>
    <message>
        <source>Stri&amp;ke-out</source>
        <translation>&amp;Зачёркнутый</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Цвет:</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Бордовый</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Оливковый</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Тёмно-синий</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Сине-зелёный</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Серебристый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Ярко-зелёный</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Фуксия</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Бирюзовый</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Пример</translation>
    </message>
</context>
<context>
    <name>THowToPlay</name>
    <message>
        <source>How to Play</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>The rules and every key of the game. The arrow keys, Page Up and Page Down scroll; Escape closes the window.</source>
        <translation>Правила и все клавиши игры. Клавиши со стрелками, Page Up и Page Down прокручивают текст; Esc закрывает окно.</translation>
    </message>
    <message>
        <source>Build a block of interlocking words on the board from letter tiles drawn at random. There is no dictionary: you judge your own words.</source>
        <translation>Составляйте на доске блок пересекающихся слов из фишек с буквами, добранных наугад. Словаря нет: вы сами оцениваете свои слова.</translation>
    </message>
    <message>
        <source>The score</source>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>Every pair of tiles that touch across an edge scores two points, whatever their letters; tiles that touch only at a corner score nothing. The score is not recounted while you move tiles: Get Tiles recounts it, and so does a click on the score or Ctrl+R.</source>
        <translation>Каждая пара фишек, соприкасающихся сторонами, приносит два очка, какие бы буквы на них ни были; фишки, соприкасающиеся только углами, ничего не приносят. Пока вы передвигаете фишки, счёт не пересчитывается: его пересчитывает кнопка «Добрать», а также щелчок по счёту или Ctrl+R.</translation>
    </message>
    <message>
        <source>The bag, the rack, the stars and the hand</source>
        <translation>Мешок, подставка, звёзды и рука</translation>
    </message>
    <message>
        <source>New Game (the button, File &gt; New Game or Ctrl+N) asks whether you are sure, then clears the board, fills the bag with 98 letters and deals ten of them into the rack. Two star tiles wait at the bottom of the rack: a star has no letter but scores like any other tile.</source>
        <translation>«Новая игра» (кнопка, Файл &gt; Новая игра или Ctrl+N) спрашивает подтверждение, затем очищает доску, наполняет мешок 98 буквами и раздаёт десять из них на подставку. Внизу подставки лежат две звезды: на звезде нет буквы, но она приносит очки, как любая другая фишка.</translation>
    </message>
    <message>
        <source>Get Tiles fills the empty slots of the rack from the bag. The number under the rack shows the tiles left in the bag; the line at the bottom of the window shows the bag in alphabetical order, with a full stop for every letter already drawn.</source>
        <translation>«Добрать» заполняет пустые ячейки подставки фишками из мешка. Число под подставкой показывает, сколько фишек осталось в мешке; строка внизу окна показывает мешок в алфавитном порядке, с точкой на месте каждой уже добранной буквы.</translation>
    </message>
    <message>
        <source>The hand is the single square beside the rack. It holds one tile: every tile goes through it, from the rack to the board, from the board back to the rack, or from one square of the board to another. Any empty square of the board takes any tile.</source>
        <translation>Рука — это отдельная клетка рядом с подставкой. В ней помещается одна фишка: каждая фишка проходит через неё — с подставки на доску, с доски обратно на подставку или с одной клетки доски на другую. На любую пустую клетку доски можно положить любую фишку.</translation>
    </message>
    <message>
        <source>With the mouse</source>
        <translation>Мышью</translation>
    </message>
    <message>
        <source>Left-click a tile on the rack or the board to pick it up into the hand; while the hand holds a tile, a left-click does nothing. Right-click an empty square of the board, or an empty slot of the rack, to put the tile in hand down there.</source>
        <translation>Щелчок левой кнопкой по фишке на подставке или на доске берёт её в руку; пока в руке есть фишка, щелчок левой кнопкой ничего не делает. Щелчок правой кнопкой по пустой клетке доски или по пустой ячейке подставки кладёт туда фишку из руки.</translation>
    </message>
    <message>
        <source>With the keyboard</source>
        <translation>С клавиатуры</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab go through the board, New Game, the hand, the rack and Get Tiles.</source>
        <translation>Tab и Shift+Tab переходят по доске, кнопке «Новая игра», руке, подставке и кнопке «Добрать».</translation>
    </message>
    <message>
        <source>On the board or the rack, the arrow keys move the current square by one; Home and End go to the first and last column, Page Up and Page Down to the top and bottom row.</source>
        <translation>На доске или подставке клавиши со стрелками перемещают текущую клетку на одну; Home и End переходят к первому и последнему столбцу, Page Up и Page Down — к верхней и нижней строке.</translation>
    </message>
    <message>
        <source>Space picks up the tile on the current square, as a left-click does; Enter or Return puts the tile in hand down there, as a right-click does.</source>
        <translation>Пробел берёт фишку с текущей клетки, как щелчок левой кнопкой; Enter или Return кладёт туда фишку из руки, как щелчок правой кнопкой.</translation>
    </message>
    <message>
        <source>Ctrl+Up, Ctrl+Down, Ctrl+Left and Ctrl+Right move all the words.</source>
        <translation>Ctrl+Вверх, Ctrl+Вниз, Ctrl+Влево и Ctrl+Вправо сдвигают все слова.</translation>
    </message>
    <message>
        <source>Ctrl+R recounts the score.</source>
        <translation>Ctrl+R пересчитывает счёт.</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game, Ctrl+O opens a saved game and Ctrl+P prints.</source>
        <translation>Ctrl+N начинает новую игру, Ctrl+O открывает сохранённую игру, а Ctrl+P печатает.</translation>
    </message>
    <message>
        <source>F1 opens this window and Escape closes it. Alt+F, Alt+E and Alt+H open the File, Edit and Help menus.</source>
        <translation>F1 открывает это окно, а Esc закрывает его. Alt+Ф, Alt+П и Alt+С открывают меню «Файл», «Правка» и «Справка».</translation>
    </message>
    <message>
        <source>Moving all the words</source>
        <translation>Сдвиг всех слов</translation>
    </message>
    <message>
        <source>The arrow buttons around the board, or Ctrl with an arrow key, move everything on the board one square that way. A move is refused, with a message, while the row or column at that edge holds a tile.</source>
        <translation>Кнопки со стрелками вокруг доски или Ctrl с клавишей со стрелкой сдвигают всё содержимое доски на одну клетку в эту сторону. Пока в строке или столбце у этого края есть фишка, сдвиг отклоняется с сообщением.</translation>
    </message>
    <message>
        <source>Saving, opening and printing</source>
        <translation>Сохранение, открытие и печать</translation>
    </message>
    <message>
        <source>File &gt; Save As keeps the game in a file; File &gt; Open a Saved Game (Ctrl+O) brings it back and recounts the score. The tile in hand is not saved. File &gt; Print (Ctrl+P) prints a picture of the window, and Edit &gt; Font chooses the font of the tiles for this run. Nothing else is kept: the next run starts with an empty board.</source>
        <translation>Файл &gt; Сохранить как сохраняет игру в файл; Файл &gt; Открыть сохранённую игру (Ctrl+O) возвращает её и пересчитывает счёт. Фишка в руке не сохраняется. Файл &gt; Печать (Ctrl+P) печатает изображение окна, а Правка &gt; Шрифт выбирает шрифт фишек на время этого запуска. Больше ничего не сохраняется: следующий запуск начинается с пустой доски.</translation>
    </message>
    <message>
        <source>With a screen reader</source>
        <translation>С программой чтения с экрана</translation>
    </message>
    <message>
        <source>The board and the rack are tables. Each square is read as its letter, &quot;%1&quot; or &quot;%2&quot;, with its column and row counted from 1; the hand is read with its tile, as &quot;%3&quot; while it is empty. After every play the game says what happened: the tile picked up, where a tile was put down, which way the words moved, the letters drawn with the tiles left and the score.</source>
        <translation>Доска и подставка — это таблицы. Каждая клетка читается как её буква, «%1» или «%2», со столбцом и строкой, считая от 1; рука читается вместе с фишкой, а пока она пуста — как «%3». После каждого хода игра сообщает, что произошло: какая фишка взята, куда положена фишка, в какую сторону сдвинуты слова, какие буквы добраны, сколько фишек осталось и какой счёт.</translation>
    </message>
    <message>
        <source>With a touch screen</source>
        <translation>С сенсорным экраном</translation>
    </message>
    <message>
        <source>Tap a tile on the rack or the board to pick it up into the hand, then tap an empty square or slot to put it down there. Or drag the tile with your finger and lift it over an empty square or slot: a dark frame shows where it will land. Lifted anywhere else, the tile stays in the hand and the next tap puts it down. Touch and hold, or tap with two fingers, to do what a right-click does. The buttons, the arrows and the score answer a tap, and a finger scrolls this text.</source>
        <translation>Коснитесь фишки на подставке или на доске, чтобы взять её в руку, а затем коснитесь пустой клетки или пустой ячейки, чтобы положить её туда. Или перетащите фишку пальцем и поднимите палец над пустой клеткой или ячейкой: тёмная рамка показывает, куда она ляжет. Если поднять палец в другом месте, фишка останется в руке, и следующее касание положит её. Нажатие с удержанием или касание двумя пальцами действует как щелчок правой кнопкой. Кнопки, кнопки со стрелками и счёт отвечают на касание, а этот текст можно прокручивать пальцем.</translation>
    </message>
</context>
<context>
    <name>TLogoAppForm</name>
    <message>
        <source>A letter-tile game. Tab goes through the board, New Game, the hand, the rack and Get Tiles. On the board or the rack: arrow keys move, Space picks up, Enter puts down. Ctrl+arrow keys move all the words. Ctrl+N: new game. Ctrl+R: the score and the tiles left.</source>
        <translation>Игра с фишками-буквами. Tab переходит по доске, кнопке «Новая игра», руке, подставке и кнопке «Добрать». На доске или подставке: стрелки перемещают, пробел берёт, Enter кладёт. Ctrl+стрелки сдвигают все слова. Ctrl+N — новая игра. Ctrl+R — счёт и оставшиеся фишки.</translation>
    </message>
    <message>
        <source>Playing board. Right click to place a letter from the temporary storage</source>
        <translation>Игровая доска. Щелчок правой кнопкой кладёт сюда фишку из руки</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Доска</translation>
    </message>
    <message>
        <source>16 columns by 16 rows. The arrow keys, Home, End, Page Up and Page Down move the current square; Space picks up the tile there, Enter puts the tile in hand down there. Ctrl with an arrow key moves all the words.</source>
        <translation>16 столбцов на 16 строк. Клавиши со стрелками, Home, End, Page Up и Page Down перемещают текущую клетку; пробел берёт с неё фишку, Enter кладёт на неё фишку из руки. Ctrl с клавишей со стрелкой сдвигает все слова.</translation>
    </message>
    <message>
        <source>Working tiles, Left click to select a letter for the temporary storage</source>
        <translation>Ваши фишки. Щелчок левой кнопкой берёт фишку в руку</translation>
    </message>
    <message>
        <source>Rack</source>
        <translation>Подставка</translation>
    </message>
    <message>
        <source>Your tiles, 2 columns by 6 rows. The arrow keys move the current slot; Space picks up the tile there, Enter puts the tile in hand back there.</source>
        <translation>Ваши фишки, 2 столбца на 6 строк. Клавиши со стрелками перемещают текущую ячейку; пробел берёт из неё фишку, Enter возвращает в неё фишку из руки.</translation>
    </message>
    <message>
        <source>Temporary letter storage</source>
        <translation>Рука: держит одну фишку</translation>
    </message>
    <message>
        <source>Tile in hand: empty</source>
        <translation>В руке: пусто</translation>
    </message>
    <message>
        <source>Holds one tile. Space on the rack or the board picks a tile up into it, Enter puts it down.</source>
        <translation>Держит одну фишку. Пробел на подставке или на доске берёт в неё фишку, Enter кладёт её.</translation>
    </message>
    <message>
        <source>Click to recalculate the score</source>
        <translation>Щёлкните, чтобы пересчитать счёт</translation>
    </message>
    <message>
        <source>Ctrl+R recounts the score and says it with the tiles left.</source>
        <translation>Ctrl+R пересчитывает счёт и называет его вместе с числом оставшихся фишек.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>Get more random tiles and recalculate the score</source>
        <translation>Добрать случайные фишки и пересчитать счёт</translation>
    </message>
    <message>
        <source>Space draws tiles into the empty rack slots and recounts the score.</source>
        <translation>Пробел добирает фишки в пустые ячейки подставки и пересчитывает счёт.</translation>
    </message>
    <message>
        <source>Get Tiles</source>
        <translation>Добрать</translation>
    </message>
    <message>
        <source>Shows the number of tiles left to be played</source>
        <translation>Показывает число оставшихся фишек</translation>
    </message>
    <message>
        <source>Ctrl+R says the score and the tiles left.</source>
        <translation>Ctrl+R называет счёт и число оставшихся фишек.</translation>
    </message>
    <message>
        <source>Tiles Left</source>
        <translation>в мешке</translation>
    </message>
    <message>
        <source>Clear the board and start a new game</source>
        <translation>Очистить доску и начать новую игру</translation>
    </message>
    <message>
        <source>New Game</source>
        <comment>the button&apos;s name for a screen reader</comment>
        <extracomment>The full term, where the caption had to be shortened to fit the button.</extracomment>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Space, or Ctrl+N anywhere, asks whether to start a new game.</source>
        <translation>Пробел или Ctrl+N в любом месте спрашивает, начать ли новую игру.</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Move all the words up</source>
        <translation>Сдвинуть все слова вверх</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Move all the words right</source>
        <translation>Сдвинуть все слова вправо</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Move all the words left</source>
        <translation>Сдвинуть все слова влево</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Move all the words down</source>
        <translation>Сдвинуть все слова вниз</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Open a Saved Game</source>
        <translation>&amp;Открыть сохранённую игру</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как…</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Шрифт</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Как играть</translation>
    </message>
    <message>
        <source>&amp;About Tesselo...</source>
        <translation>&amp;О программе Tesselo</translation>
    </message>
    <message>
        <source>Tile in hand: %1</source>
        <translation>В руке: %1</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Вы действительно хотите начать новую игру?</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words up because the top row is not empty.</source>
        <translation>К сожалению, слова нельзя сдвинуть вверх, потому что верхняя строка не пуста.</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words down because the bottom row is not empty.</source>
        <translation>К сожалению, слова нельзя сдвинуть вниз, потому что нижняя строка не пуста.</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words left because the left column is not empty.</source>
        <translation>К сожалению, слова нельзя сдвинуть влево, потому что левый столбец не пуст.</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words right because the right column is not empty.</source>
        <translation>К сожалению, слова нельзя сдвинуть вправо, потому что правый столбец не пуст.</translation>
    </message>
    <message>
        <source>The printer could not be started: nothing was printed.</source>
        <translation>Не удалось запустить принтер: ничего не напечатано.</translation>
    </message>
</context>
<context>
    <name>TileGridAccessible</name>
    <message>
        <source>column %1</source>
        <translation>столбец %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>строка %1</translation>
    </message>
</context>
<context>
    <name>TileText</name>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>star</source>
        <translation>звезда</translation>
    </message>
</context>
</TS>
