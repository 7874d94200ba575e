<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ConfirmBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigung</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Tesselo Save Files (*.tsg)</source>
        <translation>Gespeicherte Tesselo-Spiele (*.tsg)</translation>
    </message>
    <message>
        <source>Tesselo Files (*.tsg)</source>
        <translation>Tesselo-Dateien (*.tsg)</translation>
    </message>
    <message>
        <source>The game could not be opened from %1: %2</source>
        <extracomment>%1: the file&apos;s path; %2: why, a sentence of its own: the system&apos;s reason or one of &quot;the file could not be opened&quot; and &quot;the file could not be read&quot;.</extracomment>
        <translation>Das Spiel konnte nicht aus %1 geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The game was not saved to %1: %2</source>
        <extracomment>%1: the file&apos;s path; %2: why, a sentence of its own: the system&apos;s reason or one of &quot;the file could not be created&quot;, &quot;not every byte could be written&quot; and &quot;the file could not be replaced&quot;.</extracomment>
        <translation>Das Spiel wurde nicht in %1 gespeichert: %2</translation>
    </message>
</context>
<context>
    <name>SaveGameFile</name>
    <message>
        <source>the file could not be created</source>
        <extracomment>Why a save failed: follows &quot;The game was not saved to …: &quot; as a sentence of its own.</extracomment>
        <translation>Die Datei konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>not every byte could be written</source>
        <extracomment>Why a save failed: follows &quot;The game was not saved to …: &quot; as a sentence of its own.</extracomment>
        <translation>Nicht alle Bytes konnten geschrieben werden</translation>
    </message>
    <message>
        <source>the file could not be replaced</source>
        <extracomment>Why a save failed: follows &quot;The game was not saved to …: &quot; as a sentence of its own.</extracomment>
        <translation>Die Datei konnte nicht ersetzt werden</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <extracomment>Why an open failed: follows &quot;The game could not be opened from …: &quot; as a sentence of its own.</extracomment>
        <translation>Die Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <extracomment>Why an open failed: follows &quot;The game could not be opened from …: &quot; as a sentence of its own.</extracomment>
        <translation>Die Datei konnte nicht gelesen werden</translation>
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
        <translation>Buchstabensteinspiel</translation>
    </message>
    <message>
        <source>Build a block of interlocking words from random letter tiles</source>
        <extracomment>One line that sums the game up, in menus and software centres.</extracomment>
        <translation>Einen Block sich kreuzender Wörter aus zufälligen Buchstabensteinen bilden</translation>
    </message>
    <message>
        <source>words;letters;tiles;crossword;board game;</source>
        <extracomment>Words a player may search for, each followed by a semicolon, with no spaces around them.</extracomment>
        <translation>Wörter;Buchstaben;Steine;Kreuzworträtsel;Brettspiel;Wortspiel;</translation>
    </message>
    <message>
        <source>Tesselo is a letter-tile board game for one player. Draw tiles at random from a bag of 98 letters into your rack, carry them one at a time through your hand onto a 16 by 16 board and build a block of interlocking words.</source>
        <translation>Tesselo ist ein Brettspiel mit Buchstabensteinen für eine Person. Ziehen Sie Steine zufällig aus einem Beutel mit 98 Buchstaben auf Ihr Bänkchen, tragen Sie sie einzeln mit Ihrer Hand auf ein Spielbrett von 16 mal 16 Feldern und bilden Sie einen Block sich kreuzender Wörter.</translation>
    </message>
    <message>
        <source>There is no dictionary: you judge your own words. Every pair of tiles that touch across an edge scores two points. Move the whole block of words around the board, save a game and open it again, print the board and choose the font of the tiles.</source>
        <translation>Es gibt kein Wörterbuch: Sie beurteilen Ihre Wörter selbst. Jedes Paar Steine, die sich an einer Kante berühren, zählt zwei Punkte. Verschieben Sie den ganzen Block von Wörtern auf dem Spielbrett, speichern Sie ein Spiel und öffnen Sie es wieder, drucken Sie das Spielbrett und wählen Sie die Schriftart der Steine.</translation>
    </message>
    <message>
        <source>Play with the mouse or entirely with the keyboard. Screen readers such as Orca read the board, the rack and every play. How to Play (F1) explains the rules and every key.</source>
        <translation>Spielen Sie mit der Maus oder ganz mit der Tastatur. Bildschirmleser wie Orca lesen Spielbrett, Bänkchen und jeden Zug vor. Die Spielanleitung (F1) erklärt die Regeln und alle Tasten.</translation>
    </message>
    <message>
        <source>A game in progress: interlocking words on the board, a full rack and the score</source>
        <extracomment>The caption of the screenshot of a game in progress.</extracomment>
        <translation>Ein laufendes Spiel: sich kreuzende Wörter auf dem Spielbrett, ein volles Bänkchen und der Punktestand</translation>
    </message>
    <message>
        <source>How to Play (F1) explains the rules and every key in the game&apos;s own window. The game can be played entirely with the keyboard and with a screen reader, speaks ten languages, saves, opens and prints games, and comes as a Debian package with a manual page.</source>
        <extracomment>What this version brings the player, in the software centre&apos;s list of versions.</extracomment>
        <translation>Die Spielanleitung (F1) erklärt die Regeln und alle Tasten in einem eigenen Fenster des Spiels. Das Spiel lässt sich ganz mit der Tastatur und mit einem Bildschirmleser spielen, spricht zehn Sprachen, speichert, öffnet und druckt Spiele und kommt als Debian-Paket mit einer Handbuchseite.</translation>
    </message>
    <message>
        <source>On a touch screen, tap a tile to pick it up and tap an empty square to put it down, or drag it there with your finger.</source>
        <translation>Auf einem Touchscreen tippen Sie auf einen Stein, um ihn aufzunehmen, und auf ein leeres Feld, um ihn abzulegen – oder Sie schieben ihn mit dem Finger dorthin.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number.</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TAnnouncer</name>
    <message>
        <source>Picked up %1.</source>
        <extracomment>%1: the tile now in the hand, a letter&apos;s name or the star. A voice says a lone letter as a letter before a full stop or a comma: keep %1 there.</extracomment>
        <translation>Aufgenommen: %1.</translation>
    </message>
    <message>
        <source>Moved all the words up.</source>
        <translation>Alle Wörter nach oben verschoben.</translation>
    </message>
    <message>
        <source>Moved all the words down.</source>
        <translation>Alle Wörter nach unten verschoben.</translation>
    </message>
    <message>
        <source>Moved all the words left.</source>
        <translation>Alle Wörter nach links verschoben.</translation>
    </message>
    <message>
        <source>Moved all the words right.</source>
        <translation>Alle Wörter nach rechts verschoben.</translation>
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
            <numerusform>Übrige Steine: %n.</numerusform>
            <numerusform>Übrige Steine: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Score: %1.</source>
        <comment>spoken</comment>
        <extracomment>A sentence of its own: after &quot;Drew …&quot; and &quot;No tiles drawn.&quot; (then &quot;Tiles left: …&quot; comes before it), after &quot;Game opened.&quot; and alone before &quot;Tiles left: …&quot;. %1: the score.</extracomment>
        <translation>Punktestand: %1.</translation>
    </message>
    <message>
        <source>On the board, column %1, row %2, put down %3.</source>
        <extracomment>%1, %2: where on the board, counted from 1; %3: the tile put down, a letter&apos;s name or the star. A voice says a lone letter as a letter before a full stop: keep %3 last.</extracomment>
        <translation>Abgelegt auf dem Spielbrett, Spalte %1, Zeile %2: %3.</translation>
    </message>
    <message>
        <source>On the rack, column %1, row %2, put down %3.</source>
        <extracomment>%1, %2: where on the rack, counted from 1; %3: the tile put back, a letter&apos;s name or the star. A voice says a lone letter as a letter before a full stop: keep %3 last.</extracomment>
        <translation>Zurückgelegt auf das Bänkchen, Spalte %1, Zeile %2: %3.</translation>
    </message>
    <message>
        <source>No tiles drawn.</source>
        <extracomment>The first sentence when Get Tiles found no empty slot; &quot;Tiles left: …&quot; and &quot;Score: …&quot; follow.</extracomment>
        <translation>Keine Steine gezogen.</translation>
    </message>
    <message numerus="yes">
        <source>Drew %1.</source>
        <extracomment>The first sentence after Get Tiles; &quot;Tiles left: …&quot; and &quot;Score: …&quot; follow. %1: the tiles drawn, a spoken list; n: how many.</extracomment>
        <translation>
            <numerusform>Gezogen: %1.</numerusform>
            <numerusform>Gezogen: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game. Dealt %1.</source>
        <extracomment>The first sentences of a new game; &quot;Tiles left: …&quot; follows. %1: the tiles dealt into the rack, a spoken list; n: how many.</extracomment>
        <translation>
            <numerusform>Neues Spiel. Ausgeteilt: %1.</numerusform>
            <numerusform>Neues Spiel. Ausgeteilt: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Game opened.</source>
        <extracomment>The first sentence after a saved game is opened; &quot;Score: …&quot; and &quot;Tiles left: …&quot; follow.</extracomment>
        <translation>Spiel geöffnet.</translation>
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
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, when the last item is one of the tiles that take the other join</comment>
        <extracomment>The same join, used instead when the last tile is one of those listed in the message &quot;-&quot; (the tiles that take the other join): Spanish &quot;%1 e %2&quot; before the sound i. %1 the items before, %2 the last tile&apos;s name. Where your language has one join only, copy the usual one.</extracomment>
        <translation>%1 und %2</translation>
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
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Schriftart:</translation>
    </message>
    <message>
        <source>&amp;Size (points):</source>
        <translation>&amp;Größe (Punkt):</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>Stri&amp;ke-out</source>
        <translation>&amp;Durchgestrichen</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>Fa&amp;rbe:</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Weinrot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>THowToPlay</name>
    <message>
        <source>How to Play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>The rules and every key of the game. The arrow keys, Page Up and Page Down scroll; Escape closes the window.</source>
        <translation>Die Regeln und alle Tasten des Spiels. Die Pfeiltasten, Bild auf und Bild ab blättern; Esc schließt das Fenster.</translation>
    </message>
    <message>
        <source>Build a block of interlocking words on the board from letter tiles drawn at random. There is no dictionary: you judge your own words.</source>
        <translation>Bilden Sie auf dem Spielbrett einen Block sich kreuzender Wörter aus zufällig gezogenen Buchstabensteinen. Es gibt kein Wörterbuch: Sie beurteilen Ihre Wörter selbst.</translation>
    </message>
    <message>
        <source>The score</source>
        <translation>Der Punktestand</translation>
    </message>
    <message>
        <source>Every pair of tiles that touch across an edge scores two points, whatever their letters; tiles that touch only at a corner score nothing. The score is not recounted while you move tiles: Get Tiles recounts it, and so does a click on the score or Ctrl+R.</source>
        <translation>Jedes Paar Steine, die sich an einer Kante berühren, zählt zwei Punkte, welche Buchstaben sie auch tragen; Steine, die sich nur an einer Ecke berühren, zählen nichts. Beim Verschieben von Steinen wird der Punktestand nicht neu gezählt: Ziehen zählt ihn neu, ebenso ein Klick auf den Punktestand oder Strg+R.</translation>
    </message>
    <message>
        <source>The bag, the rack, the stars and the hand</source>
        <translation>Der Beutel, das Bänkchen, die Sterne und die Hand</translation>
    </message>
    <message>
        <source>New Game (the button, File &gt; New Game or Ctrl+N) asks whether you are sure, then clears the board, fills the bag with 98 letters and deals ten of them into the rack. Two star tiles wait at the bottom of the rack: a star has no letter but scores like any other tile.</source>
        <translation>Neues Spiel (die Schaltfläche, Datei &gt; Neues Spiel oder Strg+N) fragt, ob Sie sicher sind, leert dann das Spielbrett, füllt den Beutel mit 98 Buchstaben und teilt zehn davon auf das Bänkchen aus. Unten auf dem Bänkchen warten zwei Sterne: Ein Stern trägt keinen Buchstaben, zählt aber wie jeder andere Stein.</translation>
    </message>
    <message>
        <source>Get Tiles fills the empty slots of the rack from the bag. The number under the rack shows the tiles left in the bag; the line at the bottom of the window shows the bag in alphabetical order, with a full stop for every letter already drawn.</source>
        <translation>Ziehen füllt die leeren Plätze des Bänkchens aus dem Beutel. Die Zahl unter dem Bänkchen zeigt die übrigen Steine im Beutel; die Zeile unten im Fenster zeigt den Beutel in alphabetischer Reihenfolge, mit einem Punkt für jeden schon gezogenen Buchstaben.</translation>
    </message>
    <message>
        <source>The hand is the single square beside the rack. It holds one tile: every tile goes through it, from the rack to the board, from the board back to the rack, or from one square of the board to another. Any empty square of the board takes any tile.</source>
        <translation>Die Hand ist das einzelne Feld neben dem Bänkchen. Sie hält einen Stein: Jeder Stein geht durch sie hindurch, vom Bänkchen aufs Spielbrett, vom Spielbrett zurück aufs Bänkchen oder von einem Feld des Spielbretts auf ein anderes. Jedes leere Feld des Spielbretts nimmt jeden Stein.</translation>
    </message>
    <message>
        <source>With the mouse</source>
        <translation>Mit der Maus</translation>
    </message>
    <message>
        <source>Left-click a tile on the rack or the board to pick it up into the hand; while the hand holds a tile, a left-click does nothing. Right-click an empty square of the board, or an empty slot of the rack, to put the tile in hand down there.</source>
        <translation>Ein Linksklick auf einen Stein auf dem Bänkchen oder dem Spielbrett nimmt ihn in die Hand auf; solange die Hand einen Stein hält, bewirkt ein Linksklick nichts. Ein Rechtsklick auf ein leeres Feld des Spielbretts oder einen leeren Platz des Bänkchens legt den Stein in der Hand dort ab.</translation>
    </message>
    <message>
        <source>With the keyboard</source>
        <translation>Mit der Tastatur</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab go through the board, New Game, the hand, the rack and Get Tiles.</source>
        <translation>Tabulatortaste und Umschalt+Tabulatortaste gehen durch Spielbrett, Neues Spiel, Hand, Bänkchen und Ziehen.</translation>
    </message>
    <message>
        <source>On the board or the rack, the arrow keys move the current square by one; Home and End go to the first and last column, Page Up and Page Down to the top and bottom row.</source>
        <translation>Auf dem Spielbrett oder dem Bänkchen bewegen die Pfeiltasten das aktuelle Feld um eins; Pos1 und Ende gehen zur ersten und letzten Spalte, Bild auf und Bild ab zur obersten und untersten Zeile.</translation>
    </message>
    <message>
        <source>Space picks up the tile on the current square, as a left-click does; Enter or Return puts the tile in hand down there, as a right-click does.</source>
        <translation>Die Leertaste nimmt den Stein auf dem aktuellen Feld auf, wie ein Linksklick; die Eingabetaste legt den Stein in der Hand dort ab, wie ein Rechtsklick.</translation>
    </message>
    <message>
        <source>Ctrl+Up, Ctrl+Down, Ctrl+Left and Ctrl+Right move all the words.</source>
        <translation>Strg+Pfeil nach oben, Strg+Pfeil nach unten, Strg+Pfeil nach links und Strg+Pfeil nach rechts verschieben alle Wörter.</translation>
    </message>
    <message>
        <source>Ctrl+R recounts the score.</source>
        <translation>Strg+R zählt den Punktestand neu.</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game, Ctrl+O opens a saved game and Ctrl+P prints.</source>
        <translation>Strg+N beginnt ein neues Spiel, Strg+O öffnet ein gespeichertes Spiel und Strg+P druckt.</translation>
    </message>
    <message>
        <source>F1 opens this window and Escape closes it. Alt+F, Alt+E and Alt+H open the File, Edit and Help menus.</source>
        <translation>F1 öffnet dieses Fenster, Esc schließt es. Alt+D, Alt+B und Alt+H öffnen die Menüs Datei, Bearbeiten und Hilfe.</translation>
    </message>
    <message>
        <source>Moving all the words</source>
        <translation>Alle Wörter verschieben</translation>
    </message>
    <message>
        <source>The arrow buttons around the board, or Ctrl with an arrow key, move everything on the board one square that way. A move is refused, with a message, while the row or column at that edge holds a tile.</source>
        <translation>Die Pfeilschaltflächen rund um das Spielbrett, oder Strg mit einer Pfeiltaste, verschieben alles auf dem Spielbrett um ein Feld in diese Richtung. Solange die Zeile oder Spalte an diesem Rand einen Stein hält, wird das Verschieben mit einer Meldung abgelehnt.</translation>
    </message>
    <message>
        <source>Saving, opening and printing</source>
        <translation>Speichern, Öffnen und Drucken</translation>
    </message>
    <message>
        <source>File &gt; Save As keeps the game in a file; File &gt; Open a Saved Game (Ctrl+O) brings it back and recounts the score. The tile in hand is not saved. File &gt; Print (Ctrl+P) prints a picture of the window, and Edit &gt; Font chooses the font of the tiles for this run. Nothing else is kept: the next run starts with an empty board.</source>
        <translation>Datei &gt; Speichern unter legt das Spiel in einer Datei ab; Datei &gt; Gespeichertes Spiel öffnen (Strg+O) holt es zurück und zählt den Punktestand neu. Der Stein in der Hand wird nicht gespeichert. Datei &gt; Drucken (Strg+P) druckt ein Bild des Fensters, und Bearbeiten &gt; Schriftart wählt die Schriftart der Steine für diesen Lauf. Sonst wird nichts behalten: Der nächste Start beginnt mit einem leeren Spielbrett.</translation>
    </message>
    <message>
        <source>With a screen reader</source>
        <translation>Mit einem Bildschirmleser</translation>
    </message>
    <message>
        <source>The board and the rack are tables. Each square is read as its letter, &quot;%1&quot; or &quot;%2&quot;, with its column and row counted from 1; the hand is read with its tile, as &quot;%3&quot; while it is empty. After every play the game says what happened: the tile picked up, where a tile was put down, which way the words moved, the letters drawn with the tiles left and the score.</source>
        <translation>Spielbrett und Bänkchen sind Tabellen. Jedes Feld wird als sein Buchstabe, „%1“ oder „%2“ gelesen, mit Spalte und Zeile ab 1 gezählt; die Hand wird mit ihrem Stein gelesen, als „%3“, solange sie leer ist. Nach jedem Zug sagt das Spiel, was geschehen ist: den aufgenommenen Stein, wo ein Stein abgelegt wurde, in welche Richtung die Wörter verschoben wurden, die gezogenen Buchstaben mit den übrigen Steinen und den Punktestand.</translation>
    </message>
    <message>
        <source>With a touch screen</source>
        <translation>Mit einem Touchscreen</translation>
    </message>
    <message>
        <source>Tap a tile on the rack or the board to pick it up into the hand, then tap an empty square or slot to put it down there. Or drag the tile with your finger and lift it over an empty square or slot: a dark frame shows where it will land. Lifted anywhere else, the tile stays in the hand and the next tap puts it down. Touch and hold, or tap with two fingers, to do what a right-click does. The buttons, the arrows and the score answer a tap, and a finger scrolls this text.</source>
        <translation>Tippen Sie auf einen Stein auf dem Bänkchen oder dem Spielbrett, um ihn in die Hand aufzunehmen, und dann auf ein leeres Feld oder einen leeren Platz, um ihn dort abzulegen. Oder schieben Sie den Stein mit dem Finger und heben Sie den Finger über einem leeren Feld oder Platz ab: Ein dunkler Rahmen zeigt, wo er landet. Heben Sie den Finger anderswo ab, bleibt der Stein in der Hand, und das nächste Tippen legt ihn ab. Gedrückthalten oder Tippen mit zwei Fingern wirkt wie ein Rechtsklick. Die Schaltflächen, die Pfeilschaltflächen und der Punktestand reagieren auf Tippen, und mit dem Finger lässt sich dieser Text rollen.</translation>
    </message>
