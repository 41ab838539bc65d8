<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>sorvanto::ColourBox</name>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Maroon</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Navy</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Teal</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Money Green</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Sky Blue</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Cream</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Medium Gray</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Scroll Bar</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Active Caption</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Inactive Caption</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Window Background</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Window Frame</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Menu Text</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Window Text</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Caption Text</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Active Border</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Inactive Border</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Application Workspace</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Highlight</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Highlight Text</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Button Face</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Button Shadow</translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation>Gray Text</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Button Text</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Inactive Caption Text</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Button Highlight</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>3D Dark Shadow</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>3D Light</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Info Text</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Info Background</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Custom...</translation>
    </message>
</context>
<context>
    <name>sorvanto::ExportController</name>
    <message>
        <source>Документ сохранён: </source>
        <translation>Document saved: </translation>
    </message>
    <message>
        <source>

Не нашлось программы, которая его откроет.</source>
        <translation>

No program was found to open it.</translation>
    </message>
</context>
<context>
    <name>sorvanto::ExportPage</name>
    <message>
        <source> Нумерация треков </source>
        <translation> Track numbering </translation>
    </message>
    <message>
        <source>Без нумерации.</source>
        <translation>No numbering.</translation>
    </message>
    <message>
        <source>Нумерация всех треков в альбомах по порядку.</source>
        <translation>All tracks of the albums numbered in one sequence.</translation>
    </message>
    <message>
        <source>Нумерация треков каждого альбома отдельно.</source>
        <translation>The tracks of each album numbered on their own.</translation>
    </message>
    <message>
        <source>Разделитель между треками.</source>
        <translation>The separator between tracks.</translation>
    </message>
    <message>
        <source> Экспорт </source>
        <translation> Export </translation>
    </message>
    <message>
        <source>Экспорт в Word [Enter]</source>
        <translation>Export to Word [Enter]</translation>
    </message>
    <message>
        <source>Закрыть Word [ESC]</source>
        <translation>Close Word [ESC]</translation>
    </message>
    <message>
        <source>Просто так =)</source>
        <translation>Just because =)</translation>
    </message>
    <message>
        <source>Альбом.</source>
        <translation>Album.</translation>
    </message>
    <message>
        <source>Выбрать цвет фона для альбома.</source>
        <translation>Choose the background colour of albums.</translation>
    </message>
    <message>
        <source>Выд.альбом.</source>
        <translation>Sel. album.</translation>
    </message>
    <message>
        <source>Выделенный альбом.</source>
        <translation>Selected album.</translation>
    </message>
    <message>
        <source>Трек.</source>
        <translation>Track.</translation>
    </message>
    <message>
        <source>Выбрать цвет фона для трека.</source>
        <translation>Choose the background colour of tracks.</translation>
    </message>
    <message>
        <source>Выд.трек.</source>
        <translation>Sel. track.</translation>
    </message>
    <message>
        <source>Выделенный трек.</source>
        <translation>Selected track.</translation>
    </message>
    <message>
        <source> Alpha Blend Value </source>
        <translation> Alpha Blend Value </translation>
    </message>
    <message>
        <source>Самая бесполезная штука в программе</source>
        <translation>The most useless thing in the program</translation>
    </message>
    <message>
        <source>Реклама   =)   </source>
        <translation>Advertising   =)   </translation>
    </message>
    <message>
        <source>off/on</source>
        <translation>off/on</translation>
    </message>
    <message>
        <source>Посетить.</source>
        <translation>Visit.</translation>
    </message>
    <message>
        <source> Шрифт &amp;папки </source>
        <translation> &amp;Folder font </translation>
    </message>
    <message>
        <source> Шрифт папки  &amp;альбома </source>
        <translation> &amp;Album folder font </translation>
    </message>
    <message>
        <source> Шрифт названия &amp;файла </source>
        <translation> File na&amp;me font </translation>
    </message>
    <message>
        <source>&amp;Нет</source>
        <translation>&amp;None</translation>
    </message>
    <message>
        <source>&amp;Все</source>
        <translation>A&amp;ll</translation>
    </message>
    <message>
        <source>&amp;Каждый альбом</source>
        <translation>Per al&amp;bum</translation>
    </message>
    <message>
        <source>&amp;Разделитель </source>
        <translation>Se&amp;parator </translation>
    </message>
    <message>
        <source>Экспор&amp;т в Word</source>
        <translation>Export to &amp;Word</translation>
    </message>
    <message>
        <source>&amp;Закрыть Word</source>
        <translation>&amp;Close Word</translation>
    </message>
    <message>
        <source>&amp;Цвета окна: &apos;Сканирование&apos; </source>
        <translation>Window c&amp;olours: &apos;Scan&apos; </translation>
    </message>
</context>
<context>
    <name>sorvanto::FolderDrop</name>
    <message>
        <source>Кто сказал что можно тащить 2 объекта?</source>
        <translation>Who said you could drag 2 objects?</translation>
    </message>
</context>
<context>
    <name>sorvanto::FontChooser</name>
    <message>
        <source>Шрифт</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Цвет:</source>
        <translation>Colour:</translation>
    </message>
