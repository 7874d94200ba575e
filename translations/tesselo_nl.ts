<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>ConfirmBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestiging</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Tesselo Save Files (*.tsg)</source>
        <translation>Opgeslagen Tesselo-spellen (*.tsg)</translation>
    </message>
    <message>
        <source>Tesselo Files (*.tsg)</source>
        <translation>Tesselo-bestanden (*.tsg)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>The game could not be opened from %1: %2</source>
        <extracomment>%1: the file&apos;s path; %2: why, a sentence of its own: the system&apos;s reason or one of &quot;the file could not be opened&quot; and &quot;the file could not be read&quot;.</extracomment>
        <translation>Het spel kon niet worden geopend uit %1: %2</translation>
    </message>
    <message>
        <source>The game was not saved to %1: %2</source>
        <extracomment>%1: the file&apos;s path; %2: why, a sentence of its own: the system&apos;s reason or one of &quot;the file could not be created&quot;, &quot;not every byte could be written&quot; and &quot;the file could not be replaced&quot;.</extracomment>
        <translation>Het spel is niet opgeslagen in %1: %2</translation>
    </message>
</context>
<context>
    <name>SaveGameFile</name>
    <message>
        <source>the file could not be created</source>
        <extracomment>Why a save failed: follows &quot;The game was not saved to …: &quot; as a sentence of its own.</extracomment>
        <translation>het bestand kon niet worden aangemaakt</translation>
    </message>
    <message>
        <source>not every byte could be written</source>
        <extracomment>Why a save failed: follows &quot;The game was not saved to …: &quot; as a sentence of its own.</extracomment>
        <translation>niet alle bytes konden worden geschreven</translation>
    </message>
    <message>
        <source>the file could not be replaced</source>
        <extracomment>Why a save failed: follows &quot;The game was not saved to …: &quot; as a sentence of its own.</extracomment>
        <translation>het bestand kon niet worden vervangen</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <extracomment>Why an open failed: follows &quot;The game could not be opened from …: &quot; as a sentence of its own.</extracomment>
        <translation>het bestand kon niet worden geopend</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <extracomment>Why an open failed: follows &quot;The game could not be opened from …: &quot; as a sentence of its own.</extracomment>
        <translation>het bestand kon niet worden gelezen</translation>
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
        <translation>Spel met letterstenen</translation>
    </message>
    <message>
        <source>Build a block of interlocking words from random letter tiles</source>
        <extracomment>One line that sums the game up, in menus and software centres.</extracomment>
        <translation>Bouw een blok elkaar kruisende woorden uit willekeurig getrokken letterstenen</translation>
    </message>
    <message>
        <source>words;letters;tiles;crossword;board game;</source>
        <extracomment>Words a player may search for, each followed by a semicolon, with no spaces around them.</extracomment>
        <translation>woorden;letters;stenen;kruiswoord;bordspel;woordspel;</translation>
    </message>
    <message>
        <source>Tesselo is a letter-tile board game for one player. Draw tiles at random from a bag of 98 letters into your rack, carry them one at a time through your hand onto a 16 by 16 board and build a block of interlocking words.</source>
        <translation>Tesselo is een bordspel met letterstenen voor één speler. Trek willekeurig stenen uit een zak met 98 letters naar uw plankje, breng ze een voor een via uw hand naar een bord van 16 bij 16 en bouw een blok elkaar kruisende woorden.</translation>
    </message>
    <message>
        <source>There is no dictionary: you judge your own words. Every pair of tiles that touch across an edge scores two points. Move the whole block of words around the board, save a game and open it again, print the board and choose the font of the tiles.</source>
        <translation>Er is geen woordenboek: u beoordeelt zelf uw woorden. Elk paar stenen dat elkaar langs een zijde raakt, levert twee punten op. Verschuif het hele blok woorden over het bord, sla een spel op en open het later weer, druk het bord af en kies het lettertype van de stenen.</translation>
    </message>
    <message>
        <source>Play with the mouse or entirely with the keyboard. Screen readers such as Orca read the board, the rack and every play. How to Play (F1) explains the rules and every key.</source>
        <translation>Speel met de muis of volledig met het toetsenbord. Schermlezers zoals Orca lezen het bord, het plankje en elke zet voor. Speluitleg (F1) legt de regels en alle toetsen uit.</translation>
    </message>
    <message>
        <source>A game in progress: interlocking words on the board, a full rack and the score</source>
        <extracomment>The caption of the screenshot of a game in progress.</extracomment>
        <translation>Een spel in uitvoering: elkaar kruisende woorden op het bord, een vol plankje en de score</translation>
    </message>
    <message>
        <source>How to Play (F1) explains the rules and every key in the game&apos;s own window. The game can be played entirely with the keyboard and with a screen reader, speaks ten languages, saves, opens and prints games, and comes as a Debian package with a manual page.</source>
        <extracomment>What this version brings the player, in the software centre&apos;s list of versions.</extracomment>
        <translation>Speluitleg (F1) legt de regels en alle toetsen uit in een eigen venster van het spel. Het spel is volledig met het toetsenbord en met een schermlezer te spelen, spreekt tien talen, slaat spellen op, opent en drukt ze af, en wordt geleverd als Debian-pakket met een handleidingpagina.</translation>
    </message>
    <message>
        <source>On a touch screen, tap a tile to pick it up and tap an empty square to put it down, or drag it there with your finger.</source>
        <translation>Op een aanraakscherm tikt u op een steen om hem op te pakken en op een leeg vak om hem neer te leggen, of u sleept hem er met uw vinger heen.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number.</extracomment>
        <translation>Versie %1</translation>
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
            <numerusform>Resterende steen: %n.</numerusform>
            <numerusform>Resterende stenen: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Score: %1.</source>
        <comment>spoken</comment>
        <extracomment>A sentence of its own: after &quot;Drew …&quot; and &quot;No tiles drawn.&quot; (then &quot;Tiles left: …&quot; comes before it), after &quot;Game opened.&quot; and alone before &quot;Tiles left: …&quot;. %1: the score.</extracomment>
        <translation>Score: %1.</translation>
    </message>
    <message>
        <source>Picked up %1.</source>
        <extracomment>%1: the tile now in the hand, a letter&apos;s name or the star. A voice says a lone letter as a letter before a full stop or a comma: keep %1 there.</extracomment>
        <translation>Opgepakt: %1.</translation>
    </message>
    <message>
        <source>On the board, column %1, row %2, put down %3.</source>
        <extracomment>%1, %2: where on the board, counted from 1; %3: the tile put down, a letter&apos;s name or the star. A voice says a lone letter as a letter before a full stop: keep %3 last.</extracomment>
        <translation>Neergelegd op het bord, kolom %1, rij %2: %3.</translation>
    </message>
    <message>
        <source>On the rack, column %1, row %2, put down %3.</source>
        <extracomment>%1, %2: where on the rack, counted from 1; %3: the tile put back, a letter&apos;s name or the star. A voice says a lone letter as a letter before a full stop: keep %3 last.</extracomment>
        <translation>Teruggelegd op het plankje, kolom %1, rij %2: %3.</translation>
    </message>
    <message>
        <source>Moved all the words up.</source>
        <translation>Alle woorden omhoog verschoven.</translation>
    </message>
    <message>
        <source>Moved all the words down.</source>
        <translation>Alle woorden omlaag verschoven.</translation>
    </message>
    <message>
        <source>Moved all the words left.</source>
        <translation>Alle woorden naar links verschoven.</translation>
    </message>
    <message>
        <source>Moved all the words right.</source>
        <translation>Alle woorden naar rechts verschoven.</translation>
    </message>
    <message>
        <source>No tiles drawn.</source>
        <extracomment>The first sentence when Get Tiles found no empty slot; &quot;Tiles left: …&quot; and &quot;Score: …&quot; follow.</extracomment>
        <translation>Geen stenen getrokken.</translation>
    </message>
    <message numerus="yes">
        <source>Drew %1.</source>
        <extracomment>The first sentence after Get Tiles; &quot;Tiles left: …&quot; and &quot;Score: …&quot; follow. %1: the tiles drawn, a spoken list; n: how many.</extracomment>
        <translation>
            <numerusform>Getrokken: %1.</numerusform>
            <numerusform>Getrokken: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game. Dealt %1.</source>
        <extracomment>The first sentences of a new game; &quot;Tiles left: …&quot; follows. %1: the tiles dealt into the rack, a spoken list; n: how many.</extracomment>
        <translation>
            <numerusform>Nieuw spel. Uitgedeeld: %1.</numerusform>
            <numerusform>Nieuw spel. Uitgedeeld: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Game opened.</source>
        <extracomment>The first sentence after a saved game is opened; &quot;Score: …&quot; and &quot;Tiles left: …&quot; follow.</extracomment>
        <translation>Spel geopend.</translation>
    </message>
    <message>
        <source>a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|p|q|r|s|t|u|v|w|x|y|z</source>
        <comment>the names of the letters a to z in a spoken sentence, separated by |</comment>
        <extracomment>The 26 names of the letters a to z, in this order, separated by |. A spoken sentence says a tile by its name from here (&quot;Picked up b.&quot;, &quot;Drew a, b, and c.&quot;). Write each as the letter itself where your language&apos;s espeak-ng voice says that letter as a letter, and its name written out where the voice would read the bare letter as a word (French &quot;i grec&quot;, Spanish &quot;i griega&quot;). Exactly 26 names, none empty, or the program says the bare letters.</extracomment>
        <translation>a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|p|q|r|es|t|u|v|w|x|y|z</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item</comment>
        <extracomment>Joins a spoken list&apos;s last item: %1 the items before (already joined by &quot;%1, %2&quot;), %2 the last tile&apos;s name (a letter&apos;s name or the star). &quot;Drew a, b, and c.&quot;</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, when the last item is one of the tiles that take the other join</comment>
        <extracomment>The same join, used instead when the last tile is one of those listed in the message &quot;-&quot; (the tiles that take the other join): Spanish &quot;%1 e %2&quot; before the sound i. %1 the items before, %2 the last tile&apos;s name. Where your language has one join only, copy the usual one.</extracomment>
        <translation>%1 en %2</translation>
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
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Lettertype:</translation>
    </message>
    <message>
        <source>&amp;Size (points):</source>
        <translation>&amp;Grootte (punten):</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stijl</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Vet</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>C&amp;ursief</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effecten</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Onderstreept</translation>
    </message>
    <message>
        <source>Stri&amp;ke-out</source>
        <translation>&amp;Doorgestreept</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Kleur:</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanjebruin</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olijfgroen</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblauw</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Paars</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Groenblauw</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grijs</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Zilver</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limoengroen</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Geel</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyaan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Voorbeeld</translation>
    </message>
