<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ConfirmBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Tesselo Save Files (*.tsg)</source>
        <translation>Tesselo 存档文件 (*.tsg)</translation>
    </message>
    <message>
        <source>Tesselo Files (*.tsg)</source>
        <translation>Tesselo 文件 (*.tsg)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>The game could not be opened from %1: %2</source>
        <extracomment>%1: the file&apos;s path; %2: why, a sentence of its own: the system&apos;s reason or one of &quot;the file could not be opened&quot; and &quot;the file could not be read&quot;.</extracomment>
        <translation>无法从 %1 打开游戏：%2</translation>
    </message>
    <message>
        <source>The game was not saved to %1: %2</source>
        <extracomment>%1: the file&apos;s path; %2: why, a sentence of its own: the system&apos;s reason or one of &quot;the file could not be created&quot;, &quot;not every byte could be written&quot; and &quot;the file could not be replaced&quot;.</extracomment>
        <translation>游戏未保存到 %1：%2</translation>
    </message>
</context>
<context>
    <name>SaveGameFile</name>
    <message>
        <source>the file could not be created</source>
        <extracomment>Why a save failed: follows &quot;The game was not saved to …: &quot; as a sentence of its own.</extracomment>
        <translation>无法创建文件</translation>
    </message>
    <message>
        <source>not every byte could be written</source>
        <extracomment>Why a save failed: follows &quot;The game was not saved to …: &quot; as a sentence of its own.</extracomment>
        <translation>未能写入全部字节</translation>
    </message>
    <message>
        <source>the file could not be replaced</source>
        <extracomment>Why a save failed: follows &quot;The game was not saved to …: &quot; as a sentence of its own.</extracomment>
        <translation>无法替换文件</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <extracomment>Why an open failed: follows &quot;The game could not be opened from …: &quot; as a sentence of its own.</extracomment>
        <translation>无法打开文件</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <extracomment>Why an open failed: follows &quot;The game could not be opened from …: &quot; as a sentence of its own.</extracomment>
        <translation>无法读取文件</translation>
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
        <translation>字母牌游戏</translation>
    </message>
    <message>
        <source>Build a block of interlocking words from random letter tiles</source>
        <extracomment>One line that sums the game up, in menus and software centres.</extracomment>
        <translation>用随机的字母牌拼出一块纵横交错的单词</translation>
    </message>
    <message>
        <source>words;letters;tiles;crossword;board game;</source>
        <extracomment>Words a player may search for, each followed by a semicolon, with no spaces around them.</extracomment>
        <translation>单词;字母;字母牌;填字游戏;棋盘游戏;文字游戏;</translation>
    </message>
    <message>
        <source>Tesselo is a letter-tile board game for one player. Draw tiles at random from a bag of 98 letters into your rack, carry them one at a time through your hand onto a 16 by 16 board and build a block of interlocking words.</source>
        <translation>Tesselo 是一款单人字母牌棋盘游戏。从装有 98 个字母的牌袋中随机摸牌放到牌架上，再通过手一次一张地把牌移到 16×16 的棋盘上，拼出一块纵横交错的单词。</translation>
    </message>
    <message>
        <source>There is no dictionary: you judge your own words. Every pair of tiles that touch across an edge scores two points. Move the whole block of words around the board, save a game and open it again, print the board and choose the font of the tiles.</source>
        <translation>游戏没有词典：单词由您自己判断。每对边相邻的牌得两分。您可以在棋盘上移动整块单词，保存游戏并再次打开，打印棋盘，还可以选择字母牌的字体。</translation>
    </message>
    <message>
        <source>Play with the mouse or entirely with the keyboard. Screen readers such as Orca read the board, the rack and every play. How to Play (F1) explains the rules and every key.</source>
        <translation>既可以用鼠标玩，也可以完全用键盘玩。Orca 等屏幕阅读器会朗读棋盘、牌架和每一步操作。“玩法说明”（F1）介绍规则和所有按键。</translation>
    </message>
    <message>
        <source>A game in progress: interlocking words on the board, a full rack and the score</source>
        <extracomment>The caption of the screenshot of a game in progress.</extracomment>
        <translation>进行中的游戏：棋盘上纵横交错的单词、摆满的牌架和得分</translation>
    </message>
    <message>
        <source>How to Play (F1) explains the rules and every key in the game&apos;s own window. The game can be played entirely with the keyboard and with a screen reader, speaks ten languages, saves, opens and prints games, and comes as a Debian package with a manual page.</source>
        <extracomment>What this version brings the player, in the software centre&apos;s list of versions.</extracomment>
        <translation>“玩法说明”（F1）在游戏自己的窗口中介绍规则和所有按键。本游戏可以完全用键盘并配合屏幕阅读器来玩，支持十种语言，可以保存、打开和打印游戏，并以附带手册页的 Debian 软件包形式提供。</translation>
    </message>
    <message>
        <source>On a touch screen, tap a tile to pick it up and tap an empty square to put it down, or drag it there with your finger.</source>
        <translation>在触摸屏上，轻触一张牌即可拿起，轻触空格即可放下，也可以用手指把牌拖到那里。</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number.</extracomment>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TAnnouncer</name>
    <message>
        <source>%1, %2</source>
        <comment>a spoken list and its next item</comment>
        <extracomment>A spoken list (%1) and its next item (%2), before its last.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message numerus="yes">
        <source>Tiles left: %n.</source>
        <comment>spoken</comment>
        <extracomment>A sentence of its own: after &quot;Drew …&quot;, &quot;No tiles drawn.&quot; and &quot;Score: …&quot;, and after &quot;New game. Dealt …&quot;. n: how many tiles are left in the bag.</extracomment>
        <translation>
            <numerusform>剩余 %n 张牌。</numerusform>
        </translation>
    </message>
    <message>
        <source>Score: %1.</source>
        <comment>spoken</comment>
        <extracomment>A sentence of its own: after &quot;Drew …&quot; and &quot;No tiles drawn.&quot; (then &quot;Tiles left: …&quot; comes before it), after &quot;Game opened.&quot; and alone before &quot;Tiles left: …&quot;. %1: the score.</extracomment>
        <translation>得分：%1。</translation>
    </message>
    <message>
        <source>Picked up %1.</source>
        <extracomment>%1: the tile now in the hand, a letter&apos;s name or the star. A voice says a lone letter as a letter before a full stop or a comma: keep %1 there.</extracomment>
        <translation>已拿起：%1。</translation>
    </message>
    <message>
        <source>On the board, column %1, row %2, put down %3.</source>
        <extracomment>%1, %2: where on the board, counted from 1; %3: the tile put down, a letter&apos;s name or the star. A voice says a lone letter as a letter before a full stop: keep %3 last.</extracomment>
        <translation>已放到棋盘第 %1 列、第 %2 行：%3。</translation>
    </message>
    <message>
        <source>On the rack, column %1, row %2, put down %3.</source>
        <extracomment>%1, %2: where on the rack, counted from 1; %3: the tile put back, a letter&apos;s name or the star. A voice says a lone letter as a letter before a full stop: keep %3 last.</extracomment>
        <translation>已放回牌架第 %1 列、第 %2 行：%3。</translation>
    </message>
    <message>
        <source>Moved all the words up.</source>
        <translation>已将所有单词上移。</translation>
    </message>
    <message>
        <source>Moved all the words down.</source>
        <translation>已将所有单词下移。</translation>
    </message>
    <message>
        <source>Moved all the words left.</source>
        <translation>已将所有单词左移。</translation>
    </message>
    <message>
        <source>Moved all the words right.</source>
        <translation>已将所有单词右移。</translation>
    </message>
    <message>
        <source>No tiles drawn.</source>
        <extracomment>The first sentence when Get Tiles found no empty slot; &quot;Tiles left: …&quot; and &quot;Score: …&quot; follow.</extracomment>
        <translation>未摸到牌。</translation>
    </message>
    <message numerus="yes">
        <source>Drew %1.</source>
        <extracomment>The first sentence after Get Tiles; &quot;Tiles left: …&quot; and &quot;Score: …&quot; follow. %1: the tiles drawn, a spoken list; n: how many.</extracomment>
        <translation>
            <numerusform>已摸牌：%1。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game. Dealt %1.</source>
        <extracomment>The first sentences of a new game; &quot;Tiles left: …&quot; follows. %1: the tiles dealt into the rack, a spoken list; n: how many.</extracomment>
        <translation>
            <numerusform>新游戏。已发牌：%1。</numerusform>
        </translation>
    </message>
    <message>
        <source>Game opened.</source>
        <extracomment>The first sentence after a saved game is opened; &quot;Score: …&quot; and &quot;Tiles left: …&quot; follow.</extracomment>
        <translation>游戏已打开。</translation>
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
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>a spoken list and its last item, when the last item is one of the tiles that take the other join</comment>
        <extracomment>The same join, used instead when the last tile is one of those listed in the message &quot;-&quot; (the tiles that take the other join): Spanish &quot;%1 e %2&quot; before the sound i. %1 the items before, %2 the last tile&apos;s name. Where your language has one join only, copy the usual one.</extracomment>
        <translation>%1 和 %2</translation>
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
        <translation>字体</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>字体(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Size (points):</source>
        <translation>大小（磅）(&amp;S)：</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>粗体(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>斜体(&amp;I)</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>下划线(&amp;U)</translation>
    </message>
    <message>
        <source>Stri&amp;ke-out</source>
        <translation>删除线(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>颜色(&amp;C)：</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>栗色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>橄榄色</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>藏青色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>蓝绿色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>银色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>青柠色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>品红色</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>示例</translation>
    </message>
</context>
<context>
    <name>THowToPlay</name>
    <message>
        <source>How to Play</source>
        <translation>玩法说明</translation>
    </message>
    <message>
        <source>The rules and every key of the game. The arrow keys, Page Up and Page Down scroll; Escape closes the window.</source>
        <translation>游戏规则和所有按键。方向键、Page Up 和 Page Down 用于滚动；Esc 关闭窗口。</translation>
    </message>
    <message>
        <source>Build a block of interlocking words on the board from letter tiles drawn at random. There is no dictionary: you judge your own words.</source>
        <translation>用随机摸到的字母牌在棋盘上拼出一块纵横交错的单词。游戏没有词典：单词由您自己判断。</translation>
    </message>
    <message>
        <source>The score</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Every pair of tiles that touch across an edge scores two points, whatever their letters; tiles that touch only at a corner score nothing. The score is not recounted while you move tiles: Get Tiles recounts it, and so does a click on the score or Ctrl+R.</source>
        <translation>每对边相邻的牌得两分，与牌上的字母无关；只有角相接触的牌不得分。移动牌时不会重新计算得分：“摸牌”会重新计算，单击得分或按 Ctrl+R 也会。</translation>
    </message>
    <message>
        <source>The bag, the rack, the stars and the hand</source>
        <translation>牌袋、牌架、星号牌和手</translation>
    </message>
    <message>
        <source>New Game (the button, File &gt; New Game or Ctrl+N) asks whether you are sure, then clears the board, fills the bag with 98 letters and deals ten of them into the rack. Two star tiles wait at the bottom of the rack: a star has no letter but scores like any other tile.</source>
        <translation>“新游戏”（按钮、“文件 &gt; 新游戏”或 Ctrl+N）会先询问您是否确定，然后清空棋盘，把 98 个字母装入牌袋，并向牌架发十张牌。牌架底部有两张星号牌：星号牌上没有字母，但和其他牌一样计分。</translation>
    </message>
    <message>
        <source>Get Tiles fills the empty slots of the rack from the bag. The number under the rack shows the tiles left in the bag; the line at the bottom of the window shows the bag in alphabetical order, with a full stop for every letter already drawn.</source>
        <translation>“摸牌”从牌袋中取牌，填满牌架上的空槽位。牌架下方的数字显示牌袋中的剩余牌数；窗口底部的一行按字母顺序显示牌袋中的字母，每个已摸走的字母显示为一个句点。</translation>
    </message>
    <message>
        <source>The hand is the single square beside the rack. It holds one tile: every tile goes through it, from the rack to the board, from the board back to the rack, or from one square of the board to another. Any empty square of the board takes any tile.</source>
        <translation>手是牌架旁边的单个格子，只能放一张牌：每张牌都要经过它，从牌架到棋盘，从棋盘回到牌架，或从棋盘的一格到另一格。棋盘上的任何空格都可以放任何牌。</translation>
    </message>
    <message>
        <source>With the mouse</source>
        <translation>使用鼠标</translation>
    </message>
    <message>
        <source>Left-click a tile on the rack or the board to pick it up into the hand; while the hand holds a tile, a left-click does nothing. Right-click an empty square of the board, or an empty slot of the rack, to put the tile in hand down there.</source>
        <translation>左键单击牌架或棋盘上的牌，即可把它拿到手中；手中有牌时，左键单击不起作用。右键单击棋盘上的空格或牌架上的空槽位，即可把手中的牌放到那里。</translation>
    </message>
    <message>
        <source>With the keyboard</source>
        <translation>使用键盘</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab go through the board, New Game, the hand, the rack and Get Tiles.</source>
        <translation>Tab 和 Shift+Tab 依次经过棋盘、“新游戏”、手、牌架和“摸牌”。</translation>
    </message>
    <message>
        <source>On the board or the rack, the arrow keys move the current square by one; Home and End go to the first and last column, Page Up and Page Down to the top and bottom row.</source>
        <translation>在棋盘或牌架上，方向键把当前格移动一格；Home 和 End 转到第一列和最后一列，Page Up 和 Page Down 转到最上面一行和最下面一行。</translation>
    </message>
    <message>
        <source>Space picks up the tile on the current square, as a left-click does; Enter or Return puts the tile in hand down there, as a right-click does.</source>
        <translation>空格键拿起当前格上的牌，相当于左键单击；Enter 或 Return 把手中的牌放到那里，相当于右键单击。</translation>
    </message>
    <message>
        <source>Ctrl+Up, Ctrl+Down, Ctrl+Left and Ctrl+Right move all the words.</source>
        <translation>Ctrl+上箭头、Ctrl+下箭头、Ctrl+左箭头和 Ctrl+右箭头移动所有单词。</translation>
    </message>
    <message>
        <source>Ctrl+R recounts the score.</source>
        <translation>Ctrl+R 重新计算得分。</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game, Ctrl+O opens a saved game and Ctrl+P prints.</source>
        <translation>Ctrl+N 开始新游戏，Ctrl+O 打开已保存的游戏，Ctrl+P 打印。</translation>
    </message>
    <message>
        <source>F1 opens this window and Escape closes it. Alt+F, Alt+E and Alt+H open the File, Edit and Help menus.</source>
        <translation>F1 打开本窗口，Esc 关闭本窗口。Alt+F、Alt+E 和 Alt+H 分别打开“文件”、“编辑”和“帮助”菜单。</translation>
    </message>
    <message>
        <source>Moving all the words</source>
        <translation>移动所有单词</translation>
    </message>
    <message>
        <source>The arrow buttons around the board, or Ctrl with an arrow key, move everything on the board one square that way. A move is refused, with a message, while the row or column at that edge holds a tile.</source>
        <translation>棋盘四周的箭头按钮，或 Ctrl 加方向键，把棋盘上的所有内容朝该方向移动一格。只要该边的行或列上有牌，移动就会被拒绝，并显示一条消息。</translation>
    </message>
    <message>
        <source>Saving, opening and printing</source>
        <translation>保存、打开和打印</translation>
    </message>
    <message>
        <source>File &gt; Save As keeps the game in a file; File &gt; Open a Saved Game (Ctrl+O) brings it back and recounts the score. The tile in hand is not saved. File &gt; Print (Ctrl+P) prints a picture of the window, and Edit &gt; Font chooses the font of the tiles for this run. Nothing else is kept: the next run starts with an empty board.</source>
        <translation>“文件 &gt; 另存为”把游戏保存到文件中；“文件 &gt; 打开已保存的游戏”（Ctrl+O）把它恢复并重新计算得分。手中的牌不会被保存。“文件 &gt; 打印”（Ctrl+P）打印窗口的图像，“编辑 &gt; 字体”为本次运行选择牌的字体。其他内容都不会保留：下次运行时棋盘为空。</translation>
    </message>
    <message>
        <source>With a screen reader</source>
        <translation>使用屏幕阅读器</translation>
    </message>
    <message>
        <source>The board and the rack are tables. Each square is read as its letter, &quot;%1&quot; or &quot;%2&quot;, with its column and row counted from 1; the hand is read with its tile, as &quot;%3&quot; while it is empty. After every play the game says what happened: the tile picked up, where a tile was put down, which way the words moved, the letters drawn with the tiles left and the score.</source>
        <translation>棋盘和牌架都是表格。每个格子读作其上的字母、“%1”或“%2”，并附带从 1 开始计数的列号和行号；手会连同其中的牌一起读出，为空时读作“%3”。每走一步，游戏都会说明发生了什么：拿起了哪张牌，牌放在了哪里，单词朝哪个方向移动，摸到了哪些字母，以及剩余牌数和得分。</translation>
    </message>
    <message>
        <source>With a touch screen</source>
        <translation>使用触摸屏</translation>
    </message>
    <message>
        <source>Tap a tile on the rack or the board to pick it up into the hand, then tap an empty square or slot to put it down there. Or drag the tile with your finger and lift it over an empty square or slot: a dark frame shows where it will land. Lifted anywhere else, the tile stays in the hand and the next tap puts it down. Touch and hold, or tap with two fingers, to do what a right-click does. The buttons, the arrows and the score answer a tap, and a finger scrolls this text.</source>
        <translation>轻触牌架或棋盘上的牌，即可把它拿到手中；再轻触棋盘上的空格或牌架上的空槽位，即可把它放到那里。也可以用手指拖动牌，在空格或空槽位上方抬起手指：深色边框会显示牌将落在何处。如果在别处抬起手指，牌仍留在手中，下一次轻触即可把它放下。长按或双指轻触相当于右键单击。按钮、箭头按钮和得分都响应轻触，用手指还可以滚动本文。</translation>
    </message>
</context>
<context>
    <name>TLogoAppForm</name>
    <message>
        <source>A letter-tile game. Tab goes through the board, New Game, the hand, the rack and Get Tiles. On the board or the rack: arrow keys move, Space picks up, Enter puts down. Ctrl+arrow keys move all the words. Ctrl+N: new game. Ctrl+R: the score and the tiles left.</source>
        <translation>字母牌游戏。Tab 依次经过棋盘、“新游戏”、手、牌架和“摸牌”。在棋盘或牌架上：方向键移动，空格键拿起，Enter 放下。Ctrl+方向键移动所有单词。Ctrl+N：新游戏。Ctrl+R：得分和剩余牌数。</translation>
    </message>
    <message>
        <source>Playing board. Right click to place a letter from the temporary storage</source>
        <translation>棋盘。右键单击可把手中的牌放到这里</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>棋盘</translation>
    </message>
    <message>
        <source>16 columns by 16 rows. The arrow keys, Home, End, Page Up and Page Down move the current square; Space picks up the tile there, Enter puts the tile in hand down there. Ctrl with an arrow key moves all the words.</source>
        <translation>16 列 × 16 行。方向键、Home、End、Page Up 和 Page Down 移动当前格；空格键拿起那里的牌，Enter 把手中的牌放到那里。Ctrl 加方向键移动所有单词。</translation>
    </message>
    <message>
        <source>Working tiles, Left click to select a letter for the temporary storage</source>
        <translation>您的牌。左键单击可把一张牌拿到手中</translation>
    </message>
    <message>
        <source>Rack</source>
        <translation>牌架</translation>
    </message>
    <message>
        <source>Your tiles, 2 columns by 6 rows. The arrow keys move the current slot; Space picks up the tile there, Enter puts the tile in hand back there.</source>
        <translation>您的牌，2 列 × 6 行。方向键移动当前槽位；空格键拿起那里的牌，Enter 把手中的牌放回那里。</translation>
    </message>
    <message>
        <source>Temporary letter storage</source>
        <translation>手：可放一张牌</translation>
    </message>
    <message>
        <source>Tile in hand: empty</source>
        <translation>手中的牌：空</translation>
    </message>
    <message>
        <source>Holds one tile. Space on the rack or the board picks a tile up into it, Enter puts it down.</source>
        <translation>可放一张牌。在牌架或棋盘上按空格键可把牌拿到手中，按 Enter 可把它放下。</translation>
    </message>
    <message>
        <source>Click to recalculate the score</source>
        <translation>单击可重新计算得分</translation>
    </message>
    <message>
        <source>Ctrl+R recounts the score and says it with the tiles left.</source>
        <translation>Ctrl+R 重新计算得分，并连同剩余牌数一起读出。</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Get more random tiles and recalculate the score</source>
        <translation>随机摸取新牌并重新计算得分</translation>
    </message>
    <message>
        <source>Space draws tiles into the empty rack slots and recounts the score.</source>
        <translation>空格键摸牌填满牌架上的空槽位，并重新计算得分。</translation>
    </message>
    <message>
        <source>Get Tiles</source>
        <translation>摸牌</translation>
    </message>
    <message>
        <source>Shows the number of tiles left to be played</source>
        <translation>显示剩余可用的牌数</translation>
    </message>
    <message>
        <source>Ctrl+R says the score and the tiles left.</source>
        <translation>Ctrl+R 读出得分和剩余牌数。</translation>
    </message>
    <message>
        <source>Tiles Left</source>
        <translation>剩余</translation>
    </message>
    <message>
        <source>Clear the board and start a new game</source>
        <translation>清空棋盘并开始新游戏</translation>
    </message>
    <message>
        <source>New Game</source>
        <comment>the button&apos;s name for a screen reader</comment>
        <extracomment>The full term, where the caption had to be shortened to fit the button.</extracomment>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Space, or Ctrl+N anywhere, asks whether to start a new game.</source>
        <translation>按空格键，或在任何位置按 Ctrl+N，会询问是否开始新游戏。</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Move all the words up</source>
        <translation>将所有单词上移</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move all the words right</source>
        <translation>将所有单词右移</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>右移</translation>
    </message>
    <message>
        <source>Move all the words left</source>
        <translation>将所有单词左移</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>左移</translation>
    </message>
    <message>
        <source>Move all the words down</source>
        <translation>将所有单词下移</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open a Saved Game</source>
        <translation>打开已保存的游戏(&amp;O)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>字体(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>玩法说明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Tesselo...</source>
        <translation>关于 Tesselo(&amp;A)</translation>
    </message>
    <message>
        <source>Tile in hand: %1</source>
        <translation>手中的牌：%1</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>确定要开始新游戏吗？</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words up because the top row is not empty.</source>
        <translation>抱歉，无法将单词上移，因为最上面一行不为空。</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words down because the bottom row is not empty.</source>
        <translation>抱歉，无法将单词下移，因为最下面一行不为空。</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words left because the left column is not empty.</source>
        <translation>抱歉，无法将单词左移，因为最左边一列不为空。</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t move the words right because the right column is not empty.</source>
        <translation>抱歉，无法将单词右移，因为最右边一列不为空。</translation>
    </message>
    <message>
        <source>The printer could not be started: nothing was printed.</source>
        <translation>无法启动打印机：未打印任何内容。</translation>
    </message>
</context>
<context>
    <name>TileGridAccessible</name>
    <message>
        <source>column %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>第 %1 行</translation>
    </message>
</context>
<context>
    <name>TileText</name>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>star</source>
        <translation>星号</translation>
    </message>
</context>
</TS>