</context>
<context>
    <name>sorvanto::FontSampleButton</name>
    <message>
        <source>Сменить. </source>
        <translation>Change. </translation>
    </message>
</context>
<context>
    <name>sorvanto::Greeting</name>
    <message>
        <source>  После формирования списка можно выделить группу треков, </source>
        <translation>  Once the list is made, you can select a group of tracks, </translation>
    </message>
    <message>
        <source>изменить параметры сканирования и в меню по правой кнопке</source>
        <translation>change the scan options and, from the right-click menu,</translation>
    </message>
    <message>
        <source>перечитать ее (группу) с новыми параметрами.</source>
        <translation>re-read it (the group) with the new options.</translation>
    </message>
    <message>
        <source>При выделении можно пользоваться кнопками Shift и Ctrl.</source>
        <translation>Shift and Ctrl help to select.</translation>
    </message>
    <message>
        <source>  Начните работу с нажатия кнопки &apos;Открыть&apos; или</source>
        <translation>  Start by pressing the &apos;Open&apos; button or</translation>
    </message>
    <message>
        <source>перетащите в это окно папку или CD-ROM.</source>
        <translation>drag a folder or a CD-ROM into this window.</translation>
    </message>
    <message>
        <source>С уважением, команда Sorvanto.</source>
        <translation>Best regards, the Sorvanto team.</translation>
    </message>
</context>
<context>
    <name>sorvanto::HelpText</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Cannot open file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Cannot read file &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>sorvanto::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source> Немного помощи </source>
        <translation> A little help </translation>
    </message>
    <message>
        <source>Help.txt</source>
        <translation>Help_en.txt</translation>
    </message>
    <message>
        <source> Чуть чуть истории </source>
        <translation> A bit of history </translation>
    </message>
    <message>
        <source>History.txt</source>
        <translation>History_en.txt</translation>
    </message>
    <message>
        <source> Ну и пару слов О </source>
        <translation> And a few words about </translation>
    </message>
    <message>
        <source>About.txt</source>
        <translation>About_en.txt</translation>
    </message>
    <message>
        <source>С уважением, команда Sorvanto</source>
        <translation>Best regards, the Sorvanto team</translation>
    </message>
</context>
<context>
    <name>sorvanto::InfoPanel</name>
    <message>
        <source>Авторы: команда Sorvanto</source>
        <translation>Authors: the Sorvanto team</translation>
    </message>
    <message>
        <source>дек. 2026</source>
        <translation>Dec 2026</translation>
    </message>
    <message>
        <source>Спасибо, что пользуетесь Sorvanto!
Шрифты, нумерацию и разделитель можно менять перед каждым экспортом.
Документ собирается по шаблону title.docx: его можно поправить под себя.
Вопросы и пожелания: sorvanto@example.org (кнопка «@» в строке состояния).
Приятного прослушивания!</source>
        <translation>Thank you for using Sorvanto!
Fonts, numbering and separator can be changed before every export.
The document is made from the template title.docx: adapt it as you like.
Questions and wishes: sorvanto@example.org (the &quot;@&quot; button in the status bar).
Happy listening!</translation>
    </message>
</context>
<context>
    <name>sorvanto::ListCommands</name>
    <message>
        <source>Перечитать выделенное</source>
        <translation>Re-read selection</translation>
    </message>
    <message>
        <source>Перечитать выделенное с новыми параметрами сканирования.</source>
        <translation>Re-read the selection with the new scan options.</translation>
    </message>
    <message>
        <source>Сортировать</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>в Блокнот</source>
        <translation>To text editor</translation>
    </message>
    <message>
        <source>Надо что-то выделить</source>
        <translation>Select something first</translation>
    </message>
    <message>
        <source>Нечего отменять</source>
        <translation>Nothing to undo</translation>
    </message>
    <message>
        <source>Отменить правку</source>
        <translation>Undo edit</translation>
    </message>
    <message>
        <source>Отменить удаление</source>
        <translation>Undo delete</translation>
    </message>
    <message>
        <source>Отменить сортировку</source>
        <translation>Undo sort</translation>
    </message>
    <message>
        <source>Отменить перечитывание</source>
        <translation>Undo re-read</translation>
    </message>
    <message>
        <source>Отменить сканирование</source>
        <translation>Undo scan</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Нечего возвращать</source>
        <translation>Nothing to redo</translation>
    </message>
    <message>
        <source>Вернуть правку</source>
        <translation>Redo edit</translation>
    </message>
    <message>
        <source>Вернуть удаление</source>
        <translation>Redo delete</translation>
    </message>
    <message>
        <source>Вернуть сортировку</source>
        <translation>Redo sort</translation>
    </message>
    <message>
        <source>Вернуть перечитывание</source>
        <translation>Redo re-read</translation>
    </message>
    <message>
        <source>Вернуть сканирование</source>
        <translation>Redo scan</translation>
    </message>
    <message>
        <source>Вернуть</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Вернуть список, каким он был до последней перемены.</source>
        <translation>Bring the list back to how it was before the last change.</translation>
    </message>
    <message>
        <source>Сделать отменённое снова.</source>
        <translation>Do again what was undone.</translation>
    </message>
