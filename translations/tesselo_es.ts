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
        <translation>Confirmar</translation>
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
        <translation>No se pudo abrir la partida de %1: %2</translation>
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
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version 1.2</source>
        <extracomment>Keep the version number as it is.</extracomment>
        <translation>Versión 1.2</translation>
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
        <source>a</source>
        <comment>the name of the letter a in a spoken sentence</comment>
        <extracomment>Written out where the voice would say the bare letter as a word (Spanish &quot;ye&quot;, French &quot;i grec&quot;).</extracomment>
        <translation>a</translation>
    </message>
    <message>
        <source>b</source>
        <comment>the name of the letter b in a spoken sentence</comment>
        <extracomment>Written out where the voice would say the bare letter as a word (Spanish &quot;ye&quot;, French &quot;i grec&quot;).</extracomment>
        <translation>b</translation>
    </message>
    <message>
        <source>c</source>
        <comment>the name of the letter c in a spoken sentence</comment>
        <extracomment>Written out where the voice would say the bare letter as a word (Spanish &quot;ye&quot;, French &quot;i grec&quot;).</extracomment>
        <translation>c</translation>
    </message>
    <message>
        <source>d</source>
        <comment>the name of the letter d in a spoken sentence</comment>
        <extracomment>Written out where the voice would say the bare letter as a word (Spanish &quot;ye&quot;, French &quot;i grec&quot;).</extracomment>
        <translation>d</translation>
    </message>
    <message>
        <source>e</source>
        <comment>the name of the letter e in a spoken sentence</comment>
        <extracomment>Written out where the voice would say the bare letter as a word (Spanish &quot;ye&quot;, French &quot;i grec&quot;).</extracomment>
        <translation>e</translation>
    </message>
    <message>
        <source>f</source>
        <comment>the name of the letter f in a spoken sentence</comment>
        <extracomment>Written out where the voice would say the bare letter as a word (Spanish &quot;ye&quot;, French &quot;i grec&quot;).</extracomment>
        <translation>f</translation>
    </message>
    <message>
        <source>g</source>
        <comment>the name of the letter g in a spoken sentence</comment>
        <extracomment>Written out where the voice would say the bare letter as a word (Spanish &quot;ye&quot;, French &quot;i grec&quot;).</extracomment>
        <translation>g</translation>
    </message>
    <message>
        <source>h</source>
        <comment>the name of the letter h in a spoken sentence</comment>
        <extracomment>Written out where the voice would say the bare letter as a word (Spanish &quot;ye&quot;, French &quot;i grec&quot;).</extracomment>
        <translation>h</translation>
    </message>
    <message>
        <source>i</source>
        <comment>the name of the letter i in a spoken sentence</comment>
        <extracomment>Written out where the voice would say the bare letter as a word (Spanish &quot;ye&quot;, French &quot;i grec&quot;).</extracomment>
        <translation>i</translation>
    </message>
    <message>
        <source>j</source>
        <comment>the name of the letter j in a spoken sentence</comment>
        <extracomment>Written out where the voice would say the bare letter as a word (Spanish &quot;ye&quot;, French &quot;i grec&quot;).</extracomment>
        <translation>j</translation>
    </message>
    <message>
        <source>k</source>
        <comment>the name of the letter k in a spoken sentence</comment>
        <extracomment>Written out where the voice would say the bare letter as a word (Spanish &quot;ye&quot;, French &quot;i grec&quot;).</extracomment>
        <translation>k</translation>
    </message>
    <message>
        <source>l</source>
        <comment>the name of the letter l in a spoken sentence</comment>
        <extracomment>Written out where the voice would say the bare letter as a word (Spanish &quot;ye&quot;, French &quot;i grec&quot;).</extracomment>
        <translation>l</translation>
    </message>
    <message>
        <source>m</source>
        <comment>the name of the letter m in a spoken sentence</comment>
        <extracomment>Written out where the voice would say the bare letter as a word (Spanish &quot;ye&quot;, French &quot;i grec&quot;).</extracomment>
        <translation>m</translation>
    </message>
    <message>
        <source>n</source>
        <comment>the name of the letter n in a spoken sentence</comment>
        <extracomment>Written out where the voice would say the bare letter as a word (Spanish &quot;ye&quot;, French &quot;i grec&quot;).</extracomment>
        <translation>n</translation>
    </message>
    <message>
        <source>o</source>
        <comment>the name of the letter o in a spoken sentence</comment>
        <extracomment>Written out where the voice would say the bare letter as a word (Spanish &quot;ye&quot;, French &quot;i grec&quot;).</extracomment>
        <translation>o</translation>
    </message>
    <message>
        <source>p</source>
        <comment>the name of the letter p in a spoken sentence</comment>
        <extracomment>Written out where the voice would say the bare letter as a word (Spanish &quot;ye&quot;, French &quot;i grec&quot;).</extracomment>
        <translation>p</translation>
    </message>
    <message>
        <source>q</source>
        <comment>the name of the letter q in a spoken sentence</comment>
        <extracomment>Written out where the voice would say the bare letter as a word (Spanish &quot;ye&quot;, French &quot;i grec&quot;).</extracomment>
        <translation>q</translation>
    </message>
    <message>
        <source>r</source>
        <comment>the name of the letter r in a spoken sentence</comment>
        <extracomment>Written out where the voice would say the bare letter as a word (Spanish &quot;ye&quot;, French &quot;i grec&quot;).</extracomment>
        <translation>r</translation>
    </message>
    <message>
        <source>s</source>
        <comment>the name of the letter s in a spoken sentence</comment>
        <extracomment>Written out where the voice would say the bare letter as a word (Spanish &quot;ye&quot;, French &quot;i grec&quot;).</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source>t</source>
        <comment>the name of the letter t in a spoken sentence</comment>
        <extracomment>Written out where the voice would say the bare letter as a word (Spanish &quot;ye&quot;, French &quot;i grec&quot;).</extracomment>
        <translation>t</translation>
    </message>
    <message>
        <source>u</source>
        <comment>the name of the letter u in a spoken sentence</comment>
        <extracomment>Written out where the voice would say the bare letter as a word (Spanish &quot;ye&quot;, French &quot;i grec&quot;).</extracomment>
        <translation>u</translation>
    </message>
    <message>
        <source>v</source>
        <comment>the name of the letter v in a spoken sentence</comment>
        <extracomment>Written out where the voice would say the bare letter as a word (Spanish &quot;ye&quot;, French &quot;i grec&quot;).</extracomment>
        <translation>v</translation>
    </message>
    <message>
        <source>w</source>
        <comment>the name of the letter w in a spoken sentence</comment>
        <extracomment>Written out where the voice would say the bare letter as a word (Spanish &quot;ye&quot;, French &quot;i grec&quot;).</extracomment>
        <translation>w</translation>
    </message>
    <message>
        <source>x</source>
        <comment>the name of the letter x in a spoken sentence</comment>
        <extracomment>Written out where the voice would say the bare letter as a word (Spanish &quot;ye&quot;, French &quot;i grec&quot;).</extracomment>
        <translation>x</translation>
    </message>
    <message>
        <source>y</source>
        <comment>the name of the letter y in a spoken sentence</comment>
        <extracomment>Written out where the voice would say the bare letter as a word (Spanish &quot;ye&quot;, French &quot;i grec&quot;).</extracomment>
        <translation>i griega</translation>
    </message>
    <message>
        <source>z</source>
        <comment>the name of the letter z in a spoken sentence</comment>
        <extracomment>Written out where the voice would say the bare letter as a word (Spanish &quot;ye&quot;, French &quot;i grec&quot;).</extracomment>
        <translation>z</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, the letter a</comment>
        <extracomment>%1: the items before, %2: the name of the letter a.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, the letter b</comment>
        <extracomment>%1: the items before, %2: the name of the letter b.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, the letter c</comment>
        <extracomment>%1: the items before, %2: the name of the letter c.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, the letter d</comment>
        <extracomment>%1: the items before, %2: the name of the letter d.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, the letter e</comment>
        <extracomment>%1: the items before, %2: the name of the letter e.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, the letter f</comment>
        <extracomment>%1: the items before, %2: the name of the letter f.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, the letter g</comment>
        <extracomment>%1: the items before, %2: the name of the letter g.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, the letter h</comment>
        <extracomment>%1: the items before, %2: the name of the letter h.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, the letter i</comment>
        <extracomment>%1: the items before, %2: the name of the letter i.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, the letter j</comment>
        <extracomment>%1: the items before, %2: the name of the letter j.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, the letter k</comment>
        <extracomment>%1: the items before, %2: the name of the letter k.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, the letter l</comment>
        <extracomment>%1: the items before, %2: the name of the letter l.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, the letter m</comment>
        <extracomment>%1: the items before, %2: the name of the letter m.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, the letter n</comment>
        <extracomment>%1: the items before, %2: the name of the letter n.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, the letter o</comment>
        <extracomment>%1: the items before, %2: the name of the letter o.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, the letter p</comment>
        <extracomment>%1: the items before, %2: the name of the letter p.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, the letter q</comment>
        <extracomment>%1: the items before, %2: the name of the letter q.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, the letter r</comment>
        <extracomment>%1: the items before, %2: the name of the letter r.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, the letter s</comment>
        <extracomment>%1: the items before, %2: the name of the letter s.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, the letter t</comment>
        <extracomment>%1: the items before, %2: the name of the letter t.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, the letter u</comment>
        <extracomment>%1: the items before, %2: the name of the letter u.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, the letter v</comment>
        <extracomment>%1: the items before, %2: the name of the letter v.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, the letter w</comment>
        <extracomment>%1: the items before, %2: the name of the letter w.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, the letter x</comment>
        <extracomment>%1: the items before, %2: the name of the letter x.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, the letter y</comment>
        <extracomment>%1: the items before, %2: the name of the letter y.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, the letter z</comment>
        <extracomment>%1: the items before, %2: the name of the letter z.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, the star</comment>
        <extracomment>%1: the items before, %2: the star tile&apos;s name.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, any other tile</comment>
        <extracomment>%1: the items before, %2: a tile that is neither a letter nor the star (a saved file can hold any character).</extracomment>
        <translation>%1 y %2</translation>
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
        <translation>Aguamarina</translation>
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
    <name>TLogoAppForm</name>
    <message>
        <source>Playing board. Right click to place a letter from the temporary storage</source>
        <translation>Tablero. Clic derecho para colocar aquí la letra de la mano</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Working tiles, Left click to select a letter for the temporary storage</source>
        <translation>Sus fichas. Clic izquierdo para tomar una letra en la mano</translation>
    </message>
    <message>
        <source>Rack</source>
        <translation>Atril</translation>
    </message>
    <message>
        <source>Temporary letter storage</source>
        <translation>Mano: guarda una letra</translation>
    </message>
    <message>
        <source>Tile in hand: empty</source>
        <translation>Ficha en la mano: vacía</translation>
    </message>
    <message>
        <source>Click to recalculate the score</source>
        <translation>Pulse para recalcular los puntos</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Get more random tiles and recalculate the score</source>
        <translation>Robar más fichas al azar y recalcular los puntos</translation>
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
        <translation>Sin jugar</translation>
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
        <translation>Ctrl+R vuelve a contar los puntos y los dice con las fichas sin jugar.</translation>
    </message>
    <message>
        <source>Space draws tiles into the empty rack slots and recounts the score.</source>
        <translation>Espacio roba fichas para los huecos vacíos del atril y vuelve a contar los puntos.</translation>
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
