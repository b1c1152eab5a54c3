<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>CentreDialog</name>
    <message>
        <source>Centre on</source>
        <translation>Wyśrodkuj</translation>
    </message>
    <message>
        <source>&amp;Centre</source>
        <translation>Ś&amp;rodek</translation>
    </message>
    <message>
        <source>the direction [u v w]</source>
        <translation>kierunek [u v w]</translation>
    </message>
    <message>
        <source>the pole of the plane (h k l)</source>
        <translation>biegun płaszczyzny (h k l)</translation>
    </message>
    <message>
        <source>&amp;Indices</source>
        <translation>&amp;Wskaźniki</translation>
    </message>
    <message>
        <source>Three indices, or four on a hexagonal cell, −9 to 9</source>
        <translation>Trzy wskaźniki albo cztery dla komórki heksagonalnej, od −9 do 9</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>W p&amp;rawo</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opcjonalnie</translation>
    </message>
    <message>
        <source>C&amp;entre</source>
        <translation>Wyśr&amp;odkuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>%1: four indices need a cell in hexagonal axes.</source>
        <translation>%1: cztery wskaźniki wymagają komórki w osiach heksagonalnych.</translation>
    </message>
    <message>
        <source>%1: the third of four indices must be minus the sum of the first two.</source>
        <translation>%1: trzeci z czterech wskaźników musi być równy minus sumie dwóch pierwszych.</translation>
    </message>
    <message>
        <source>%1: the indices must not all be zero.</source>
        <translation>%1: wskaźniki nie mogą być wszystkie zerowe.</translation>
    </message>
    <message>
        <source>%1: three or four whole numbers from −9 to 9.</source>
        <translation>%1: trzy lub cztery liczby całkowite od −9 do 9.</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>Wskaźniki</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Right: the direction lies along the centre.</source>
        <translation>W prawo: ten kierunek leży wzdłuż środka.</translation>
    </message>
    <message>
        <source>No cell is drawn.</source>
        <translation>Nie narysowano komórki.</translation>
    </message>
    <message>
        <source>A direction [u v w] to put at the figure&apos;s right; empty: the shortest lattice direction perpendicular to the centre</source>
        <translation>Kierunek [u v w] umieszczany po prawej stronie figury; puste: najkrótszy kierunek sieciowy prostopadły do środka</translation>
    </message>
</context>
<context>
    <name>Crystal</name>
    <message>
        <source>No real cell has these angles: %1. Nothing is drawn.</source>
        <translation>Żadna rzeczywista komórka nie ma takich kątów: %1. Nic nie jest rysowane.</translation>
    </message>
    <message>
        <source>α + β + γ must be less than 360°</source>
        <translation>α + β + γ musi być mniejsza niż 360°</translation>
    </message>
    <message>
        <source>α must be less than β + γ</source>
        <translation>α musi być mniejszy niż β + γ</translation>
    </message>
    <message>
        <source>β must be less than α + γ</source>
        <translation>β musi być mniejszy niż α + γ</translation>
    </message>
    <message>
        <source>γ must be less than α + β</source>
        <translation>γ musi być mniejszy niż α + β</translation>
    </message>
</context>
<context>
    <name>CrystalFile</name>
    <message>
        <source>%1 holds %2, which is no symmetry operation (such as -x+1/2,y,-z)</source>
        <translation>%1 zawiera %2, co nie jest operacją symetrii (np. -x+1/2,y,-z)</translation>
    </message>
    <message>
        <source>the %1 operations of %2 make no space group</source>
        <translation>%1 operacji z %2 nie tworzy grupy przestrzennej</translation>
    </message>
    <message>
        <source>%1 is %2, which is no space group symbol (such as &quot;F m -3 m&quot; or &quot;P 63/m m c&quot;)</source>
        <translation>%1 ma wartość %2, która nie jest symbolem grupy przestrzennej (np. &quot;F m -3 m&quot; lub &quot;P 63/m m c&quot;)</translation>
    </message>
    <message>
        <source>%1 is %2, which is no Hall symbol of a space group (such as &quot;-F 4 2 3&quot;)</source>
        <translation>%1 ma wartość %2, która nie jest symbolem Halla grupy przestrzennej (np. &quot;-F 4 2 3&quot;)</translation>
    </message>
    <message>
        <source>%1 is %2; it takes a space group number 1..230</source>
        <translation>%1 ma wartość %2; przyjmuje numer grupy przestrzennej 1..230</translation>
    </message>
    <message>
        <source>the data block with the cell declares no space group (its symmetry operations, _space_group_name_H-M_alt, _space_group_name_Hall or _space_group_IT_number)</source>
        <translation>blok danych z komórką nie deklaruje grupy przestrzennej (jej operacji symetrii, _space_group_name_H-M_alt, _space_group_name_Hall ani _space_group_IT_number)</translation>
    </message>
    <message>
        <source>no data block has a cell (_cell_length_a); a crystal&apos;s CIF file has one</source>
        <translation>żaden blok danych nie ma komórki (_cell_length_a); plik CIF kryształu ją ma</translation>
    </message>
    <message>
        <source>data_%1 has no value of %2</source>
        <translation>data_%1 nie ma wartości %2</translation>
    </message>
    <message>
        <source>%1 is %2; it takes a number of degrees between 0 and 180</source>
        <translation>%1 ma wartość %2; przyjmuje liczbę stopni między 0 a 180</translation>
    </message>
    <message>
        <source>%1 is %2; it takes a length in ångströms greater than 0</source>
        <translation>%1 ma wartość %2; przyjmuje długość w angstremach większą od 0</translation>
    </message>
    <message>
        <source>no real cell has the angles %1°, %2°, %3° (each must be less than the sum of the other two, all three less than 360°)</source>
        <translation>żadna rzeczywista komórka nie ma kątów %1°, %2°, %3° (każdy musi być mniejszy od sumy dwóch pozostałych, a wszystkie trzy razem mniejsze od 360°)</translation>
    </message>
    <message>
        <source>the cell %1 does not have the symmetry of the space group %2</source>
        <translation>komórka %1 nie ma symetrii grupy przestrzennej %2</translation>
    </message>
    <message>
        <source>not CIF: %1</source>
        <translation>to nie jest plik CIF: %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>cannot load %1: %2</source>
        <translation>nie można wczytać %1: %2</translation>
    </message>
</context>
<context>
    <name>FamiliesDialog</name>
    <message>
        <source>a triclinic cell</source>
        <translation>komórki trójskośnej</translation>
    </message>
    <message>
        <source>a monoclinic cell</source>
        <translation>komórki jednoskośnej</translation>
    </message>
    <message>
        <source>an orthorhombic cell</source>
        <translation>komórki rombowej</translation>
    </message>
    <message>
        <source>a tetragonal cell</source>
        <translation>komórki tetragonalnej</translation>
    </message>
    <message>
        <source>a rhombohedral cell</source>
        <translation>komórki romboedrycznej</translation>
    </message>
    <message>
        <source>a hexagonal cell</source>
        <translation>komórki heksagonalnej</translation>
    </message>
    <message>
        <source>a cubic cell</source>
        <translation>komórki regularnej</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 wymaga %2</translation>
    </message>
    <message>
        <source>; or </source>
        <translation>; lub </translation>
    </message>
    <message>
        <source>Give three or four whole numbers separated by spaces or commas, e.g. 1 1 0 or 1 0 −1 2.</source>
        <translation>Podaj trzy lub cztery liczby całkowite oddzielone spacjami lub przecinkami, np. 1 1 0 lub 1 0 −1 2.</translation>
    </message>
    <message>
        <source>Each index must lie between %1 and %2.</source>
        <translation>Każdy wskaźnik musi leżeć w przedziale od %1 do %2.</translation>
    </message>
    <message>
        <source>The indices must not all be zero.</source>
        <translation>Wskaźniki nie mogą być wszystkie równe zeru.</translation>
    </message>
    <message>
        <source>In (h k i l) the third index must be i = −(h + k), here %1.</source>
        <translation>W (h k i l) trzeci wskaźnik musi wynosić i = −(h + k), tu %1.</translation>
    </message>
    <message>
        <source>In [U V T W] the third index must be T = −(U + V), here %1.</source>
        <translation>W [U V T W] trzeci wskaźnik musi wynosić T = −(U + V), tu %1.</translation>
    </message>
    <message>
        <source>Four indices need a cell in hexagonal axes: %1.</source>
        <translation>Cztery wskaźniki wymagają komórki w osiach heksagonalnych: %1.</translation>
    </message>
    <message>
        <source>Families and symmetry</source>
        <translation>Rodziny i symetria</translation>
    </message>
    <message>
        <source>Point &amp;group:</source>
        <translation>&amp;Grupa punktowa:</translation>
    </message>
    <message>
        <source>&amp;Families:</source>
        <translation>&amp;Rodziny:</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>Rodziny</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Rodzina</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Liczebność</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Standard projection</source>
        <translation>Projekcja &amp;standardowa</translation>
    </message>
    <message>
        <source>Add the standard families of the cell&apos;s lattice</source>
        <translation>Dodaj standardowe rodziny sieci komórki</translation>
    </message>
    <message>
        <source>Add a family</source>
        <translation>Dodaj rodzinę</translation>
    </message>
    <message>
        <source>&amp;Indices:</source>
        <translation>&amp;Wskaźniki:</translation>
    </message>
    <message>
        <source>e.g. 1 1 0 or 1 0 −1 2</source>
        <translation>np. 1 1 0 lub 1 0 −1 2</translation>
    </message>
    <message>
        <source>&amp;Plane {h k l}</source>
        <translation>&amp;Płaszczyzna {h k l}</translation>
    </message>
    <message>
        <source>&amp;Direction &lt;u v w&gt;</source>
        <translation>&amp;Kierunek &lt;u v w&gt;</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>S&amp;how the direction of a selected plane