</context>
<context>
    <name>TLogoAppForm</name>
    <message>
        <source>Playing board. Right click to place a letter from the temporary storage</source>
        <translation>Spielbrett. Ein Rechtsklick legt den Stein aus der Hand hier ab</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>Working tiles, Left click to select a letter for the temporary storage</source>
        <translation>Ihre Steine. Ein Linksklick nimmt einen Stein in die Hand auf</translation>
    </message>
    <message>
        <source>Rack</source>
        <translation>Bänkchen</translation>
    </message>
    <message>
        <source>Temporary letter storage</source>
        <translation>Hand: hält einen Stein</translation>
    </message>
    <message>
        <source>Tile in hand: empty</source>
        <translation>Stein in der Hand: leer</translation>
    </message>
    <message>
        <source>Click to recalculate the score</source>
        <translation>Klicken, um den Punktestand neu zu berechnen</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Get more random tiles and recalculate the score</source>
        <translation>Neue Steine zufällig ziehen und den Punktestand neu berechnen</translation>
    </message>
    <message>
        <source>Get Tiles</source>
        <translation>Ziehen</translation>
    </message>
    <message>
        <source>Shows the number of tiles left to be played</source>
        <translation>Zeigt, wie viele Steine noch zu spielen sind</translation>
    </message>
    <message>
        <source>Tiles Left</source>
        <translation>übrig</translation>
    </message>
    <message>
        <source>Clear the board and start a new game</source>
        <translation>Das Spielbrett leeren und ein neues Spiel beginnen</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Move all the words up</source>
        <translation>Alle Wörter nach oben verschieben</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move all the words right</source>
        <translation>Alle Wörter nach rechts verschieben</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Move all the words left</source>
        <translation>Alle Wörter nach links verschieben</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Move all the words down</source>
        <translation>Alle Wörter nach unten verschieben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Open a Saved Game</source>
        <translation>Gespeichertes Spiel ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter …</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Schriftart</translation>
    </message>
    <message>
        <source>&amp;About Tesselo...</source>
        <translation>Über &amp;Tesselo</translation>
    </message>
    <message>
        <source>Tile in hand: %1</source>
        <translation>Stein in der Hand: %1</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words up because the top row is not empty.</source>
        <translation>Die Wörter lassen sich leider nicht nach oben verschieben, weil die oberste Zeile nicht leer ist.</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words down because the bottom row is not empty.</source>
        <translation>Die Wörter lassen sich leider nicht nach unten verschieben, weil die unterste Zeile nicht leer ist.</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words left because the left column is not empty.</source>
        <translation>Die Wörter lassen sich leider nicht nach links verschieben, weil die linke Spalte nicht leer ist.</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words right because the right column is not empty.</source>
        <translation>Die Wörter lassen sich leider nicht nach rechts verschieben, weil die rechte Spalte nicht leer ist.</translation>
    </message>
    <message>
        <source>The printer could not be started: nothing was printed.</source>
        <translation>Der Drucker konnte nicht gestartet werden: Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>16 columns by 16 rows. The arrow keys, Home, End, Page Up and Page Down move the current square; Space picks up the tile there, Enter puts the tile in hand down there. Ctrl with an arrow key moves all the words.</source>
        <translation>16 Spalten mal 16 Zeilen. Pfeiltasten, Pos1, Ende, Bild auf und Bild ab bewegen das aktuelle Feld; die Leertaste nimmt den Stein dort auf, die Eingabetaste legt den Stein aus der Hand dort ab. Strg mit einer Pfeiltaste verschiebt alle Wörter.</translation>
    </message>
    <message>
        <source>Your tiles, 2 columns by 6 rows. The arrow keys move the current slot; Space picks up the tile there, Enter puts the tile in hand back there.</source>
        <translation>Ihre Steine, 2 Spalten mal 6 Zeilen. Die Pfeiltasten bewegen den aktuellen Platz; die Leertaste nimmt den Stein dort auf, die Eingabetaste legt den Stein aus der Hand dorthin zurück.</translation>
    </message>
    <message>
        <source>Holds one tile. Space on the rack or the board picks a tile up into it, Enter puts it down.</source>
        <translation>Hält einen Stein. Die Leertaste auf dem Bänkchen oder dem Spielbrett nimmt einen Stein in die Hand auf, die Eingabetaste legt ihn ab.</translation>
    </message>
    <message>
        <source>Ctrl+R recounts the score and says it with the tiles left.</source>
        <translation>Strg+R zählt den Punktestand neu und nennt ihn mit den übrigen Steinen.</translation>
    </message>
    <message>
        <source>Space draws tiles into the empty rack slots and recounts the score.</source>
        <translation>Die Leertaste zieht Steine auf die leeren Plätze des Bänkchens und zählt den Punktestand neu.</translation>
    </message>
    <message>
        <source>Ctrl+R says the score and the tiles left.</source>
        <translation>Strg+R nennt den Punktestand und die übrigen Steine.</translation>
    </message>
    <message>
        <source>Space, or Ctrl+N anywhere, asks whether to start a new game.</source>
        <translation>Die Leertaste (oder überall Strg+N) fragt, ob ein neues Spiel beginnen soll.</translation>
    </message>
    <message>
        <source>A letter-tile game. Tab goes through the board, New Game, the hand, the rack and Get Tiles. On the board or the rack: arrow keys move, Space picks up, Enter puts down. Ctrl+arrow keys move all the words. Ctrl+N: new game. Ctrl+R: the score and the tiles left.</source>
        <translation>Ein Buchstabenspiel. Die Tabulatortaste geht durch Spielbrett, Neues Spiel, die Hand, das Bänkchen und Ziehen. Auf dem Spielbrett oder dem Bänkchen: Pfeiltasten bewegen, Leertaste nimmt auf, Eingabetaste legt ab. Strg+Pfeiltasten verschieben alle Wörter. Strg+N: neues Spiel. Strg+R: Punktestand und übrige Steine.</translation>
    </message>
    <message>
        <source>New Game</source>
        <comment>the button&apos;s name for a screen reader</comment>
        <extracomment>The full term, where the caption had to be shortened to fit the button.</extracomment>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
</context>
<context>
    <name>TileGridAccessible</name>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
</context>
<context>
    <name>TileText</name>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>star</source>
        <translation>Stern</translation>
    </message>
</context>
</TS>
