<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ConfirmBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmación</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Tesselo Save Files (*.tsg)</source>
        <translation>Partidas guardadas de Tesselo (*.tsg)</translation>
    </message>
    <message>
        <source>Tesselo Files (*.tsg)</source>
        <translation>Archivos de Tesselo (*.tsg)</translation>
    </message>
    <message>
        <source>The game could not be opened from %1: %2</source>
        <extracomment>%1: the file&apos;s path; %2: why, a sentence of its own: the system&apos;s reason or one of &quot;the file could not be opened&quot; and &quot;the file could not be read&quot;.</extracomment>
        <translation>No se pudo abrir la partida desde %1: %2</translation>
    </message>
    <message>
        <source>The game was not saved to %1: %2</source>
        <extracomment>%1: the file&apos;s path; %2: why, a sentence of its own: the system&apos;s reason or one of &quot;the file could not be created&quot;, &quot;not every byte could be written&quot; and &quot;the file could not be replaced&quot;.</extracomment>
        <translation>No se guardó la partida en %1: %2</translation>
    </message>
</context>
<context>
    <name>SaveGameFile</name>
    <message>
        <source>the file could not be created</source>
        <extracomment>Why a save failed: follows &quot;The game was not saved to …: &quot; as a sentence of its own.</extracomment>
        <translation>no se pudo crear el archivo</translation>
    </message>
    <message>
        <source>not every byte could be written</source>
        <extracomment>Why a save failed: follows &quot;The game was not saved to …: &quot; as a sentence of its own.</extracomment>
        <translation>no se pudieron escribir todos los bytes</translation>
    </message>
    <message>
        <source>the file could not be replaced</source>
        <extracomment>Why a save failed: follows &quot;The game was not saved to …: &quot; as a sentence of its own.</extracomment>
        <translation>no se pudo reemplazar el archivo</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <extracomment>Why an open failed: follows &quot;The game could not be opened from …: &quot; as a sentence of its own.</extracomment>
        <translation>no se pudo abrir el archivo</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <extracomment>Why an open failed: follows &quot;The game could not be opened from …: &quot; as a sentence of its own.</extracomment>
        <translation>no se pudo leer el archivo</translation>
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
        <translation>Juego de fichas de letras</translation>
    </message>
    <message>
        <source>Build a block of interlocking words from random letter tiles</source>
        <extracomment>One line that sums the game up, in menus and software centres.</extracomment>
        <translation>Construir un bloque de palabras entrelazadas con fichas de letras al azar</translation>
    </message>
    <message>
        <source>words;letters;tiles;crossword;board game;</source>
        <extracomment>Words a player may search for, each followed by a semicolon, with no spaces around them.</extracomment>
        <translation>palabras;letras;fichas;crucigrama;juego de mesa;juego de tablero;</translation>
    </message>
    <message>
        <source>Tesselo is a letter-tile board game for one player. Draw tiles at random from a bag of 98 letters into your rack, carry them one at a time through your hand onto a 16 by 16 board and build a block of interlocking words.</source>
        <translation>Tesselo es un juego de tablero con fichas de letras para un jugador. Robe fichas al azar de una bolsa de 98 letras para su atril, llévelas de una en una con su mano a un tablero de 16 por 16 y construya un bloque de palabras entrelazadas.</translation>
    </message>
    <message>
        <source>There is no dictionary: you judge your own words. Every pair of tiles that touch across an edge scores two points. Move the whole block of words around the board, save a game and open it again, print the board and choose the font of the tiles.</source>
        <translation>No hay diccionario: usted juzga sus propias palabras. Cada par de fichas que se tocan por un lado suma dos puntos. Mueva todo el bloque de palabras por el tablero, guarde una partida y ábrala de nuevo, imprima el tablero y elija el tipo de letra de las fichas.</translation>
    </message>
    <message>
        <source>Play with the mouse or entirely with the keyboard. Screen readers such as Orca read the board, the rack and every play. How to Play (F1) explains the rules and every key.</source>
        <translation>Juegue con el ratón o por completo con el teclado. Los lectores de pantalla como Orca leen el tablero, el atril y cada jugada. Cómo jugar (F1) explica las reglas y todas las teclas.</translation>
    </message>
    <message>
        <source>A game in progress: interlocking words on the board, a full rack and the score</source>
        <extracomment>The caption of the screenshot of a game in progress.</extracomment>
        <translation>Una partida en curso: palabras entrelazadas en el tablero, un atril lleno y los puntos</translation>
    </message>
    <message>
        <source>How to Play (F1) explains the rules and every key in the game&apos;s own window. The game can be played entirely with the keyboard and with a screen reader, speaks ten languages, saves, opens and prints games, and comes as a Debian package with a manual page.</source>
        <extracomment>What this version brings the player, in the software centre&apos;s list of versions.</extracomment>
        <translation>Cómo jugar (F1) explica las reglas y todas las teclas en una ventana propia del juego. El juego se puede jugar por completo con el teclado y con un lector de pantalla, habla diez idiomas, guarda, abre e imprime partidas, y viene como paquete de Debian con una página de manual.</translation>
    </message>
    <message>
        <source>On a touch screen, tap a tile to pick it up and tap an empty square to put it down, or drag it there with your finger.</source>
        <translation>En una pantalla táctil, toque una ficha para tomarla y toque una casilla vacía para colocarla, o arrástrela hasta allí con el dedo.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number.</extracomment>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TAnnouncer</name>
    <message>
        <source>Picked up %1.</source>
        <extracomment>%1: the tile now in the hand, a letter&apos;s name or the star. A voice says a lone letter as a letter before a full stop or a comma: keep %1 there.</extracomment>
        <translation>Ficha tomada: %1.</translation>
    </message>
    <message>
        <source>Moved all the words up.</source>
        <translation>Todas las palabras movidas hacia arriba.</translation>
    </message>
    <message>
        <source>Moved all the words down.</source>
        <translation>Todas las palabras movidas hacia abajo.</translation>
    </message>
    <message>
        <source>Moved all the words left.</source>
        <translation>Todas las palabras movidas hacia la izquierda.</translation>
    </message>
    <message>
        <source>Moved all the words right.</source>
        <translation>Todas las palabras movidas hacia la derecha.</translation>
    </message>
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
            <numerusform>Fichas sin jugar: %n.</numerusform>
            <numerusform>Fichas sin jugar: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Score: %1.</source>
        <comment>spoken</comment>
        <extracomment>A sentence of its own: after &quot;Drew …&quot; and &quot;No tiles drawn.&quot; (then &quot;Tiles left: …&quot; comes before it), after &quot;Game opened.&quot; and alone before &quot;Tiles left: …&quot;. %1: the score.</extracomment>
        <translation>Puntos: %1.</translation>
    </message>
    <message>
        <source>On the board, column %1, row %2, put down %3.</source>
        <extracomment>%1, %2: where on the board, counted from 1; %3: the tile put down, a letter&apos;s name or the star. A voice says a lone letter as a letter before a full stop: keep %3 last.</extracomment>
        <translation>Ficha colocada en el tablero, columna %1, fila %2: %3.</translation>
    </message>
    <message>
        <source>On the rack, column %1, row %2, put down %3.</source>
        <extracomment>%1, %2: where on the rack, counted from 1; %3: the tile put back, a letter&apos;s name or the star. A voice says a lone letter as a letter before a full stop: keep %3 last.</extracomment>
        <translation>Ficha devuelta al atril, columna %1, fila %2: %3.</translation>
    </message>
    <message>
        <source>No tiles drawn.</source>
        <extracomment>The first sentence when Get Tiles found no empty slot; &quot;Tiles left: …&quot; and &quot;Score: …&quot; follow.</extracomment>
        <translation>No se ha robado ninguna ficha.</translation>
    </message>
    <message numerus="yes">
        <source>Drew %1.</source>
        <extracomment>The first sentence after Get Tiles; &quot;Tiles left: …&quot; and &quot;Score: …&quot; follow. %1: the tiles drawn, a spoken list; n: how many.</extracomment>
        <translation>
            <numerusform>Ficha robada: %1.</numerusform>
            <numerusform>Fichas robadas: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game. Dealt %1.</source>
        <extracomment>The first sentences of a new game; &quot;Tiles left: …&quot; follows. %1: the tiles dealt into the rack, a spoken list; n: how many.</extracomment>
        <translation>
            <numerusform>Nueva partida. Ficha repartida: %1.</numerusform>
            <numerusform>Nueva partida. Fichas repartidas: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Game opened.</source>
        <extracomment>The first sentence after a saved game is opened; &quot;Score: …&quot; and &quot;Tiles left: …&quot; follow.</extracomment>
        <translation>Partida abierta.</translation>
    </message>
    <message>
        <source>a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|p|q|r|s|t|u|v|w|x|y|z</source>
        <comment>the names of the letters a to z in a spoken sentence, separated by |</comment>
        <extracomment>The 26 names of the letters a to z, in this order, separated by |. A spoken sentence says a tile by its name from here (&quot;Picked up b.&quot;, &quot;Drew a, b, and c.&quot;). Write each as the letter itself where your language&apos;s espeak-ng voice says that letter as a letter, and its name written out where the voice would read the bare letter as a word (French &quot;i grec&quot;, Spanish &quot;i griega&quot;). Exactly 26 names, none empty, or the program says the bare letters.</extracomment>
        <translation>a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|p|q|r|s|t|u|v|w|x|i griega|z</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item</comment>
        <extracomment>Joins a spoken list&apos;s last item: %1 the items before (already joined by &quot;%1, %2&quot;), %2 the last tile&apos;s name (a letter&apos;s name or the star). &quot;Drew a, b, and c.&quot;</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, when the last item is one of the tiles that take the other join</comment>
        <extracomment>The same join, used instead when the last tile is one of those listed in the message &quot;-&quot; (the tiles that take the other join): Spanish &quot;%1 e %2&quot; before the sound i. %1 the items before, %2 the last tile&apos;s name. Where your language has one join only, copy the usual one.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>-</source>
        <comment>the tiles whose names take the other join as a list&apos;s last item: letters a to z, or * for the star, separated by |; - for none</comment>
        <extracomment>The tiles that take the other join as a list&apos;s last item: letters a to z (lower case), or * for the star, separated by |, for example Spanish &quot;i|y&quot;. Write - where your language has one join only. Anything else is ignored.</extracomment>
        <translation>i|y</translation>
    </message>
