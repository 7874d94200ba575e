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
        <translation>La partie n’a pas pu être ouverte depuis %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The game was not saved to %1: %2</source>
        <translation>La partie n’a pas été enregistrée dans %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>SaveGameFile</name>
    <message>
        <source>the file could not be created</source>
        <translation>le fichier n’a pas pu être créé</translation>
    </message>
    <message>
        <source>not every byte could be written</source>
        <translation>tous les octets n’ont pas pu être écrits</translation>
    </message>
    <message>
        <source>the file could not be replaced</source>
        <translation>le fichier n’a pas pu être remplacé</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>le fichier n’a pas pu être ouvert</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>le fichier n’a pas pu être lu</translation>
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
        <source>%1, %2</source>
        <comment>the start of a list and its next item</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>a list and its last item</comment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Picked up %1.</source>
        <translation>Prise&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Put %1 on the board, column %2, row %3.</source>
        <translation>%1 posée sur le plateau, colonne %2, ligne %3.</translation>
    </message>
    <message>
        <source>Put %1 on the rack, column %2, row %3.</source>
        <translation>%1 posée sur le chevalet, colonne %2, ligne %3.</translation>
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
        <source>No tiles drawn. Tiles left: %1. Score: %2.</source>
        <translation>Aucune lettre piochée. Lettres à jouer&#xa0;: %1. Score&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Drew %1. Tiles left: %2. Score: %3.</source>
        <translation>Piochées&#xa0;: %1. Lettres à jouer&#xa0;: %2. Score&#xa0;: %3.</translation>
    </message>
    <message>
        <source>New game. Dealt %1. Tiles left: %2.</source>
        <translation>Nouveau jeu. Distribuées&#xa0;: %1. Lettres à jouer&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Game opened. Score: %1. Tiles left: %2.</source>
        <translation>Partie ouverte. Score&#xa0;: %1. Lettres à jouer&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Score: %1. Tiles left: %2.</source>
        <translation>Score&#xa0;: %1. Lettres à jouer&#xa0;: %2.</translation>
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
        <translation>Sarcelle</translation>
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
        <translation>Citron vert</translation>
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
    <name>TLogoAppForm</name>
    <message>
        <source>Playing board. Right click to place a letter from the temporary storage</source>
        <translation>Plateau de jeu. Clic droit pour y poser la lettre en attente</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Working tiles, Left click to select a letter for the temporary storage</source>
        <translation>Lettres en main. Clic gauche pour mettre une lettre en attente</translation>
    </message>
    <message>
        <source>Rack</source>
        <translation>Chevalet</translation>
    </message>
    <message>
        <source>Temporary letter storage</source>
        <translation>Lettre en attente</translation>
    </message>
    <message>
        <source>Tile in hand: empty</source>
        <translation>Lettre en attente&#xa0;: aucune</translation>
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
        <translation>Piocher de nouvelles lettres au hasard et recalculer le score</translation>
    </message>
    <message>
        <source>Get Tiles</source>
        <translation>Piocher</translation>
    </message>
    <message>
        <source>Shows the number of tiles left to be played</source>
        <translation>Nombre de lettres qui restent à jouer</translation>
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
        <translation>Nouveau jeu</translation>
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
        <translation>Enregistrer &amp;sous...</translation>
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
        <translation>À &amp;propos de Tesselo...</translation>
    </message>
    <message>
        <source>Tile in hand: %1</source>
        <translation>Lettre en attente&#xa0;: %1</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr&#xa0;?</translation>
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
        <source>A letter-tile game. Tab goes through the board, New Game, the tile in hand, the rack and Get Tiles. On the board or the rack: arrow keys move, Space picks up, Enter puts down. Ctrl+arrow keys move all the words. Ctrl+N: new game. Ctrl+R: the score and the tiles left.</source>
        <translation>Un jeu de lettres. Tab parcourt le plateau, Nouveau jeu, la lettre en attente, le chevalet et Piocher. Sur le plateau ou le chevalet&#xa0;: les flèches déplacent, Espace prend, Entrée pose. Ctrl+flèches déplacent tous les mots. Ctrl+N&#xa0;: nouveau jeu. Ctrl+R&#xa0;: le score et les lettres à jouer.</translation>
    </message>
    <message>
        <source>16 columns by 16 rows. The arrow keys, Home, End, Page Up and Page Down move the current square; Space picks up the tile there, Enter puts the tile in hand down there. Ctrl with an arrow key moves all the words.</source>
        <translation>16 colonnes sur 16 lignes. Les flèches, Début, Fin, Page précédente et Page suivante déplacent la case courante&#xa0;; Espace y prend la lettre, Entrée y pose la lettre en attente. Ctrl avec une flèche déplace tous les mots.</translation>
    </message>
    <message>
        <source>Your tiles, 2 columns by 6 rows. The arrow keys move the current slot; Space picks up the tile there, Enter puts the tile in hand back there.</source>
        <translation>Vos lettres, 2 colonnes sur 6 lignes. Les flèches déplacent l’emplacement courant&#xa0;; Espace y prend la lettre, Entrée y repose la lettre en attente.</translation>
    </message>
    <message>
        <source>Holds one tile. Space on the rack or the board picks a tile up into it, Enter puts it down.</source>
        <translation>Contient une lettre. Espace sur le chevalet ou le plateau y prend une lettre, Entrée la pose.</translation>
    </message>
    <message>
        <source>Ctrl+R recounts the score and says it with the tiles left.</source>
        <translation>Ctrl+R recompte le score et l’annonce avec les lettres à jouer.</translation>
    </message>
    <message>
        <source>Space draws tiles into the empty rack slots and recounts the score.</source>
        <translation>Espace pioche des lettres dans les emplacements vides du chevalet et recompte le score.</translation>
    </message>
    <message>
        <source>Ctrl+R says the score and the tiles left.</source>
        <translation>Ctrl+R annonce le score et les lettres à jouer.</translation>
    </message>
    <message>
        <source>Space, or Ctrl+N anywhere, asks whether to start a new game.</source>
        <translation>Espace, ou Ctrl+N n’importe où, demande s’il faut commencer un nouveau jeu.</translation>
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
