<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ConfirmBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Tesselo Save Files (*.tsg)</source>
        <translation>Parties Tesselo enregistrées (*.tsg)</translation>
    </message>
    <message>
        <source>Tesselo Files (*.tsg)</source>
        <translation>Fichiers Tesselo (*.tsg)</translation>
    </message>
    <message>
        <source>The game could not be opened from %1: %2</source>
        <extracomment>%1: the file&apos;s path; %2: why, a sentence of its own: the system&apos;s reason or one of &quot;the file could not be opened&quot; and &quot;the file could not be read&quot;.</extracomment>
        <translation>La partie n’a pas pu être ouverte à partir de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The game was not saved to %1: %2</source>
        <extracomment>%1: the file&apos;s path; %2: why, a sentence of its own: the system&apos;s reason or one of &quot;the file could not be created&quot;, &quot;not every byte could be written&quot; and &quot;the file could not be replaced&quot;.</extracomment>
        <translation>La partie n’a pas été enregistrée dans %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>SaveGameFile</name>
    <message>
        <source>the file could not be created</source>
        <extracomment>Why a save failed: follows &quot;The game was not saved to …: &quot; as a sentence of its own.</extracomment>
        <translation>le fichier n’a pas pu être créé</translation>
    </message>
    <message>
        <source>not every byte could be written</source>
        <extracomment>Why a save failed: follows &quot;The game was not saved to …: &quot; as a sentence of its own.</extracomment>
        <translation>certains octets n’ont pas pu être écrits</translation>
    </message>
    <message>
        <source>the file could not be replaced</source>
        <extracomment>Why a save failed: follows &quot;The game was not saved to …: &quot; as a sentence of its own.</extracomment>
        <translation>le fichier n’a pas pu être remplacé</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <extracomment>Why an open failed: follows &quot;The game could not be opened from …: &quot; as a sentence of its own.</extracomment>
        <translation>le fichier n’a pas pu être ouvert</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <extracomment>Why an open failed: follows &quot;The game could not be opened from …: &quot; as a sentence of its own.</extracomment>
        <translation>le fichier n’a pas pu être lu</translation>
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
        <translation>Jeu de lettres</translation>
    </message>
    <message>
        <source>Build a block of interlocking words from random letter tiles</source>
        <extracomment>One line that sums the game up, in menus and software centres.</extracomment>
        <translation>Construire un bloc de mots entrecroisés avec des lettres tirées au hasard</translation>
    </message>
    <message>
        <source>words;letters;tiles;crossword;board game;</source>
        <extracomment>Words a player may search for, each followed by a semicolon, with no spaces around them.</extracomment>
        <translation>mots;lettres;jetons;mots croisés;jeu de plateau;</translation>
    </message>
    <message>
        <source>Tesselo is a letter-tile board game for one player. Draw tiles at random from a bag of 98 letters into your rack, carry them one at a time through your hand onto a 16 by 16 board and build a block of interlocking words.</source>
        <translation>Tesselo est un jeu de plateau à lettres pour un joueur. Piochez au hasard des jetons dans un sac de 98 lettres pour remplir votre chevalet, portez-les un à un avec votre main sur un plateau de 16 cases sur 16 et construisez un bloc de mots entrecroisés.</translation>
    </message>
    <message>
        <source>There is no dictionary: you judge your own words. Every pair of tiles that touch across an edge scores two points. Move the whole block of words around the board, save a game and open it again, print the board and choose the font of the tiles.</source>
        <translation>Il n’y a pas de dictionnaire&#xa0;: c’est vous qui jugez vos mots. Chaque paire de jetons qui se touchent par un côté rapporte deux points. Déplacez tout le bloc de mots sur le plateau, enregistrez une partie et rouvrez-la, imprimez le plateau et choisissez la police des jetons.</translation>
    </message>
    <message>
        <source>Play with the mouse or entirely with the keyboard. Screen readers such as Orca read the board, the rack and every play. How to Play (F1) explains the rules and every key.</source>
        <translation>Jouez à la souris ou entièrement au clavier. Les lecteurs d’écran comme Orca lisent le plateau, le chevalet et chaque coup. Comment jouer (F1) explique les règles et toutes les touches.</translation>
    </message>
    <message>
        <source>A game in progress: interlocking words on the board, a full rack and the score</source>
        <extracomment>The caption of the screenshot of a game in progress.</extracomment>
        <translation>Une partie en cours&#xa0;: des mots entrecroisés sur le plateau, un chevalet plein et le score</translation>
    </message>
    <message>
        <source>How to Play (F1) explains the rules and every key in the game&apos;s own window. The game can be played entirely with the keyboard and with a screen reader, speaks ten languages, saves, opens and prints games, and comes as a Debian package with a manual page.</source>
        <extracomment>What this version brings the player, in the software centre&apos;s list of versions.</extracomment>
        <translation>Comment jouer (F1) explique les règles et toutes les touches dans une fenêtre du jeu. Le jeu se joue entièrement au clavier et avec un lecteur d’écran, parle dix langues, enregistre, ouvre et imprime les parties, et est livré en paquet Debian avec une page de manuel.</translation>
    </message>
    <message>
        <source>On a touch screen, tap a tile to pick it up and tap an empty square to put it down, or drag it there with your finger.</source>
        <translation>Sur un écran tactile, touchez un jeton pour le prendre et touchez une case vide pour l’y poser, ou faites-le glisser du doigt jusque-là.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>Jeton pris&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Moved all the words up.</source>
        <translation>Tous les mots déplacés vers le haut.</translation>
    </message>
    <message>
        <source>Moved all the words down.</source>
        <translation>Tous les mots déplacés vers le bas.</translation>
    </message>
    <message>
        <source>Moved all the words left.</source>
        <translation>Tous les mots déplacés vers la gauche.</translation>
    </message>
    <message>
        <source>Moved all the words right.</source>
        <translation>Tous les mots déplacés vers la droite.</translation>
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
            <numerusform>Jeton à jouer&#xa0;: %n.</numerusform>
            <numerusform>Jetons à jouer&#xa0;: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Score: %1.</source>
        <comment>spoken</comment>
        <extracomment>A sentence of its own: after &quot;Drew …&quot; and &quot;No tiles drawn.&quot; (then &quot;Tiles left: …&quot; comes before it), after &quot;Game opened.&quot; and alone before &quot;Tiles left: …&quot;. %1: the score.</extracomment>
        <translation>Score&#xa0;: %1.</translation>
    </message>
    <message>
        <source>On the board, column %1, row %2, put down %3.</source>
        <extracomment>%1, %2: where on the board, counted from 1; %3: the tile put down, a letter&apos;s name or the star. A voice says a lone letter as a letter before a full stop: keep %3 last.</extracomment>
        <translation>Jeton posé sur le plateau, colonne %1, ligne %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>On the rack, column %1, row %2, put down %3.</source>
        <extracomment>%1, %2: where on the rack, counted from 1; %3: the tile put back, a letter&apos;s name or the star. A voice says a lone letter as a letter before a full stop: keep %3 last.</extracomment>
        <translation>Jeton reposé sur le chevalet, colonne %1, ligne %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>No tiles drawn.</source>
        <extracomment>The first sentence when Get Tiles found no empty slot; &quot;Tiles left: …&quot; and &quot;Score: …&quot; follow.</extracomment>
        <translation>Aucun jeton pioché.</translation>
    </message>
    <message numerus="yes">
        <source>Drew %1.</source>
        <extracomment>The first sentence after Get Tiles; &quot;Tiles left: …&quot; and &quot;Score: …&quot; follow. %1: the tiles drawn, a spoken list; n: how many.</extracomment>
        <translation>
            <numerusform>Jeton pioché&#xa0;: %1.</numerusform>
            <numerusform>Jetons piochés&#xa0;: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game. Dealt %1.</source>
        <extracomment>The first sentences of a new game; &quot;Tiles left: …&quot; follows. %1: the tiles dealt into the rack, a spoken list; n: how many.</extracomment>
        <translation>
            <numerusform>Nouvelle partie. Jeton distribué&#xa0;: %1.</numerusform>
            <numerusform>Nouvelle partie. Jetons distribués&#xa0;: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Game opened.</source>
        <extracomment>The first sentence after a saved game is opened; &quot;Score: …&quot; and &quot;Tiles left: …&quot; follow.</extracomment>
        <translation>Partie ouverte.</translation>
    </message>
    <message>
        <source>a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|p|q|r|s|t|u|v|w|x|y|z</source>
        <comment>the names of the letters a to z in a spoken sentence, separated by |</comment>
        <extracomment>The 26 names of the letters a to z, in this order, separated by |. A spoken sentence says a tile by its name from here (&quot;Picked up b.&quot;, &quot;Drew a, b, and c.&quot;). Write each as the letter itself where your language&apos;s espeak-ng voice says that letter as a letter, and its name written out where the voice would read the bare letter as a word (French &quot;i grec&quot;, Spanish &quot;i griega&quot;). Exactly 26 names, none empty, or the program says the bare letters.</extracomment>
        <translation>a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|p|q|r|s|t|u|v|w|x|i grec|z</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item</comment>
        <extracomment>Joins a spoken list&apos;s last item: %1 the items before (already joined by &quot;%1, %2&quot;), %2 the last tile&apos;s name (a letter&apos;s name or the star). &quot;Drew a, b, and c.&quot;</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, when the last item is one of the tiles that take the other join</comment>
        <extracomment>The same join, used instead when the last tile is one of those listed in the message &quot;-&quot; (the tiles that take the other join): Spanish &quot;%1 e %2&quot; before the sound i. %1 the items before, %2 the last tile&apos;s name. Where your language has one join only, copy the usual one.</extracomment>
        <translation>%1 et %2</translation>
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
        <translation>Police</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Police&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Size (points):</source>
        <translation>&amp;Taille (points)&#xa0;:</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Gras</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Italique</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Souligné</translation>
    </message>
    <message>
        <source>Stri&amp;ke-out</source>
        <translation>&amp;Barré</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Bleu canard</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Vert vif</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>THowToPlay</name>
    <message>
        <source>How to Play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>The rules and every key of the game. The arrow keys, Page Up and Page Down scroll; Escape closes the window.</source>
        <translation>Les règles et toutes les touches du jeu. Les flèches, Page précédente et Page suivante font défiler le texte&#xa0;; Échap ferme la fenêtre.</translation>
    </message>
    <message>
        <source>Build a block of interlocking words on the board from letter tiles drawn at random. There is no dictionary: you judge your own words.</source>
        <translation>Construisez sur le plateau un bloc de mots entrecroisés avec des lettres piochées au hasard. Il n’y a pas de dictionnaire&#xa0;: c’est vous qui jugez vos mots.</translation>
    </message>
    <message>
        <source>The score</source>
        <translation>Le score</translation>
    </message>
    <message>
        <source>Every pair of tiles that touch across an edge scores two points, whatever their letters; tiles that touch only at a corner score nothing. The score is not recounted while you move tiles: Get Tiles recounts it, and so does a click on the score or Ctrl+R.</source>
        <translation>Chaque paire de jetons qui se touchent par un côté rapporte deux points, quelles que soient leurs lettres&#xa0;; des jetons qui ne se touchent que par un coin ne rapportent rien. Le score n’est pas recompté pendant que vous déplacez des jetons&#xa0;: Piocher le recompte, tout comme un clic sur le score ou Ctrl+R.</translation>
    </message>
    <message>
        <source>The bag, the rack, the stars and the hand</source>
        <translation>Le sac, le chevalet, les étoiles et la main</translation>
    </message>
    <message>
        <source>New Game (the button, File &gt; New Game or Ctrl+N) asks whether you are sure, then clears the board, fills the bag with 98 letters and deals ten of them into the rack. Two star tiles wait at the bottom of the rack: a star has no letter but scores like any other tile.</source>
        <translation>Nouvelle partie (le bouton, Fichier &gt; Nouvelle partie ou Ctrl+N) demande confirmation, puis vide le plateau, remplit le sac de 98 lettres et en distribue dix sur le chevalet. Deux étoiles attendent en bas du chevalet&#xa0;: une étoile ne porte aucune lettre, mais elle rapporte des points comme les autres.</translation>
    </message>
    <message>
        <source>Get Tiles fills the empty slots of the rack from the bag. The number under the rack shows the tiles left in the bag; the line at the bottom of the window shows the bag in alphabetical order, with a full stop for every letter already drawn.</source>
        <translation>Piocher remplit les emplacements vides du chevalet à partir du sac. Le nombre sous le chevalet indique les jetons à jouer encore dans le sac&#xa0;; la ligne en bas de la fenêtre montre le sac dans l’ordre alphabétique, avec un point pour chaque lettre déjà piochée.</translation>
    </message>
    <message>
        <source>The hand is the single square beside the rack. It holds one tile: every tile goes through it, from the rack to the board, from the board back to the rack, or from one square of the board to another. Any empty square of the board takes any tile.</source>
        <translation>La main est la case unique à côté du chevalet. Elle tient un jeton&#xa0;: chaque jeton passe par elle, du chevalet au plateau, du plateau au chevalet ou d’une case du plateau à une autre. Toute case vide du plateau accepte tout jeton.</translation>
    </message>
    <message>
        <source>With the mouse</source>
        <translation>À la souris</translation>
    </message>
    <message>
        <source>Left-click a tile on the rack or the board to pick it up into the hand; while the hand holds a tile, a left-click does nothing. Right-click an empty square of the board, or an empty slot of the rack, to put the tile in hand down there.</source>
        <translation>Un clic gauche sur un jeton du chevalet ou du plateau le prend dans la main&#xa0;; tant que la main tient un jeton, un clic gauche ne fait rien. Un clic droit sur une case vide du plateau, ou un emplacement vide du chevalet, y pose le jeton en main.</translation>
    </message>
    <message>
        <source>With the keyboard</source>
        <translation>Au clavier</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab go through the board, New Game, the hand, the rack and Get Tiles.</source>
        <translation>Tab et Maj+Tab parcourent le plateau, Nouvelle partie, la main, le chevalet et Piocher.</translation>
    </message>
    <message>
        <source>On the board or the rack, the arrow keys move the current square by one; Home and End go to the first and last column, Page Up and Page Down to the top and bottom row.</source>
        <translation>Sur le plateau ou le chevalet, les flèches déplacent la case active d’un cran&#xa0;; Début et Fin vont à la première et à la dernière colonne, Page précédente et Page suivante à la ligne du haut et à celle du bas.</translation>
    </message>
    <message>
        <source>Space picks up the tile on the current square, as a left-click does; Enter or Return puts the tile in hand down there, as a right-click does.</source>
        <translation>Espace prend le jeton de la case active, comme un clic gauche&#xa0;; Entrée y pose le jeton en main, comme un clic droit.</translation>
    </message>
    <message>
        <source>Ctrl+Up, Ctrl+Down, Ctrl+Left and Ctrl+Right move all the words.</source>
        <translation>Ctrl+Haut, Ctrl+Bas, Ctrl+Gauche et Ctrl+Droite déplacent tous les mots.</translation>
    </message>
    <message>
        <source>Ctrl+R recounts the score.</source>
        <translation>Ctrl+R recompte le score.</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game, Ctrl+O opens a saved game and Ctrl+P prints.</source>
        <translation>Ctrl+N commence une nouvelle partie, Ctrl+O ouvre une partie enregistrée et Ctrl+P imprime.</translation>
    </message>
    <message>
        <source>F1 opens this window and Escape closes it. Alt+F, Alt+E and Alt+H open the File, Edit and Help menus.</source>
        <translation>F1 ouvre cette fenêtre et Échap la ferme. Alt+F, Alt+É et Alt+A ouvrent les menus Fichier, Édition et Aide.</translation>
    </message>
    <message>
        <source>Moving all the words</source>
        <translation>Déplacer tous les mots</translation>
    </message>
    <message>
        <source>The arrow buttons around the board, or Ctrl with an arrow key, move everything on the board one square that way. A move is refused, with a message, while the row or column at that edge holds a tile.</source>
        <translation>Les boutons fléchés autour du plateau, ou Ctrl avec une flèche, déplacent tout le contenu du plateau d’une case dans cette direction. Le déplacement est refusé, avec un message, tant que la ligne ou la colonne de ce bord contient un jeton.</translation>
    </message>
    <message>
        <source>Saving, opening and printing</source>
        <translation>Enregistrer, ouvrir et imprimer</translation>
    </message>
    <message>
        <source>File &gt; Save As keeps the game in a file; File &gt; Open a Saved Game (Ctrl+O) brings it back and recounts the score. The tile in hand is not saved. File &gt; Print (Ctrl+P) prints a picture of the window, and Edit &gt; Font chooses the font of the tiles for this run. Nothing else is kept: the next run starts with an empty board.</source>
        <translation>Fichier &gt; Enregistrer sous garde la partie dans un fichier&#xa0;; Fichier &gt; Ouvrir une partie enregistrée (Ctrl+O) la reprend et recompte le score. Le jeton en main n’est pas enregistré. Fichier &gt; Imprimer (Ctrl+P) imprime une image de la fenêtre, et Édition &gt; Police choisit la police des jetons pour cette session. Rien d’autre n’est gardé&#xa0;: la session suivante commence avec un plateau vide.</translation>
    </message>
    <message>
        <source>With a screen reader</source>
        <translation>Avec un lecteur d’écran</translation>
    </message>
    <message>
        <source>The board and the rack are tables. Each square is read as its letter, &quot;%1&quot; or &quot;%2&quot;, with its column and row counted from 1; the hand is read with its tile, as &quot;%3&quot; while it is empty. After every play the game says what happened: the tile picked up, where a tile was put down, which way the words moved, the letters drawn with the tiles left and the score.</source>
        <translation>Le plateau et le chevalet sont des tableaux. Chaque case est lue comme sa lettre, «&#xa0;%1&#xa0;» ou «&#xa0;%2&#xa0;», avec sa colonne et sa ligne comptées à partir de 1&#xa0;; la main est lue avec son jeton, comme «&#xa0;%3&#xa0;» tant qu’elle est vide. Après chaque coup, le jeu dit ce qui s’est passé&#xa0;: le jeton pris, où un jeton a été posé, dans quel sens les mots ont été déplacés, les lettres piochées avec les jetons à jouer et le score.</translation>
    </message>
    <message>
        <source>With a touch screen</source>
        <translation>Avec un écran tactile</translation>
    </message>
    <message>
        <source>Tap a tile on the rack or the board to pick it up into the hand, then tap an empty square or slot to put it down there. Or drag the tile with your finger and lift it over an empty square or slot: a dark frame shows where it will land. Lifted anywhere else, the tile stays in the hand and the next tap puts it down. Touch and hold, or tap with two fingers, to do what a right-click does. The buttons, the arrows and the score answer a tap, and a finger scrolls this text.</source>
        <translation>Touchez un jeton du chevalet ou du plateau pour le prendre dans la main, puis touchez une case vide ou un emplacement vide pour l’y poser. Vous pouvez aussi faire glisser le jeton du doigt et lever le doigt au-dessus d’une case ou d’un emplacement vide&#xa0;: un cadre foncé montre où il sera posé. Si vous levez le doigt ailleurs, le jeton reste dans la main et le toucher suivant le pose. Un appui long, ou un toucher à deux doigts, fait ce que fait un clic droit. Les boutons, les boutons fléchés et le score répondent à un toucher, et le doigt fait défiler ce texte.</translation>
    </message>
