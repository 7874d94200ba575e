<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ConfirmBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmação</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Tesselo Save Files (*.tsg)</source>
        <translation>Jogos salvos do Tesselo (*.tsg)</translation>
    </message>
    <message>
        <source>Tesselo Files (*.tsg)</source>
        <translation>Arquivos do Tesselo (*.tsg)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>The game could not be opened from %1: %2</source>
        <extracomment>%1: the file&apos;s path; %2: why, a sentence of its own: the system&apos;s reason or one of &quot;the file could not be opened&quot; and &quot;the file could not be read&quot;.</extracomment>
        <translation>Não foi possível abrir o jogo a partir de %1: %2</translation>
    </message>
    <message>
        <source>The game was not saved to %1: %2</source>
        <extracomment>%1: the file&apos;s path; %2: why, a sentence of its own: the system&apos;s reason or one of &quot;the file could not be created&quot;, &quot;not every byte could be written&quot; and &quot;the file could not be replaced&quot;.</extracomment>
        <translation>O jogo não foi salvo em %1: %2</translation>
    </message>
</context>
<context>
    <name>SaveGameFile</name>
    <message>
        <source>the file could not be created</source>
        <extracomment>Why a save failed: follows &quot;The game was not saved to …: &quot; as a sentence of its own.</extracomment>
        <translation>não foi possível criar o arquivo</translation>
    </message>
    <message>
        <source>not every byte could be written</source>
        <extracomment>Why a save failed: follows &quot;The game was not saved to …: &quot; as a sentence of its own.</extracomment>
        <translation>nem todos os bytes puderam ser gravados</translation>
    </message>
    <message>
        <source>the file could not be replaced</source>
        <extracomment>Why a save failed: follows &quot;The game was not saved to …: &quot; as a sentence of its own.</extracomment>
        <translation>não foi possível substituir o arquivo</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <extracomment>Why an open failed: follows &quot;The game could not be opened from …: &quot; as a sentence of its own.</extracomment>
        <translation>não foi possível abrir o arquivo</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <extracomment>Why an open failed: follows &quot;The game could not be opened from …: &quot; as a sentence of its own.</extracomment>
        <translation>não foi possível ler o arquivo</translation>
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
        <translation>Jogo de peças com letras</translation>
    </message>
    <message>
        <source>Build a block of interlocking words from random letter tiles</source>
        <extracomment>One line that sums the game up, in menus and software centres.</extracomment>
        <translation>Monte um bloco de palavras cruzadas com peças de letras sorteadas</translation>
    </message>
    <message>
        <source>words;letters;tiles;crossword;board game;</source>
        <extracomment>Words a player may search for, each followed by a semicolon, with no spaces around them.</extracomment>
        <translation>palavras;letras;peças;palavras cruzadas;jogo de tabuleiro;jogo de palavras;</translation>
    </message>
    <message>
        <source>Tesselo is a letter-tile board game for one player. Draw tiles at random from a bag of 98 letters into your rack, carry them one at a time through your hand onto a 16 by 16 board and build a block of interlocking words.</source>
        <translation>Tesselo é um jogo de tabuleiro com peças de letras para um jogador. Compre peças ao acaso de um saco de 98 letras para o seu suporte, leve-as uma de cada vez pela sua mão até um tabuleiro de 16 por 16 e monte um bloco de palavras cruzadas.</translation>
    </message>
    <message>
        <source>There is no dictionary: you judge your own words. Every pair of tiles that touch across an edge scores two points. Move the whole block of words around the board, save a game and open it again, print the board and choose the font of the tiles.</source>
        <translation>Não há dicionário: você mesmo julga as suas palavras. Cada par de peças que se tocam por um lado vale dois pontos. Mova todo o bloco de palavras pelo tabuleiro, salve um jogo e abra-o novamente, imprima o tabuleiro e escolha a fonte das peças.</translation>
    </message>
    <message>
        <source>Play with the mouse or entirely with the keyboard. Screen readers such as Orca read the board, the rack and every play. How to Play (F1) explains the rules and every key.</source>
        <translation>Jogue com o mouse ou inteiramente com o teclado. Leitores de tela como o Orca leem o tabuleiro, o suporte e cada jogada. Como jogar (F1) explica as regras e todas as teclas.</translation>
    </message>
    <message>
        <source>A game in progress: interlocking words on the board, a full rack and the score</source>
        <extracomment>The caption of the screenshot of a game in progress.</extracomment>
        <translation>Um jogo em andamento: palavras cruzadas no tabuleiro, um suporte cheio e a pontuação</translation>
    </message>
    <message>
        <source>How to Play (F1) explains the rules and every key in the game&apos;s own window. The game can be played entirely with the keyboard and with a screen reader, speaks ten languages, saves, opens and prints games, and comes as a Debian package with a manual page.</source>
        <extracomment>What this version brings the player, in the software centre&apos;s list of versions.</extracomment>
        <translation>Como jogar (F1) explica as regras e todas as teclas numa janela do próprio jogo. O jogo pode ser jogado inteiramente com o teclado e com um leitor de tela, fala dez idiomas, salva, abre e imprime jogos e vem como pacote Debian com uma página de manual.</translation>
    </message>
    <message>
        <source>On a touch screen, tap a tile to pick it up and tap an empty square to put it down, or drag it there with your finger.</source>
        <translation>Numa tela sensível ao toque, toque numa peça para pegá-la e toque numa casa vazia para colocá-la, ou arraste-a até lá com o dedo.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number.</extracomment>
        <translation>Versão %1</translation>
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
            <numerusform>Peças restantes: %n.</numerusform>
            <numerusform>Peças restantes: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Score: %1.</source>
        <comment>spoken</comment>
        <extracomment>A sentence of its own: after &quot;Drew …&quot; and &quot;No tiles drawn.&quot; (then &quot;Tiles left: …&quot; comes before it), after &quot;Game opened.&quot; and alone before &quot;Tiles left: …&quot;. %1: the score.</extracomment>
        <translation>Pontuação: %1.</translation>
    </message>
    <message>
        <source>Picked up %1.</source>
        <extracomment>%1: the tile now in the hand, a letter&apos;s name or the star. A voice says a lone letter as a letter before a full stop or a comma: keep %1 there.</extracomment>
        <translation>Na mão: %1.</translation>
    </message>
    <message>
        <source>On the board, column %1, row %2, put down %3.</source>
        <extracomment>%1, %2: where on the board, counted from 1; %3: the tile put down, a letter&apos;s name or the star. A voice says a lone letter as a letter before a full stop: keep %3 last.</extracomment>
        <translation>Peça colocada no tabuleiro, coluna %1, linha %2: %3.</translation>
    </message>
    <message>
        <source>On the rack, column %1, row %2, put down %3.</source>
        <extracomment>%1, %2: where on the rack, counted from 1; %3: the tile put back, a letter&apos;s name or the star. A voice says a lone letter as a letter before a full stop: keep %3 last.</extracomment>
        <translation>Peça devolvida ao suporte, coluna %1, linha %2: %3.</translation>
    </message>
    <message>
        <source>Moved all the words up.</source>
        <translation>Todas as palavras movidas para cima.</translation>
    </message>
    <message>
        <source>Moved all the words down.</source>
        <translation>Todas as palavras movidas para baixo.</translation>
    </message>
    <message>
        <source>Moved all the words left.</source>
        <translation>Todas as palavras movidas para a esquerda.</translation>
    </message>
    <message>
        <source>Moved all the words right.</source>
        <translation>Todas as palavras movidas para a direita.</translation>
    </message>
    <message>
        <source>No tiles drawn.</source>
        <extracomment>The first sentence when Get Tiles found no empty slot; &quot;Tiles left: …&quot; and &quot;Score: …&quot; follow.</extracomment>
        <translation>Nenhuma peça comprada.</translation>
    </message>
    <message numerus="yes">
        <source>Drew %1.</source>
        <extracomment>The first sentence after Get Tiles; &quot;Tiles left: …&quot; and &quot;Score: …&quot; follow. %1: the tiles drawn, a spoken list; n: how many.</extracomment>
        <translation>
            <numerusform>Peça comprada: %1.</numerusform>
            <numerusform>Peças compradas: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game. Dealt %1.</source>
        <extracomment>The first sentences of a new game; &quot;Tiles left: …&quot; follows. %1: the tiles dealt into the rack, a spoken list; n: how many.</extracomment>
        <translation>
            <numerusform>Novo jogo. Peça distribuída: %1.</numerusform>
            <numerusform>Novo jogo. Peças distribuídas: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Game opened.</source>
        <extracomment>The first sentence after a saved game is opened; &quot;Score: …&quot; and &quot;Tiles left: …&quot; follow.</extracomment>
        <translation>Jogo aberto.</translation>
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
        <translation>%1, e %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, when the last item is one of the tiles that take the other join</comment>
        <extracomment>The same join, used instead when the last tile is one of those listed in the message &quot;-&quot; (the tiles that take the other join): Spanish &quot;%1 e %2&quot; before the sound i. %1 the items before, %2 the last tile&apos;s name. Where your language has one join only, copy the usual one.</extracomment>
        <translation>%1, e %2</translation>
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
        <translation>Fonte</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Fonte:</translation>
    </message>
    <message>
        <source>&amp;Size (points):</source>
        <translation>&amp;Tamanho (pontos):</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Negrito</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Itálico</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efeitos</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Sublinhado</translation>
    </message>
    <message>
        <source>Stri&amp;ke-out</source>
        <translation>Tac&amp;hado</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Cor:</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordô</translation>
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
        <translation>Azul-marinho</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Azul-petróleo</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinza</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Prata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Verde-limão</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fúcsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Amostra</translation>
    </message>