</context>
<context>
    <name>sorvanto::ListEditor</name>
    <message>
        <source>Левой мышью пару раз - редактирование</source>
        <translation>Double-click with the left button to edit</translation>
    </message>
    <message>
        <source>Неее, так нельзя!</source>
        <translation>Nooo, you cannot do that!</translation>
    </message>
</context>
<context>
    <name>sorvanto::ListFinder</name>
    <message>
        <source>Не найдено</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>%1 из %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Найдено: %1</source>
        <translation>Found: %1</translation>
    </message>
</context>
<context>
    <name>sorvanto::MainWindow</name>
    <message>
        <source>[1] - &quot;Сканирование&quot;  , [2] - &quot;Экспорт&quot;</source>
        <translation>[1] - &quot;Scan&quot;  , [2] - &quot;Export&quot;</translation>
    </message>
    <message>
        <source>Укажите путь к CD.</source>
        <translation>Choose the path to the CD.</translation>
    </message>
    <message>
        <source>Тишина!!!  идет сканирование</source>
        <translation>Silence!!!  Scanning</translation>
    </message>
    <message>
        <source>Готово.</source>
        <translation>Done.</translation>
    </message>
    <message>
        <source>1. &amp;Сканирование диска/директории</source>
        <translation>1. &amp;Scan a disk/folder</translation>
    </message>
    <message>
        <source>2. &amp;Экспорт списка в WORD</source>
        <translation>2. &amp;Export the list to WORD</translation>
    </message>
</context>
<context>
    <name>sorvanto::ScanPage</name>
    <message>
        <source>Пять секунд...</source>
        <translation>Five seconds...</translation>
    </message>
    <message>
        <source>Перечитать</source>
        <translation>Re-read</translation>
    </message>
    <message>
        <source>Перечитать выделенное с новыми параметрами сканирования.</source>
        <translation>Re-read the selection with the new scan options.</translation>
    </message>
    <message>
        <source>Указать нахождение мр3 [Enter]</source>
        <translation>Choose where the mp3 files are [Enter]</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Просканировать директорию [Ctrl+R]</source>
        <translation>Scan the folder again [Ctrl+R]</translation>
    </message>
    <message>
        <source>Имя файла</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>ID3 v1 Tag</source>
        <translation>ID3 v1 Tag</translation>
    </message>
    <message>
        <source>ID3 v2 Tag</source>
        <translation>ID3 v2 Tag</translation>
    </message>
    <message>
        <source>ID3 Tag - Artist</source>
        <translation>ID3 Tag - Artist</translation>
    </message>
    <message>
        <source>ID3 Tag - Title</source>
        <translation>ID3 Tag - Title</translation>
    </message>
    <message>
        <source>Убрать начальные цифры из названия.</source>
        <translation>Remove the leading digits from the name.</translation>
    </message>
    <message>
        <source> &amp;Параметры сканирования: </source>
        <translation> Scan o&amp;ptions: </translation>
    </message>
    <message>
        <source>&amp;Открыть</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Исполнитель</source>
        <translation>&amp;Artist</translation>
    </message>
    <message>
        <source>&amp;Название</source>
        <translation>&amp;Title</translation>
    </message>
    <message>
        <source>&amp;Минус</source>
        <translation>&amp;Cut number</translation>
    </message>
    <message>
        <source>Найти:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Искать в названиях, без учёта регистра [Ctrl+F]</source>
        <translation>Find in the names, ignoring case [Ctrl+F]</translation>
    </message>
    <message>
        <source>Предыдущее совпадение [Shift+F3]</source>
        <translation>Previous match [Shift+F3]</translation>
    </message>
    <message>
        <source>Следующее совпадение [F3], [Enter]</source>
        <translation>Next match [F3], [Enter]</translation>
    </message>
    <message>
        <source>и в путях</source>
        <translation>in paths too</translation>
    </message>
    <message>
        <source>Искать и в путях к файлам</source>
        <translation>Search the paths of the files too</translation>
    </message>
    <message>
        <source>Закрыть поиск [Esc]</source>
        <translation>Close the search [Esc]</translation>
    </message>
    <message>
        <source>Кодировка: авто</source>
        <translation>Codepage: auto</translation>
    </message>
    <message>
        <source>Кодировка: %1</source>
        <translation>Codepage: %1</translation>
    </message>
    <message>
        <source>Кодировка старых тегов. Авто - по буквам текста.</source>
        <translation>The codepage of old tags. Auto: chosen by the letters of each text.</translation>
    </message>
    <message>
        <source>Какие файлы вносить в список.</source>
        <translation>Which files go into the list.</translation>
    </message>
    <message>
        <source>Форматы: %1</source>
        <translation>Formats: %1</translation>
    </message>
    <message>
        <source>все</source>
        <translation>all</translation>
    </message>
</context>
<context>
    <name>sorvanto::StatusStrip</name>
    <message>
        <source>Help [F1]</source>
        <translation>Help [F1]</translation>
    </message>
    <message>
        <source>Send mail.</source>
        <translation>Send mail.</translation>
    </message>
</context>
</TS>