and the plane of a selected direction</source>
        <translation>P&amp;okaż kierunek wybranej płaszczyzny
i płaszczyznę wybranego kierunku</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>the cell&apos;s lattice: %1</source>
        <translation>sieć komórki: %1</translation>
    </message>
    <message>
        <source>%1; the families use %2, the group of the cell&apos;s lattice</source>
        <translation>%1; rodziny mają symetrię %2, grupy sieci komórki</translation>
    </message>
    <message>
        <source>%1 — main window</source>
        <translation>%1 — okno główne</translation>
    </message>
    <message>
        <source>%1 is listed already.</source>
        <translation>%1 jest już na liście.</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etykiety</translation>
    </message>
    <message>
        <source>Reflections</source>
        <translation>Refleksy</translation>
    </message>
    <message>
        <source>Add the first multiple of the selected absent family that the space group lets diffract</source>
        <translation>Dodaj pierwszą wielokrotność zaznaczonej wygaszonej rodziny, której refleksy grupa przestrzenna dopuszcza</translation>
    </message>
    <message>
        <source>The space group %1 gives %2 in the file&apos;s axes; another group leaves the file&apos;s crystal for the nearest typed cell.</source>
        <translation>Grupa przestrzenna %1 daje %2 w osiach pliku; inna grupa porzuca kryształ z pliku na rzecz najbliższej komórki z suwaków.</translation>
    </message>
    <message>
        <source>present</source>
        <translation>obecne</translation>
    </message>
    <message>
        <source>absent; %1 present</source>
        <translation>wygaszone; %1 obecne</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>wygaszone</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Dodaj %1</translation>
    </message>
    <message>
        <source>Add the first present multiple</source>
        <translation>Dodaj pierwszą obecną wielokrotność</translation>
    </message>
