<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ConfirmBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Tesselo Save Files (*.tsg)</source>
        <translation>Partite salvate di Tesselo (*.tsg)</translation>
    </message>
    <message>
        <source>Tesselo Files (*.tsg)</source>
        <translation>File di Tesselo (*.tsg)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>The game could not be opened from %1: %2</source>
        <extracomment>%1: the file&apos;s path; %2: why, a sentence of its own: the system&apos;s reason or one of &quot;the file could not be opened&quot; and &quot;the file could not be read&quot;.</extracomment>
        <translation>Impossibile aprire la partita da %1: %2</translation>
    </message>
    <message>
        <source>The game was not saved to %1: %2</source>
        <extracomment>%1: the file&apos;s path; %2: why, a sentence of its own: the system&apos;s reason or one of &quot;the file could not be created&quot;, &quot;not every byte could be written&quot; and &quot;the file could not be replaced&quot;.</extracomment>
        <translation>La partita non è stata salvata in %1: %2</translation>
    </message>
</context>
<context>
    <name>SaveGameFile</name>
    <message>
        <source>the file could not be created</source>
        <extracomment>Why a save failed: follows &quot;The game was not saved to …: &quot; as a sentence of its own.</extracomment>
        <translation>impossibile creare il file</translation>
    </message>
    <message>
        <source>not every byte could be written</source>
        <extracomment>Why a save failed: follows &quot;The game was not saved to …: &quot; as a sentence of its own.</extracomment>
        <translation>non è stato possibile scrivere tutti i byte</translation>
    </message>
    <message>
        <source>the file could not be replaced</source>
        <extracomment>Why a save failed: follows &quot;The game was not saved to …: &quot; as a sentence of its own.</extracomment>
        <translation>impossibile sostituire il file</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <extracomment>Why an open failed: follows &quot;The game could not be opened from …: &quot; as a sentence of its own.</extracomment>
        <translation>impossibile aprire il file</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <extracomment>Why an open failed: follows &quot;The game could not be opened from …: &quot; as a sentence of its own.</extracomment>
        <translation>impossibile leggere il file</translation>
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
        <translation>Gioco di tessere con lettere</translation>
    </message>
    <message>
        <source>Build a block of interlocking words from random letter tiles</source>
        <extracomment>One line that sums the game up, in menus and software centres.</extracomment>
        <translation>Costruire un blocco di parole incrociate con tessere di lettere pescate a caso</translation>
    </message>
    <message>
        <source>words;letters;tiles;crossword;board game;</source>
        <extracomment>Words a player may search for, each followed by a semicolon, with no spaces around them.</extracomment>
        <translation>parole;lettere;tessere;parole crociate;gioco da tavolo;gioco di parole;</translation>
    </message>
    <message>
        <source>Tesselo is a letter-tile board game for one player. Draw tiles at random from a bag of 98 letters into your rack, carry them one at a time through your hand onto a 16 by 16 board and build a block of interlocking words.</source>
        <translation>Tesselo è un gioco da tavolo con tessere di lettere per un giocatore. Si pescano a caso delle tessere da un sacchetto di 98 lettere per riempire il leggio, le si porta una alla volta attraverso la mano su un tabellone di 16 caselle per 16 e si costruisce un blocco di parole incrociate.</translation>
    </message>
    <message>
        <source>There is no dictionary: you judge your own words. Every pair of tiles that touch across an edge scores two points. Move the whole block of words around the board, save a game and open it again, print the board and choose the font of the tiles.</source>
        <translation>Non c’è alcun dizionario: il giudizio sulle parole spetta al giocatore. Ogni coppia di tessere che si toccano lungo un lato vale due punti. È possibile spostare l’intero blocco di parole sul tabellone, salvare una partita e riaprirla, stampare il tabellone e scegliere il carattere delle tessere.</translation>
    </message>
    <message>
        <source>Play with the mouse or entirely with the keyboard. Screen readers such as Orca read the board, the rack and every play. How to Play (F1) explains the rules and every key.</source>
        <translation>Si gioca con il mouse o interamente con la tastiera. I lettori di schermo come Orca leggono il tabellone, il leggio e ogni mossa. Come giocare (F1) spiega le regole e tutti i tasti.</translation>
    </message>
    <message>
        <source>A game in progress: interlocking words on the board, a full rack and the score</source>
        <extracomment>The caption of the screenshot of a game in progress.</extracomment>
        <translation>Una partita in corso: parole incrociate sul tabellone, un leggio pieno e il punteggio</translation>
    </message>
    <message>
        <source>How to Play (F1) explains the rules and every key in the game&apos;s own window. The game can be played entirely with the keyboard and with a screen reader, speaks ten languages, saves, opens and prints games, and comes as a Debian package with a manual page.</source>
        <extracomment>What this version brings the player, in the software centre&apos;s list of versions.</extracomment>
        <translation>Come giocare (F1) spiega le regole e tutti i tasti in una finestra del gioco. Si gioca interamente con la tastiera e con un lettore di schermo; il gioco parla dieci lingue, salva, apre e stampa le partite ed è distribuito come pacchetto Debian con una pagina di manuale.</translation>
    </message>
    <message>
        <source>On a touch screen, tap a tile to pick it up and tap an empty square to put it down, or drag it there with your finger.</source>
        <translation>Su un touchscreen, un tocco su una tessera la prende e un tocco su una casella vuota la posa; in alternativa, si trascina la tessera fin lì con il dito.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number.</extracomment>
        <translation>Versione %1</translation>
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
            <numerusform>Tessera rimasta: %n.</numerusform>
            <numerusform>Tessere rimaste: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Score: %1.</source>
        <comment>spoken</comment>
        <extracomment>A sentence of its own: after &quot;Drew …&quot; and &quot;No tiles drawn.&quot; (then &quot;Tiles left: …&quot; comes before it), after &quot;Game opened.&quot; and alone before &quot;Tiles left: …&quot;. %1: the score.</extracomment>
        <translation>Punteggio: %1.</translation>
    </message>
    <message>
        <source>Picked up %1.</source>
        <extracomment>%1: the tile now in the hand, a letter&apos;s name or the star. A voice says a lone letter as a letter before a full stop or a comma: keep %1 there.</extracomment>
        <translation>In mano: %1.</translation>
    </message>
    <message>
        <source>On the board, column %1, row %2, put down %3.</source>
        <extracomment>%1, %2: where on the board, counted from 1; %3: the tile put down, a letter&apos;s name or the star. A voice says a lone letter as a letter before a full stop: keep %3 last.</extracomment>
        <translation>Tessera posata sul tabellone, colonna %1, riga %2: %3.</translation>
    </message>
    <message>
        <source>On the rack, column %1, row %2, put down %3.</source>
        <extracomment>%1, %2: where on the rack, counted from 1; %3: the tile put back, a letter&apos;s name or the star. A voice says a lone letter as a letter before a full stop: keep %3 last.</extracomment>
        <translation>Tessera rimessa sul leggio, colonna %1, riga %2: %3.</translation>
    </message>
    <message>
        <source>Moved all the words up.</source>
        <translation>Tutte le parole spostate in alto.</translation>
    </message>
    <message>
        <source>Moved all the words down.</source>
        <translation>Tutte le parole spostate in basso.</translation>
    </message>
    <message>
        <source>Moved all the words left.</source>
        <translation>Tutte le parole spostate a sinistra.</translation>
    </message>
    <message>
        <source>Moved all the words right.</source>
        <translation>Tutte le parole spostate a destra.</translation>
    </message>
    <message>
        <source>No tiles drawn.</source>
        <extracomment>The first sentence when Get Tiles found no empty slot; &quot;Tiles left: …&quot; and &quot;Score: …&quot; follow.</extracomment>
        <translation>Nessuna tessera pescata.</translation>
    </message>
    <message numerus="yes">
        <source>Drew %1.</source>
        <extracomment>The first sentence after Get Tiles; &quot;Tiles left: …&quot; and &quot;Score: …&quot; follow. %1: the tiles drawn, a spoken list; n: how many.</extracomment>
        <translation>
            <numerusform>Tessera pescata: %1.</numerusform>
            <numerusform>Tessere pescate: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game. Dealt %1.</source>
        <extracomment>The first sentences of a new game; &quot;Tiles left: …&quot; follows. %1: the tiles dealt into the rack, a spoken list; n: how many.</extracomment>
        <translation>
            <numerusform>Nuova partita. Tessera distribuita: %1.</numerusform>
            <numerusform>Nuova partita. Tessere distribuite: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Game opened.</source>
        <extracomment>The first sentence after a saved game is opened; &quot;Score: …&quot; and &quot;Tiles left: …&quot; follow.</extracomment>
        <translation>Partita aperta.</translation>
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
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, when the last item is one of the tiles that take the other join</comment>
        <extracomment>The same join, used instead when the last tile is one of those listed in the message &quot;-&quot; (the tiles that take the other join): Spanish &quot;%1 e %2&quot; before the sound i. %1 the items before, %2 the last tile&apos;s name. Where your language has one join only, copy the usual one.</extracomment>
        <translation>%1 ed %2</translation>
    </message>
    <message>
        <source>-</source>
        <comment>the tiles whose names take the other join as a list&apos;s last item: letters a to z, or * for the star, separated by |; - for none</comment>
        <extracomment>The tiles that take the other join as a list&apos;s last item: letters a to z (lower case), or * for the star, separated by |, for example Spanish &quot;i|y&quot;. Write - where your language has one join only. Anything else is ignored.</extracomment>
        <translation>e|f|l|m|n|r|s</translation>
    </message>