</context>
<context>
    <name>THowToPlay</name>
    <message>
        <source>How to Play</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>The rules and every key of the game. The arrow keys, Page Up and Page Down scroll; Escape closes the window.</source>
        <translation>As regras e todas as teclas do jogo. As teclas de seta, Page Up e Page Down rolam o texto; Esc fecha a janela.</translation>
    </message>
    <message>
        <source>Build a block of interlocking words on the board from letter tiles drawn at random. There is no dictionary: you judge your own words.</source>
        <translation>Monte no tabuleiro um bloco de palavras cruzadas com peças de letras compradas ao acaso. Não há dicionário: você mesmo julga as suas palavras.</translation>
    </message>
    <message>
        <source>The score</source>
        <translation>A pontuação</translation>
    </message>
    <message>
        <source>Every pair of tiles that touch across an edge scores two points, whatever their letters; tiles that touch only at a corner score nothing. The score is not recounted while you move tiles: Get Tiles recounts it, and so does a click on the score or Ctrl+R.</source>
        <translation>Cada par de peças que se tocam por um lado vale dois pontos, sejam quais forem as suas letras; peças que se tocam só por um canto não valem nada. A pontuação não é recontada enquanto você move peças: Comprar a reconta, assim como um clique na pontuação ou Ctrl+R.</translation>
    </message>
    <message>
        <source>The bag, the rack, the stars and the hand</source>
        <translation>O saco, o suporte, as estrelas e a mão</translation>
    </message>
    <message>
        <source>New Game (the button, File &gt; New Game or Ctrl+N) asks whether you are sure, then clears the board, fills the bag with 98 letters and deals ten of them into the rack. Two star tiles wait at the bottom of the rack: a star has no letter but scores like any other tile.</source>
        <translation>Novo jogo (o botão, Arquivo &gt; Novo jogo ou Ctrl+N) pergunta se você tem certeza, depois limpa o tabuleiro, enche o saco com 98 letras e distribui dez delas no suporte. Duas estrelas esperam na parte de baixo do suporte: uma estrela não tem letra, mas vale pontos como qualquer outra peça.</translation>
    </message>
    <message>
        <source>Get Tiles fills the empty slots of the rack from the bag. The number under the rack shows the tiles left in the bag; the line at the bottom of the window shows the bag in alphabetical order, with a full stop for every letter already drawn.</source>
        <translation>Comprar preenche os lugares vazios do suporte com peças do saco. O número abaixo do suporte mostra as peças restantes no saco; a linha na parte de baixo da janela mostra o saco em ordem alfabética, com um ponto para cada letra já comprada.</translation>
    </message>
    <message>
        <source>The hand is the single square beside the rack. It holds one tile: every tile goes through it, from the rack to the board, from the board back to the rack, or from one square of the board to another. Any empty square of the board takes any tile.</source>
        <translation>A mão é a casa única ao lado do suporte. Ela segura uma peça: toda peça passa por ela, do suporte para o tabuleiro, do tabuleiro de volta para o suporte ou de uma casa do tabuleiro para outra. Qualquer casa vazia do tabuleiro aceita qualquer peça.</translation>
    </message>
    <message>
        <source>With the mouse</source>
        <translation>Com o mouse</translation>
    </message>
    <message>
        <source>Left-click a tile on the rack or the board to pick it up into the hand; while the hand holds a tile, a left-click does nothing. Right-click an empty square of the board, or an empty slot of the rack, to put the tile in hand down there.</source>
        <translation>Clique com o botão esquerdo numa peça do suporte ou do tabuleiro para pegá-la na mão; enquanto a mão segura uma peça, um clique com o botão esquerdo não faz nada. Clique com o botão direito numa casa vazia do tabuleiro, ou num lugar vazio do suporte, para colocar ali a peça na mão.</translation>
    </message>
    <message>
        <source>With the keyboard</source>
        <translation>Com o teclado</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab go through the board, New Game, the hand, the rack and Get Tiles.</source>
        <translation>Tab e Shift+Tab percorrem o tabuleiro, Novo jogo, a mão, o suporte e Comprar.</translation>
    </message>
    <message>
        <source>On the board or the rack, the arrow keys move the current square by one; Home and End go to the first and last column, Page Up and Page Down to the top and bottom row.</source>
        <translation>No tabuleiro ou no suporte, as teclas de seta movem a casa atual uma posição; Home e End vão para a primeira e a última coluna, Page Up e Page Down para a linha de cima e a de baixo.</translation>
    </message>
    <message>
        <source>Space picks up the tile on the current square, as a left-click does; Enter or Return puts the tile in hand down there, as a right-click does.</source>
        <translation>Espaço pega a peça da casa atual, como um clique com o botão esquerdo; Enter coloca ali a peça na mão, como um clique com o botão direito.</translation>
    </message>
    <message>
        <source>Ctrl+Up, Ctrl+Down, Ctrl+Left and Ctrl+Right move all the words.</source>
        <translation>Ctrl+Seta para cima, Ctrl+Seta para baixo, Ctrl+Seta para a esquerda e Ctrl+Seta para a direita movem todas as palavras.</translation>
    </message>
    <message>
        <source>Ctrl+R recounts the score.</source>
        <translation>Ctrl+R reconta a pontuação.</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game, Ctrl+O opens a saved game and Ctrl+P prints.</source>
        <translation>Ctrl+N começa um novo jogo, Ctrl+O abre um jogo salvo e Ctrl+P imprime.</translation>
    </message>
    <message>
        <source>F1 opens this window and Escape closes it. Alt+F, Alt+E and Alt+H open the File, Edit and Help menus.</source>
        <translation>F1 abre esta janela e Esc a fecha. Alt+A, Alt+E e Alt+J abrem os menus Arquivo, Editar e Ajuda.</translation>
    </message>
    <message>
        <source>Moving all the words</source>
        <translation>Mover todas as palavras</translation>
    </message>
    <message>
        <source>The arrow buttons around the board, or Ctrl with an arrow key, move everything on the board one square that way. A move is refused, with a message, while the row or column at that edge holds a tile.</source>
        <translation>Os botões de seta em volta do tabuleiro, ou Ctrl com uma tecla de seta, movem todo o conteúdo do tabuleiro uma casa nessa direção. O movimento é recusado, com uma mensagem, enquanto a linha ou a coluna dessa borda tiver uma peça.</translation>
    </message>
    <message>
        <source>Saving, opening and printing</source>
        <translation>Salvar, abrir e imprimir</translation>
    </message>
    <message>
        <source>File &gt; Save As keeps the game in a file; File &gt; Open a Saved Game (Ctrl+O) brings it back and recounts the score. The tile in hand is not saved. File &gt; Print (Ctrl+P) prints a picture of the window, and Edit &gt; Font chooses the font of the tiles for this run. Nothing else is kept: the next run starts with an empty board.</source>
        <translation>Arquivo &gt; Salvar como guarda o jogo num arquivo; Arquivo &gt; Abrir um jogo salvo (Ctrl+O) o traz de volta e reconta a pontuação. A peça na mão não é salva. Arquivo &gt; Imprimir (Ctrl+P) imprime uma imagem da janela, e Editar &gt; Fonte escolhe a fonte das peças para esta execução. Nada mais é guardado: a próxima execução começa com um tabuleiro vazio.</translation>
    </message>
    <message>
        <source>With a screen reader</source>
        <translation>Com um leitor de tela</translation>
    </message>
    <message>
        <source>The board and the rack are tables. Each square is read as its letter, &quot;%1&quot; or &quot;%2&quot;, with its column and row counted from 1; the hand is read with its tile, as &quot;%3&quot; while it is empty. After every play the game says what happened: the tile picked up, where a tile was put down, which way the words moved, the letters drawn with the tiles left and the score.</source>
        <translation>O tabuleiro e o suporte são tabelas. Cada casa é lida como a sua letra, “%1” ou “%2”, com a sua coluna e a sua linha contadas a partir de 1; a mão é lida com a sua peça, como “%3” enquanto está vazia. Depois de cada jogada, o jogo diz o que aconteceu: a peça que foi para a mão, onde uma peça foi colocada, para que lado as palavras foram movidas, as letras compradas com as peças restantes e a pontuação.</translation>
    </message>
    <message>
        <source>With a touch screen</source>
        <translation>Com uma tela sensível ao toque</translation>
    </message>
    <message>
        <source>Tap a tile on the rack or the board to pick it up into the hand, then tap an empty square or slot to put it down there. Or drag the tile with your finger and lift it over an empty square or slot: a dark frame shows where it will land. Lifted anywhere else, the tile stays in the hand and the next tap puts it down. Touch and hold, or tap with two fingers, to do what a right-click does. The buttons, the arrows and the score answer a tap, and a finger scrolls this text.</source>
        <translation>Toque numa peça do suporte ou do tabuleiro para pegá-la na mão e depois toque numa casa vazia ou num lugar vazio para colocá-la ali. Ou arraste a peça com o dedo e levante-o sobre uma casa ou um lugar vazio: uma moldura escura mostra onde ela vai ficar. Se você levantar o dedo em outro ponto, a peça fica na mão e o próximo toque a coloca. Tocar e segurar, ou tocar com dois dedos, faz o mesmo que um clique com o botão direito. Os botões, os botões de seta e a pontuação respondem a um toque, e o dedo rola este texto.</translation>
    </message>