</context>
<context>
    <name>FigureFile</name>
    <message>
        <source>not enough memory for %1 x %1 pixels</source>
        <translation>za mało pamięci na %1 x %1 pikseli</translation>
    </message>
    <message>
        <source>cannot start the SVG document</source>
        <translation>nie można rozpocząć dokumentu SVG</translation>
    </message>
    <message>
        <source>cannot start the PDF document</source>
        <translation>nie można rozpocząć dokumentu PDF</translation>
    </message>
    <message>
        <source>unknown format</source>
        <translation>nieznany format</translation>
    </message>
    <message>
        <source>%1: unknown file type; use .png, .svg or .pdf</source>
        <translation>%1: nieznany typ pliku; użyj .png, .svg lub .pdf</translation>
    </message>
    <message>
        <source>size %1 is out of range; use %2 to %3 pixels</source>
        <translation>rozmiar %1 jest poza zakresem; użyj od %2 do %3 pikseli</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>The 3-D view</source>
        <translation>Widok 3-D</translation>
    </message>
    <message>
        <source>Key or mouse</source>
        <translation>Klawisz lub mysz</translation>
    </message>
    <message>
        <source>Arrow keys (held)</source>
        <translation>Klawisze strzałek (przytrzymane)</translation>
    </message>
    <message>
        <source>Orbit the camera, over the poles too</source>
        <translation>Obrót kamery wokół układu, także przez bieguny</translation>
    </message>
    <message>
        <source>Left button, drag</source>
        <translation>Lewy przycisk, przeciąganie</translation>
    </message>
    <message>
        <source>Orbit the camera</source>
        <translation>Obrót kamery wokół układu</translation>
    </message>
    <message>
        <source>Mouse wheel</source>
        <translation>Kółko myszy</translation>
    </message>
    <message>
        <source>Move nearer or further</source>
        <translation>Kamera bliżej lub dalej</translation>
    </message>
    <message>
        <source>Back to the start view</source>
        <translation>Powrót do widoku początkowego</translation>
    </message>
    <message>
        <source>Look from above: down −z, x to the right and y up, as the pole figure lies</source>
        <translation>Widok z góry: wzdłuż −z, x w prawo i y w górę, tak jak leży figura biegunowa</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Prawy przycisk</translation>
    </message>
    <message>
        <source>The view&apos;s menu</source>
        <translation>Menu widoku</translation>
    </message>
    <message>
        <source>Copy the view as a picture, 1000 pixels square</source>
        <translation>Kopiowanie widoku jako obrazu, kwadrat 1000 pikseli</translation>
    </message>
    <message>
        <source>Save the view as PNG</source>
        <translation>Zapis widoku jako PNG</translation>
    </message>
    <message>
        <source>Save the lecture&apos;s state, open a saved one</source>
        <translation>Zapis stanu wykładu, otwarcie zapisanego</translation>
    </message>
    <message>
        <source>This help</source>
        <translation>Ta pomoc</translation>
    </message>
    <message>
        <source>Open or close the pole figure</source>
        <translation>Otwarcie lub zamknięcie figury biegunowej</translation>
    </message>
    <message>
        <source>The presentation: both views full screen</source>
        <translation>Prezentacja: oba widoki na pełnym ekranie</translation>
    </message>
    <message>
        <source>The main window&apos;s controls</source>
        <translation>Kontrolki głównego okna</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Kontrolka</translation>
    </message>
    <message>
        <source>The cell&apos;s edges, 20 to 60</source>
        <translation>Krawędzie komórki, od 20 do 60</translation>
    </message>
    <message>
        <source>The cell&apos;s angles, 20° to 160°</source>
        <translation>Kąty komórki, od 20° do 160°</translation>
    </message>
    <message>
        <source>The Bunge Euler angles, 0° to 359°: φ1 about z, Φ about the new x, φ2 about the new z</source>
        <translation>Kąty Eulera (Bunge), od 0° do 359°: φ1 wokół z, Φ wokół nowej osi x, φ2 wokół nowej osi z</translation>
    </message>
    <message>
        <source>Reset the group: the edges to 50, the angles to 90°, the orientation to 0°</source>
        <translation>Przywrócenie grupy: krawędzie do 50, kąty do 90°, orientacja do 0°</translation>
    </message>
    <message>
        <source>Show {hkl} surfaces</source>
        <translation>Pokaż powierzchnie {hkl}</translation>
    </message>
    <message>
        <source>Show the plane with its normal, pole and projection</source>
        <translation>Pokazanie płaszczyzny z jej normalną, biegunem i rzutem</translation>
    </message>
    <message>
        <source>{hkl} family, surfaces number</source>
        <translation>Rodzina {hkl}, numer powierzchni</translation>
    </message>
    <message>
        <source>Choose the family and its plane</source>
        <translation>Wybór rodziny i jej płaszczyzny</translation>
    </message>
    <message>
        <source>Switch the language</source>
        <translation>Zmiana języka</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>The credits</source>
        <translation>Informacje o autorach</translation>
    </message>
    <message>
        <source>The 3-D view&apos;s menu</source>
        <translation>Menu widoku 3-D</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Pole figure</source>
        <translation>Figura biegunowa</translation>
    </message>
    <message>
        <source>Open or close the pole figure (F2)</source>
        <translation>Otwarcie lub zamknięcie figury biegunowej (F2)</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Prezentacja</translation>
    </message>
    <message>
        <source>Both views full screen (F11)</source>
        <translation>Oba widoki na pełnym ekranie (F11)</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Widok początkowy</translation>
    </message>
    <message>
        <source>The start view (Home)</source>
        <translation>Widok początkowy (Home)</translation>
    </message>
    <message>
        <source>Look from above</source>
        <translation>Widok z góry</translation>
    </message>
    <message>
        <source>Turn the camera to look down −z (T)</source>
        <translation>Obrót kamery, by patrzyła wzdłuż −z (T)</translation>
    </message>
    <message>
        <source>Copy view, Save view as PNG…</source>
        <translation>Kopiuj widok, Zapisz widok jako PNG…</translation>
    </message>
    <message>
        <source>The view drawn anew, 1000 pixels square, without the key hint</source>
        <translation>Widok narysowany od nowa, kwadrat 1000 pikseli, bez podpowiedzi klawiszy</translation>
    </message>
    <message>
        <source>Save state…, Open state…</source>
        <translation>Zapisz stan…, Otwórz stan…</translation>
    </message>
    <message>
        <source>The lecture&apos;s state in a JSON file: the cell, the orientation, the families, the figure&apos;s net, the language</source>
        <translation>Stan wykładu w pliku JSON: komórka, orientacja, rodziny, siatka figury, język</translation>
    </message>
    <message>
        <source>Trace of the plane</source>
        <translation>Ślad płaszczyzny</translation>
    </message>
    <message>
        <source>The great circle of the plane through the centre, and its projection</source>
        <translation>Koło wielkie płaszczyzny przechodzącej przez środek i jego rzut</translation>
    </message>
    <message>
        <source>Exact cell</source>
        <translation>Komórka dokładna</translation>
    </message>
    <message>
        <source>The textbook cell, its angles exactly the ones set</source>
        <translation>Komórka podręcznikowa, o kątach dokładnie takich, jak ustawione</translation>
    </message>
    <message>
        <source>Light background</source>
        <translation>Jasne tło</translation>
    </message>
    <message>
        <source>The view on white with dark lines, for print; its pictures too</source>
        <translation>Widok na białym tle z ciemnymi liniami, do druku; także jego obrazy</translation>
    </message>
    <message>
        <source>The pole figure</source>
        <translation>Figura biegunowa</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Kliknięcie</translation>
    </message>
    <message>
        <source>Select the pole&apos;s plane; again where two poles coincide: the other</source>
        <translation>Wybór płaszczyzny bieguna; ponownie, gdzie dwa bieguny się pokrywają: tego drugiego</translation>
    </message>
    <message>
        <source>Shift+click</source>
        <translation>Shift+kliknięcie</translation>
    </message>
    <message>
        <source>Measure the angle to a second pole, with their zone and its axis</source>
        <translation>Pomiar kąta do drugiego bieguna, z ich pasem i jego osią</translation>
    </message>
    <message>
        <source>Hover</source>
        <translation>Wskazanie</translation>
    </message>
    <message>
        <source>Read the direction under the pointer: θ from +z and the azimuth</source>
        <translation>Odczyt kierunku pod wskaźnikiem: θ od +z i azymut</translation>
    </message>
    <message>
        <source>Ctrl+drag</source>
        <translation>Ctrl+przeciąganie</translation>
    </message>
    <message>
        <source>Turn the crystal so that the point under the pointer follows it</source>
        <translation>Obrót kryształu tak, by punkt pod wskaźnikiem podążał za nim</translation>
    </message>
    <message>
        <source>Alt+drag, Ctrl+Shift+drag</source>
        <translation>Alt+przeciąganie, Ctrl+Shift+przeciąganie</translation>
    </message>
    <message>
        <source>Turn the crystal about the figure&apos;s centre</source>
        <translation>Obrót kryształu wokół środka figury</translation>
    </message>
    <message>
        <source>Turn the crystal by 1° about the selected pole, anticlockwise or clockwise; with Shift by 0.1°</source>
        <translation>Obrót kryształu o 1° wokół wybranego bieguna, przeciwnie do ruchu wskazówek zegara lub zgodnie z nim; z Shift o 0,1°</translation>
    </message>
    <message>
        <source>The figure&apos;s menu: the net, the families, the orientation; over a pole also its trace and Centre on it</source>
        <translation>Menu figury: siatka, rodziny, orientacja; nad biegunem także jego ślad i wyśrodkowanie na nim</translation>
    </message>
    <message>
        <source>Families and symmetry…</source>
        <translation>Rodziny i symetria…</translation>
    </message>
    <message>
        <source>Centre on…: a direction or a plane at the centre, a direction to the right</source>
        <translation>Wyśrodkuj na…: kierunek lub płaszczyzna w środku, kierunek w prawo</translation>
    </message>
    <message>
        <source>Orientation…: Euler angles, the matrix g, axis and angle, quaternion</source>
        <translation>Orientacja…: kąty Eulera, macierz g, oś i kąt, kwaternion</translation>
    </message>
    <message>
        <source>Clear the path and the measurement</source>
        <translation>Usunięcie ścieżki i pomiaru</translation>
    </message>
    <message>
        <source>Copy the figure</source>
        <translation>Kopiowanie figury</translation>
    </message>
    <message>
        <source>Save the figure as PNG, SVG or PDF</source>
        <translation>Zapis figury jako PNG, SVG lub PDF</translation>
    </message>
    <message>
        <source>Close the figure</source>
        <translation>Zamknięcie figury</translation>
    </message>
    <message>
        <source>The presentation</source>
        <translation>Prezentacja</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klawisz</translation>
    </message>
    <message>
        <source>Leave the presentation</source>
        <translation>Zakończenie prezentacji</translation>
    </message>
    <message>
        <source>Ctrl+plus, Ctrl+minus</source>
        <translation>Ctrl+plus, Ctrl+minus</translation>
    </message>
    <message>
        <source>Lines, points, marks and labels larger or smaller: 1, 1.5, 2 and 3 times</source>
        <translation>Linie, punkty, znaczniki i etykiety większe lub mniejsze: 1, 1,5, 2 i 3 razy</translation>
    </message>
    <message>
        <source>Back to the designed size</source>
        <translation>Powrót do rozmiaru projektowego</translation>
    </message>
    <message>
        <source>Arrow keys, mouse, Home, T</source>
        <translation>Klawisze strzałek, mysz, Home, T</translation>
    </message>
    <message>
        <source>As in the 3-D view and the pole figure</source>
        <translation>Jak w widoku 3-D i na figurze biegunowej</translation>
    </message>
    <message>
        <source>The command line</source>
        <translation>Wiersz poleceń</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opcja</translation>
    </message>
    <message>
        <source>The cell: edges 20 to 60, angles 20 to 160</source>
        <translation>Komórka: krawędzie od 20 do 60, kąty od 20 do 160</translation>
    </message>
    <message>
        <source>The Euler angles in degrees, up to 4 decimals</source>
        <translation>Kąty Eulera w stopniach, do 4 miejsc po przecinku</translation>
    </message>
    <message>
        <source>The orientation in one of four forms</source>
        <translation>Orientacja w jednej z czterech postaci</translation>
    </message>
    <message>
        <source>A standard projection: a pole at the centre, a direction to the right</source>
        <translation>Rzut standardowy: biegun w środku, kierunek w prawo</translation>
    </message>
    <message>
        <source>The plane shown</source>
        <translation>Pokazana płaszczyzna</translation>
    </message>
    <message>
        <source>Families of planes and directions added, and their point group</source>
        <translation>Dodane rodziny płaszczyzn i kierunków oraz ich grupa punktowa</translation>
    </message>
    <message>
        <source>English texts, the pole figure open, its net</source>
        <translation>Teksty angielskie, otwarta figura biegunowa, jej siatka</translation>
    </message>
    <message>
        <source>Start from a saved state; write the state and exit</source>
        <translation>Start od zapisanego stanu; zapis stanu i zakończenie</translation>
    </message>
    <message>
        <source>Print the poles as CSV and exit</source>
        <translation>Wypisanie biegunów jako CSV i zakończenie</translation>
    </message>
    <message>
        <source>Write the pole figure as PNG, SVG or PDF and exit</source>
        <translation>Zapis figury biegunowej jako PNG, SVG lub PDF i zakończenie</translation>
    </message>
    <message>
        <source>Write the 3-D view as PNG and exit; with --light on white</source>
        <translation>Zapis widoku 3-D jako PNG i zakończenie; z --light na białym tle</translation>
    </message>
    <message>
        <source>Every option</source>
        <translation>Wszystkie opcje</translation>
    </message>
    <message>
        <source>Stereon help</source>
        <translation>Pomoc programu Stereon</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Działanie</translation>
    </message>
    <message>
        <source>Open crystal…</source>
        <translation>Otwórz kryształ…</translation>
    </message>
    <message>
        <source>A crystal from a CIF file (Ctrl+Shift+O, also in the figure&apos;s menu, or drop the file on either window): its cell in ångströms, its space group, its name</source>
        <translation>Kryształ z pliku CIF (Ctrl+Shift+O, także w menu figury, albo upuść plik na któreś okno): jego komórka w angstremach, grupa przestrzenna, nazwa</translation>
    </message>
    <message>
        <source>The crystal of a CIF file: its cell, space group and name</source>
        <translation>Kryształ z pliku CIF: jego komórka, grupa przestrzenna i nazwa</translation>
    </message>
    <message>
        <source>Print the crystal and its families as JSON and exit</source>
        <translation>Wypisz kryształ i jego rodziny jako JSON i zakończ</translation>
    </message>
    <message>
        <source>Open or close the texture pole figure of many grains</source>
        <translation>Otwórz lub zamknij teksturową figurę biegunową wielu ziaren</translation>
    </message>
    <message>
        <source>Texture…</source>
        <translation>Tekstura…</translation>
    </message>
    <message>
        <source>The texture pole figure: the density of a family&apos;s poles over a set of orientations, generated or read from an EBSD file; Ctrl+drag turns the crystal over it, a right-click takes a grain&apos;s orientation (F4)</source>
        <translation>Teksturowa figura biegunowa: gęstość biegunów rodziny w zbiorze orientacji wygenerowanym lub wczytanym z pliku EBSD; Ctrl+przeciąganie obraca nad nią kryształ, prawy przycisk daje mu orientację ziarna (F4)</translation>
    </message>