</context>
<context>
    <name>THowToPlay</name>
    <message>
        <source>How to Play</source>
        <translation>Speluitleg</translation>
    </message>
    <message>
        <source>The rules and every key of the game. The arrow keys, Page Up and Page Down scroll; Escape closes the window.</source>
        <translation>De regels en alle toetsen van het spel. De pijltoetsen, Page Up en Page Down scrollen; Esc sluit het venster.</translation>
    </message>
    <message>
        <source>Build a block of interlocking words on the board from letter tiles drawn at random. There is no dictionary: you judge your own words.</source>
        <translation>Bouw op het bord een blok elkaar kruisende woorden uit willekeurig getrokken letterstenen. Er is geen woordenboek: u beoordeelt zelf uw woorden.</translation>
    </message>
    <message>
        <source>The score</source>
        <translation>De score</translation>
    </message>
    <message>
        <source>Every pair of tiles that touch across an edge scores two points, whatever their letters; tiles that touch only at a corner score nothing. The score is not recounted while you move tiles: Get Tiles recounts it, and so does a click on the score or Ctrl+R.</source>
        <translation>Elk paar stenen dat elkaar langs een zijde raakt, levert twee punten op, welke letters ze ook dragen; stenen die elkaar alleen met een hoek raken, leveren niets op. De score wordt niet opnieuw geteld terwijl u stenen verplaatst: Trekken telt hem opnieuw, net als een klik op de score of Ctrl+R.</translation>
    </message>
    <message>
        <source>The bag, the rack, the stars and the hand</source>
        <translation>De zak, het plankje, de sterren en de hand</translation>
    </message>
    <message>
        <source>New Game (the button, File &gt; New Game or Ctrl+N) asks whether you are sure, then clears the board, fills the bag with 98 letters and deals ten of them into the rack. Two star tiles wait at the bottom of the rack: a star has no letter but scores like any other tile.</source>
        <translation>Nieuw spel (de knop, Bestand &gt; Nieuw spel of Ctrl+N) vraagt of u het zeker weet, maakt dan het bord leeg, vult de zak met 98 letters en deelt er tien van uit op het plankje. Onder op het plankje wachten twee sterren: een ster draagt geen letter, maar levert punten op zoals elke andere steen.</translation>
    </message>
    <message>
        <source>Get Tiles fills the empty slots of the rack from the bag. The number under the rack shows the tiles left in the bag; the line at the bottom of the window shows the bag in alphabetical order, with a full stop for every letter already drawn.</source>
        <translation>Trekken vult de lege plaatsen van het plankje uit de zak. Het getal onder het plankje toont de resterende stenen in de zak; de regel onderaan het venster toont de zak in alfabetische volgorde, met een punt voor elke letter die al getrokken is.</translation>
    </message>
    <message>
        <source>The hand is the single square beside the rack. It holds one tile: every tile goes through it, from the rack to the board, from the board back to the rack, or from one square of the board to another. Any empty square of the board takes any tile.</source>
        <translation>De hand is het losse vak naast het plankje. Ze houdt één steen vast: elke steen gaat erdoorheen, van het plankje naar het bord, van het bord terug naar het plankje of van het ene vak van het bord naar het andere. Elk leeg vak van het bord neemt elke steen aan.</translation>
    </message>
    <message>
        <source>With the mouse</source>
        <translation>Met de muis</translation>
    </message>
    <message>
        <source>Left-click a tile on the rack or the board to pick it up into the hand; while the hand holds a tile, a left-click does nothing. Right-click an empty square of the board, or an empty slot of the rack, to put the tile in hand down there.</source>
        <translation>Klik met de linkermuisknop op een steen op het plankje of het bord om hem in de hand op te pakken; zolang de hand een steen vasthoudt, doet een linkerklik niets. Klik met de rechtermuisknop op een leeg vak van het bord of een lege plaats van het plankje om de steen in de hand daar neer te leggen.</translation>
    </message>
    <message>
        <source>With the keyboard</source>
        <translation>Met het toetsenbord</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab go through the board, New Game, the hand, the rack and Get Tiles.</source>
        <translation>Tab en Shift+Tab gaan langs het bord, Nieuw spel, de hand, het plankje en Trekken.</translation>
    </message>
    <message>
        <source>On the board or the rack, the arrow keys move the current square by one; Home and End go to the first and last column, Page Up and Page Down to the top and bottom row.</source>
        <translation>Op het bord of het plankje verplaatsen de pijltoetsen het huidige vak met één; Home en End gaan naar de eerste en de laatste kolom, Page Up en Page Down naar de bovenste en de onderste rij.</translation>
    </message>
    <message>
        <source>Space picks up the tile on the current square, as a left-click does; Enter or Return puts the tile in hand down there, as a right-click does.</source>
        <translation>De spatiebalk pakt de steen op het huidige vak op, zoals een linkerklik; Enter legt de steen in de hand daar neer, zoals een rechterklik.</translation>
    </message>
    <message>
        <source>Ctrl+Up, Ctrl+Down, Ctrl+Left and Ctrl+Right move all the words.</source>
        <translation>Ctrl+Pijl omhoog, Ctrl+Pijl omlaag, Ctrl+Pijl links en Ctrl+Pijl rechts verschuiven alle woorden.</translation>
    </message>
    <message>
        <source>Ctrl+R recounts the score.</source>
        <translation>Ctrl+R telt de score opnieuw.</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game, Ctrl+O opens a saved game and Ctrl+P prints.</source>
        <translation>Ctrl+N begint een nieuw spel, Ctrl+O opent een opgeslagen spel en Ctrl+P drukt af.</translation>
    </message>
    <message>
        <source>F1 opens this window and Escape closes it. Alt+F, Alt+E and Alt+H open the File, Edit and Help menus.</source>
        <translation>F1 opent dit venster en Esc sluit het. Alt+B, Alt+W en Alt+H openen de menu’s Bestand, Bewerken en Hulp.</translation>
    </message>
    <message>
        <source>Moving all the words</source>
        <translation>Alle woorden verschuiven</translation>
    </message>
    <message>
        <source>The arrow buttons around the board, or Ctrl with an arrow key, move everything on the board one square that way. A move is refused, with a message, while the row or column at that edge holds a tile.</source>
        <translation>De pijlknoppen rond het bord, of Ctrl met een pijltoets, verschuiven de hele inhoud van het bord één vak in die richting. Zolang de rij of kolom aan die rand een steen bevat, wordt het verschuiven met een melding geweigerd.</translation>
    </message>
    <message>
        <source>Saving, opening and printing</source>
        <translation>Opslaan, openen en afdrukken</translation>
    </message>
    <message>
        <source>File &gt; Save As keeps the game in a file; File &gt; Open a Saved Game (Ctrl+O) brings it back and recounts the score. The tile in hand is not saved. File &gt; Print (Ctrl+P) prints a picture of the window, and Edit &gt; Font chooses the font of the tiles for this run. Nothing else is kept: the next run starts with an empty board.</source>
        <translation>Bestand &gt; Opslaan als bewaart het spel in een bestand; Bestand &gt; Opgeslagen spel openen (Ctrl+O) haalt het terug en telt de score opnieuw. De steen in de hand wordt niet opgeslagen. Bestand &gt; Afdrukken (Ctrl+P) drukt een afbeelding van het venster af, en Bewerken &gt; Lettertype kiest het lettertype van de stenen voor deze sessie. Verder wordt niets bewaard: de volgende sessie begint met een leeg bord.</translation>
    </message>
    <message>
        <source>With a screen reader</source>
        <translation>Met een schermlezer</translation>
    </message>
    <message>
        <source>The board and the rack are tables. Each square is read as its letter, &quot;%1&quot; or &quot;%2&quot;, with its column and row counted from 1; the hand is read with its tile, as &quot;%3&quot; while it is empty. After every play the game says what happened: the tile picked up, where a tile was put down, which way the words moved, the letters drawn with the tiles left and the score.</source>
        <translation>Het bord en het plankje zijn tabellen. Elk vak wordt voorgelezen als zijn letter, ‘%1’ of ‘%2’, met zijn kolom en rij geteld vanaf 1; de hand wordt voorgelezen met haar steen, als ‘%3’ zolang ze leeg is. Na elke zet zegt het spel wat er gebeurd is: de opgepakte steen, waar een steen is neergelegd, welke kant de woorden op zijn verschoven, de getrokken letters met de resterende stenen en de score.</translation>
    </message>
    <message>
        <source>With a touch screen</source>
        <translation>Met een aanraakscherm</translation>
    </message>
    <message>
        <source>Tap a tile on the rack or the board to pick it up into the hand, then tap an empty square or slot to put it down there. Or drag the tile with your finger and lift it over an empty square or slot: a dark frame shows where it will land. Lifted anywhere else, the tile stays in the hand and the next tap puts it down. Touch and hold, or tap with two fingers, to do what a right-click does. The buttons, the arrows and the score answer a tap, and a finger scrolls this text.</source>
        <translation>Tik op een steen op het plankje of het bord om hem in de hand op te pakken en tik daarna op een leeg vak of een lege plaats om hem daar neer te leggen. Of sleep de steen met uw vinger en til uw vinger op boven een leeg vak of een lege plaats: een donker kader toont waar hij terechtkomt. Tilt u uw vinger ergens anders op, dan blijft de steen in de hand en legt de volgende tik hem neer. Ingedrukt houden, of tikken met twee vingers, doet wat een rechterklik doet. De knoppen, de pijlknoppen en de score reageren op een tik, en met een vinger schuift u door deze tekst.</translation>
    </message>