</context>
<context>
    <name>TLogoAppForm</name>
    <message>
        <source>Playing board. Right click to place a letter from the temporary storage</source>
        <translation>Plateau de jeu. Clic droit pour y poser le jeton en main</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Working tiles, Left click to select a letter for the temporary storage</source>
        <translation>Vos jetons. Clic gauche pour prendre un jeton en main</translation>
    </message>
    <message>
        <source>Rack</source>
        <translation>Chevalet</translation>
    </message>
    <message>
        <source>Temporary letter storage</source>
        <translation>Main&#xa0;: garde un jeton</translation>
    </message>
    <message>
        <source>Tile in hand: empty</source>
        <translation>Jeton en main&#xa0;: vide</translation>
    </message>
    <message>
        <source>Click to recalculate the score</source>
        <translation>Cliquer pour recalculer le score</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Get more random tiles and recalculate the score</source>
        <translation>Piocher de nouveaux jetons au hasard et recalculer le score</translation>
    </message>
    <message>
        <source>Get Tiles</source>
        <translation>Piocher</translation>
    </message>
    <message>
        <source>Shows the number of tiles left to be played</source>
        <translation>Affiche le nombre de jetons qui restent à jouer</translation>
    </message>
    <message>
        <source>Tiles Left</source>
        <translation>à jouer</translation>
    </message>
    <message>
        <source>Clear the board and start a new game</source>
        <translation>Vider le plateau et commencer une nouvelle partie</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouv. partie</translation>
    </message>
    <message>
        <source>Move all the words up</source>
        <translation>Déplacer tous les mots vers le haut</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <source>Move all the words right</source>
        <translation>Déplacer tous les mots vers la droite</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Vers la droite</translation>
    </message>
    <message>
        <source>Move all the words left</source>
        <translation>Déplacer tous les mots vers la gauche</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Vers la gauche</translation>
    </message>
    <message>
        <source>Move all the words down</source>
        <translation>Déplacer tous les mots vers le bas</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Open a Saved Game</source>
        <translation>&amp;Ouvrir une partie enregistrée</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Police</translation>
    </message>
    <message>
        <source>&amp;About Tesselo...</source>
        <translation>À &amp;propos de Tesselo</translation>
    </message>
    <message>
        <source>Tile in hand: %1</source>
        <translation>Jeton en main&#xa0;: %1</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Voulez-vous vraiment commencer une nouvelle partie&#xa0;?</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words up because the top row is not empty.</source>
        <translation>Désolé, impossible de déplacer les mots vers le haut&#xa0;: la première ligne n’est pas vide.</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words down because the bottom row is not empty.</source>
        <translation>Désolé, impossible de déplacer les mots vers le bas&#xa0;: la dernière ligne n’est pas vide.</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words left because the left column is not empty.</source>
        <translation>Désolé, impossible de déplacer les mots vers la gauche&#xa0;: la première colonne n’est pas vide.</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words right because the right column is not empty.</source>
        <translation>Désolé, impossible de déplacer les mots vers la droite&#xa0;: la dernière colonne n’est pas vide.</translation>
    </message>
    <message>
        <source>The printer could not be started: nothing was printed.</source>
        <translation>L’imprimante n’a pas pu être démarrée&#xa0;: rien n’a été imprimé.</translation>
    </message>
    <message>
        <source>16 columns by 16 rows. The arrow keys, Home, End, Page Up and Page Down move the current square; Space picks up the tile there, Enter puts the tile in hand down there. Ctrl with an arrow key moves all the words.</source>
        <translation>16 colonnes sur 16 lignes. Les flèches, Début, Fin, Page précédente et Page suivante déplacent la case active&#xa0;; Espace y prend le jeton, Entrée y pose le jeton en main. Ctrl avec une flèche déplace tous les mots.</translation>
    </message>
    <message>
        <source>Your tiles, 2 columns by 6 rows. The arrow keys move the current slot; Space picks up the tile there, Enter puts the tile in hand back there.</source>
        <translation>Vos jetons, 2 colonnes sur 6 lignes. Les flèches déplacent l’emplacement actif&#xa0;; Espace y prend le jeton, Entrée y repose le jeton en main.</translation>
    </message>
    <message>
        <source>Holds one tile. Space on the rack or the board picks a tile up into it, Enter puts it down.</source>
        <translation>Contient un jeton. Espace sur le chevalet ou le plateau y met le jeton pris, Entrée le pose.</translation>
    </message>
    <message>
        <source>Ctrl+R recounts the score and says it with the tiles left.</source>
        <translation>Ctrl+R recompte le score et l’annonce avec les jetons à jouer.</translation>
    </message>
    <message>
        <source>Space draws tiles into the empty rack slots and recounts the score.</source>
        <translation>Espace pioche des jetons pour remplir les emplacements vides du chevalet et recompte le score.</translation>
    </message>
    <message>
        <source>Ctrl+R says the score and the tiles left.</source>
        <translation>Ctrl+R annonce le score et les jetons à jouer.</translation>
    </message>
    <message>
        <source>Space, or Ctrl+N anywhere, asks whether to start a new game.</source>
        <translation>Espace, ou Ctrl+N n’importe où, demande s’il faut commencer une nouvelle partie.</translation>
    </message>
    <message>
        <source>A letter-tile game. Tab goes through the board, New Game, the hand, the rack and Get Tiles. On the board or the rack: arrow keys move, Space picks up, Enter puts down. Ctrl+arrow keys move all the words. Ctrl+N: new game. Ctrl+R: the score and the tiles left.</source>
        <translation>Un jeu de lettres. Tab parcourt le plateau, Nouvelle partie, la main, le chevalet et Piocher. Sur le plateau ou le chevalet&#xa0;: les flèches déplacent, Espace prend, Entrée pose. Ctrl+flèches déplacent tous les mots. Ctrl+N&#xa0;: nouvelle partie. Ctrl+R&#xa0;: le score et les jetons à jouer.</translation>
    </message>
    <message>
        <source>New Game</source>
        <comment>the button&apos;s name for a screen reader</comment>
        <extracomment>The full term, where the caption had to be shortened to fit the button.</extracomment>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
</context>
<context>
    <name>TileGridAccessible</name>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
</context>
<context>
    <name>TileText</name>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>star</source>
        <translation>étoile</translation>
    </message>
</context>
</TS>