</context>
<context>
    <name>OrientationDialog</name>
    <message>
        <source>Orientation</source>
        <translation>Orientacja</translation>
    </message>
    <message>
        <source>g takes sample coordinates to crystal coordinates (Bunge); gᵀ turns the crystal into the sample frame.
Axis–angle and quaternion describe g with P = −1 (Rowenhorst et al. 2015).</source>
        <translation>g przeprowadza współrzędne próbki we współrzędne kryształu (Bunge); gᵀ obraca kryształ do układu próbki.
Oś z kątem i kwaternion opisują g z P = −1 (Rowenhorst i in. 2015).</translation>
    </message>
    <message>
        <source>&amp;Euler angles (Bunge), degrees</source>
        <translation>Kąty &amp;Eulera (Bunge), stopnie</translation>
    </message>
    <message>
        <source>φ1 and φ2 in [0, 360), Φ in [0, 180]; other values are taken and shown in these ranges.</source>
        <translation>φ1 i φ2 w [0, 360), Φ w [0, 180]; inne wartości są przyjmowane i pokazywane w tych przedziałach.</translation>
    </message>
    <message>
        <source>Euler angle %1</source>
        <translation>Kąt Eulera %1</translation>
    </message>
    <message>
        <source>Apply the Euler angles</source>
        <translation>Zastosuj kąty Eulera</translation>
    </message>
    <message>
        <source>&amp;Rotation matrix g</source>
        <translation>Macierz o&amp;brotu g</translation>
    </message>
    <message>
        <source>Row i: crystal axis i in sample coordinates; column j: sample axis j in crystal coordinates. A matrix within %1 of a rotation is taken as the nearest rotation.</source>
        <translation>Wiersz i: oś i kryształu we współrzędnych próbki; kolumna j: oś j próbki we współrzędnych kryształu. Macierz odległa od obrotu o najwyżej %1 jest przyjmowana jako najbliższy obrót.</translation>
    </message>
    <message>
        <source>Matrix g, row %1, column %2</source>
        <translation>Macierz g, wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>Apply the matrix</source>
        <translation>Zastosuj macierz</translation>
    </message>
    <message>
        <source>A&amp;xis and angle, degrees</source>
        <translation>O&amp;ś i kąt, stopnie</translation>
    </message>
    <message>
        <source>The crystal turned from the sample axes counter-clockwise by ω about the axis, which has the same coordinates in both frames.</source>
        <translation>Kryształ obrócony od osi próbki przeciwnie do ruchu wskazówek zegara o ω wokół osi, która ma te same współrzędne w obu układach.</translation>
    </message>
    <message>
        <source>Axis, component %1</source>
        <translation>Oś, składowa %1</translation>
    </message>
    <message>
        <source>Angle ω</source>
        <translation>Kąt ω</translation>
    </message>
    <message>
        <source>Apply the axis and angle</source>
        <translation>Zastosuj oś i kąt</translation>
    </message>
    <message>
        <source>&amp;Quaternion</source>
        <translation>&amp;Kwaternion</translation>
    </message>
    <message>
        <source>Scalar part q0 first; any non-zero length is scaled to 1.</source>
        <translation>Najpierw część skalarna q0; każda niezerowa długość jest skalowana do 1.</translation>
    </message>
    <message>
        <source>Quaternion, component %1</source>
        <translation>Kwaternion, składowa %1</translation>
    </message>
    <message>
        <source>Apply the quaternion</source>
        <translation>Zastosuj kwaternion</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Type a number in every field.</source>
        <translation>Wpisz liczbę w każdym polu.</translation>
    </message>
    <message>
        <source>Not a rotation: gᵀg differs from I, or det g from 1, by %1; at most %2 is allowed.</source>
        <translation>To nie jest obrót: gᵀg różni się od I lub det g od 1 o %1; dopuszczalne jest najwyżej %2.</translation>
    </message>
    <message>
        <source>The axis must not be zero.</source>
        <translation>Oś nie może być zerowa.</translation>
    </message>
    <message>
        <source>The quaternion must not be zero.</source>
        <translation>Kwaternion nie może być zerowy.</translation>
    </message>