</context>
<context>
    <name>TLogoAppForm</name>
    <message>
        <source>A letter-tile game. Tab goes through the board, New Game, the hand, the rack and Get Tiles. On the board or the rack: arrow keys move, Space picks up, Enter puts down. Ctrl+arrow keys move all the words. Ctrl+N: new game. Ctrl+R: the score and the tiles left.</source>
        <translation>Een spel met letterstenen. Tab gaat langs het bord, Nieuw spel, de hand, het plankje en Trekken. Op het bord of het plankje: pijltoetsen verplaatsen, spatiebalk pakt op, Enter legt neer. Ctrl+pijltoetsen verschuiven alle woorden. Ctrl+N: nieuw spel. Ctrl+R: de score en de resterende stenen.</translation>
    </message>
    <message>
        <source>Playing board. Right click to place a letter from the temporary storage</source>
        <translation>Speelbord. Klik met rechts om de steen in de hand hier neer te leggen</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>16 columns by 16 rows. The arrow keys, Home, End, Page Up and Page Down move the current square; Space picks up the tile there, Enter puts the tile in hand down there. Ctrl with an arrow key moves all the words.</source>
        <translation>16 kolommen bij 16 rijen. De pijltoetsen, Home, End, Page Up en Page Down verplaatsen het huidige vak; de spatiebalk pakt de steen daar op, Enter legt de steen in de hand daar neer. Ctrl met een pijltoets verschuift alle woorden.</translation>
    </message>
    <message>
        <source>Working tiles, Left click to select a letter for the temporary storage</source>
        <translation>Uw stenen. Klik met links om een steen in de hand op te pakken</translation>
    </message>
    <message>
        <source>Rack</source>
        <translation>Plankje</translation>
    </message>
    <message>
        <source>Your tiles, 2 columns by 6 rows. The arrow keys move the current slot; Space picks up the tile there, Enter puts the tile in hand back there.</source>
        <translation>Uw stenen, 2 kolommen bij 6 rijen. De pijltoetsen verplaatsen de huidige plaats; de spatiebalk pakt de steen daar op, Enter legt de steen in de hand daar terug.</translation>
    </message>
    <message>
        <source>Temporary letter storage</source>
        <translation>Hand: houdt één steen vast</translation>
    </message>
    <message>
        <source>Tile in hand: empty</source>
        <translation>Steen in de hand: leeg</translation>
    </message>
    <message>
        <source>Holds one tile. Space on the rack or the board picks a tile up into it, Enter puts it down.</source>
        <translation>Houdt één steen vast. De spatiebalk op het plankje of het bord pakt een steen op in de hand, Enter legt hem neer.</translation>
    </message>
    <message>
        <source>Click to recalculate the score</source>
        <translation>Klik om de score opnieuw te tellen</translation>
    </message>
    <message>
        <source>Ctrl+R recounts the score and says it with the tiles left.</source>
        <translation>Ctrl+R telt de score opnieuw en noemt hem samen met de resterende stenen.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Get more random tiles and recalculate the score</source>
        <translation>Nieuwe stenen willekeurig trekken en de score opnieuw tellen</translation>
    </message>
    <message>
        <source>Space draws tiles into the empty rack slots and recounts the score.</source>
        <translation>De spatiebalk trekt stenen in de lege plaatsen van het plankje en telt de score opnieuw.</translation>
    </message>
    <message>
        <source>Get Tiles</source>
        <translation>Trekken</translation>
    </message>
    <message>
        <source>Shows the number of tiles left to be played</source>
        <translation>Toont hoeveel stenen er nog te spelen zijn</translation>
    </message>
    <message>
        <source>Ctrl+R says the score and the tiles left.</source>
        <translation>Ctrl+R noemt de score en de resterende stenen.</translation>
    </message>
    <message>
        <source>Tiles Left</source>
        <translation>over</translation>
    </message>
    <message>
        <source>Clear the board and start a new game</source>
        <translation>Het bord leegmaken en een nieuw spel beginnen</translation>
    </message>
    <message>
        <source>New Game</source>
        <comment>the button&apos;s name for a screen reader</comment>
        <extracomment>The full term, where the caption had to be shortened to fit the button.</extracomment>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Space, or Ctrl+N anywhere, asks whether to start a new game.</source>
        <translation>De spatiebalk, of Ctrl+N waar dan ook, vraagt of er een nieuw spel moet beginnen.</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Move all the words up</source>
        <translation>Alle woorden omhoog verschuiven</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move all the words right</source>
        <translation>Alle woorden naar rechts verschuiven</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Naar rechts</translation>
    </message>
    <message>
        <source>Move all the words left</source>
        <translation>Alle woorden naar links verschuiven</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Naar links</translation>
    </message>
    <message>
        <source>Move all the words down</source>
        <translation>Alle woorden omlaag verschuiven</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hulp</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Open a Saved Game</source>
        <translation>Opgeslagen spel &amp;openen</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Opslaan &amp;als…</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Af&amp;drukken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Lettertype</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Speluitleg</translation>
    </message>
    <message>
        <source>&amp;About Tesselo...</source>
        <translation>&amp;Over Tesselo</translation>
    </message>
    <message>
        <source>Tile in hand: %1</source>
        <translation>Steen in de hand: %1</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Weet u het zeker?</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words up because the top row is not empty.</source>
        <translation>Helaas, de woorden kunnen niet omhoog worden verschoven, omdat de bovenste rij niet leeg is.</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words down because the bottom row is not empty.</source>
        <translation>Helaas, de woorden kunnen niet omlaag worden verschoven, omdat de onderste rij niet leeg is.</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words left because the left column is not empty.</source>
        <translation>Helaas, de woorden kunnen niet naar links worden verschoven, omdat de linkerkolom niet leeg is.</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words right because the right column is not empty.</source>
        <translation>Helaas, de woorden kunnen niet naar rechts worden verschoven, omdat de rechterkolom niet leeg is.</translation>
    </message>
    <message>
        <source>The printer could not be started: nothing was printed.</source>
        <translation>De printer kon niet worden gestart: er is niets afgedrukt.</translation>
    </message>
</context>
<context>
    <name>TileGridAccessible</name>
    <message>
        <source>column %1</source>
        <translation>kolom %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rij %1</translation>
    </message>
</context>
<context>
    <name>TileText</name>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>star</source>
        <translation>ster</translation>
    </message>
</context>
</TS>