</context>
<context>
    <name>TFontDialog</name>
    <message>
        <source>Font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Tipo de letra:</translation>
    </message>
    <message>
        <source>&amp;Size (points):</source>
        <translation>T&amp;amaño (puntos):</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Negrita</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Cursiva</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Subrayado</translation>
    </message>
    <message>
        <source>Stri&amp;ke-out</source>
        <translation>Tac&amp;hado</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>C&amp;olor:</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
</context>
<context>
    <name>THowToPlay</name>
    <message>
        <source>How to Play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>The rules and every key of the game. The arrow keys, Page Up and Page Down scroll; Escape closes the window.</source>
        <translation>Las reglas y todas las teclas del juego. Las flechas, Re Pág y Av Pág desplazan el texto; Esc cierra la ventana.</translation>
    </message>
    <message>
        <source>Build a block of interlocking words on the board from letter tiles drawn at random. There is no dictionary: you judge your own words.</source>
        <translation>Construya en el tablero un bloque de palabras entrelazadas con fichas de letras robadas al azar. No hay diccionario: usted juzga sus propias palabras.</translation>
    </message>
    <message>
        <source>The score</source>
        <translation>Los puntos</translation>
    </message>
    <message>
        <source>Every pair of tiles that touch across an edge scores two points, whatever their letters; tiles that touch only at a corner score nothing. The score is not recounted while you move tiles: Get Tiles recounts it, and so does a click on the score or Ctrl+R.</source>
        <translation>Cada par de fichas que se tocan por un lado suma dos puntos, sean cuales sean sus letras; las fichas que solo se tocan por una esquina no suman nada. Los puntos no se recuentan mientras mueve fichas: Robar los recuenta, igual que un clic en los puntos o Ctrl+R.</translation>
    </message>
    <message>
        <source>The bag, the rack, the stars and the hand</source>
        <translation>La bolsa, el atril, las estrellas y la mano</translation>
    </message>
    <message>
        <source>New Game (the button, File &gt; New Game or Ctrl+N) asks whether you are sure, then clears the board, fills the bag with 98 letters and deals ten of them into the rack. Two star tiles wait at the bottom of the rack: a star has no letter but scores like any other tile.</source>
        <translation>Nueva partida (el botón, Archivo &gt; Nueva partida o Ctrl+N) pregunta si está seguro, luego vacía el tablero, llena la bolsa con 98 letras y reparte diez de ellas en el atril. Dos estrellas esperan al pie del atril: una estrella no tiene letra, pero puntúa como cualquier otra ficha.</translation>
    </message>
    <message>
        <source>Get Tiles fills the empty slots of the rack from the bag. The number under the rack shows the tiles left in the bag; the line at the bottom of the window shows the bag in alphabetical order, with a full stop for every letter already drawn.</source>
        <translation>Robar llena los huecos vacíos del atril con fichas de la bolsa. El número bajo el atril muestra las fichas sin jugar que quedan en la bolsa; la línea al pie de la ventana muestra la bolsa en orden alfabético, con un punto por cada letra ya robada.</translation>
    </message>
    <message>
        <source>The hand is the single square beside the rack. It holds one tile: every tile goes through it, from the rack to the board, from the board back to the rack, or from one square of the board to another. Any empty square of the board takes any tile.</source>
        <translation>La mano es la casilla suelta junto al atril. Sostiene una ficha: toda ficha pasa por ella, del atril al tablero, del tablero de vuelta al atril o de una casilla del tablero a otra. Cualquier casilla vacía del tablero admite cualquier ficha.</translation>
    </message>
    <message>
        <source>With the mouse</source>
        <translation>Con el ratón</translation>
    </message>
    <message>
        <source>Left-click a tile on the rack or the board to pick it up into the hand; while the hand holds a tile, a left-click does nothing. Right-click an empty square of the board, or an empty slot of the rack, to put the tile in hand down there.</source>
        <translation>Un clic izquierdo en una ficha del atril o del tablero la toma en la mano; mientras la mano sostiene una ficha, un clic izquierdo no hace nada. Un clic derecho en una casilla vacía del tablero, o en un hueco vacío del atril, coloca allí la ficha en la mano.</translation>
    </message>
    <message>
        <source>With the keyboard</source>
        <translation>Con el teclado</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab go through the board, New Game, the hand, the rack and Get Tiles.</source>
        <translation>Tab y Mayús+Tab recorren el tablero, Nueva partida, la mano, el atril y Robar.</translation>
    </message>
    <message>
        <source>On the board or the rack, the arrow keys move the current square by one; Home and End go to the first and last column, Page Up and Page Down to the top and bottom row.</source>
        <translation>En el tablero o el atril, las flechas mueven la casilla actual de una en una; Inicio y Fin van a la primera y la última columna, Re Pág y Av Pág a la fila de arriba y a la de abajo.</translation>
    </message>
    <message>
        <source>Space picks up the tile on the current square, as a left-click does; Enter or Return puts the tile in hand down there, as a right-click does.</source>
        <translation>Espacio toma la ficha de la casilla actual, como un clic izquierdo; Intro coloca allí la ficha en la mano, como un clic derecho.</translation>
    </message>
    <message>
        <source>Ctrl+Up, Ctrl+Down, Ctrl+Left and Ctrl+Right move all the words.</source>
        <translation>Ctrl+Arriba, Ctrl+Abajo, Ctrl+Izquierda y Ctrl+Derecha mueven todas las palabras.</translation>
    </message>
    <message>
        <source>Ctrl+R recounts the score.</source>
        <translation>Ctrl+R recuenta los puntos.</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game, Ctrl+O opens a saved game and Ctrl+P prints.</source>
        <translation>Ctrl+N empieza una nueva partida, Ctrl+O abre una partida guardada y Ctrl+P imprime.</translation>
    </message>
    <message>
        <source>F1 opens this window and Escape closes it. Alt+F, Alt+E and Alt+H open the File, Edit and Help menus.</source>
        <translation>F1 abre esta ventana y Esc la cierra. Alt+A, Alt+E y Alt+Y abren los menús Archivo, Editar y Ayuda.</translation>
    </message>
    <message>
        <source>Moving all the words</source>
        <translation>Mover todas las palabras</translation>
    </message>
    <message>
        <source>The arrow buttons around the board, or Ctrl with an arrow key, move everything on the board one square that way. A move is refused, with a message, while the row or column at that edge holds a tile.</source>
        <translation>Los botones de flecha alrededor del tablero, o Ctrl con una flecha, mueven todo lo que hay en el tablero una casilla en ese sentido. El movimiento se rechaza, con un mensaje, mientras la fila o la columna de ese borde tenga una ficha.</translation>
    </message>
    <message>
        <source>Saving, opening and printing</source>
        <translation>Guardar, abrir e imprimir</translation>
    </message>
    <message>
        <source>File &gt; Save As keeps the game in a file; File &gt; Open a Saved Game (Ctrl+O) brings it back and recounts the score. The tile in hand is not saved. File &gt; Print (Ctrl+P) prints a picture of the window, and Edit &gt; Font chooses the font of the tiles for this run. Nothing else is kept: the next run starts with an empty board.</source>
        <translation>Archivo &gt; Guardar como guarda la partida en un archivo; Archivo &gt; Abrir una partida guardada (Ctrl+O) la recupera y recuenta los puntos. La ficha en la mano no se guarda. Archivo &gt; Imprimir (Ctrl+P) imprime una imagen de la ventana, y Editar &gt; Tipo de letra elige el tipo de letra de las fichas para esta sesión. No se conserva nada más: la siguiente sesión empieza con el tablero vacío.</translation>
    </message>
    <message>
        <source>With a screen reader</source>
        <translation>Con un lector de pantalla</translation>
    </message>
    <message>
        <source>The board and the rack are tables. Each square is read as its letter, &quot;%1&quot; or &quot;%2&quot;, with its column and row counted from 1; the hand is read with its tile, as &quot;%3&quot; while it is empty. After every play the game says what happened: the tile picked up, where a tile was put down, which way the words moved, the letters drawn with the tiles left and the score.</source>
        <translation>El tablero y el atril son tablas. Cada casilla se lee como su letra, «%1» o «%2», con su columna y su fila contadas desde 1; la mano se lee con su ficha, como «%3» mientras está vacía. Tras cada jugada el juego dice qué ha pasado: la ficha tomada, dónde se colocó una ficha, en qué sentido se movieron las palabras, las letras robadas con las fichas sin jugar y los puntos.</translation>
    </message>
    <message>
        <source>With a touch screen</source>
        <translation>Con una pantalla táctil</translation>
    </message>
    <message>
        <source>Tap a tile on the rack or the board to pick it up into the hand, then tap an empty square or slot to put it down there. Or drag the tile with your finger and lift it over an empty square or slot: a dark frame shows where it will land. Lifted anywhere else, the tile stays in the hand and the next tap puts it down. Touch and hold, or tap with two fingers, to do what a right-click does. The buttons, the arrows and the score answer a tap, and a finger scrolls this text.</source>
        <translation>Toque una ficha del atril o del tablero para tomarla en la mano y luego toque una casilla vacía o un hueco vacío para colocarla allí. O arrastre la ficha con el dedo y levántelo sobre una casilla o un hueco vacíos: un marco oscuro muestra dónde quedará. Si levanta el dedo en otro sitio, la ficha se queda en la mano y el siguiente toque la coloca. Mantener pulsado, o tocar con dos dedos, hace lo mismo que un clic derecho. Los botones, los botones de flecha y los puntos responden a un toque, y el dedo desplaza este texto.</translation>
    </message>