</context>
<context>
    <name>PoleFigure</name>
    <message>
        <source>Pole figure</source>
        <translation>Figura biegunowa</translation>
    </message>
    <message>
        <source>Wulff net (equal-angle)</source>
        <translation>siatka Wulffa (równokątna)</translation>
    </message>
    <message>
        <source>Schmidt net (equal-area)</source>
        <translation>siatka Schmidta (równopolowa)</translation>
    </message>
    <message>
        <source>upper hemisphere</source>
        <translation>górna półkula</translation>
    </message>
    <message>
        <source>lower hemisphere</source>
        <translation>dolna półkula</translation>
    </message>
    <message>
        <source>selected plane and its trace</source>
        <translation>wybrana płaszczyzna i jej ślad</translation>
    </message>
    <message>
        <source>path of the pole</source>
        <translation>droga bieguna</translation>
    </message>
    <message>
        <source>measurement: zone and its axis</source>
        <translation>pomiar: pas i jego oś</translation>
    </message>
    <message>
        <source>Wulff net (equal-angle)</source>
        <comment>menu</comment>
        <translation>Siatka Wulffa (równokątna)</translation>
    </message>
    <message>
        <source>Schmidt net (equal-area)</source>
        <comment>menu</comment>
        <translation>Siatka Schmidta (równopolowa)</translation>
    </message>
    <message>
        <source>Opposite ends of the normals</source>
        <translation>Przeciwne końce normalnych</translation>
    </message>
    <message>
        <source>Clear path and measurement</source>
        <translation>Wyczyść drogę i pomiar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Zapisz jako…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Plane %1 no. %2: pole %3, %4</source>
        <translation>Płaszczyzna %1 nr %2: biegun %3, %4</translation>
    </message>
    <message>
        <source>No pole: the cell is degenerate.</source>
        <translation>Biegun nieokreślony: komórka zdegenerowana.</translation>
    </message>
    <message>
        <source>Cell as drawn: a = %1, b = %2, c = %3; α = %4°, β = %5°, γ = %6°</source>
        <translation>Komórka: a = %1, b = %2, c = %3; α = %4°, β = %5°, γ = %6°</translation>
    </message>
    <message>
        <source>Angle %1 – %2: %3°; zone axis %4</source>
        <translation>Kąt %1 – %2: %3°; oś pasa %4</translation>
    </message>
    <message>
        <source>Angle %1 – %2: %3°; the poles are parallel</source>
        <translation>Kąt %1 – %2: %3°; bieguny równoległe</translation>
    </message>
    <message>
        <source>Shift+click a second pole to measure the angle and draw the zone.</source>
        <translation>Shift+klik na drugim biegunie mierzy kąt i wyznacza pas.</translation>
    </message>
    <message>
        <source>Click a pole to select its plane; Esc clears the path and the measurement.</source>
        <translation>Klik na biegunie wybiera płaszczyznę; Esc czyści drogę i pomiar.</translation>
    </message>
    <message>
        <source>Save the pole figure</source>
        <translation>Zapisz figurę biegunową</translation>
    </message>
    <message>
        <source>PNG (*.png);;SVG (*.svg);;PDF (*.pdf)</source>
        <translation>PNG (*.png);;SVG (*.svg);;PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The figure was not saved</source>
        <translation>Nie zapisano figury</translation>
    </message>
    <message>
        <source>pole-figure.png</source>
        <translation>figura-biegunowa.png</translation>
    </message>
    <message>
        <source>Exact cell</source>
        <translation>Komórka dokładna</translation>
    </message>
    <message>
        <source>No pole: no cell is drawn.</source>
        <translation>Brak bieguna: żadna komórka nie jest rysowana.</translation>
    </message>
    <message>
        <source>Exact cell: a = %1, b = %2, c = %3; α = %4°, β = %5°, γ = %6°</source>
        <translation>Komórka dokładna: a = %1, b = %2, c = %3; α = %4°, β = %5°, γ = %6°</translation>
    </message>
    <message>
        <source>Exact cell: none is drawn.</source>
        <translation>Komórka dokładna: żadna nie jest rysowana.</translation>
    </message>
    <message>
        <source>Euler angles: φ1 = %1°, Φ = %2°, φ2 = %3°</source>
        <translation>Kąty Eulera: φ1 = %1°, Φ = %2°, φ2 = %3°</translation>
    </message>
    <message>
        <source>No real cell has these angles: %1.</source>
        <translation>Żadna rzeczywista komórka nie ma takich kątów: %1.</translation>
    </message>
    <message>
        <source>selected direction and its zone circle</source>
        <translation>wybrany kierunek i jego pas</translation>
    </message>
    <message>
        <source>direction %1 of the selected plane</source>
        <translation>kierunek %1 wybranej płaszczyzny</translation>
    </message>
    <message>
        <source>plane %1 of the selected direction</source>
        <translation>płaszczyzna %1 wybranego kierunku</translation>
    </message>
    <message>
        <source>traces of the marked planes</source>
        <translation>ślady zaznaczonych płaszczyzn</translation>
    </message>
    <message>
        <source>labels left out: %1</source>
        <translation>pominięte etykiety: %1</translation>
    </message>
    <message>
        <source>Direction of the selected plane, and plane of the selected direction</source>
        <translation>Kierunek wybranej płaszczyzny i płaszczyzna wybranego kierunku</translation>
    </message>
    <message>
        <source>Families and symmetry…</source>
        <translation>Rodziny i symetria…</translation>
    </message>
    <message>
        <source>Clear the marked traces</source>
        <translation>Usuń zaznaczone ślady</translation>
    </message>
    <message>
        <source>Trace of %1</source>
        <translation>Ślad płaszczyzny %1</translation>
    </message>
    <message>
        <source>Plane %1 of %2: %3</source>
        <translation>Płaszczyzna %1 z rodziny %2: %3</translation>
    </message>
    <message>
        <source>Direction %1 of %2: %3</source>
        <translation>Kierunek %1 z rodziny %2: %3</translation>
    </message>
    <message>
        <source>Angle between %1 and %2: %3°</source>
        <translation>Kąt między %1 a %2: %3°</translation>
    </message>
    <message>
        <source>Orientation…</source>
        <translation>Orientacja…</translation>
    </message>
    <message>
        <source>Centre on…</source>
        <translation>Wyśrodkuj na…</translation>
    </message>
    <message>
        <source>Centre on %1</source>
        <translation>Wyśrodkuj na %1</translation>
    </message>
    <message>
        <source>Turn the crystal</source>
        <translation>Obróć kryształ</translation>
    </message>
    <message>
        <source>%1° anticlockwise about the selected pole</source>
        <translation>%1° przeciwnie do ruchu wskazówek zegara wokół wybranego bieguna</translation>
    </message>
    <message>
        <source>%1° clockwise about the selected pole</source>
        <translation>%1° zgodnie z ruchem wskazówek zegara wokół wybranego bieguna</translation>
    </message>
    <message>
        <source>Cell: a = %1, b = %2, c = %3; α = %4°, β = %5°, γ = %6°</source>
        <translation>Komórka: a = %1, b = %2, c = %3; α = %4°, β = %5°, γ = %6°</translation>
    </message>
    <message>
        <source>exact cell</source>
        <translation>komórka dokładna</translation>
    </message>
    <message>
        <source>point group %1</source>
        <translation>grupa punktowa %1</translation>
    </message>
    <message>
        <source>Ctrl+drag turns the crystal, Alt+drag (or Ctrl+Shift+drag) about the centre</source>
        <translation>Ctrl+przeciągnięcie obraca kryształ, Alt+przeciągnięcie (lub Ctrl+Shift+przeciągnięcie) wokół środka</translation>
    </message>
    <message>
        <source>%1; pole %2</source>
        <translation>%1; biegun %2</translation>
    </message>
    <message>
        <source>%1 below</source>
        <translation>%1 poniżej</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <source>F11: presentation, both views side by side on the whole screen</source>
        <translation>F11: prezentacja, oba widoki obok siebie na całym ekranie</translation>
    </message>
    <message>
        <source>θ = %1°, azimuth = %2; projection X = %3, Y = %4</source>
        <translation>θ = %1°, azymut = %2; rzut X = %3, Y = %4</translation>
    </message>
    <message>
        <source>Cursor: θ = %1°, azimuth = %2</source>
        <translation>Kursor: θ = %1°, azymut = %2</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Półkula</translation>
    </message>
    <message>
        <source>Both hemispheres</source>
        <translation>Obie półkule</translation>
    </message>
    <message>
        <source>Upper hemisphere only</source>
        <translation>Tylko górna półkula</translation>
    </message>
    <message>
        <source>Lower hemisphere only</source>
        <translation>Tylko dolna półkula</translation>
    </message>
    <message>
        <source>No pole: the main window&apos;s family is hidden (Families and symmetry, F3).</source>
        <translation>Brak bieguna: rodzina okna głównego jest ukryta (Rodziny i symetria, F3).</translation>
    </message>
    <message>
        <source>Open crystal…</source>
        <translation>Otwórz kryształ…</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: a = %2 Å, b = %3 Å, c = %4 Å; α = %5°, β = %6°, γ = %7°</source>
        <translation>%1: a = %2 Å, b = %3 Å, c = %4 Å; α = %5°, β = %6°, γ = %7°</translation>
    </message>
    <message>
        <source>%1 absent</source>
        <translation>%1 wygaszone</translation>
    </message>
