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
        <translation>Bestätigen</translation>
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
        <translation>Das Spiel konnte nicht aus %1 geladen werden: %2</translation>
    </message>
    <message>
        <source>The game was not saved to %1: %2</source>
        <translation>Das Spiel wurde nicht in %1 gespeichert: %2</translation>
    </message>
</context>
<context>
    <name>SaveGameFile</name>
    <message>
        <source>the file could not be created</source>
        <translation>die Datei konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>not every byte could be written</source>
        <translation>nicht alle Bytes konnten geschrieben werden</translation>
    </message>
    <message>
        <source>the file could not be replaced</source>
        <translation>die Datei konnte nicht ersetzt werden</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>die Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>die Datei konnte nicht gelesen werden</translation>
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
        <source>%1, %2</source>
        <comment>the start of a list and its next item</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>a list and its last item</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Picked up %1.</source>
        <translation>Aufgenommen: %1.</translation>
    </message>
    <message>
        <source>Put %1 on the board, column %2, row %3.</source>
        <translation>%1 auf das Spielbrett gelegt, Spalte %2, Zeile %3.</translation>
    </message>
    <message>
        <source>Put %1 on the rack, column %2, row %3.</source>
        <translation>%1 auf das Bänkchen gelegt, Spalte %2, Zeile %3.</translation>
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
        <source>No tiles drawn. Tiles left: %1. Score: %2.</source>
        <translation>Keine Steine gezogen. Übrig: %1. Stand: %2.</translation>
    </message>
    <message>
        <source>Drew %1. Tiles left: %2. Score: %3.</source>
        <translation>Gezogen: %1. Übrig: %2. Stand: %3.</translation>
    </message>
    <message>
        <source>New game. Dealt %1. Tiles left: %2.</source>
        <translation>Neues Spiel. Ausgeteilt: %1. Übrig: %2.</translation>
    </message>
    <message>
        <source>Game opened. Score: %1. Tiles left: %2.</source>
        <translation>Spiel geöffnet. Stand: %1. Übrig: %2.</translation>
    </message>
    <message>
        <source>Score: %1. Tiles left: %2.</source>
        <translation>Stand: %1. Übrig: %2.</translation>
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
        <translation>Kastanienbraun</translation>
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
    <name>TLogoAppForm</name>
    <message>
        <source>Playing board. Right click to place a letter from the temporary storage</source>
        <translation>Spielbrett. Ein Rechtsklick legt den Buchstaben aus der Ablage hier ab</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>Working tiles, Left click to select a letter for the temporary storage</source>
        <translation>Eigene Steine. Ein Linksklick nimmt einen Buchstaben in die Ablage</translation>
    </message>
    <message>
        <source>Rack</source>
        <translation>Bänkchen</translation>
    </message>
    <message>
        <source>Temporary letter storage</source>
        <translation>Ablage für einen Buchstaben</translation>
    </message>
    <message>
        <source>Tile in hand: empty</source>
        <translation>Stein in der Hand: leer</translation>
    </message>
    <message>
        <source>Click to recalculate the score</source>
        <translation>Klicken, um die Punkte neu zu zählen</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Get more random tiles and recalculate the score</source>
        <translation>Neue Steine zufällig ziehen und die Punkte neu zählen</translation>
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
        <translation>Das Brett leeren und ein neues Spiel beginnen</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Move all the words up</source>
        <translation>Alle Wörter nach oben schieben</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move all the words right</source>
        <translation>Alle Wörter nach rechts schieben</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Move all the words left</source>
        <translation>Alle Wörter nach links schieben</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Move all the words down</source>
        <translation>Alle Wörter nach unten schieben</translation>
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
        <translation>Speichern &amp;unter...</translation>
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
        <translation>Über &amp;Tesselo...</translation>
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
        <translation>Die Wörter lassen sich leider nicht nach oben schieben, weil die oberste Zeile nicht leer ist.</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words down because the bottom row is not empty.</source>
        <translation>Die Wörter lassen sich leider nicht nach unten schieben, weil die unterste Zeile nicht leer ist.</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words left because the left column is not empty.</source>
        <translation>Die Wörter lassen sich leider nicht nach links schieben, weil die linke Spalte nicht leer ist.</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words right because the right column is not empty.</source>
        <translation>Die Wörter lassen sich leider nicht nach rechts schieben, weil die rechte Spalte nicht leer ist.</translation>
    </message>
    <message>
        <source>The printer could not be started: nothing was printed.</source>
        <translation>Der Drucker konnte nicht gestartet werden: Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>A letter-tile game. Tab goes through the board, New Game, the tile in hand, the rack and Get Tiles. On the board or the rack: arrow keys move, Space picks up, Enter puts down. Ctrl+arrow keys move all the words. Ctrl+N: new game. Ctrl+R: the score and the tiles left.</source>
        <translation>Ein Buchstabenspiel. Die Tabulatortaste geht durch Spielbrett, Neues Spiel, den Stein in der Hand, das Bänkchen und Ziehen. Auf dem Spielbrett oder dem Bänkchen: Pfeiltasten bewegen, Leertaste nimmt auf, Eingabetaste legt ab. Strg+Pfeiltasten verschieben alle Wörter. Strg+N: neues Spiel. Strg+R: Stand und übrige Steine.</translation>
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
        <translation>Hält einen Stein. Die Leertaste auf dem Bänkchen oder dem Spielbrett nimmt einen Stein hierher auf, die Eingabetaste legt ihn ab.</translation>
    </message>
    <message>
        <source>Ctrl+R recounts the score and says it with the tiles left.</source>
        <translation>Strg+R zählt den Stand neu und nennt ihn mit den übrigen Steinen.</translation>
    </message>
    <message>
        <source>Space draws tiles into the empty rack slots and recounts the score.</source>
        <translation>Die Leertaste zieht Steine auf die leeren Plätze des Bänkchens und zählt den Stand neu.</translation>
    </message>
    <message>
        <source>Ctrl+R says the score and the tiles left.</source>
        <translation>Strg+R nennt den Stand und die übrigen Steine.</translation>
    </message>
    <message>
        <source>Space, or Ctrl+N anywhere, asks whether to start a new game.</source>
        <translation>Die Leertaste, oder überall Strg+N, fragt, ob ein neues Spiel beginnen soll.</translation>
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