</context>
<context>
    <name>TLogoAppForm</name>
    <message>
        <source>Playing board. Right click to place a letter from the temporary storage</source>
        <translation>Tablero. Clic derecho para colocar aquí la ficha en la mano</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Working tiles, Left click to select a letter for the temporary storage</source>
        <translation>Sus fichas. Clic izquierdo para tomar una ficha en la mano</translation>
    </message>
    <message>
        <source>Rack</source>
        <translation>Atril</translation>
    </message>
    <message>
        <source>Temporary letter storage</source>
        <translation>Mano: guarda una ficha</translation>
    </message>
    <message>
        <source>Tile in hand: empty</source>
        <translation>Ficha en la mano: vacía</translation>
    </message>
    <message>
        <source>Click to recalculate the score</source>
        <translation>Pulse para recontar los puntos</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Get more random tiles and recalculate the score</source>
        <translation>Robar más fichas al azar y recontar los puntos</translation>
    </message>
    <message>
        <source>Get Tiles</source>
        <translation>Robar</translation>
    </message>
    <message>
        <source>Shows the number of tiles left to be played</source>
        <translation>Muestra el número de fichas que quedan por jugar</translation>
    </message>
    <message>
        <source>Tiles Left</source>
        <translation>sin jugar</translation>
    </message>
    <message>
        <source>Clear the board and start a new game</source>
        <translation>Vaciar el tablero y empezar una nueva partida</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Move all the words up</source>
        <translation>Mover todas las palabras hacia arriba</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Hacia arriba</translation>
    </message>
    <message>
        <source>Move all the words right</source>
        <translation>Mover todas las palabras hacia la derecha</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Hacia la derecha</translation>
    </message>
    <message>
        <source>Move all the words left</source>
        <translation>Mover todas las palabras hacia la izquierda</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Hacia la izquierda</translation>
    </message>
    <message>
        <source>Move all the words down</source>
        <translation>Mover todas las palabras hacia abajo</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Hacia abajo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Open a Saved Game</source>
        <translation>&amp;Abrir una partida guardada</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Tipo de letra</translation>
    </message>
    <message>
        <source>&amp;About Tesselo...</source>
        <translation>&amp;Acerca de Tesselo</translation>
    </message>
    <message>
        <source>Tile in hand: %1</source>
        <translation>Ficha en la mano: %1</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>¿Está seguro?</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words up because the top row is not empty.</source>
        <translation>Lo siento, no se pueden mover las palabras hacia arriba porque la fila superior no está vacía.</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words down because the bottom row is not empty.</source>
        <translation>Lo siento, no se pueden mover las palabras hacia abajo porque la fila inferior no está vacía.</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words left because the left column is not empty.</source>
        <translation>Lo siento, no se pueden mover las palabras hacia la izquierda porque la columna izquierda no está vacía.</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words right because the right column is not empty.</source>
        <translation>Lo siento, no se pueden mover las palabras hacia la derecha porque la columna derecha no está vacía.</translation>
    </message>
    <message>
        <source>The printer could not be started: nothing was printed.</source>
        <translation>No se pudo iniciar la impresora: no se imprimió nada.</translation>
    </message>
    <message>
        <source>16 columns by 16 rows. The arrow keys, Home, End, Page Up and Page Down move the current square; Space picks up the tile there, Enter puts the tile in hand down there. Ctrl with an arrow key moves all the words.</source>
        <translation>16 columnas por 16 filas. Las flechas, Inicio, Fin, Re Pág y Av Pág mueven la casilla actual; Espacio toma la ficha de ahí, Intro coloca ahí la ficha de la mano. Ctrl con una flecha mueve todas las palabras.</translation>
    </message>
    <message>
        <source>Your tiles, 2 columns by 6 rows. The arrow keys move the current slot; Space picks up the tile there, Enter puts the tile in hand back there.</source>
        <translation>Sus fichas, 2 columnas por 6 filas. Las flechas mueven el hueco actual; Espacio toma la ficha de ahí, Intro devuelve ahí la ficha de la mano.</translation>
    </message>
    <message>
        <source>Holds one tile. Space on the rack or the board picks a tile up into it, Enter puts it down.</source>
        <translation>Guarda una ficha. Espacio en el atril o el tablero toma una ficha y la pone aquí, Intro la coloca.</translation>
    </message>
    <message>
        <source>Ctrl+R recounts the score and says it with the tiles left.</source>
        <translation>Ctrl+R recuenta los puntos y los dice con las fichas sin jugar.</translation>
    </message>
    <message>
        <source>Space draws tiles into the empty rack slots and recounts the score.</source>
        <translation>Espacio roba fichas para los huecos vacíos del atril y recuenta los puntos.</translation>
    </message>
    <message>
        <source>Ctrl+R says the score and the tiles left.</source>
        <translation>Ctrl+R dice los puntos y las fichas sin jugar.</translation>
    </message>
    <message>
        <source>Space, or Ctrl+N anywhere, asks whether to start a new game.</source>
        <translation>Espacio, o Ctrl+N en cualquier lugar, pregunta si se empieza una nueva partida.</translation>
    </message>
    <message>
        <source>A letter-tile game. Tab goes through the board, New Game, the hand, the rack and Get Tiles. On the board or the rack: arrow keys move, Space picks up, Enter puts down. Ctrl+arrow keys move all the words. Ctrl+N: new game. Ctrl+R: the score and the tiles left.</source>
        <translation>Un juego de fichas con letras. Tab recorre el tablero, Nueva partida, la mano, el atril y Robar. En el tablero o el atril: las flechas mueven, Espacio toma, Intro coloca. Ctrl+flechas mueven todas las palabras. Ctrl+N: nueva partida. Ctrl+R: los puntos y las fichas sin jugar.</translation>
    </message>
    <message>
        <source>New Game</source>
        <comment>the button&apos;s name for a screen reader</comment>
        <extracomment>The full term, where the caption had to be shortened to fit the button.</extracomment>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Cómo jugar</translation>
    </message>
</context>
<context>
    <name>TileGridAccessible</name>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
</context>
<context>
    <name>TileText</name>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>star</source>
        <translation>estrella</translation>
    </message>
</context>
</TS>