</context>
<context>
    <name>PresentationWindow</name>
    <message>
        <source>Presentation</source>
        <translation>Prezentacja</translation>
    </message>
    <message>
        <source>3-D view</source>
        <translation>Widok 3-D</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Widok początkowy</translation>
    </message>
    <message>
        <source>Look from above</source>
        <translation>Widok z góry</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Rozmiar pierwotny</translation>
    </message>
    <message>
        <source>Leave presentation</source>
        <translation>Zakończ prezentację</translation>
    </message>
    <message>
        <source>Next slide</source>
        <translation>Następny slajd</translation>
    </message>
    <message>
        <source>Previous slide</source>
        <translation>Poprzedni slajd</translation>
    </message>
    <message>
        <source>First slide</source>
        <translation>Pierwszy slajd</translation>
    </message>
    <message>
        <source>Last slide</source>
        <translation>Ostatni slajd</translation>
    </message>
</context>
<context>
    <name>ScanFile</name>
    <message>
        <source>its name does not end .ang, .ctf, .csv or .txt</source>
        <translation>jego nazwa nie kończy się na .ang, .ctf, .csv ani .txt</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>cannot load %1: %2</source>
        <translation>nie można wczytać %1: %2</translation>
    </message>
</context>
<context>
    <name>StateFile</name>
    <message>
        <source>missing</source>
        <translation>brak wartości</translation>
    </message>
    <message>
        <source>got null</source>
        <translation>podano null</translation>
    </message>
    <message>
        <source>got true</source>
        <translation>podano true</translation>
    </message>
    <message>
        <source>got false</source>
        <translation>podano false</translation>
    </message>
    <message>
        <source>got %1</source>
        <translation>podano %1</translation>
    </message>
    <message>
        <source>got the text %1</source>
        <translation>podano tekst %1</translation>
    </message>
    <message>
        <source>got an array</source>
        <translation>podano tablicę</translation>
    </message>
    <message>
        <source>got an object</source>
        <translation>podano obiekt</translation>
    </message>
    <message>
        <source>%1: %2; it takes %3</source>
        <translation>%1: %2; przyjmuje %3</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true lub false</translation>
    </message>
    <message>
        <source>a number of degrees from 0 to below %1</source>
        <translation>liczbę stopni od 0 do mniej niż %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> or </source>
        <translation> lub </translation>
    </message>
    <message>
        <source>a whole number %1..%2</source>
        <translation>liczbę całkowitą %1..%2</translation>
    </message>
    <message>
        <source>an object of the edges a, b, c and the angles alpha, beta, gamma</source>
        <translation>obiekt z krawędziami a, b, c i kątami alpha, beta, gamma</translation>
    </message>
    <message>
        <source>a whole number of degrees %1..%2</source>
        <translation>całkowitą liczbę stopni %1..%2</translation>
    </message>
    <message>
        <source>an object of phi1, Phi and phi2</source>
        <translation>obiekt z phi1, Phi i phi2</translation>
    </message>
    <message>
        <source>an object of shown, family and kept</source>
        <translation>obiekt z shown, family i kept</translation>
    </message>
    <message>
        <source>an object of the planes of &quot;111&quot;, &quot;110&quot; and &quot;100&quot;</source>
        <translation>obiekt z płaszczyznami &quot;111&quot;, &quot;110&quot; i &quot;100&quot;</translation>
    </message>
    <message>
        <source>three whole numbers %1..%2, not all zero, or four on a hexagonal cell (a = b, alpha = beta = 90, gamma = 120) whose third is minus the sum of the first two</source>
        <translation>trzy liczby całkowite %1..%2, nie wszystkie zerowe, lub cztery dla komórki heksagonalnej (a = b, alpha = beta = 90, gamma = 120), z których trzecia jest równa minus sumie dwóch pierwszych</translation>
    </message>
    <message>
        <source>got %1 numbers</source>
        <translation>podano liczb: %1</translation>
    </message>
    <message>
        <source>got %1, whose third is not %2</source>
        <translation>podano %1, a trzecia liczba nie jest równa %2</translation>
    </message>
    <message>
        <source>got four, %1, on a %2 cell</source>
        <translation>podano cztery, %1, dla komórki %2</translation>
    </message>
    <message>
        <source>an array of families</source>
        <translation>tablicę rodzin</translation>
    </message>
    <message>
        <source>an object of kind, indices and shown</source>
        <translation>obiekt z kind, indices i shown</translation>
    </message>
    <message>
        <source>got %1, which does not fit the %2 cell</source>
        <translation>podano %1, która nie pasuje do komórki %2</translation>
    </message>
    <message>
        <source>null or a group that fits the cell: </source>
        <translation>null lub grupę pasującą do komórki: </translation>
    </message>
    <message>
        <source>null or one of </source>
        <translation>null lub jedną z: </translation>
    </message>
    <message>
        <source>null, as families is empty</source>
        <translation>null, bo families jest puste</translation>
    </message>
    <message>
        <source>null or an object of family and member</source>
        <translation>null lub obiekt z family i member</translation>
    </message>
    <message>
        <source>a place in families, 0..%1</source>
        <translation>pozycję w families, 0..%1</translation>
    </message>
    <message>
        <source>a place among the %1 members of families[%2], 0..%3</source>
        <translation>pozycję wśród %1 elementów families[%2], 0..%3</translation>
    </message>
    <message>
        <source>a JSON array, not an object; a saved state is a JSON object</source>
        <translation>tablica JSON, nie obiekt; zapisany stan jest obiektem JSON</translation>
    </message>
    <message>
        <source>the state would not read back (%1)</source>
        <translation>stanu nie dałoby się wczytać z powrotem (%1)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>cannot load %1: %2</source>
        <translation>nie można wczytać %1: %2</translation>
    </message>
    <message>
        <source>triclinic</source>
        <translation>trójskośnej</translation>
    </message>
    <message>
        <source>monoclinic</source>
        <translation>jednoskośnej</translation>
    </message>
    <message>
        <source>orthorhombic</source>
        <translation>rombowej</translation>
    </message>
    <message>
        <source>tetragonal</source>
        <translation>tetragonalnej</translation>
    </message>
    <message>
        <source>rhombohedral</source>
        <translation>romboedrycznej</translation>
    </message>
    <message>
        <source>hexagonal</source>
        <translation>heksagonalnej</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>regularnej</translation>
    </message>
    <message>
        <source>an object of net, oppositeEnds and hemisphere</source>
        <translation>obiekt z net, oppositeEnds i hemisphere</translation>
    </message>
    <message>
        <source>%1: %2 is written by a later version of Stereon; this one reads version %3</source>
        <translation>%1: %2 zapisała późniejsza wersja programu Stereon; ta wczytuje wersję %3</translation>
    </message>
    <message>
        <source>not JSON (%1 on line %2, at byte %3); a saved state is a JSON object</source>
        <translation>to nie jest JSON (%1 w wierszu %2, w bajcie %3); zapisany stan jest obiektem JSON</translation>
    </message>
    <message>
        <source>not JSON (the number %1 on line %2: JSON writes digits on both sides of a decimal point, no leading zero or plus); a saved state is a JSON object</source>
        <translation>to nie jest JSON (liczba %1 w wierszu %2: JSON pisze cyfry po obu stronach kropki dziesiętnej, bez zera na początku i bez plusa); zapisany stan jest obiektem JSON</translation>
    </message>
    <message>
        <source>a version 1..%1</source>
        <translation>wersję 1..%1</translation>
    </message>
    <message>
        <source>null or an object of name, cell and spaceGroup</source>
        <translation>null albo obiekt z name, cell i spaceGroup</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>tekst</translation>
    </message>
    <message>
        <source>an object of the lengths a, b, c in ångströms and the angles alpha, beta, gamma</source>
        <translation>obiekt z długościami a, b, c w angstremach i kątami alpha, beta, gamma</translation>
    </message>
    <message>
        <source>a length in ångströms greater than 0</source>
        <translation>długość w angstremach większą od 0</translation>
    </message>
    <message>
        <source>a number of degrees between 0 and 180</source>
        <translation>liczbę stopni między 0 a 180</translation>
    </message>
    <message>
        <source>an object of number and symbol</source>
        <translation>obiekt z number i symbol</translation>
    </message>
    <message>
        <source>0..230</source>
        <translation>0..230</translation>
    </message>
    <message>
        <source>an array of the operations of a space group such as &quot;-x,-y,z&quot;</source>
        <translation>tablicę operacji grupy przestrzennej, np. &quot;-x,-y,z&quot;</translation>
    </message>
    <message>
        <source>a space group&apos;s symbol such as &quot;F m -3 m&quot;</source>
        <translation>symbol grupy przestrzennej, np. &quot;F m -3 m&quot;</translation>
    </message>
    <message>
        <source>angles of no real cell</source>
        <translation>kąty żadnej rzeczywistej komórki</translation>
    </message>
    <message>
        <source>the angles of a real cell</source>
        <translation>kąty rzeczywistej komórki</translation>
    </message>
    <message>
        <source>null or an object of source, family, halfWidth, contours, net, hemisphere and shown</source>
        <translation>null albo obiekt z source, family, halfWidth, contours, net, hemisphere i shown</translation>
    </message>
    <message>
        <source>an object of spec, count and seed, or of file and phase</source>
        <translation>obiekt z spec, count i seed albo z file i phase</translation>
    </message>
    <message>
        <source>a file&apos;s name</source>
        <translation>nazwę pliku</translation>
    </message>
    <message>
        <source>a texture as --texture takes it</source>
        <translation>teksturę w postaci, jaką przyjmuje --texture</translation>
    </message>
    <message>
        <source>a number of degrees 1..30</source>
        <translation>liczbę stopni 1..30</translation>
    </message>
    <message>
        <source>an array of at most 20 rising numbers 0.01..1000</source>
        <translation>tablicę najwyżej 20 rosnących liczb 0.01..1000</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Select elementary cell parameters.</source>
        <translation>Parametry komórki elementarnej.</translation>
    </message>
    <message>
        <source>Edges length:</source>
        <translation>Długości krawędzi:</translation>
    </message>
    <message>
        <source>Angles between edges:</source>
        <translation>Kąty między krawędziami:</translation>
    </message>
    <message>
        <source>Eulers angle:</source>
        <translation>Kąty Euler&apos;a:</translation>
    </message>
    <message>
        <source>Show {hkl} surfaces</source>
        <translation>Pokaż powierzchnie {hkl}</translation>
    </message>
    <message>
        <source>{hkl} family</source>
        <translation>Rodzina {hkl}</translation>
    </message>
    <message>
        <source>Surfaces number:</source>
        <translation>Numer powierzchni:</translation>
    </message>
    <message>
        <source>Polski</source>
        <translation>English</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Stereon OpenGL - W.Z. (ver %1)</source>
        <translation>Stereon OpenGL - W.Z. (ver %1)</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Widok początkowy</translation>
    </message>
    <message>
        <source>Copy view</source>
        <translation>Kopiuj widok</translation>
    </message>
    <message>
        <source>Save view as PNG…</source>
        <translation>Zapisz widok jako PNG…</translation>
    </message>
    <message>
        <source>3-D view</source>
        <translation>Widok 3-D</translation>
    </message>
    <message>
        <source>Edge A</source>
        <translation>Krawędź A</translation>
    </message>
    <message>
        <source>Edge B</source>
        <translation>Krawędź B</translation>
    </message>
    <message>
        <source>Edge C</source>
        <translation>Krawędź C</translation>
    </message>
    <message>
        <source>Reset A, B, C</source>
        <translation>Przywróć A, B, C</translation>
    </message>
    <message>
        <source>Angle α</source>
        <translation>Kąt α</translation>
    </message>
    <message>
        <source>Angle β</source>
        <translation>Kąt β</translation>
    </message>
    <message>
        <source>Angle γ</source>
        <translation>Kąt γ</translation>
    </message>
    <message>
        <source>Reset α, β, γ</source>
        <translation>Przywróć α, β, γ</translation>
    </message>
    <message>
        <source>Euler angle φ1</source>
        <translation>Kąt Eulera φ1</translation>
    </message>
    <message>
        <source>Euler angle Φ</source>
        <translation>Kąt Eulera Φ</translation>
    </message>
    <message>
        <source>Euler angle φ2</source>
        <translation>Kąt Eulera φ2</translation>
    </message>
    <message>
        <source>Reset φ1, Φ, φ2</source>
        <translation>Przywróć φ1, Φ, φ2</translation>
    </message>
    <message>
        <source>Surfaces number</source>
        <translation>Numer powierzchni</translation>
    </message>
    <message>
        <source>Save view as PNG</source>
        <translation>Zapisz widok jako PNG</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Obrazy PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not save the view to %1:
%2</source>
        <translation>Nie udało się zapisać widoku w pliku %1:
%2</translation>
    </message>
    <message>
        <source>Save state</source>
        <translation>Zapisz stan</translation>
    </message>
    <message>
        <source>Stereon states (*.json)</source>
        <translation>Stany programu Stereon (*.json)</translation>
    </message>
    <message>
        <source>Open state</source>
        <translation>Otwórz stan</translation>
    </message>
    <message>
        <source>Look from above</source>
        <translation>Widok z góry</translation>
    </message>
    <message>
        <source>Trace of the plane</source>
        <translation>Ślad płaszczyzny</translation>
    </message>
    <message>
        <source>Save state…</source>
        <translation>Zapisz stan…</translation>
    </message>
    <message>
        <source>Open state…</source>
        <translation>Otwórz stan…</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Prezentacja</translation>
    </message>
    <message>
        <source>Light background</source>
        <translation>Jasne tło</translation>
    </message>
    <message>
        <source>Resets the edges A, B, C to 50</source>
        <translation>Przywraca krawędzie A, B, C do 50</translation>
    </message>
    <message>
        <source>Resets the angles α, β, γ to 90°</source>
        <translation>Przywraca kąty α, β, γ do 90°</translation>
    </message>
    <message>
        <source>Resets the orientation φ1, Φ, φ2 to 0°</source>
        <translation>Przywraca orientację φ1, Φ, φ2 do 0°</translation>
    </message>
    <message>
        <source>φ1: the first rotation, about z (Bunge)</source>
        <translation>φ1: pierwszy obrót, wokół osi z (Bunge)</translation>
    </message>
    <message>
        <source>Φ: the second rotation, about the new x (Bunge)</source>
        <translation>Φ: drugi obrót, wokół nowej osi x (Bunge)</translation>
    </message>
    <message>
        <source>φ2: the third rotation, about the new z (Bunge)</source>
        <translation>φ2: trzeci obrót, wokół nowej osi z (Bunge)</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <source>Open lecture</source>
        <translation>Otwórz wykład</translation>
    </message>
    <message>
        <source>Stereon lectures (*.json)</source>
        <translation>Wykłady programu Stereon (*.json)</translation>
    </message>
    <message>
        <source>Open lecture…</source>
        <translation>Otwórz wykład…</translation>
    </message>
    <message>
        <source>Open crystal</source>
        <translation>Otwórz kryształ</translation>
    </message>
    <message>
        <source>Crystallographic information files (*.cif *.CIF)</source>
        <translation>Pliki informacji krystalograficznej (*.cif *.CIF)</translation>
    </message>
    <message>
        <source>Texture…</source>
        <translation>Tekstura…</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Program written by W.Z.</source>
        <translation>Autor programu: W.Z.</translation>
    </message>
    <message>
        <source>Stereon OpenGL, version %1</source>
        <translation>Stereon OpenGL, wersja %1</translation>
    </message>
    <message>
        <source>The program is a master&apos;s thesis work.</source>
        <translation>Program jest częścią pracy magisterskiej.</translation>
    </message>
    <message>
        <source>Written under the guidance of the thesis supervisor.</source>
        <translation>Napisany pod kierunkiem promotora pracy.</translation>
    </message>