</context>
<context>
    <name>TLogoAppForm</name>
    <message>
        <source>A letter-tile game. Tab goes through the board, New Game, the hand, the rack and Get Tiles. On the board or the rack: arrow keys move, Space picks up, Enter puts down. Ctrl+arrow keys move all the words. Ctrl+N: new game. Ctrl+R: the score and the tiles left.</source>
        <translation>Um jogo de peças com letras. Tab percorre o tabuleiro, Novo jogo, a mão, o suporte e Comprar. No tabuleiro ou no suporte: as teclas de seta movem, Espaço pega, Enter coloca. Ctrl+teclas de seta movem todas as palavras. Ctrl+N: novo jogo. Ctrl+R: a pontuação e as peças restantes.</translation>
    </message>
    <message>
        <source>Playing board. Right click to place a letter from the temporary storage</source>
        <translation>Tabuleiro. Clique com o botão direito para colocar aqui a peça na mão</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>16 columns by 16 rows. The arrow keys, Home, End, Page Up and Page Down move the current square; Space picks up the tile there, Enter puts the tile in hand down there. Ctrl with an arrow key moves all the words.</source>
        <translation>16 colunas por 16 linhas. As teclas de seta, Home, End, Page Up e Page Down movem a casa atual; Espaço pega a peça dali, Enter coloca ali a peça na mão. Ctrl com uma tecla de seta move todas as palavras.</translation>
    </message>
    <message>
        <source>Working tiles, Left click to select a letter for the temporary storage</source>
        <translation>Suas peças. Clique com o botão esquerdo para pegar uma peça na mão</translation>
    </message>
    <message>
        <source>Rack</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Your tiles, 2 columns by 6 rows. The arrow keys move the current slot; Space picks up the tile there, Enter puts the tile in hand back there.</source>
        <translation>Suas peças, 2 colunas por 6 linhas. As teclas de seta movem o lugar atual; Espaço pega a peça dali, Enter devolve ali a peça na mão.</translation>
    </message>
    <message>
        <source>Temporary letter storage</source>
        <translation>Mão: segura uma peça</translation>
    </message>
    <message>
        <source>Tile in hand: empty</source>
        <translation>Peça na mão: vazia</translation>
    </message>
    <message>
        <source>Holds one tile. Space on the rack or the board picks a tile up into it, Enter puts it down.</source>
        <translation>Segura uma peça. Espaço no suporte ou no tabuleiro pega uma peça para ela, Enter a coloca.</translation>
    </message>
    <message>
        <source>Click to recalculate the score</source>
        <translation>Clique para recontar a pontuação</translation>
    </message>
    <message>
        <source>Ctrl+R recounts the score and says it with the tiles left.</source>
        <translation>Ctrl+R reconta a pontuação e a anuncia com as peças restantes.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Get more random tiles and recalculate the score</source>
        <translation>Comprar mais peças ao acaso e recontar a pontuação</translation>
    </message>
    <message>
        <source>Space draws tiles into the empty rack slots and recounts the score.</source>
        <translation>Espaço compra peças para os lugares vazios do suporte e reconta a pontuação.</translation>
    </message>
    <message>
        <source>Get Tiles</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Shows the number of tiles left to be played</source>
        <translation>Mostra o número de peças que restam para jogar</translation>
    </message>
    <message>
        <source>Ctrl+R says the score and the tiles left.</source>
        <translation>Ctrl+R anuncia a pontuação e as peças restantes.</translation>
    </message>
    <message>
        <source>Tiles Left</source>
        <translation>a jogar</translation>
    </message>
    <message>
        <source>Clear the board and start a new game</source>
        <translation>Limpar o tabuleiro e começar um novo jogo</translation>
    </message>
    <message>
        <source>New Game</source>
        <comment>the button&apos;s name for a screen reader</comment>
        <extracomment>The full term, where the caption had to be shortened to fit the button.</extracomment>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Space, or Ctrl+N anywhere, asks whether to start a new game.</source>
        <translation>Espaço, ou Ctrl+N em qualquer lugar, pergunta se deve começar um novo jogo.</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Move all the words up</source>
        <translation>Mover todas as palavras para cima</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Para cima</translation>
    </message>
    <message>
        <source>Move all the words right</source>
        <translation>Mover todas as palavras para a direita</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Para a direita</translation>
    </message>
    <message>
        <source>Move all the words left</source>
        <translation>Mover todas as palavras para a esquerda</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Para a esquerda</translation>
    </message>
    <message>
        <source>Move all the words down</source>
        <translation>Mover todas as palavras para baixo</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Para baixo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Open a Saved Game</source>
        <translation>&amp;Abrir um jogo salvo</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salvar &amp;como…</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Fonte</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Como jogar</translation>
    </message>
    <message>
        <source>&amp;About Tesselo...</source>
        <translation>&amp;Sobre o Tesselo</translation>
    </message>
    <message>
        <source>Tile in hand: %1</source>
        <translation>Peça na mão: %1</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Tem certeza?</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words up because the top row is not empty.</source>
        <translation>Não é possível mover as palavras para cima, porque a linha de cima não está vazia.</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words down because the bottom row is not empty.</source>
        <translation>Não é possível mover as palavras para baixo, porque a linha de baixo não está vazia.</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words left because the left column is not empty.</source>
        <translation>Não é possível mover as palavras para a esquerda, porque a coluna da esquerda não está vazia.</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words right because the right column is not empty.</source>
        <translation>Não é possível mover as palavras para a direita, porque a coluna da direita não está vazia.</translation>
    </message>
    <message>
        <source>The printer could not be started: nothing was printed.</source>
        <translation>Não foi possível iniciar a impressora: nada foi impresso.</translation>
    </message>
</context>
<context>
    <name>TileGridAccessible</name>
    <message>
        <source>column %1</source>
        <translation>coluna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>linha %1</translation>
    </message>
</context>
<context>
    <name>TileText</name>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>star</source>
        <translation>estrela</translation>
    </message>
</context>
</TS>
