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
        <translation>No se pudo abrir la partida desde %1: %2</translation>
    </message>
    <message>
        <source>The game was not saved to %1: %2</source>
        <translation>No se guardó la partida en %1: %2</translation>
    </message>
</context>
<context>
    <name>SaveGameFile</name>
    <message>
        <source>the file could not be created</source>
        <translation>no se pudo crear el archivo</translation>
    </message>
    <message>
        <source>not every byte could be written</source>
        <translation>no se pudieron escribir todos los bytes</translation>
    </message>
    <message>
        <source>the file could not be replaced</source>
        <translation>no se pudo reemplazar el archivo</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>no se pudo abrir el archivo</translation>
    </message>
    <message>
        <source>the file could not be read</source>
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
        <source>%1, %2</source>
        <comment>the start of a list and its next item</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>a list and its last item</comment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Picked up %1.</source>
        <translation>Cogida: %1.</translation>
    </message>
    <message>
        <source>Put %1 on the board, column %2, row %3.</source>
        <translation>%1 colocada en el tablero, columna %2, fila %3.</translation>
    </message>
    <message>
        <source>Put %1 on the rack, column %2, row %3.</source>
        <translation>%1 colocada en el atril, columna %2, fila %3.</translation>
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
        <source>No tiles drawn. Tiles left: %1. Score: %2.</source>
        <translation>No se ha robado ninguna ficha. Fichas sin jugar: %1. Total: %2.</translation>
    </message>
    <message>
        <source>Drew %1. Tiles left: %2. Score: %3.</source>
        <translation>Robadas: %1. Fichas sin jugar: %2. Total: %3.</translation>
    </message>
    <message>
        <source>New game. Dealt %1. Tiles left: %2.</source>
        <translation>Nueva partida. Repartidas: %1. Fichas sin jugar: %2.</translation>
    </message>
    <message>
        <source>Game opened. Score: %1. Tiles left: %2.</source>
        <translation>Partida abierta. Total: %1. Fichas sin jugar: %2.</translation>
    </message>
    <message>
        <source>Score: %1. Tiles left: %2.</source>
        <translation>Total: %1. Fichas sin jugar: %2.</translation>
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
        <translation>Tablero. Clic derecho para colocar aquí la letra en espera</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Working tiles, Left click to select a letter for the temporary storage</source>
        <translation>Fichas para jugar. Clic izquierdo para poner una letra en espera</translation>
    </message>
    <message>
        <source>Rack</source>
        <translation>Atril</translation>
    </message>
    <message>
        <source>Temporary letter storage</source>
        <translation>Letra en espera</translation>
    </message>
    <message>
        <source>Tile in hand: empty</source>
        <translation>Ficha en la mano: vacía</translation>
    </message>
    <message>
        <source>Click to recalculate the score</source>
        <translation>Pulse para recalcular la puntuación</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Get more random tiles and recalculate the score</source>
        <translation>Robar más fichas al azar y recalcular la puntuación</translation>
    </message>
    <message>
        <source>Get Tiles</source>
        <translation>Robar</translation>
    </message>
    <message>
        <source>Shows the number of tiles left to be played</source>
        <translation>Número de fichas que quedan por jugar</translation>
    </message>
    <message>
        <source>Tiles Left</source>
        <translation>Sin jugar</translation>
    </message>
    <message>
        <source>Clear the board and start a new game</source>
        <translation>Vaciar el tablero y empezar una partida nueva</translation>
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
        <translation>Guardar &amp;como...</translation>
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
        <translation>&amp;Acerca de Tesselo...</translation>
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
        <source>A letter-tile game. Tab goes through the board, New Game, the tile in hand, the rack and Get Tiles. On the board or the rack: arrow keys move, Space picks up, Enter puts down. Ctrl+arrow keys move all the words. Ctrl+N: new game. Ctrl+R: the score and the tiles left.</source>
        <translation>Un juego de fichas con letras. Tab recorre el tablero, Nueva partida, la ficha en la mano, el atril y Robar. En el tablero o el atril: las flechas mueven, Espacio coge, Intro coloca. Ctrl+flechas mueven todas las palabras. Ctrl+N: nueva partida. Ctrl+R: el total y las fichas sin jugar.</translation>
    </message>
    <message>
        <source>16 columns by 16 rows. The arrow keys, Home, End, Page Up and Page Down move the current square; Space picks up the tile there, Enter puts the tile in hand down there. Ctrl with an arrow key moves all the words.</source>
        <translation>16 columnas por 16 filas. Las flechas, Inicio, Fin, Re Pág y Av Pág mueven la casilla actual; Espacio coge la ficha de ahí, Intro coloca ahí la ficha de la mano. Ctrl con una flecha mueve todas las palabras.</translation>
    </message>
    <message>
        <source>Your tiles, 2 columns by 6 rows. The arrow keys move the current slot; Space picks up the tile there, Enter puts the tile in hand back there.</source>
        <translation>Sus fichas, 2 columnas por 6 filas. Las flechas mueven la casilla actual; Espacio coge la ficha de ahí, Intro devuelve ahí la ficha de la mano.</translation>
    </message>
    <message>
        <source>Holds one tile. Space on the rack or the board picks a tile up into it, Enter puts it down.</source>
        <translation>Guarda una ficha. Espacio en el atril o el tablero la coge, Intro la coloca.</translation>
    </message>
    <message>
        <source>Ctrl+R recounts the score and says it with the tiles left.</source>
        <translation>Ctrl+R vuelve a contar el total y lo dice con las fichas sin jugar.</translation>
    </message>
    <message>
        <source>Space draws tiles into the empty rack slots and recounts the score.</source>
        <translation>Espacio roba fichas para las casillas vacías del atril y vuelve a contar el total.</translation>
    </message>
    <message>
        <source>Ctrl+R says the score and the tiles left.</source>
        <translation>Ctrl+R dice el total y las fichas sin jugar.</translation>
    </message>
    <message>
        <source>Space, or Ctrl+N anywhere, asks whether to start a new game.</source>
        <translation>Espacio, o Ctrl+N en cualquier lugar, pregunta si empezar una nueva partida.</translation>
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