</context>
<context>
    <name>TOpenGLPanel</name>
    <message>
        <source>OpenGL is not available: the display system (%1) could not create an OpenGL context.</source>
        <translation>OpenGL jest niedostępny: system wyświetlania (%1) nie utworzył kontekstu OpenGL.</translation>
    </message>
    <message>
        <source>OpenGL is not available: the OpenGL context could not be made current.</source>
        <translation>OpenGL jest niedostępny: nie udało się uaktywnić kontekstu OpenGL.</translation>
    </message>
</context>
<context>
    <name>TextureFigure</name>
    <message>
        <source>Texture pole figure</source>
        <translation>Teksturowa figura biegunowa</translation>
    </message>
    <message>
        <source>N = %1, half-width %2°</source>
        <translation>N = %1, półszerokość %2°</translation>
    </message>
    <message>
        <source>Wulff net (equal-angle)</source>
        <translation>siatka Wulffa (równokątna)</translation>
    </message>
    <message>
        <source>Schmidt net (equal-area)</source>
        <translation>siatka Schmidta (równopolowa)</translation>
    </message>
    <message>
        <source>Upper hemisphere</source>
        <translation>górna półkula</translation>
    </message>
    <message>
        <source>Lower hemisphere</source>
        <translation>dolna półkula</translation>
    </message>
    <message>
        <source>m.r.d.</source>
        <translation>m.r.d.</translation>
    </message>
    <message>
        <source>Maximum %1 m.r.d. at θ = %2°, azimuth %3</source>
        <translation>Maksimum %1 m.r.d. przy θ = %2°, azymut %3</translation>
    </message>
    <message>
        <source>No texture</source>
        <translation>Brak tekstury</translation>
    </message>
    <message>
        <source>%1 poles drawn</source>
        <translation>narysowano %1 biegunów</translation>
    </message>
    <message>
        <source>N = %1</source>
        <translation>N = %1</translation>
    </message>
</context>
<context>
    <name>TextureWindow</name>
    <message>
        <source>&amp;Generated</source>
        <translation>&amp;Wygenerowana</translation>
    </message>
    <message>
        <source>&amp;Texture:</source>
        <translation>&amp;Tekstura:</translation>
    </message>
    <message>
        <source>NAME[:WEIGHT[:HALFWIDTH]], … with NAME random, cube, goss, brass, copper, s or φ1/Φ/φ2 in degrees</source>
        <translation>NAZWA[:WAGA[:PÓŁSZEROKOŚĆ]], … gdzie NAZWA to random, cube, goss, brass, copper, s lub φ1/Φ/φ2 w stopniach</translation>
    </message>
    <message>
        <source>&amp;Orientations:</source>
        <translation>&amp;Orientacje:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>&amp;Ziarno losowania:</translation>
    </message>
    <message>
        <source>From a &amp;file (.ang, .ctf, .csv, .txt)</source>
        <translation>Z &amp;pliku (.ang, .ctf, .csv, .txt)</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Plik:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>P&amp;hase:</source>
        <translation>&amp;Faza:</translation>
    </message>
    <message>
        <source>most indexed</source>
        <translation>najczęściej zindeksowana</translation>
    </message>
    <message>
        <source>&amp;Planes {hkl}:</source>
        <translation>Pł&amp;aszczyzny {hkl}:</translation>
    </message>
    <message>
        <source>Half-&amp;width:</source>
        <translation>Półszero&amp;kość:</translation>
    </message>
    <message>
        <source>&amp;Contours (m.r.d.):</source>
        <translation>Poziomi&amp;ce (m.r.d.):</translation>
    </message>
    <message>
        <source>1, 2, 4, 8, … up to the maximum</source>
        <translation>1, 2, 4, 8, … do maksimum</translation>
    </message>
    <message>
        <source>&amp;Net:</source>
        <translation>&amp;Siatka:</translation>
    </message>
    <message>
        <source>Schmidt (equal-area)</source>
        <translation>Schmidta (równopolowa)</translation>
    </message>
    <message>
        <source>Wulff (equal-angle)</source>
        <translation>Wulffa (równokątna)</translation>
    </message>
    <message>
        <source>Schmidt&apos;s equal-area net is the custom for textures: equal areas of the sphere, equal areas of the figure.</source>
        <translation>Równopolowa siatka Schmidta to zwyczaj w teksturach: równe pola sfery, równe pola figury.</translation>
    </message>
    <message>
        <source>upper</source>
        <translation>górna</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>dolna</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Rysuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Take the nearest grain&apos;s orientation</source>
        <translation>Weź orientację najbliższego ziarna</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Zapisz jako…</translation>
    </message>
    <message>
        <source>Ctrl+drag turns the crystal, whose poles are drawn over the density; right-click takes a grain&apos;s orientation.</source>
        <translation>Ctrl+przeciąganie obraca kryształ, którego bieguny leżą na gęstości; prawy przycisk daje mu orientację ziarna.</translation>
    </message>
    <message>
        <source>Open orientations</source>
        <translation>Otwórz orientacje</translation>
    </message>
    <message>
        <source>Orientations (*.ang *.ctf *.csv *.txt);;All files (*)</source>
        <translation>Orientacje (*.ang *.ctf *.csv *.txt);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>The contours are rising numbers of m.r.d. from 0.01 to 1000, at most 20, e.g. 1, 2, 4, 8.</source>
        <translation>Poziomice to rosnące liczby m.r.d. od 0.01 do 1000, najwyżej 20, np. 1, 2, 4, 8.</translation>
    </message>
    <message>
        <source>Choose a file of orientations.</source>
        <translation>Wybierz plik z orientacjami.</translation>
    </message>
    <message>
        <source>The texture: %1.</source>
        <translation>Tekstura: %1.</translation>
    </message>
    <message>
        <source>Cancelled: the figure is as it was.</source>
        <translation>Anulowano: figura jest taka, jak była.</translation>
    </message>
    <message>
        <source>Point at the figure to read its density.</source>
        <translation>Wskaż punkt figury, by odczytać gęstość.</translation>
    </message>
    <message>
        <source>Choose a texture and press Draw.</source>
        <translation>Wybierz teksturę i naciśnij Rysuj.</translation>
    </message>
    <message>
        <source>θ = %1°, azimuth = %2: %3 m.r.d.</source>
        <translation>θ = %1°, azymut = %2: %3 m.r.d.</translation>
    </message>
    <message>
        <source>texture.png</source>
        <translation>tekstura.png</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>Prze&amp;glądaj…</translation>
    </message>
    <message>
        <source>Hemi&amp;sphere:</source>
        <translation>Półk&amp;ula:</translation>
    </message>
    <message>
        <source>Displ&amp;ay:</source>
        <translation>Poka&amp;ż:</translation>
    </message>
    <message>
        <source>the density, m.r.d.</source>
        <translation>gęstość, m.r.d.</translation>
    </message>
    <message>
        <source>every pole</source>
        <translation>każdy biegun</translation>
    </message>
</context>
<context>
    <name>ViewPicture</name>
    <message>
        <source>cannot draw the 3-D view %1 pixels wide: OpenGL draws from 1 to %2 pixels</source>
        <translation>nie można narysować widoku 3-D o szerokości %1 pikseli: OpenGL rysuje od 1 do %2 pikseli</translation>
    </message>
    <message>
        <source>no OpenGL framebuffer of %1 x %1 pixels: cannot draw the 3-D view offscreen</source>
        <translation>brak bufora ramki OpenGL o wymiarach %1 x %1 pikseli: nie można narysować widoku 3-D poza ekranem</translation>
    </message>
    <message>
        <source>no OpenGL: cannot draw the 3-D view offscreen</source>
        <translation>brak OpenGL: nie można narysować widoku 3-D poza ekranem</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>only %1 of %2 bytes could be written</source>
        <translation>zapisano tylko %1 z %2 bajtów</translation>
    </message>
    <message>
        <source>no file name is given</source>
        <translation>nie podano nazwy pliku</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>to jest folder</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it is not writable</source>
        <translation>nie można go zapisać</translation>
    </message>
    <message>
        <source>its folder %1 does not exist</source>
        <translation>jego folder %1 nie istnieje</translation>
    </message>
    <message>
        <source>its folder %1 is not writable</source>
        <translation>w jego folderze %1 nie można zapisywać</translation>
    </message>
</context>
</TS>