</context>
<context>
    <name>TFontDialog</name>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Carattere:</translation>
    </message>
    <message>
        <source>&amp;Size (points):</source>
        <translation>&amp;Dimensione (punti):</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Grassetto</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>C&amp;orsivo</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effetti</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Sottolineato</translation>
    </message>
    <message>
        <source>Stri&amp;ke-out</source>
        <translation>&amp;Barrato</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>Co&amp;lore:</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordeaux</translation>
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
        <translation>Blu marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde petrolio</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argento</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Verde lime</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Anteprima</translation>
    </message>
</context>
<context>
    <name>THowToPlay</name>
    <message>
        <source>How to Play</source>
        <translation>Come giocare</translation>
    </message>
    <message>
        <source>The rules and every key of the game. The arrow keys, Page Up and Page Down scroll; Escape closes the window.</source>
        <translation>Le regole e tutti i tasti del gioco. I tasti freccia, Pag Su e Pag Giù scorrono il testo; Esc chiude la finestra.</translation>
    </message>
    <message>
        <source>Build a block of interlocking words on the board from letter tiles drawn at random. There is no dictionary: you judge your own words.</source>
        <translation>Costruire sul tabellone un blocco di parole incrociate con tessere di lettere pescate a caso. Non c’è alcun dizionario: il giudizio sulle parole spetta al giocatore.</translation>
    </message>
    <message>
        <source>The score</source>
        <translation>Il punteggio</translation>
    </message>
    <message>
        <source>Every pair of tiles that touch across an edge scores two points, whatever their letters; tiles that touch only at a corner score nothing. The score is not recounted while you move tiles: Get Tiles recounts it, and so does a click on the score or Ctrl+R.</source>
        <translation>Ogni coppia di tessere che si toccano lungo un lato vale due punti, qualunque siano le loro lettere; le tessere che si toccano solo in un angolo non valgono nulla. Il punteggio non viene ricalcolato mentre si spostano le tessere: lo ricalcola Pesca, come pure un clic sul punteggio o Ctrl+R.</translation>
    </message>
    <message>
        <source>The bag, the rack, the stars and the hand</source>
        <translation>Il sacchetto, il leggio, le stelle e la mano</translation>
    </message>
    <message>
        <source>New Game (the button, File &gt; New Game or Ctrl+N) asks whether you are sure, then clears the board, fills the bag with 98 letters and deals ten of them into the rack. Two star tiles wait at the bottom of the rack: a star has no letter but scores like any other tile.</source>
        <translation>Nuova partita (il pulsante, File &gt; Nuova partita o Ctrl+N) chiede una conferma, poi svuota il tabellone, riempie il sacchetto con 98 lettere e ne distribuisce dieci sul leggio. In fondo al leggio attendono due stelle: una stella non porta alcuna lettera, ma vale punti come ogni altra tessera.</translation>
    </message>
    <message>
        <source>Get Tiles fills the empty slots of the rack from the bag. The number under the rack shows the tiles left in the bag; the line at the bottom of the window shows the bag in alphabetical order, with a full stop for every letter already drawn.</source>
        <translation>Pesca riempie i posti vuoti del leggio con tessere dal sacchetto. Il numero sotto il leggio mostra le tessere rimaste nel sacchetto; la riga in fondo alla finestra mostra il sacchetto in ordine alfabetico, con un punto per ogni lettera già pescata.</translation>
    </message>
    <message>
        <source>The hand is the single square beside the rack. It holds one tile: every tile goes through it, from the rack to the board, from the board back to the rack, or from one square of the board to another. Any empty square of the board takes any tile.</source>
        <translation>La mano è la casella singola accanto al leggio. Contiene una tessera: ogni tessera passa di lì, dal leggio al tabellone, dal tabellone di nuovo al leggio o da una casella del tabellone a un’altra. Ogni casella vuota del tabellone accetta qualsiasi tessera.</translation>
    </message>
    <message>
        <source>With the mouse</source>
        <translation>Con il mouse</translation>
    </message>
    <message>
        <source>Left-click a tile on the rack or the board to pick it up into the hand; while the hand holds a tile, a left-click does nothing. Right-click an empty square of the board, or an empty slot of the rack, to put the tile in hand down there.</source>
        <translation>Un clic sinistro su una tessera del leggio o del tabellone la prende in mano; mentre la mano contiene una tessera, un clic sinistro non fa nulla. Un clic destro su una casella vuota del tabellone, o su un posto vuoto del leggio, vi posa la tessera in mano.</translation>
    </message>
    <message>
        <source>With the keyboard</source>
        <translation>Con la tastiera</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab go through the board, New Game, the hand, the rack and Get Tiles.</source>
        <translation>Tab e Maiusc+Tab percorrono il tabellone, Nuova partita, la mano, il leggio e Pesca.</translation>
    </message>
    <message>
        <source>On the board or the rack, the arrow keys move the current square by one; Home and End go to the first and last column, Page Up and Page Down to the top and bottom row.</source>
        <translation>Sul tabellone o sul leggio, i tasti freccia spostano di uno la casella attiva; Inizio e Fine portano alla prima e all’ultima colonna, Pag Su e Pag Giù alla riga in alto e a quella in basso.</translation>
    </message>
    <message>
        <source>Space picks up the tile on the current square, as a left-click does; Enter or Return puts the tile in hand down there, as a right-click does.</source>
        <translation>Spazio prende la tessera della casella attiva, come un clic sinistro; Invio vi posa la tessera in mano, come un clic destro.</translation>
    </message>
    <message>
        <source>Ctrl+Up, Ctrl+Down, Ctrl+Left and Ctrl+Right move all the words.</source>
        <translation>Ctrl+Freccia su, Ctrl+Freccia giù, Ctrl+Freccia sinistra e Ctrl+Freccia destra spostano tutte le parole.</translation>
    </message>
    <message>
        <source>Ctrl+R recounts the score.</source>
        <translation>Ctrl+R ricalcola il punteggio.</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game, Ctrl+O opens a saved game and Ctrl+P prints.</source>
        <translation>Ctrl+N avvia una nuova partita, Ctrl+O apre una partita salvata e Ctrl+P stampa.</translation>
    </message>
    <message>
        <source>F1 opens this window and Escape closes it. Alt+F, Alt+E and Alt+H open the File, Edit and Help menus.</source>
        <translation>F1 apre questa finestra ed Esc la chiude. Alt+F, Alt+M e Alt+A aprono i menu File, Modifica e Aiuto.</translation>
    </message>
    <message>
        <source>Moving all the words</source>
        <translation>Spostare tutte le parole</translation>
    </message>
    <message>
        <source>The arrow buttons around the board, or Ctrl with an arrow key, move everything on the board one square that way. A move is refused, with a message, while the row or column at that edge holds a tile.</source>
        <translation>I pulsanti freccia intorno al tabellone, o Ctrl con un tasto freccia, spostano tutto il contenuto del tabellone di una casella in quella direzione. Lo spostamento viene rifiutato, con un messaggio, finché la riga o la colonna su quel bordo contiene una tessera.</translation>
    </message>
    <message>
        <source>Saving, opening and printing</source>
        <translation>Salvare, aprire e stampare</translation>
    </message>
    <message>
        <source>File &gt; Save As keeps the game in a file; File &gt; Open a Saved Game (Ctrl+O) brings it back and recounts the score. The tile in hand is not saved. File &gt; Print (Ctrl+P) prints a picture of the window, and Edit &gt; Font chooses the font of the tiles for this run. Nothing else is kept: the next run starts with an empty board.</source>
        <translation>File &gt; Salva come conserva la partita in un file; File &gt; Apri una partita salvata (Ctrl+O) la riprende e ricalcola il punteggio. La tessera in mano non viene salvata. File &gt; Stampa (Ctrl+P) stampa un’immagine della finestra e Modifica &gt; Carattere sceglie il carattere delle tessere per questa sessione. Nient’altro viene conservato: la sessione successiva inizia con un tabellone vuoto.</translation>
    </message>
    <message>
        <source>With a screen reader</source>
        <translation>Con un lettore di schermo</translation>
    </message>
    <message>
        <source>The board and the rack are tables. Each square is read as its letter, &quot;%1&quot; or &quot;%2&quot;, with its column and row counted from 1; the hand is read with its tile, as &quot;%3&quot; while it is empty. After every play the game says what happened: the tile picked up, where a tile was put down, which way the words moved, the letters drawn with the tiles left and the score.</source>
        <translation>Il tabellone e il leggio sono tabelle. Ogni casella viene letta come la sua lettera, «%1» o «%2», con la colonna e la riga contate da 1; la mano viene letta con la sua tessera, come «%3» quando è vuota. Dopo ogni mossa il gioco dice che cosa è successo: la tessera presa, dove è stata posata una tessera, in quale direzione sono state spostate le parole, le lettere pescate con le tessere rimaste e il punteggio.</translation>
    </message>
    <message>
        <source>With a touch screen</source>
        <translation>Con un touchscreen</translation>
    </message>
    <message>
        <source>Tap a tile on the rack or the board to pick it up into the hand, then tap an empty square or slot to put it down there. Or drag the tile with your finger and lift it over an empty square or slot: a dark frame shows where it will land. Lifted anywhere else, the tile stays in the hand and the next tap puts it down. Touch and hold, or tap with two fingers, to do what a right-click does. The buttons, the arrows and the score answer a tap, and a finger scrolls this text.</source>
        <translation>Un tocco su una tessera del leggio o del tabellone la prende in mano; un tocco su una casella vuota o su un posto vuoto poi la posa lì. In alternativa, si trascina la tessera con il dito e si solleva il dito sopra una casella o un posto vuoti: una cornice scura mostra dove verrà posata. Se il dito viene sollevato altrove, la tessera resta in mano e il tocco successivo la posa. Tenere premuto, o toccare con due dita, equivale a un clic destro. I pulsanti, i pulsanti freccia e il punteggio rispondono a un tocco, e con il dito si scorre questo testo.</translation>
    </message>
