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
        <source>Version 1.2</source>
        <extracomment>Keep the version number as it is.</extracomment>
        <translation>Version 1.2</translation>
    </message>
    <message>
        <source>Copyright © 2026 Tesselo</source>
        <translation>Copyright © 2026 Tesselo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