</context>
<context>
    <name>TLogoAppForm</name>
    <message>
        <source>A letter-tile game. Tab goes through the board, New Game, the hand, the rack and Get Tiles. On the board or the rack: arrow keys move, Space picks up, Enter puts down. Ctrl+arrow keys move all the words. Ctrl+N: new game. Ctrl+R: the score and the tiles left.</source>
        <translation>Un gioco di tessere con lettere. Tab percorre il tabellone, Nuova partita, la mano, il leggio e Pesca. Sul tabellone o sul leggio: i tasti freccia spostano, Spazio prende, Invio posa. Ctrl+tasti freccia spostano tutte le parole. Ctrl+N: nuova partita. Ctrl+R: il punteggio e le tessere rimaste.</translation>
    </message>
    <message>
        <source>Playing board. Right click to place a letter from the temporary storage</source>
        <translation>Tabellone. Clic destro per posare qui la tessera in mano</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>16 columns by 16 rows. The arrow keys, Home, End, Page Up and Page Down move the current square; Space picks up the tile there, Enter puts the tile in hand down there. Ctrl with an arrow key moves all the words.</source>
        <translation>16 colonne per 16 righe. I tasti freccia, Inizio, Fine, Pag Su e Pag Giù spostano la casella attiva; Spazio vi prende la tessera, Invio vi posa la tessera in mano. Ctrl con un tasto freccia sposta tutte le parole.</translation>
    </message>
    <message>
        <source>Working tiles, Left click to select a letter for the temporary storage</source>
        <translation>Tessere del giocatore. Clic sinistro per prendere in mano una tessera</translation>
    </message>
    <message>
        <source>Rack</source>
        <translation>Leggio</translation>
    </message>
    <message>
        <source>Your tiles, 2 columns by 6 rows. The arrow keys move the current slot; Space picks up the tile there, Enter puts the tile in hand back there.</source>
        <translation>Tessere del giocatore, 2 colonne per 6 righe. I tasti freccia spostano il posto attivo; Spazio vi prende la tessera, Invio vi rimette la tessera in mano.</translation>
    </message>
    <message>
        <source>Temporary letter storage</source>
        <translation>Mano: contiene una tessera</translation>
    </message>
    <message>
        <source>Tile in hand: empty</source>
        <translation>Tessera in mano: vuota</translation>
    </message>
    <message>
        <source>Holds one tile. Space on the rack or the board picks a tile up into it, Enter puts it down.</source>
        <translation>Contiene una tessera. Spazio sul leggio o sul tabellone vi prende una tessera, Invio la posa.</translation>
    </message>
    <message>
        <source>Click to recalculate the score</source>
        <translation>Fare clic per ricalcolare il punteggio</translation>
    </message>
    <message>
        <source>Ctrl+R recounts the score and says it with the tiles left.</source>
        <translation>Ctrl+R ricalcola il punteggio e lo annuncia con le tessere rimaste.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Get more random tiles and recalculate the score</source>
        <translation>Pescare altre tessere a caso e ricalcolare il punteggio</translation>
    </message>
    <message>
        <source>Space draws tiles into the empty rack slots and recounts the score.</source>
        <translation>Spazio pesca tessere nei posti vuoti del leggio e ricalcola il punteggio.</translation>
    </message>
    <message>
        <source>Get Tiles</source>
        <translation>Pesca</translation>
    </message>
    <message>
        <source>Shows the number of tiles left to be played</source>
        <translation>Mostra il numero di tessere che restano da giocare</translation>
    </message>
    <message>
        <source>Ctrl+R says the score and the tiles left.</source>
        <translation>Ctrl+R annuncia il punteggio e le tessere rimaste.</translation>
    </message>
    <message>
        <source>Tiles Left</source>
        <translation>rimaste</translation>
    </message>
    <message>
        <source>Clear the board and start a new game</source>
        <translation>Svuotare il tabellone e iniziare una nuova partita</translation>
    </message>
    <message>
        <source>New Game</source>
        <comment>the button&apos;s name for a screen reader</comment>
        <extracomment>The full term, where the caption had to be shortened to fit the button.</extracomment>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Space, or Ctrl+N anywhere, asks whether to start a new game.</source>
        <translation>Spazio, o Ctrl+N ovunque, chiede se iniziare una nuova partita.</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Move all the words up</source>
        <translation>Spostare tutte le parole in alto</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>In alto</translation>
    </message>
    <message>
        <source>Move all the words right</source>
        <translation>Spostare tutte le parole a destra</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>A destra</translation>
    </message>
    <message>
        <source>Move all the words left</source>
        <translation>Spostare tutte le parole a sinistra</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>A sinistra</translation>
    </message>
    <message>
        <source>Move all the words down</source>
        <translation>Spostare tutte le parole in basso</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>In basso</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Open a Saved Game</source>
        <translation>&amp;Apri una partita salvata</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva &amp;come…</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Carattere</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Come giocare</translation>
    </message>
    <message>
        <source>&amp;About Tesselo...</source>
        <translation>&amp;Informazioni su Tesselo</translation>
    </message>
    <message>
        <source>Tile in hand: %1</source>
        <translation>Tessera in mano: %1</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Iniziare una nuova partita?</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words up because the top row is not empty.</source>
        <translation>Impossibile spostare le parole in alto: la riga in alto non è vuota.</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words down because the bottom row is not empty.</source>
        <translation>Impossibile spostare le parole in basso: la riga in basso non è vuota.</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words left because the left column is not empty.</source>
        <translation>Impossibile spostare le parole a sinistra: la colonna a sinistra non è vuota.</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words right because the right column is not empty.</source>
        <translation>Impossibile spostare le parole a destra: la colonna a destra non è vuota.</translation>
    </message>
    <message>
        <source>The printer could not be started: nothing was printed.</source>
        <translation>Impossibile avviare la stampante: non è stato stampato nulla.</translation>
    </message>
</context>
<context>
    <name>TileGridAccessible</name>
    <message>
        <source>column %1</source>
        <translation>colonna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>riga %1</translation>
    </message>
</context>
<context>
    <name>TileText</name>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>star</source>
        <translation>stella</translation>
    </message>
</context>
</TS>
