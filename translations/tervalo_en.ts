<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ro">
<context>
    <name>AdjListLab</name>
    <message>
        <source>Nota: Arborele se va introduce in forma</source>
        <translation>Note: Enter the tree in the form</translation>
    </message>
    <message>
        <source>EROARE: Arborele este trivial (vid)!</source>
        <translation>ERROR: The tree is trivial (empty)!</translation>
    </message>
    <message>
        <source>Nota: Graful se va introduce in forma</source>
        <translation>Note: Enter the graph in the form</translation>
    </message>
    <message>
        <source>EROARE: Graful este trivial (vid)!</source>
        <translation>ERROR: The graph is trivial (empty)!</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Afiseaza acest ajutor.</source>
        <translation>Displays this help.</translation>
    </message>
    <message>
        <source>Afiseaza versiunea programului.</source>
        <translation>Displays the version of the program.</translation>
    </message>
    <message>
        <source>Codul unui exercitiu, de exemplu L2-PX5UF.</source>
        <translation>The code of an exercise, for example L2-PX5UF.</translation>
    </message>
    <message>
        <source>COD</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Limba ferestrelor: ro (romana, implicit) sau en (engleza). Nu se memoreaza: limba memorata se alege in meniul Fisier.</source>
        <translation>The language of the windows: ro (Romanian, the default) or en (English). Not remembered: the remembered language is chosen in the File menu.</translation>
    </message>
    <message>
        <source>limba</source>
        <translation>language</translation>
    </message>
    <message>
        <source>Tervalo: lucrari de laborator de teoria grafurilor.
Deschide fisierele date: exercitii salvate (.tervalo), lista de adiacenta salvata de lucrarea 1 (.txt) sau grafuri (lista de muchii .in, matrice, DOT, GraphML).</source>
        <translation>Tervalo: graph theory laboratory exercises.
Opens the files given: saved exercises (.tervalo), the adjacency list saved by exercise 1 (.txt) or graphs (an edge list .in, a matrix, DOT, GraphML).</translation>
    </message>
    <message>
        <source>fisier</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Un exercitiu sau o lista de deschis.</source>
        <translation>An exercise or a list to open.</translation>
    </message>
    <message>
        <source>[fisier...]</source>
        <translation>[file...]</translation>
    </message>
    <message>
        <source>limba necunoscuta: %1 (ro sau en)</source>
        <translation>unknown language: %1 (ro or en)</translation>
    </message>
    <message>
        <source>optiune necunoscuta: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>%1 si %2 nu se dau impreuna: o singura comanda odata.</source>
        <translation>%1 and %2 cannot be given together: one command at a time.</translation>
    </message>
    <message>
        <source>--%1 nu se da cu %2.</source>
        <translation>--%1 is not given with %2.</translation>
    </message>
    <message>
        <source>--%1 se da numai cu %2.</source>
        <translation>--%1 is given only with %2.</translation>
    </message>
    <message>
        <source> sau </source>
        <translation> or </translation>
    </message>
    <message>
        <source>%1 nu ia fisiere de exercitiu: &quot;%2&quot; este in plus.</source>
        <translation>%1 takes no exercise files: &quot;%2&quot; is one too many.</translation>
    </message>
    <message>
        <source>Lucrarea: %1.</source>
        <translation>The exercise: %1.</translation>
    </message>
</context>
<context>
    <name>ExerciseFile</name>
    <message>
        <source>Lucrarea de laborator Nr.%1</source>
        <translation>Lab Exercise %1</translation>
    </message>
    <message>
        <source>Pastrarea grafurilor in</source>
        <translation>Storing graphs in</translation>
    </message>
    <message>
        <source>memoria calculatorului</source>
        <translation>computer memory</translation>
    </message>
    <message>
        <source>Algoritmul de cautare</source>
        <translation>Searching a tree</translation>
    </message>
    <message>
        <source>in adancime</source>
        <translation>depth first</translation>
    </message>
    <message>
        <source>in largime</source>
        <translation>breadth first</translation>
    </message>
    <message>
        <source>Algoritmul determinarii</source>
        <translation>Finding the spanning</translation>
    </message>
    <message>
        <source>grafului de acoperire</source>
        <translation>tree of a graph</translation>
    </message>
    <message>
        <source>Linia %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>Fisierul are %1 de octeti; se deschid doar fisiere de cel mult %2 KB.</source>
        <translation>The file has %1 bytes; only files of at most %2 KB are opened.</translation>
    </message>
    <message>
        <source>Fisierul nu este un text (contine octeti nuli).</source>
        <translation>The file is not text (it contains null bytes).</translation>
    </message>
    <message>
        <source>textul nu este scris in UTF-8.</source>
        <translation>the text is not written in UTF-8.</translation>
    </message>
    <message>
        <source>in &quot;%1&quot; ghilimelele si \ se scriu doar intr-un text intre ghilimele.</source>
        <translation>in &quot;%1&quot;, quotes and \ may only be written inside a quoted text.</translation>
    </message>
    <message>
        <source>dupa \u urmeaza patru cifre hexazecimale.</source>
        <translation>\u must be followed by four hexadecimal digits.</translation>
    </message>
    <message>
        <source>secventa \%1 nu este cunoscuta (se folosesc \&quot;, \\, \n, \r, \t, \u).</source>
        <translation>the sequence \%1 is unknown (use \&quot;, \\, \n, \r, \t, \u).</translation>
    </message>
    <message>
        <source>ghilimelele nu sint inchise.</source>
        <translation>the quotes are not closed.</translation>
    </message>
    <message>
        <source>dupa ghilimelele de inchidere trebuie un spatiu.</source>
        <translation>a space must follow the closing quote.</translation>
    </message>
    <message>
        <source>Fisierul este gol.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>dupa &quot;sfirsit&quot; nu mai urmeaza nimic pe linie.</source>
        <translation>nothing may follow &quot;sfirsit&quot; on its line.</translation>
    </message>
    <message>
        <source>Fisierul se termina la linia %1 fara linia &quot;sfirsit&quot;: pare trunchiat.</source>
        <translation>The file ends at line %1 without the line &quot;sfirsit&quot;: it looks truncated.</translation>
    </message>
    <message>
        <source>fisierul nu este un exercitiu Tervalo (prima linie trebuie sa fie &quot;tervalo %1&quot;).</source>
        <translation>the file is not a Tervalo exercise (the first line must be &quot;tervalo %1&quot;).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; nu este un numar de versiune.</source>
        <translation>&quot;%1&quot; is not a version number.</translation>
    </message>
    <message>
        <source>versiunea %1 a formatului nu este cunoscuta; programul citeste versiunea %2.</source>
        <translation>version %1 of the format is unknown; the program reads version %2.</translation>
    </message>
    <message>
        <source>dupa &quot;sfirsit&quot; nu mai poate urma nimic.</source>
        <translation>nothing may follow &quot;sfirsit&quot;.</translation>
    </message>
    <message>
        <source>Fisierul nu spune a carei lucrari este (lipseste linia &quot;lucrarea&quot;).</source>
        <translation>The file does not say which exercise it belongs to (the line &quot;lucrarea&quot; is missing).</translation>
    </message>
    <message>
        <source>linia &quot;lucrarea&quot; trebuie sa vina inaintea lui &quot;%1&quot;.</source>
        <translation>the line &quot;lucrarea&quot; must come before &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; trebuie sa vina inaintea rindurilor tabelului.</source>
        <translation>&quot;%1&quot; must come before the rows of the table.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; apare a doua oara.</source>
        <translation>&quot;%1&quot; appears a second time.</translation>
    </message>
    <message>
        <source>cuvintul &quot;%1&quot; nu este cunoscut.</source>
        <translation>the word &quot;%1&quot; is unknown.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; se foloseste doar in lucrarea 1.</source>
        <translation>&quot;%1&quot; is used only in exercise 1.</translation>
    </message>
    <message>
        <source>dupa &quot;%1&quot; urmeaza incidenta, adiacenta sau lista.</source>
        <translation>&quot;%1&quot; must be followed by incidenta, adiacenta or lista.</translation>
    </message>
    <message>
        <source>&quot;lucrarea&quot; apare a doua oara.</source>
        <translation>&quot;lucrarea&quot; appears a second time.</translation>
    </message>
    <message>
        <source>dupa &quot;%1&quot; urmeaza un singur text (intre ghilimele daca are spatii).</source>
        <translation>&quot;%1&quot; must be followed by a single text (in quotes if it has spaces).</translation>
    </message>
    <message>
        <source>dupa &quot;introdus&quot; urmeaza da sau nu.</source>
        <translation>&quot;introdus&quot; must be followed by da or nu.</translation>
    </message>
    <message>
        <source>se scrie &quot;grila&quot;, numele ei (incidenta, adiacenta sau lista), coloanele si rindurile.</source>
        <translation>write &quot;grila&quot;, its name (incidenta, adiacenta or lista), the columns and the rows.</translation>
    </message>
    <message>
        <source>o grila are intre 1 si %1 de coloane si de rinduri.</source>
        <translation>a grid has between 1 and %1 columns and rows.</translation>
    </message>
    <message>
        <source>grila %1 apare a doua oara.</source>
        <translation>the grid %1 appears a second time.</translation>
    </message>
    <message>
        <source>linia &quot;lucrarea&quot; trebuie sa vina inaintea rindurilor.</source>
        <translation>the line &quot;lucrarea&quot; must come before the rows.</translation>
    </message>
    <message>
        <source>rindurile lucrarii 1 vin dupa o linie &quot;grila&quot;.</source>
        <translation>the rows of exercise 1 come after a &quot;grila&quot; line.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; nu este un numar de rind de la 0 la %2.</source>
        <translation>&quot;%1&quot; is not a row number from 0 to %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; nu este un virf al tabelului (virfurile sint de la 1 la %2).</source>
        <translation>&quot;%1&quot; is not a vertex of the table (the vertices are 1 to %2).</translation>
    </message>
    <message>
        <source>rindul %1 vine dupa rindul %2; rindurile se scriu in ordine, fiecare o singura data.</source>
        <translation>row %1 comes after row %2; the rows are written in order, each one once.</translation>
    </message>
    <message>
        <source>virful %1 vine dupa virful %2; virfurile se scriu in ordine crescatoare, fiecare o singura data.</source>
        <translation>vertex %1 comes after vertex %2; the vertices are written in increasing order, each one once.</translation>
    </message>
    <message>
        <source>rindul %1 are %2 de celule; o grila are cel mult %3 de coloane.</source>
        <translation>row %1 has %2 cells; a grid has at most %3 columns.</translation>
    </message>
    <message>
        <source>lista virfului %1 are %2 celule; sint cel mult %3.</source>
        <translation>the list of vertex %1 has %2 cells; at most %3 are allowed.</translation>
    </message>
    <message>
        <source>lista are %1 de virfuri; se citesc cel mult %2.</source>
        <translation>the list has %1 vertices; at most %2 are read.</translation>
    </message>
    <message>
        <source>trebuie sa inceapa cu &quot;%1 - &quot; (virful %1, o liniuta, apoi succesorii).</source>
        <translation>must begin with &quot;%1 - &quot; (vertex %1, a dash, then its successors).</translation>
    </message>
    <message>
        <source>virful %1 are %2 celule, mai multe decit virfuri (%3).</source>
        <translation>vertex %1 has %2 cells, more than there are vertices (%3).</translation>
    </message>
    <message>
        <source>nu este o sesiune Tervalo (prima linie trebuie sa fie &quot;%1 %2&quot;).</source>
        <translation>not a Tervalo session (the first line must be &quot;%1 %2&quot;).</translation>
    </message>
    <message>
        <source>lucrarea %1 apare a doua oara.</source>
        <translation>exercise %1 appears a second time.</translation>
    </message>
    <message>
        <source>Exercitiu Tervalo (*.tervalo)|*.tervalo</source>
        <translation>Tervalo exercise (*.tervalo)|*.tervalo</translation>
    </message>
    <message>
        <source>lista are %1 de virfuri; lucrarea 1 primeste cel mult %2.</source>
        <translation>the list has %1 vertices; exercise 1 takes at most %2.</translation>
    </message>
    <message>
        <source>dupa &quot;lucrarea&quot; urmeaza numarul lucrarii, de la %1 la %2.</source>
        <translation>&quot;lucrarea&quot; must be followed by the number of the exercise, from %1 to %2.</translation>
    </message>
    <message>
        <source>dupa &quot;%1&quot; urmeaza numarul lucrarii, de la %2 la %3.</source>
        <translation>&quot;%1&quot; must be followed by the number of the exercise, from %2 to %3.</translation>
    </message>
</context>
<context>
    <name>GraphImport</name>
    <message>
        <source>Textul este gol.</source>
        <translation>The text is empty.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; nu este un virf (virfurile sint de la 1 la %2).</source>
        <translation>&quot;%1&quot; is not a vertex (the vertices are 1 to %2).</translation>
    </message>
    <message>
        <source>prima linie trebuie sa fie &quot;n m&quot;: numarul de virfuri si numarul de muchii.</source>
        <translation>the first line must be &quot;n m&quot;: the number of vertices and the number of edges.</translation>
    </message>
    <message>
        <source>numarul de virfuri trebuie sa fie de la 1 la %1.</source>
        <translation>the number of vertices must be from 1 to %1.</translation>
    </message>
    <message>
        <source>sint mai multe muchii decit anunta prima linie (%1).</source>
        <translation>there are more edges than the first line announces (%1).</translation>
    </message>
    <message>
        <source>prima linie anunta %1 muchii, dar urmeaza %2.</source>
        <translation>the first line announces %1 edges, but %2 follow.</translation>
    </message>
    <message>
        <source>o muchie se scrie &quot;x y&quot;: doua virfuri, nu %1 cuvinte.</source>
        <translation>an edge is written &quot;x y&quot;: two vertices, not %1 words.</translation>
    </message>
    <message>
        <source>prima linie este numarul de virfuri, de la 1 la %1.</source>
        <translation>the first line is the number of vertices, from 1 to %1.</translation>
    </message>
    <message>
        <source>matricea are %1 rinduri; aici incepe un rind in plus.</source>
        <translation>the matrix has %1 rows; an extra row begins here.</translation>
    </message>
    <message>
        <source>matricea are %1 rinduri, dar textul se termina dupa %2.</source>
        <translation>the matrix has %1 rows, but the text ends after %2.</translation>
    </message>
    <message>
        <source>rindul %1 are %2 valori; trebuie %3.</source>
        <translation>row %1 has %2 values; %3 are needed.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; nu este 0 sau 1.</source>
        <translation>&quot;%1&quot; is not 0 or 1.</translation>
    </message>
    <message>
        <source>un fisier GraphML nu poate avea o declaratie &lt;!DOCTYPE&gt;.</source>
        <translation>a GraphML file cannot have a &lt;!DOCTYPE&gt; declaration.</translation>
    </message>
    <message>
        <source>entitatea &amp;%1; nu este cunoscuta.</source>
        <translation>the entity &amp;%1; is not known.</translation>
    </message>
    <message>
        <source>elementele sint incluse unul in altul prea adinc (cel mult %1).</source>
        <translation>the elements are nested too deep (at most %1).</translation>
    </message>
    <message>
        <source>textul XML nu este bine format (%1).</source>
        <translation>the XML text is not well formed (%1).</translation>
    </message>
    <message>
        <source>Textul GraphML nu contine niciun element &lt;graph&gt;.</source>
        <translation>The GraphML text holds no &lt;graph&gt; element.</translation>
    </message>
    <message>
        <source>elementul principal trebuie sa fie &lt;graphml&gt;, nu &lt;%1&gt;.</source>
        <translation>the root element must be &lt;graphml&gt;, not &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>grafurile incluse in noduri nu se citesc.</source>
        <translation>graphs nested in nodes are not read.</translation>
    </message>
    <message>
        <source>se citeste un singur graf; aici incepe al doilea.</source>
        <translation>only one graph is read; a second one begins here.</translation>
    </message>
    <message>
        <source>edgedefault este &quot;directed&quot; sau &quot;undirected&quot;, nu &quot;%1&quot;.</source>
        <translation>edgedefault is &quot;directed&quot; or &quot;undirected&quot;, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>hipermuchiile nu se citesc.</source>
        <translation>hyperedges are not read.</translation>
    </message>
    <message>
        <source>un nod are nevoie de un atribut id.</source>
        <translation>a node needs an id attribute.</translation>
    </message>
    <message>
        <source>nodul &quot;%1&quot; apare a doua oara.</source>
        <translation>the node &quot;%1&quot; appears a second time.</translation>
    </message>
    <message>
        <source>graful are mai mult de %1 de noduri.</source>
        <translation>the graph has more than %1 nodes.</translation>
    </message>
    <message>
        <source>o muchie are nevoie de atributele source si target.</source>
        <translation>an edge needs the source and target attributes.</translation>
    </message>
    <message>
        <source>directed este &quot;true&quot; sau &quot;false&quot;, nu &quot;%1&quot;.</source>
        <translation>directed is &quot;true&quot; or &quot;false&quot;, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>muchia numeste nodul &quot;%1&quot;, care nu exista.</source>
        <translation>the edge names the node &quot;%1&quot;, which does not exist.</translation>
    </message>
    <message>
        <source>Virfurile au fost numerotate in ordinea aparitiei: %1.</source>
        <translation>The vertices were numbered in the order they appear: %1.</translation>
    </message>
    <message>
        <source>Graful nu are niciun virf.</source>
        <translation>The graph has no vertex.</translation>
    </message>
    <message>
        <source>Graful are %1 virfuri; lucrarea %2 primeste cel mult %3.</source>
        <translation>The graph has %1 vertices; lab %2 takes at most %3.</translation>
    </message>
    <message>
        <source>Virful %1 are %2 vecini; lucrarea %3 primeste cel mult %4 intr-o lista.</source>
        <translation>Vertex %1 has %2 neighbours; lab %3 takes at most %4 in a list.</translation>
    </message>
    <message>
        <source>Graful are %1 arce; lucrarea %2 primeste cel mult %3.</source>
        <translation>The graph has %1 arcs; lab %2 takes at most %3.</translation>
    </message>
    <message>
        <source>Textul nu este un graf intr-un format cunoscut: lista de muchii (&quot;n m&quot; si perechile &quot;x y&quot;), matrice de adiacenta, lista de adiacenta (&quot;1 - ...&quot;), DOT sau GraphML.</source>
        <translation>The text is not a graph in a known format: an edge list (&quot;n m&quot; and the pairs &quot;x y&quot;), an adjacency matrix, an adjacency list (&quot;1 - ...&quot;), DOT or GraphML.</translation>
    </message>
    <message>
        <source>Textele DOT nu pot fi citite aici.</source>
        <translation>DOT texts cannot be read here.</translation>
    </message>
    <message>
        <source>Grafuri (*.in *.txt *.dot *.gv *.graphml *.xml)</source>
        <translation>Graphs (*.in *.txt *.dot *.gv *.graphml *.xml)</translation>
    </message>
</context>
<context>
    <name>GraphvizLayout</name>
    <message>
        <source>Textul DOT are %1 de octeti; se citesc cel mult %2 KB.</source>
        <translation>The DOT text has %1 bytes; at most %2 KB are read.</translation>
    </message>
    <message>
        <source>Textul DOT nu este un text (contine octeti nuli).</source>
        <translation>The DOT text is not a text (it holds null bytes).</translation>
    </message>
    <message>
        <source>parantezele sint incluse una in alta prea adinc (cel mult %1).</source>
        <translation>the brackets are nested too deep (at most %1).</translation>
    </message>
    <message>
        <source>Graphviz nu poate citi textul DOT: %1</source>
        <translation>Graphviz cannot read the DOT text: %1</translation>
    </message>
    <message>
        <source>Textul DOT nu contine niciun graf.</source>
        <translation>The DOT text holds no graph.</translation>
    </message>
    <message>
        <source>Graphviz nu poate fi incarcat.</source>
        <translation>Graphviz cannot be loaded.</translation>
    </message>
</context>
<context>
    <name>Prediction</name>
    <message>
        <source>Corect!</source>
        <translation>Correct!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; nu este un numar de virf</source>
        <translation>&quot;%1&quot; is not a vertex number</translation>
    </message>
</context>
<context>
    <name>SpanningSteps</name>
    <message>
        <source>o celula</source>
        <translation>one cell</translation>
    </message>
    <message>
        <source>%1 de celule</source>
        <translation>%1 cells</translation>
    </message>
    <message>
        <source>%1 celule</source>
        <translation>%1 cells</translation>
    </message>
    <message>
        <source>Virful %1, coloanele %2-%3: celulele sint %4, nici un vecin nou.</source>
        <translation>Vertex %1, columns %2-%3: the cells are %4, no new neighbour.</translation>
    </message>
    <message>
        <source>goale sau golite</source>
        <translation>empty or emptied</translation>
    </message>
    <message>
        <source>goale</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Virful %1, coloana %2: celula a fost golita, nu este vecin nou.</source>
        <translation>Vertex %1, column %2: the cell was emptied, no new neighbour.</translation>
    </message>
    <message>
        <source>Virful %1, coloana %2: celula este goala, nu este vecin nou.</source>
        <translation>Vertex %1, column %2: the cell is empty, no new neighbour.</translation>
    </message>
    <message>
        <source>Virful %1, coloana %2: este 0, nu este vecin nou.</source>
        <translation>Vertex %1, column %2: it is 0, no new neighbour.</translation>
    </message>
    <message>
        <source>Virful %1: vecinul %2 este deja atins.</source>
        <translation>Vertex %1: neighbour %2 is already reached.</translation>
    </message>
    <message>
        <source>Virful %2 are deja un parinte inaintea lui %1: golim %2 din lista lui %1.</source>
        <translation>Vertex %2 already has a parent before %1: we empty %2 in the list of %1.</translation>
    </message>
    <message>
        <source>Virful %1 are deja un parinte inaintea lui %2: golim %2 din lista lui %1.</source>
        <translation>Vertex %1 already has a parent before %2: we empty %2 in the list of %1.</translation>
    </message>
    <message>
        <source>Nu se goleste nicio celula: tabelul ramine cum era.</source>
        <translation>No cell is emptied: the table stays as it was.</translation>
    </message>
    <message>
        <source>Algoritmul s-a oprit la celula cu eroare; raman golite celulele nivelurilor de dinainte: %1.</source>
        <translation>The algorithm stopped at the cell with the error; the cells of the earlier levels stay emptied: %1.</translation>
    </message>
    <message>
        <source>Arborele de acoperire este gata: nu se goleste nicio celula.</source>
        <translation>The spanning tree is ready: no cell is emptied.</translation>
    </message>
    <message>
        <source>Arborele de acoperire este gata: se goleste o celula.</source>
        <translation>The spanning tree is ready: one cell is emptied.</translation>
    </message>
    <message>
        <source>Arborele de acoperire este gata: se golesc %1.</source>
        <translation>The spanning tree is ready: %1 are emptied.</translation>
    </message>
    <message>
        <source>Nivelul 0 este virful 1, radacina arborelui.</source>
        <translation>Level 0 is vertex 1, the root of the tree.</translation>
    </message>
    <message>
        <source>Nivelul %1 devine nivelul curent: %2.</source>
        <translation>Level %1 becomes the current level: %2.</translation>
    </message>
    <message>
        <source>Virful %1: vecinul %2 nu este atins, intra in nivelul urmator; muchia %1-%2 ramine in arbore.</source>
        <translation>Vertex %1: neighbour %2 is not reached, it joins the next level; the edge %1-%2 stays in the tree.</translation>
    </message>
    <message>
        <source>Virfurile %1 si %2 au acelasi nivel: golim %2 din lista lui %1.</source>
        <translation>Vertices %1 and %2 are on the same level: we empty %2 in the list of %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; nu este o muchie; scrie-o ca 1-2</source>
        <translation>&quot;%1&quot; is not an edge; write it as 1-2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; nu este un numar de virf</source>
        <translation>&quot;%1&quot; is not a vertex number</translation>
    </message>
    <message>
        <source>Arborele de acoperire se construieste din virful 1, nivel cu nivel.</source>
        <translation>The spanning tree is built from vertex 1, level by level.</translation>
    </message>
    <message>
        <source>Nivelul curent:</source>
        <translation>Current level:</translation>
    </message>
    <message>
        <source>Nivelul urmator:</source>
        <translation>Next level:</translation>
    </message>
    <message>
        <source>%1 din lista lui %2</source>
        <translation>%1 in the list of %2</translation>
    </message>
    <message>
        <source>Celule golite:</source>
        <translation>Emptied cells:</translation>
    </message>
    <message>
        <source>Celule golite: </source>
        <translation>Emptied cells: </translation>
    </message>
    <message>
        <source>1. nivelul curent &lt;- (1); virful 1 este atins</source>
        <translation>1. current level &lt;- (1); vertex 1 is reached</translation>
    </message>
    <message>
        <source>2. cit timp nivelul curent nu este gol:</source>
        <translation>2. while the current level is not empty:</translation>
    </message>
    <message>
        <source>3.   pentru fiecare virf u al nivelului si fiecare vecin w din lista lui u:</source>
        <translation>3.   for each vertex u of the level and each neighbour w in the list of u:</translation>
    </message>
    <message>
        <source>4.     w lipseste, este 0 sau este deja atins: treci mai departe</source>
        <translation>4.     w is missing, is 0 or is already reached: go on</translation>
    </message>
    <message>
        <source>5.     altfel: w este atins si intra in nivelul urmator; muchia u-w ramine</source>
        <translation>5.     otherwise: w is reached and joins the next level; the edge u-w stays</translation>
    </message>
    <message>
        <source>6.   a, b vecine din nivelul urmator: golim b din lista lui a si a din lista lui b</source>
        <translation>6.   a, b neighbours in the next level: empty b in the list of a and a in the list of b</translation>
    </message>
    <message>
        <source>7.   w din nivelul urmator, vecin si cu alt u dupa primul: golim w la u si u la w</source>
        <translation>7.   w in the next level, also a neighbour of a later u: empty w at u and u at w</translation>
    </message>
    <message>
        <source>8.   nivelul curent &lt;- nivelul urmator</source>
        <translation>8.   current level &lt;- next level</translation>
    </message>
    <message>
        <source>9. w nu este un virf (1, 2, 3, ...) sau se ating peste 99 de virfuri: refuzam</source>
        <translation>9. w is not a vertex (1, 2, 3, ...) or over 99 vertices are reached: refuse</translation>
    </message>
    <message>
        <source>10. w nu este un numar intreg: eroare, opreste</source>
        <translation>10. w is not an integer: error, stop</translation>
    </message>
    <message>
        <source>Algoritmul s-a terminat: nu mai urmeaza niciun pas.</source>
        <translation>The algorithm has finished: no step follows.</translation>
    </message>
    <message>
        <source>Pozitia %1: ai scris %2, dar in nivelul urmator este %3.</source>
        <translation>Position %1: you wrote %2, but the next level has %3.</translation>
    </message>
    <message>
        <source>Pozitia %1: lipseste virful %2 din nivelul urmator.</source>
        <translation>Position %1: vertex %2 of the next level is missing.</translation>
    </message>
    <message>
        <source>Pozitia %1: ai scris %2, dar in nivelul urmator nu mai este nimic.</source>
        <translation>Position %1: you wrote %2, but the next level has nothing more.</translation>
    </message>
    <message>
        <source>Scrie fiecare nivel intre paranteze, dupa muchii: 1-2, 1-3; (1) (2 3).</source>
        <translation>Write each level in parentheses, after the edges: 1-2, 1-3; (1) (2 3).</translation>
    </message>
    <message>
        <source>Pozitia %1: ai scris din nou muchia %2; aici algoritmul adauga %3.</source>
        <translation>Position %1: you wrote edge %2 again; here the algorithm adds %3.</translation>
    </message>
    <message>
        <source>Pozitia %1: ai scris %2, dar algoritmul adauga intii %3.</source>
        <translation>Position %1: you wrote %2, but the algorithm first adds %3.</translation>
    </message>
    <message>
        <source>Pozitia %1: %2 nu este muchie a arborelui; aici algoritmul adauga %3.</source>
        <translation>Position %1: %2 is not an edge of the tree; here the algorithm adds %3.</translation>
    </message>
    <message>
        <source>Pozitia %1: lipseste muchia %2.</source>
        <translation>Position %1: edge %2 is missing.</translation>
    </message>
    <message>
        <source>Pozitia %1: ai scris %2, dar algoritmul nu mai adauga nicio muchie.</source>
        <translation>Position %1: you wrote %2, but the algorithm adds no more edges.</translation>
    </message>
    <message>
        <source>Nivelul %1, pozitia %2: ai scris %3, dar algoritmul adauga aici %4.</source>
        <translation>Level %1, position %2: you wrote %3, but here the algorithm adds %4.</translation>
    </message>
    <message>
        <source>Nivelul %1, pozitia %2: lipseste virful %3.</source>
        <translation>Level %1, position %2: vertex %3 is missing.</translation>
    </message>
    <message>
        <source>Nivelul %1, pozitia %2: ai scris %3, dar nivelul s-a terminat.</source>
        <translation>Level %1, position %2: you wrote %3, but the level has ended.</translation>
    </message>
    <message>
        <source>Lipseste nivelul %1, care incepe cu virful %2.</source>
        <translation>Level %1 is missing; it begins with vertex %2.</translation>
    </message>
    <message>
        <source>Ai scris nivelul %1, dar ultimul nivel este %2.</source>
        <translation>You wrote level %1, but the last level is %2.</translation>
    </message>
    <message>
        <source>Scrie muchiile arborelui si nivelurile, de exemplu: 1-2, 1-5; (1) (2 5).</source>
        <translation>Write the edges of the tree and the levels, for example: 1-2, 1-5; (1) (2 5).</translation>
    </message>
    <message>
        <source>Muchiile sint corecte; scrie si nivelurile, intre paranteze, dupa muchii: 1-2, 1-3; (1) (2 3).</source>
        <translation>The edges are right; write the levels too, in parentheses, after the edges: 1-2, 1-3; (1) (2 3).</translation>
    </message>
</context>
<context>
    <name>SpanningTree</name>
    <message>
        <source>EROARE: Lista virfului %1, coloana %2: &quot;%3&quot; nu este un numar de virf (1, 2, 3, ...)!</source>
        <translation>ERROR: The list of vertex %1, column %2: &quot;%3&quot; is not a vertex number (1, 2, 3, ...)!</translation>
    </message>
    <message>
        <source>EROARE: Din virful 1 se ajunge la mai mult de %1 de virfuri!</source>
        <translation>ERROR: More than %1 vertices are reached from vertex 1!</translation>
    </message>
</context>
<context>
    <name>TraversalSteps</name>
    <message>
        <source>un virf</source>
        <translation>one vertex</translation>
    </message>
    <message>
        <source>%1 de virfuri</source>
        <translation>%1 vertices</translation>
    </message>
    <message>
        <source>%1 virfuri</source>
        <translation>%1 vertices</translation>
    </message>
    <message>
        <source>Virful %1 nu are rind in tabel, deci nici succesori.</source>
        <translation>Vertex %1 has no row in the table, so no successors.</translation>
    </message>
    <message>
        <source>Virful %1: toate cele %2 coloane au fost citite, lista s-a terminat.</source>
        <translation>Vertex %1: all %2 columns have been read, the list has ended.</translation>
    </message>
    <message>
        <source>Virful %1: coloana %2 este goala, lista s-a terminat.</source>
        <translation>Vertex %1: column %2 is empty, the list has ended.</translation>
    </message>
    <message>
        <source>Virful %1: in coloana %2 este 0, lista s-a terminat.</source>
        <translation>Vertex %1: column %2 holds 0, the list has ended.</translation>
    </message>
    <message>
        <source>Rindul rezultatului are deja %1: parcurgerea se opreste.</source>
        <translation>The result row already has %1: the traversal stops.</translation>
    </message>
    <message>
        <source>Parcurgerea s-a oprit la celula cu eroare; ce s-a scris in rezultat ramine.</source>
        <translation>The traversal stopped at the cell with the error; what was written in the result stays.</translation>
    </message>
    <message>
        <source>Parcurgerea s-a oprit la celula cu eroare; rindul rezultatului ramine gol.</source>
        <translation>The traversal stopped at the cell with the error; the result row stays empty.</translation>
    </message>
    <message>
        <source>Parcurgerea s-a oprit cu rindul rezultatului plin: %1.</source>
        <translation>The traversal stopped with the result row full: %1.</translation>
    </message>
    <message>
        <source>Stiva este goala: parcurgerea s-a terminat; ordinea are %1.</source>
        <translation>The stack is empty: the traversal has finished; the order has %1.</translation>
    </message>
    <message>
        <source>Nivelul urmator este gol: parcurgerea s-a terminat; ordinea are %1.</source>
        <translation>The next level is empty: the traversal has finished; the order has %1.</translation>
    </message>
    <message>
        <source>Incepem cu virful 1: il vizitam.</source>
        <translation>We start with vertex 1: we visit it.</translation>
    </message>
    <message>
        <source>Virful %1: succesorul %2 nu este vizitat, il vizitam.</source>
        <translation>Vertex %1: successor %2 is not visited, we visit it.</translation>
    </message>
    <message>
        <source>Punem virful 1 in stiva.</source>
        <translation>We push vertex 1 onto the stack.</translation>
    </message>
    <message>
        <source>Punem virful %1 in stiva si continuam cu lista lui.</source>
        <translation>We push vertex %1 onto the stack and go on with its list.</translation>
    </message>
    <message>
        <source>Virful %1: succesorul %2 este deja vizitat, trecem mai departe.</source>
        <translation>Vertex %1: successor %2 is already visited, we go on.</translation>
    </message>
    <message>
        <source>Scoatem virful %1 din stiva; stiva este goala.</source>
        <translation>We pop vertex %1 off the stack; the stack is empty.</translation>
    </message>
    <message>
        <source>Scoatem virful %1 din stiva; revenim la virful %2.</source>
        <translation>We pop vertex %1 off the stack; we return to vertex %2.</translation>
    </message>
    <message>
        <source>Incepem cu virful 1: il punem in coada; el singur formeaza primul nivel.</source>
        <translation>We start with vertex 1: we put it in the queue; it alone forms the first level.</translation>
    </message>
    <message>
        <source>Scoatem virful %1 din capul cozii: el este virful curent; ii citim lista de succesori.</source>
        <translation>We take vertex %1 from the head of the queue: it is the current vertex; we read its list of successors.</translation>
    </message>
    <message>
        <source>Scoatem virful %1 din capul cozii: nu are rind in tabel, deci nici succesori.</source>
        <translation>We take vertex %1 from the head of the queue: it has no row in the table, so no successors.</translation>
    </message>
    <message>
        <source>Virful %1: succesorul %2 intra la sfirsitul cozii, in nivelul urmator.</source>
        <translation>Vertex %1: successor %2 joins the end of the queue, in the next level.</translation>
    </message>
    <message>
        <source>Pe pozitia %1 a nivelului este 0: nivelul curent se termina aici.</source>
        <translation>Position %1 of the level holds 0: the current level ends here.</translation>
    </message>
    <message>
        <source>Toate virfurile nivelului curent au fost cercetate.</source>
        <translation>All the vertices of the current level have been explored.</translation>
    </message>
    <message>
        <source>Nivelul urmator, cu %1, devine nivelul curent; %2 in coada.</source>
        <translation>The next level, with %1, becomes the current level; %2 in the queue.</translation>
    </message>
    <message>
        <source>virful lui asteapta</source>
        <translation>its vertex waits</translation>
    </message>
    <message>
        <source>virfurile lui asteapta</source>
        <translation>its vertices wait</translation>
    </message>
    <message>
        <source>Parcurgerea in adancime porneste din virful 1; stiva este goala.</source>
        <translation>The depth-first traversal starts from vertex 1; the stack is empty.</translation>
    </message>
    <message>
        <source>Parcurgerea in largime porneste din virful 1; coada este goala.</source>
        <translation>The breadth-first traversal starts from vertex 1; the queue is empty.</translation>
    </message>
    <message>
        <source>Stiva:</source>
        <translation>Stack:</translation>
    </message>
    <message>
        <source>Coada:</source>
        <translation>Queue:</translation>
    </message>
    <message>
        <source>Virful curent:</source>
        <translation>Current vertex:</translation>
    </message>
    <message>
        <source>Ordinea:</source>
        <translation>Order:</translation>
    </message>
    <message>
        <source>1. w &lt;- 1 (radacina); stiva este goala</source>
        <translation>1. w &lt;- 1 (the root); the stack is empty</translation>
    </message>
    <message>
        <source>2. viziteaza w: scrie-l la sfirsitul ordinii</source>
        <translation>2. visit w: write it at the end of the order</translation>
    </message>
    <message>
        <source>3. pune w in stiva</source>
        <translation>3. push w onto the stack</translation>
    </message>
    <message>
        <source>4. cit timp stiva nu este goala:</source>
        <translation>4. while the stack is not empty:</translation>
    </message>
    <message>
        <source>5.   v &lt;- virful din capul stivei; citeste lista lui v de la inceput</source>
        <translation>5.   v &lt;- the vertex on top of the stack; read the list of v from the start</translation>
    </message>
    <message>
        <source>6.     succesorul w este deja vizitat: treci la urmatorul</source>
        <translation>6.     successor w is already visited: go to the next one</translation>
    </message>
    <message>
        <source>7.     w nu este vizitat: mergi la pasul 2</source>
        <translation>7.     w is not visited: go to step 2</translation>
    </message>
    <message>
        <source>8.     lista s-a terminat (celula goala, 0 sau 13 coloane citite):</source>
        <translation>8.     the list has ended (empty cell, 0 or 13 columns read):</translation>
    </message>
    <message>
        <source>9.       scoate v din stiva</source>
        <translation>9.       pop v off the stack</translation>
    </message>
    <message>
        <source>10. ordinea are deja 99 de virfuri: opreste</source>
        <translation>10. the order already has 99 vertices: stop</translation>
    </message>
    <message>
        <source>11. w nu este un numar intreg: eroare, opreste</source>
        <translation>11. w is not an integer: error, stop</translation>
    </message>
    <message>
        <source>1. coada &lt;- (1): virful 1 formeaza singur nivelul curent; ordinea &lt;- 1</source>
        <translation>1. queue &lt;- (1): vertex 1 alone forms the current level; order &lt;- 1</translation>
    </message>
    <message>
        <source>2. repeta:</source>
        <translation>2. repeat:</translation>
    </message>
    <message>
        <source>3.   scoate din capul cozii virful curent v, cit tine nivelul curent (pina la un 0):</source>
        <translation>3.   take the current vertex v from the head of the queue, while the current level lasts (up to a 0):</translation>
    </message>
    <message>
        <source>4.     pentru fiecare succesor w din lista lui v:</source>
        <translation>4.     for each successor w in the list of v:</translation>
    </message>
    <message>
        <source>5.       adauga w la sfirsitul cozii (in nivelul urmator) si la ordine</source>
        <translation>5.       add w to the end of the queue (in the next level) and to the order</translation>
    </message>
    <message>
        <source>6.     lista lui v s-a terminat (celula goala, 0 sau 13 coloane citite)</source>
        <translation>6.     the list of v has ended (empty cell, 0 or 13 columns read)</translation>
    </message>
    <message>
        <source>7.   nivelul curent s-a terminat: in coada ramine nivelul urmator</source>
        <translation>7.   the current level has ended: the next level stays in the queue</translation>
    </message>
    <message>
        <source>8.   nivelul urmator este gol (coada este goala): opreste</source>
        <translation>8.   the next level is empty (the queue is empty): stop</translation>
    </message>
    <message>
        <source>9.   nivelul curent &lt;- nivelul urmator</source>
        <translation>9.   current level &lt;- next level</translation>
    </message>
    <message>
        <source>Scrie ordinea, de exemplu: 1 2 4.</source>
        <translation>Write the order, for example: 1 2 4.</translation>
    </message>
    <message>
        <source>Pozitia %1: ai scris %2, dar algoritmul viziteaza %3.</source>
        <translation>Position %1: you wrote %2, but the algorithm visits %3.</translation>
    </message>
    <message>
        <source>Pozitia %1: lipseste virful %2.</source>
        <translation>Position %1: vertex %2 is missing.</translation>
    </message>
    <message>
        <source>Pozitia %1: ai scris %2, dar algoritmul s-a oprit.</source>
        <translation>Position %1: you wrote %2, but the algorithm has stopped.</translation>
    </message>
    <message>
        <source>Parcurgerea s-a terminat: nu mai urmeaza niciun pas.</source>
        <translation>The traversal has finished: no step follows.</translation>
    </message>
    <message>
        <source>Pozitia %1: ai scris %2, dar in stiva este %3.</source>
        <translation>Position %1: you wrote %2, but the stack has %3.</translation>
    </message>
    <message>
        <source>Pozitia %1: lipseste virful %2 din stiva.</source>
        <translation>Position %1: vertex %2 of the stack is missing.</translation>
    </message>
    <message>
        <source>Pozitia %1: ai scris %2, dar in stiva nu mai este nimic.</source>
        <translation>Position %1: you wrote %2, but the stack has nothing more.</translation>
    </message>
    <message>
        <source>Pozitia %1: ai scris %2, dar in coada este %3.</source>
        <translation>Position %1: you wrote %2, but the queue has %3.</translation>
    </message>
    <message>
        <source>Pozitia %1: lipseste virful %2 din coada.</source>
        <translation>Position %1: vertex %2 of the queue is missing.</translation>
    </message>
    <message>
        <source>Pozitia %1: ai scris %2, dar in coada nu mai este nimic.</source>
        <translation>Position %1: you wrote %2, but the queue has nothing more.</translation>
    </message>
</context>
<context>
    <name>adjlist::ListGrid</name>
    <message>
        <source>Celula (rindul %1, coloana %2): &quot;%3&quot; nu este un numar de virf</source>
        <translation>Cell (row %1, column %2): &quot;%3&quot; is not a vertex number</translation>
    </message>
</context>
<context>
    <name>adjlist::TAdjListLab</name>
    <message>
        <source>Lucrarea Nr.%1</source>
        <translation>Lab %1</translation>
    </message>
    <message>
        <source>de lista de adiacenta.</source>
        <translation>of an adjacency list.</translation>
    </message>
    <message>
        <source>Introducere date</source>
        <translation>Enter data</translation>
    </message>
    <message>
        <source>Afisare rezultat  </source>
        <translation>Show result  </translation>
    </message>
    <message>
        <source> Curatire forma  </source>
        <translation> Clear form  </translation>
    </message>
    <message>
        <source>Lista de adiacenta</source>
        <translation>Adjacency list</translation>
    </message>
    <message>
        <source>Tema:</source>
        <translation>Topic:</translation>
    </message>
    <message>
        <source>Echipa Tervalo</source>
        <translation>The Tervalo team</translation>
    </message>
</context>
<context>
    <name>classwork::ClassCheck</name>
    <message>
        <source>Cod necitit: </source>
        <translation>Code not read: </translation>
    </message>
    <message>
        <source>un cimp</source>
        <translation>one field</translation>
    </message>
    <message>
        <source>%1 cimpuri</source>
        <translation>%1 fields</translation>
    </message>
    <message>
        <source>%1 de cimpuri</source>
        <translation>%1 fields</translation>
    </message>
    <message>
        <source>Linia are %1 in loc de 3: nume, cod, raspuns.</source>
        <translation>The line has %1 instead of 3: name, code, answer.</translation>
    </message>
    <message>
        <source>Lipseste numele studentului.</source>
        <translation>The student&apos;s name is missing.</translation>
    </message>
    <message>
        <source>linia %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>linia %1, %2: %3</source>
        <translation>line %1, %2: %3</translation>
    </message>
</context>
<context>
    <name>classwork::Code</name>
    <message>
        <source>un cod are forma L, numarul lucrarii, o liniuta si %1 caractere, de exemplu %2</source>
        <translation>a code is L, the exercise&apos;s number, a dash and %1 characters, for example %2</translation>
    </message>
    <message>
        <source>La lucrarea %1 graful are intre %2 si %3 virfuri, nu %4.</source>
        <translation>In exercise %1 the graph has between %2 and %3 vertices, not %4.</translation>
    </message>
    <message>
        <source>Numarul grafului este intre 0 si %1, nu %2.</source>
        <translation>The graph&apos;s number is between 0 and %1, not %2.</translation>
    </message>
    <message>
        <source>Scrie codul exercitiului, de exemplu %1.</source>
        <translation>Type the exercise code, for example %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; nu este un cod: %2.</source>
        <translation>&quot;%1&quot; is not a code: %2.</translation>
    </message>
    <message>
        <source>Dupa L%1- urmeaza %2 caractere, nu %3.</source>
        <translation>L%1- is followed by %2 characters, not %3.</translation>
    </message>
    <message>
        <source>Caracterul &quot;%1&quot; nu apare in coduri: ele folosesc cifrele 2-9 si literele fara I, L si O.</source>
        <translation>The character &quot;%1&quot; is not used in codes: they use the digits 2-9 and the letters but I, L and O.</translation>
    </message>
    <message>
        <source>Codul %1 nu exista: un caracter este gresit sau doua sint inversate.</source>
        <translation>The code %1 does not exist: a character is wrong or two are swapped.</translation>
    </message>
    <message>
        <source>Lucrarea %1 nu exista: lucrarile sint %2.</source>
        <translation>There is no exercise %1: the exercises are %2.</translation>
    </message>
    <message>
        <source>Codul incepe cu L%1, dar lucrarile sint %2.</source>
        <translation>The code begins with L%1, but the exercises are %2.</translation>
    </message>
</context>
<context>
    <name>classwork::CodeInput</name>
    <message>
        <source>Fisierul are peste %1 KB.</source>
        <translation>The file is over %1 KB.</translation>
    </message>
    <message>
        <source>Nu este un exercitiu salvat de Tervalo.</source>
        <translation>It is not an exercise saved by Tervalo.</translation>
    </message>
    <message>
        <source>Fisierul nu are cod de exercitiu, nici in nume.</source>
        <translation>The file has no exercise code, nor in its name.</translation>
    </message>
    <message>
        <source>Codul din numele fisierului nu se poate citi: %1</source>
        <translation>The code in the file&apos;s name cannot be read: %1</translation>
    </message>
    <message>
        <source>Fisierul este al lucrarii %1, dar codul %2 este al lucrarii %3.</source>
        <translation>The file is of exercise %1, but the code %2 is of exercise %3.</translation>
    </message>
    <message>
        <source>Graful nu a fost introdus (&quot;Introducere date&quot;): fisierul nu are raspuns.</source>
        <translation>The graph was never entered (&quot;Introducere date&quot;): the file holds no answer.</translation>
    </message>
</context>
<context>
    <name>classwork::Csv</name>
    <message>
        <source>Ghilimelele deschise aici nu se mai inchid.</source>
        <translation>The quotes opened here are never closed.</translation>
    </message>
    <message>
        <source>Dupa ghilimelele care inchid un cimp urmeaza &quot;%1&quot; in loc de &quot;%2&quot;.</source>
        <translation>The quotes that close a field are followed by &quot;%1&quot; instead of &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>classwork::Solution</name>
    <message>
        <source>o lista</source>
        <translation>one list</translation>
    </message>
    <message>
        <source>%1 liste</source>
        <translation>%1 lists</translation>
    </message>
    <message>
        <source>%1 de liste</source>
        <translation>%1 lists</translation>
    </message>
    <message>
        <source>Lista de pe locul %1 incepe cu &quot;%2&quot;: scrie listele in ordine, de la 1.</source>
        <translation>The list in place %1 begins with &quot;%2&quot;: write the lists in order, from 1.</translation>
    </message>
    <message>
        <source>Scrie lista de adiacenta, o lista de fiecare virf: 1: 2 3; 2: 0; 3: 1.</source>
        <translation>Type the adjacency list, one list per vertex: 1: 2 3; 2: 0; 3: 1.</translation>
    </message>
    <message>
        <source>Ai scris %1, dar graful are %2 virfuri.</source>
        <translation>You wrote %1, but the graph has %2 vertices.</translation>
    </message>
    <message>
        <source>lipseste %1</source>
        <translation>%1 is missing</translation>
    </message>
    <message>
        <source>lipsesc %1</source>
        <translation>%1 are missing</translation>
    </message>
    <message>
        <source>%1 este in plus</source>
        <translation>%1 is extra</translation>
    </message>
    <message>
        <source>%1 sint in plus</source>
        <translation>%1 are extra</translation>
    </message>
    <message>
        <source>Lista lui %1: %2.</source>
        <translation>The list of %1: %2.</translation>
    </message>
</context>
<context>
    <name>exercise::LabKinds</name>
    <message>
        <source>%1 si %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1 sau %2</source>
        <translation>%1 or %2</translation>
    </message>
</context>
<context>
    <name>picture::LabPictures</name>
    <message>
        <source>Virful %1: fara succesori.</source>
        <translation>Vertex %1: no successors.</translation>
    </message>
    <message>
        <source>Virful %1: %2.</source>
        <translation>Vertex %1: %2.</translation>
    </message>
    <message>
        <source>Ordinea: %1.</source>
        <translation>Order: %1.</translation>
    </message>
    <message>
        <source>Arborele: %1.</source>
        <translation>Tree: %1.</translation>
    </message>
</context>
<context>
    <name>picture::PictureExport</name>
    <message>
        <source>Desenul grafului</source>
        <translation>Picture of the graph</translation>
    </message>
    <message>
        <source>Desen.png</source>
        <translation>Picture.png</translation>
    </message>
    <message>
        <source>Imagine PNG (*.png);;Desen SVG (*.svg)|*.png</source>
        <translation>PNG image (*.png);;SVG drawing (*.svg)|*.png</translation>
    </message>
</context>
<context>
    <name>picture::PictureWindow</name>
    <message>
        <source>Desenul grafului</source>
        <translation>Picture of the graph</translation>
    </message>
    <message>
        <source>Starea desenului</source>
        <translation>Picture status</translation>
    </message>
    <message>
        <source>Salvare imagine...</source>
        <translation>Save picture...</translation>
    </message>
    <message>
        <source>Raport...</source>
        <translation>Report...</translation>
    </message>
    <message>
        <source>Raport de laborator</source>
        <translation>Lab report</translation>
    </message>
    <message>
        <source>Pseudocod si verificare</source>
        <translation>Pseudocode and checking</translation>
    </message>
    <message>
        <source>Graful nu este introdus inca.</source>
        <translation>The graph has not been entered yet.</translation>
    </message>
    <message>
        <source>Graful s-a schimbat: pornim de la inceput.</source>
        <translation>The graph has changed: starting over.</translation>
    </message>
    <message>
        <source>Ce urmeaza dupa pasul %1? %2</source>
        <translation>What comes after step %1? %2</translation>
    </message>
    <message>
        <source>&amp;Pseudocod</source>
        <translation>&amp;Pseudocode</translation>
    </message>
    <message>
        <source>&amp;Verificare</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>Pseudocod</source>
        <translation>Pseudocode</translation>
    </message>
    <message>
        <source>Verificare</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>&amp;Export pasi...</source>
        <translation>&amp;Export steps...</translation>
    </message>
    <message>
        <source>Export pasi</source>
        <translation>Export steps</translation>
    </message>
    <message>
        <source>Toti pasii, ca diapozitive PDF sau ca animatie GIF</source>
        <translation>Every step, as PDF slides or as a GIF animation</translation>
    </message>
    <message>
        <source>Cod: </source>
        <translation>Code: </translation>
    </message>
</context>
<context>
    <name>picture::Practice</name>
    <message>
        <source>Ordinea ta:</source>
        <translation>Your order:</translation>
    </message>
    <message>
        <source>Nivelul urmator dupa pasul urmator:</source>
        <translation>Next level after the next step:</translation>
    </message>
    <message>
        <source>Coada dupa pasul urmator:</source>
        <translation>Queue after the next step:</translation>
    </message>
    <message>
        <source>Stiva dupa pasul urmator:</source>
        <translation>Stack after the next step:</translation>
    </message>
    <message>
        <source>Graful nu este introdus inca.</source>
        <translation>The graph has not been entered yet.</translation>
    </message>
    <message>
        <source>Muchiile arborelui si nivelurile:</source>
        <translation>Edges of the tree and the levels:</translation>
    </message>
</context>
<context>
    <name>picture::PracticeBox</name>
    <message>
        <source>Verificare</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Ordinea ta:</source>
        <translation>Your order:</translation>
    </message>
    <message>
        <source>Verifica</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Ce urmeaza?</source>
        <translation>What comes next?</translation>
    </message>
    <message>
        <source>Stiva dupa pasul urmator:</source>
        <translation>Stack after the next step:</translation>
    </message>
    <message>
        <source>Raspunsul verificarii</source>
        <translation>Answer of the check</translation>
    </message>
    <message>
        <source>Verifica raspunsul</source>
        <translation>Check the answer</translation>
    </message>
    <message>
        <source>Ce urmeaza? </source>
        <translation>What comes next? </translation>
    </message>
    <message>
        <source>Verifica pasul urmator</source>
        <translation>Check the next step</translation>
    </message>
    <message>
        <source>Incercari: %1</source>
        <translation>Attempts: %1</translation>
    </message>
</context>
<context>
    <name>picture::PseudocodePanel</name>
    <message>
        <source>Pseudocod</source>
        <translation>Pseudocode</translation>
    </message>
    <message>
        <source>Liniile pseudocodului</source>
        <translation>Lines of the pseudocode</translation>
    </message>
</context>
<context>
    <name>picture::StepExport</name>
    <message>
        <source>Pasul %1 din %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>Pseudocod</source>
        <translation>Pseudocode</translation>
    </message>
    <message>
        <source> - pasii algoritmului</source>
        <translation> - the steps of the algorithm</translation>
    </message>
</context>
<context>
    <name>picture::StepExportDialog</name>
    <message>
        <source>Export pasi</source>
        <translation>Export steps</translation>
    </message>
    <message>
        <source>&amp;Diapozitive PDF, o pagina pe pas</source>
        <translation>PDF &amp;slides, one page per step</translation>
    </message>
    <message>
        <source>Diapozitive PDF</source>
        <translation>PDF slides</translation>
    </message>
    <message>
        <source>&amp;Animatie GIF</source>
        <translation>GIF &amp;animation</translation>
    </message>
    <message>
        <source>Animatie GIF</source>
        <translation>GIF animation</translation>
    </message>
    <message>
        <source>Latimea animatiei in pixeli</source>
        <translation>Width of the animation in pixels</translation>
    </message>
    <message>
        <source>Timpul unui pas in milisecunde</source>
        <translation>Time per step in milliseconds</translation>
    </message>
    <message>
        <source>&amp;Latimea:</source>
        <translation>&amp;Width:</translation>
    </message>
    <message>
        <source>&amp;Timpul unui pas:</source>
        <translation>&amp;Time per step:</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Renunta</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ce se exporta</source>
        <translation>What to export</translation>
    </message>
    <message>
        <source>Diapozitive PDF (*.pdf)|*.pdf</source>
        <translation>PDF slides (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Animatie GIF (*.gif)|*.gif</source>
        <translation>GIF animation (*.gif)|*.gif</translation>
    </message>
    <message>
        <source>Se scrie pasul %1 din %2...</source>
        <translation>Writing step %1 of %2...</translation>
    </message>
</context>
<context>
    <name>picture::StepPlayer</name>
    <message>
        <source>vizitat</source>
        <translation>visited</translation>
    </message>
    <message>
        <source>in stiva</source>
        <translation>on the stack</translation>
    </message>
    <message>
        <source>in coada</source>
        <translation>in the queue</translation>
    </message>
    <message>
        <source>curent</source>
        <translation>current</translation>
    </message>
    <message>
        <source>atins</source>
        <translation>reached</translation>
    </message>
    <message>
        <source>nivelul urmator</source>
        <translation>next level</translation>
    </message>
    <message>
        <source>in arbore</source>
        <translation>in the tree</translation>
    </message>
    <message>
        <source>golita</source>
        <translation>emptied</translation>
    </message>
    <message>
        <source>Pas cu pas</source>
        <translation>Step by step</translation>
    </message>
    <message>
        <source>Inceput</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pas inapoi</source>
        <translation>Step back</translation>
    </message>
    <message>
        <source>Pas inainte</source>
        <translation>Step forward</translation>
    </message>
    <message>
        <source>Sfirsit</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Porneste</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Viteza</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Banda</source>
        <translation>Strip</translation>
    </message>
    <message>
        <source>Ordinea</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Explicatia pasului</source>
        <translation>Explanation of the step</translation>
    </message>
    <message>
        <source>Incheiere</source>
        <translation>Conclusion</translation>
    </message>
    <message>
        <source>Pauza</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source> Pseudocod: </source>
        <translation> Pseudocode: </translation>
    </message>
</context>
<context>
    <name>picture::TikzExport</name>
    <message>
        <source>Scris de Tervalo. In raport: \usepackage{tikz} in preambul si \input{FISIER} unde sta desenul; nu cere nicio biblioteca TikZ. Un desen mai lat decit pagina: \resizebox{\linewidth}{!}{\input{FISIER}}.</source>
        <translation>Written by Tervalo. In a report: \usepackage{tikz} in the preamble and \input{FILE} where the picture goes; no TikZ library is needed. A picture wider than the page: \resizebox{\linewidth}{!}{\input{FILE}}.</translation>
    </message>
    <message>
        <source>Celulele care nu numesc un virf au fost lasate deoparte, ca in desen (%1):</source>
        <translation>The cells that name no vertex were left out, as in the picture (%1):</translation>
    </message>
    <message>
        <source>Formatul numeroteaza virfurile de la 1 la %1: %2.</source>
        <translation>The format numbers the vertices from 1 to %1: %2.</translation>
    </message>
</context>
<context>
    <name>platform::BoundedFile</name>
    <message>
        <source>este un dosar, nu un fisier</source>
        <translation>is a folder, not a file</translation>
    </message>
    <message>
        <source>este o conducta (FIFO), nu un fisier obisnuit</source>
        <translation>is a pipe (FIFO), not a regular file</translation>
    </message>
    <message>
        <source>este un soclu, nu un fisier obisnuit</source>
        <translation>is a socket, not a regular file</translation>
    </message>
    <message>
        <source>este un dispozitiv, nu un fisier obisnuit</source>
        <translation>is a device, not a regular file</translation>
    </message>
    <message>
        <source>nu exista</source>
        <translation>does not exist</translation>
    </message>
    <message>
        <source>nu aveti dreptul sa il cititi</source>
        <translation>you are not allowed to read it</translation>
    </message>
    <message>
        <source>nu poate fi citit (%1)</source>
        <translation>cannot be read (%1)</translation>
    </message>
    <message>
        <source>este o legatura spre un fisier care nu exista</source>
        <translation>is a link to a file that does not exist</translation>
    </message>
    <message>
        <source>%1: fisierul nu poate fi citit: %2.</source>
        <translation>%1: the file cannot be read: %2.</translation>
    </message>
    <message>
        <source>are peste %1 KB; se citesc doar fisiere de cel mult %1 KB</source>
        <translation>is over %1 KB; only files of at most %1 KB are read</translation>
    </message>
</context>
<context>
    <name>platform::GridHistory</name>
    <message>
        <source>Ctrl+Z: anulare, Ctrl+Y: refacere</source>
        <translation>Ctrl+Z: undo, Ctrl+Y: redo</translation>
    </message>
</context>
<context>
    <name>platform::WriteFailure</name>
    <message>
        <source>Fisierul %1 nu poate fi salvat: in dosarul %2 nu se poate crea un fisier nou (%3).</source>
        <translation>The file %1 cannot be saved: no new file can be created in the folder %2 (%3).</translation>
    </message>
    <message>
        <source>Fisierul %1 nu poate fi creat (%2).</source>
        <translation>The file %1 cannot be created (%2).</translation>
    </message>
    <message>
        <source>Fisierul %1 nu a putut fi scris (%2).</source>
        <translation>The file %1 could not be written (%2).</translation>
    </message>
    <message>
        <source>Fisierul mai vechi a ramas neschimbat.</source>
        <translation>The older file is left unchanged.</translation>
    </message>
    <message>
        <source>Faceti loc pe disc sau salvati in alt dosar.</source>
        <translation>Free some disk space or save in another folder.</translation>
    </message>
    <message>
        <source>Alegeti alt nume.</source>
        <translation>Choose another name.</translation>
    </message>
    <message>
        <source>Salvati in alt dosar, de exemplu in dosarul personal.</source>
        <translation>Save in another folder, for example your home folder.</translation>
    </message>
    <message>
        <source>scrierea s-a oprit inainte de sfirsit</source>
        <translation>the writing stopped before the end</translation>
    </message>
    <message>
        <source>nu mai este loc pe disc</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>spatiul permis pe disc s-a terminat</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>nu aveti drept de scriere</source>
        <translation>you have no permission to write there</translation>
    </message>
    <message>
        <source>discul poate fi doar citit</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>dosarul nu exista</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>o parte a caii nu este un dosar</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>este un dosar</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>numele este prea lung</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>fisierul ar fi prea mare</source>
        <translation>the file would be too large</translation>
    </message>
    <message>
        <source>eroare de citire sau scriere a discului</source>
        <translation>the disk failed to read or write</translation>
    </message>
    <message>
        <source>nimeni nu citeste de acolo</source>
        <translation>nothing reads from there</translation>
    </message>
</context>
<context>
    <name>platform::printing</name>
    <message>
        <source>Modulul de imprimare al programului nu poate fi incarcat.</source>
        <translation>The program&apos;s printing module cannot be loaded.</translation>
    </message>
</context>
<context>
    <name>report::ClassSheets</name>
    <message>
        <source>Student %1</source>
        <translation>Student %1</translation>
    </message>
    <message>
        <source>Graful orientat de mai jos are %1 virfuri si %2 arce, dat prin matricea de incidenta (rindul unui arc are -1 sub virful din care pleaca si 1 sub cel in care intra; o bucla are un singur 1). Scrieti matricea de adiacenta si lista de adiacenta a grafului; raspunsul este lista: pentru fiecare virf, virfurile in care intra arcele lui (0 pentru niciunul).</source>
        <translation>The directed graph below has %1 vertices and %2 arcs, given by its incidence matrix (an arc&apos;s row has -1 under the vertex it leaves and 1 under the one it enters; a loop has a single 1). Write the graph&apos;s adjacency matrix and adjacency list; the answer is the list: for each vertex, the vertices its arcs enter (0 for none).</translation>
    </message>
    <message>
        <source>Arborele de mai jos are %1 virfuri si radacina 1; lista fiecarui virf ii numeste fiii, in ordine. Scrieti ordinea in care algoritmul de cautare in adancime, pornit din virful 1, viziteaza virfurile.</source>
        <translation>The tree below has %1 vertices and root 1; each vertex&apos;s list names its children, in order. Write the order in which depth-first search, started from vertex 1, visits the vertices.</translation>
    </message>
    <message>
        <source>Arborele de mai jos are %1 virfuri si radacina 1; lista fiecarui virf ii numeste fiii, in ordine. Scrieti ordinea in care algoritmul de cautare in largime, pornit din virful 1, viziteaza virfurile.</source>
        <translation>The tree below has %1 vertices and root 1; each vertex&apos;s list names its children, in order. Write the order in which breadth-first search, started from vertex 1, visits the vertices.</translation>
    </message>
    <message>
        <source>Tema: </source>
        <translation>Topic: </translation>
    </message>
    <message>
        <source>Enuntul</source>
        <translation>The task</translation>
    </message>
    <message>
        <source>Raspunsul</source>
        <translation>The answer</translation>
    </message>
    <message>
        <source>Lista de adiacenta: </source>
        <translation>Adjacency list: </translation>
    </message>
    <message>
        <source>Matricea de incidenta:</source>
        <translation>Incidence matrix:</translation>
    </message>
    <message>
        <source>Matricea de adiacenta:</source>
        <translation>Adjacency matrix:</translation>
    </message>
    <message>
        <source>Lista de adiacenta:</source>
        <translation>Adjacency list:</translation>
    </message>
    <message>
        <source>Ordinea de vizitare: </source>
        <translation>Visiting order: </translation>
    </message>
    <message>
        <source>Nivelul</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Virfurile</source>
        <translation>Vertices</translation>
    </message>
    <message>
        <source>Cheia exercitiilor</source>
        <translation>Answer key</translation>
    </message>
    <message>
        <source>Graful neorientat de mai jos are %1 virfuri; fiecare muchie este in listele ambelor capete. Determinati arborele de acoperire pe care il construieste cautarea in largime pornita din virful 1: scrieti muchiile arborelui in ordinea in care sint adaugate, apoi, dupa &quot;;&quot;, nivelurile, fiecare nivel intre paranteze, cu virfurile in ordinea in care intra in nivel (de exemplu: 1-5, 1-3, 5-2; (1) (5 3) (2)).</source>
        <translation>The undirected graph below has %1 vertices; each edge is in the lists of both its ends. Find the spanning tree that breadth-first search started from vertex 1 builds: write the tree&apos;s edges in the order they are added, then, after &quot;;&quot;, the levels, each level in parentheses, with its vertices in the order they join it (for example: 1-5, 1-3, 5-2; (1) (5 3) (2)).</translation>
    </message>
    <message>
        <source>Raspunsul: </source>
        <translation>Answer: </translation>
    </message>
    <message>
        <source>Seria %1</source>
        <translation>Series %1</translation>
    </message>
    <message>
        <source>%1 (lucrarea %2, %3 virfuri): aceleasi nume, in aceeasi ordine, dau din nou aceleasi coduri.</source>
        <translation>%1 (exercise %2, %3 vertices): the same names, in the same order, give the same codes again.</translation>
    </message>
    <message>
        <source>Linia %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>are un octet nul: fisierul nu pare un text cu nume.</source>
        <translation>it holds a null byte: the file does not look like a text of names.</translation>
    </message>
    <message>
        <source>textul nu este scris in UTF-8.</source>
        <translation>the text is not written in UTF-8.</translation>
    </message>
</context>
<context>
    <name>report::LabReport</name>
    <message>
        <source>Datele nu au fost introduse inca.</source>
        <translation>The data has not been entered yet.</translation>
    </message>
    <message>
        <source>Virful</source>
        <translation>Vertex</translation>
    </message>
    <message>
        <source>Lista de adiacenta</source>
        <translation>Adjacency list</translation>
    </message>
    <message>
        <source>Succesorii</source>
        <translation>Successors</translation>
    </message>
    <message>
        <source>Rezultatul</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Ordinea de vizitare: </source>
        <translation>Visiting order: </translation>
    </message>
    <message>
        <source>Oprit la celula (rindul %1, coloana %2): %3</source>
        <translation>Stopped at the cell (row %1, column %2): %3</translation>
    </message>
    <message>
        <source>Pasii algoritmului</source>
        <translation>Steps of the algorithm</translation>
    </message>
    <message>
        <source>Pasul</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Coada</source>
        <translation>Queue</translation>
    </message>
    <message>
        <source>Stiva</source>
        <translation>Stack</translation>
    </message>
    <message>
        <source>Arborele pastrat</source>
        <translation>The tree kept</translation>
    </message>
    <message>
        <source>Celulele golite</source>
        <translation>The emptied cells</translation>
    </message>
    <message>
        <source>Nicio celula golita.</source>
        <translation>No cell emptied.</translation>
    </message>
    <message>
        <source>Rindul</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>Coloana</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>Virful sters</source>
        <translation>Vertex removed</translation>
    </message>
    <message>
        <source>Nivelurile</source>
        <translation>The levels</translation>
    </message>
    <message>
        <source>Nivelul</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Virfurile</source>
        <translation>Vertices</translation>
    </message>
    <message>
        <source>Verificare</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Intrebarea</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Raspunsul tau</source>
        <translation>Your answer</translation>
    </message>
    <message>
        <source>Verdictul</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Datele de intrare: listele de adiacenta</source>
        <translation>Input: the adjacency lists</translation>
    </message>
    <message>
        <source>Datele de intrare: matricea de incidenta</source>
        <translation>Input: the incidence matrix</translation>
    </message>
    <message>
        <source>Matricea de adiacenta</source>
        <translation>Adjacency matrix</translation>
    </message>
    <message>
        <source>Datele de intrare: matricea de adiacenta</source>
        <translation>Input: the adjacency matrix</translation>
    </message>
    <message>
        <source>Matricea de incidenta</source>
        <translation>Incidence matrix</translation>
    </message>
    <message>
        <source>Datele de intrare: lista de adiacenta</source>
        <translation>Input: the adjacency list</translation>
    </message>
    <message>
        <source>Tema: </source>
        <translation>Topic: </translation>
    </message>
    <message>
        <source>Pagina %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Desenul grafului</source>
        <translation>Picture of the graph</translation>
    </message>
    <message>
        <source>Desenul este prea mare pentru aceasta pagina: il gasiti la sfirsitul raportului.</source>
        <translation>The picture is too large for this page: you will find it at the end of the report.</translation>
    </message>
    <message>
        <source> (continuare)</source>
        <translation> (continued)</translation>
    </message>
    <message>
        <source>Studentul: </source>
        <translation>Student: </translation>
    </message>
    <message>
        <source>Grupa: </source>
        <translation>Group: </translation>
    </message>
    <message>
        <source>Data: </source>
        <translation>Date: </translation>
    </message>
    <message>
        <source>Codul exercitiului: </source>
        <translation>Exercise code: </translation>
    </message>
    <message>
        <source>Muchiile arborelui, in ordinea adaugarii: </source>
        <translation>Edges of the tree, in the order they were added: </translation>
    </message>
    <message>
        <source>Ordinea</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Inainte de pasul %1: %2; %3</source>
        <translation>Before step %1: %2; %3</translation>
    </message>
</context>
<context>
    <name>report::MoodleBank</name>
    <message>
        <source>Scrieti virfurile pe un singur rind, despartite prin spatii sau prin virgule, de exemplu: 1 4 2 3.</source>
        <translation>Write the vertices on one line, separated by spaces or commas, for example: 1 4 2 3.</translation>
    </message>
    <message>
        <source>Scrieti raspunsul pe un singur rind, ca in exemplu; intre muchii puneti o virgula, cu sau fara spatiu dupa ea.</source>
        <translation>Write the answer on one line, as in the example; put a comma between the edges, with or without a space after it.</translation>
    </message>
    <message>
        <source>Scrieti numai lista de adiacenta, pe un singur rind: virfurile de la 1 in ordine, fiecare cu lista lui dupa &quot;:&quot;, listele despartite prin &quot;;&quot;, iar in fiecare lista virfurile in ordinea arcelor din matrice, despartite prin spatii sau prin virgule, de exemplu: 1: 2 3; 2: 0; 3: 1.</source>
        <translation>Write only the adjacency list, on one line: the vertices from 1 in order, each with its list after &quot;:&quot;, the lists separated by &quot;;&quot;, and in each list the vertices in the order of the arcs in the matrix, separated by spaces or commas, for example: 1: 2 3; 2: 0; 3: 1.</translation>
    </message>
    <message>
        <source>Desenul grafului exercitiului %1</source>
        <translation>The drawing of the graph of exercise %1</translation>
    </message>
    <message>
        <source>Codul exercitiului: %1 (in Tervalo, &quot;Graf aleator...&quot; il deschide, cu pasii algoritmului). Raspunsul asteptat: %2</source>
        <translation>Exercise code: %1 (in Tervalo, &quot;Random graph...&quot; opens it, with the algorithm&apos;s steps). Expected answer: %2</translation>
    </message>
    <message>
        <source>Lucrarea %1 - %2 virfuri - seria %3</source>
        <translation>Exercise %1 - %2 vertices - series %3</translation>
    </message>
    <message>
        <source>Exercitii generate de Tervalo: fiecare intrebare are in nume codul exercitiului.</source>
        <translation>Exercises generated by Tervalo: each question has the exercise code in its name.</translation>
    </message>
    <message>
        <source>Codul exercitiului: %1</source>
        <translation>Exercise code: %1</translation>
    </message>
</context>
<context>
    <name>report::ReportDialog</name>
    <message>
        <source>Raport de laborator</source>
        <translation>Lab report</translation>
    </message>
    <message>
        <source>Numele studentului</source>
        <translation>Name of the student</translation>
    </message>
    <message>
        <source>Grupa</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>&amp;Numele studentului:</source>
        <translation>Student&amp;&apos;s name:</translation>
    </message>
    <message>
        <source>&amp;Grupa:</source>
        <translation>&amp;Group:</translation>
    </message>
    <message>
        <source>Salvare &amp;PDF...</source>
        <translation>&amp;Save as PDF...</translation>
    </message>
    <message>
        <source>Salvare PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>&amp;Imprimare...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Imprimare</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Renunta</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>report::Reporter</name>
    <message>
        <source>Raport.pdf</source>
        <translation>Report.pdf</translation>
    </message>
</context>
<context>
    <name>representations::TfLab01</name>
    <message>
        <source>Lucrarea Nr.1</source>
        <translation>Lab 1</translation>
    </message>
    <message>
        <source>Matricea de adiacenta</source>
        <translation>Adjacency matrix</translation>
    </message>
    <message>
        <source>Lista de adiacenta</source>
        <translation>Adjacency list</translation>
    </message>
    <message>
        <source>Matricea de incidenta</source>
        <translation>Incidence matrix</translation>
    </message>
    <message>
        <source> Metoda de definire </source>
        <translation> Definition method </translation>
    </message>
    <message>
        <source> Date initiale </source>
        <translation> Initial data </translation>
    </message>
    <message>
        <source>Numarul de virfuri:</source>
        <translation>Vertex count:</translation>
    </message>
    <message>
        <source>Numarul de arcuri:</source>
        <translation>Arc count:</translation>
    </message>
    <message>
        <source>Maximum virfuri - 10</source>
        <translation>Max. vertices - 10</translation>
    </message>
    <message>
        <source>Maximum arcuri - 10</source>
        <translation>Max. arcs - 10</translation>
    </message>
    <message>
        <source>Metoda de definire aleasa:</source>
        <translation>Chosen definition method:</translation>
    </message>
    <message>
        <source>Matricia de incidenta</source>
        <translation>Incidence matrix</translation>
    </message>
    <message>
        <source>Pastrarea grafului in forma de lista de adiacenta</source>
        <translation>Saving the graph as an adjacency list</translation>
    </message>
    <message>
        <source>Din nou...</source>
        <translation>Again...</translation>
    </message>
    <message>
        <source>Tema:</source>
        <translation>Topic:</translation>
    </message>
    <message>
        <source>Echipa Tervalo</source>
        <translation>The Tervalo team</translation>
    </message>
    <message>
        <source>EROARE: E obligatoriu de a indica
numarul de arcuri si numarul de virfuri!</source>
        <translation>ERROR: You must give
the number of arcs and the number of vertices!</translation>
    </message>
    <message>
        <source>EROARE: Numarul de arcuri poate fi maximum 10!</source>
        <translation>ERROR: The number of arcs can be at most 10!</translation>
    </message>
    <message>
        <source>EROARE: Numarul de virfuri poate fi maximum 10!</source>
        <translation>ERROR: The number of vertices can be at most 10!</translation>
    </message>
    <message>
        <source>Matricia de adiacenta</source>
        <translation>Adjacency matrix</translation>
    </message>
    <message>
        <source>Ctrl+minus sau clic dreapta pe celula: -1 (si 1, 0 din meniu)</source>
        <translation>Ctrl+minus or a right click on the cell: -1 (and 1, 0 from the menu)</translation>
    </message>
    <message>
        <source>Valoarea celulei</source>
        <translation>Value of the cell</translation>
    </message>
</context>
<context>
    <name>shell::Autosave</name>
    <message>
        <source>&amp;Recuperare</source>
        <translation>&amp;Recover</translation>
    </message>
    <message>
        <source>Re&amp;nuntare</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>lacatul nu poate fi luat</source>
        <translation>the lock cannot be taken</translation>
    </message>
    <message>
        <source>   %1, %2</source>
        <translation>   %1, %2</translation>
    </message>
    <message>
        <source> (la pornirea urmatoare)</source>
        <translation> (at the next start)</translation>
    </message>
    <message>
        <source>Un program Tervalo s-a oprit fara sa fie inchis normal. Datele introduse in el pot fi recuperate:
%1</source>
        <translation>A Tervalo program stopped without being closed normally. The data entered in it can be recovered:
%1</translation>
    </message>
    <message>
        <source>%1 programe Tervalo s-au oprit fara sa fie inchise normal. Datele introduse in ele pot fi recuperate:
%2</source>
        <translation>%1 Tervalo programs stopped without being closed normally. The data entered in them can be recovered:
%2</translation>
    </message>
    <message>
        <source>O lucrare cu date in mai multe programe primeste datele cele mai noi; celelalte raman pastrate si sint oferite la pornirea urmatoare.</source>
        <translation>A lab with data in several programs gets the newest data; the rest stays kept and is offered at the next start.</translation>
    </message>
    <message>
        <source>Le recuperati? Daca renuntati, ele se pierd.</source>
        <translation>Recover them? If you discard them, they are lost.</translation>
    </message>
    <message>
        <source>Datele pastrate automat la ultima folosire nu pot fi citite: %1</source>
        <translation>The data kept automatically during the last use cannot be read: %1</translation>
    </message>
</context>
<context>
    <name>shell::ClassCommands</name>
    <message>
        <source>--%1 &quot;%2&quot;: se asteapta un numar de la %3 la %4.</source>
        <translation>--%1 &quot;%2&quot;: a number from %3 to %4 is expected.</translation>
    </message>
    <message>
        <source>dati fie --studenti FISIER, fie --numar N.</source>
        <translation>give either --studenti FILE or --numar N.</translation>
    </message>
    <message>
        <source>Lucrarea %1, %2 virfuri, seria %3: %4 studenti.
</source>
        <translation>Exercise %1, %2 vertices, series %3: %4 students.
</translation>
    </message>
    <message>
        <source>Fisele: %1
</source>
        <translation>Sheets: %1
</translation>
    </message>
    <message>
        <source>Cheia: %1
</source>
        <translation>Key: %1
</translation>
    </message>
    <message>
        <source>--verifica cere un fisier CSV sau un dosar.</source>
        <translation>--verifica needs a CSV file or a folder.</translation>
    </message>
    <message>
        <source>Scrie fisele clasei (PDF, o pagina de student, fiecare cu graful si codul lui). Exemplu: tervalo --fise fise.pdf --cheie cheie.pdf --lucrarea 2 --numar 25</source>
        <translation>Writes the class&apos;s sheets (PDF, a page per student, each with its graph and code). Example: tervalo --fise sheets.pdf --cheie key.pdf --lucrarea 2 --numar 25</translation>
    </message>
    <message>
        <source>Scrie cheia fiselor (PDF, raspunsul asteptat pentru fiecare cod). Exemplu: tervalo --cheie cheie.pdf --lucrarea 4 --studenti nume.txt --seria 7</source>
        <translation>Writes the sheets&apos; key (PDF, the expected answer for each code). Example: tervalo --cheie key.pdf --lucrarea 4 --studenti names.txt --seria 7</translation>
    </message>
    <message>
        <source>Numarul de studenti, numiti Student 1, Student 2... Exemplu: --numar 25</source>
        <translation>The number of students, named Student 1, Student 2... Example: --numar 25</translation>
    </message>
    <message>
        <source>Seria codurilor (0-999999): aceeasi serie si aceeasi lista dau aceleasi coduri; fara ea se alege una, afisata inainte de scriere. Exemplu: --seria 2026</source>
        <translation>The series of the codes (0-999999): the same series and the same list give the same codes; without it one is chosen and shown before writing. Example: --seria 2026</translation>
    </message>
    <message>
        <source>Verifica raspunsurile clasei: un fisier CSV cu nume,cod,raspuns sau un dosar cu exercitiile salvate (*.tervalo). Iesire: 0 toate verificate, 1 o parte necitita, 2 eroare de utilizare. Exemplu: tervalo --verifica raspunsuri.csv --rezultat verdicte.csv</source>
        <translation>Checks the class&apos;s answers: a CSV file of name,code,answer or a folder of saved exercises (*.tervalo). Exit: 0 all checked, 1 some unreadable, 2 usage error. Example: tervalo --verifica answers.csv --rezultat verdicts.csv</translation>
    </message>
    <message>
        <source>Unde se scriu verdictele (CSV: nume,cod,verdict); fara ea, la iesirea standard. Exemplu: --rezultat verdicte.csv</source>
        <translation>Where the verdicts are written (CSV: name,code,verdict); without it, to the standard output. Example: --rezultat verdicts.csv</translation>
    </message>
    <message>
        <source>--rezultat cere un nume de fisier.</source>
        <translation>--rezultat needs a file name.</translation>
    </message>
    <message>
        <source>--fise si --cheie cer un nume de fisier.</source>
        <translation>--fise and --cheie need a file name.</translation>
    </message>
    <message>
        <source>Numele studentilor: fisier text (UTF-8 sau Windows-1250), un nume pe rind. Exemplu: --studenti grupa-a1.txt</source>
        <translation>The students&apos; names: a text file (UTF-8 or Windows-1250), one name per line. Example: --studenti group-a1.txt</translation>
    </message>
    <message>
        <source>%1: %2-%3, implicit %4</source>
        <translation>%1: %2-%3, %4 by default</translation>
    </message>
    <message>
        <source>fisele cer lucrarea: --lucrarea %1.</source>
        <translation>the sheets need the exercise: --lucrarea %1.</translation>
    </message>
    <message>
        <source>Numarul de virfuri al grafurilor (lucrarea %1). Exemplu: --marime 12</source>
        <translation>The number of vertices of the graphs (exercise %1). Example: --marime 12</translation>
    </message>
    <message>
        <source>--moodle cere un nume de fisier.</source>
        <translation>--moodle needs a file name.</translation>
    </message>
    <message>
        <source>Banca Moodle: %1
</source>
        <translation>Moodle bank: %1
</translation>
    </message>
    <message>
        <source>Scrie banca de intrebari Moodle a clasei (Moodle XML: o intrebare cu raspuns scurt pentru fiecare cod, cu graful ca imagine si ca tabel), cu aceleasi coduri ca fisele. Exemplu: tervalo --moodle banca.xml --lucrarea 2 --numar 30 --seria 2026</source>
        <translation>Writes the class&apos;s Moodle question bank (Moodle XML: a short-answer question for each code, with the graph as a picture and as a table), with the same codes as the sheets. Example: tervalo --moodle bank.xml --lucrarea 2 --numar 30 --seria 2026</translation>
    </message>
    <message>
        <source>banca Moodle cere lucrarea: --lucrarea %1.</source>
        <translation>the Moodle bank needs the exercise: --lucrarea %1.</translation>
    </message>
</context>
<context>
    <name>shell::ClassWork</name>
    <message>
        <source>Fisier necitit: </source>
        <translation>File not read: </translation>
    </message>
    <message>
        <source>%1: dosarul nu are niciun exercitiu salvat (*.tervalo).</source>
        <translation>%1: the folder holds no saved exercise (*.tervalo).</translation>
    </message>
    <message>
        <source>Graf aleator</source>
        <translation>Random graph</translation>
    </message>
    <message>
        <source>Numarul de virfuri</source>
        <translation>Number of vertices</translation>
    </message>
    <message>
        <source>Graf &amp;nou</source>
        <translation>&amp;New graph</translation>
    </message>
    <message>
        <source>Un graf nou, cu un cod nou, pentru lucrarea %1</source>
        <translation>A new graph, with a new code, for exercise %1</translation>
    </message>
    <message>
        <source>Cod exercitiu</source>
        <translation>Exercise code</translation>
    </message>
    <message>
        <source>&amp;Deschidere cod</source>
        <translation>&amp;Open code</translation>
    </message>
    <message>
        <source>Renuntare</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Cod exercitiu:</source>
        <translation>Exercise &amp;code:</translation>
    </message>
    <message>
        <source>Codul nu poate fi citit: </source>
        <translation>The code cannot be read: </translation>
    </message>
    <message>
        <source>Fise pentru clasa</source>
        <translation>Sheets for the class</translation>
    </message>
    <message>
        <source>Lucrarea Nr.%1</source>
        <translation>Lab %1</translation>
    </message>
    <message>
        <source>Lucrarea</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Numarul de &amp;studenti:</source>
        <translation>Number of &amp;students:</translation>
    </message>
    <message>
        <source>Numarul de studenti</source>
        <translation>Number of students</translation>
    </message>
    <message>
        <source>Lista de &amp;nume:</source>
        <translation>List of &amp;names:</translation>
    </message>
    <message>
        <source>Fisierul cu numele studentilor</source>
        <translation>The file of the students&apos; names</translation>
    </message>
    <message>
        <source>&amp;Alegere...</source>
        <translation>&amp;Choose...</translation>
    </message>
    <message>
        <source>Seria</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Aceeasi serie da aceleasi coduri pentru aceeasi lista</source>
        <translation>The same series gives the same codes for the same list</translation>
    </message>
    <message>
        <source>&amp;Creare fise...</source>
        <translation>C&amp;reate sheets...</translation>
    </message>
    <message>
        <source>Liste de nume (*.txt)</source>
        <translation>Lists of names (*.txt)</translation>
    </message>
    <message>
        <source>Toate fisierele (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>&amp;Lucrarea:</source>
        <translation>&amp;Exercise:</translation>
    </message>
    <message>
        <source>Numarul de &amp;virfuri:</source>
        <translation>Number of &amp;vertices:</translation>
    </message>
    <message>
        <source>S&amp;eria:</source>
        <translation>Ser&amp;ies:</translation>
    </message>
    <message>
        <source>Alegeti fisierul cu numele studentilor.</source>
        <translation>Choose the file of the students&apos; names.</translation>
    </message>
    <message>
        <source>Fisierul %1 nu are niciun nume.</source>
        <translation>The file %1 holds no name.</translation>
    </message>
    <message>
        <source>&amp;Graf aleator...</source>
        <translation>Random &amp;graph...</translation>
    </message>
    <message>
        <source>Un graf nou cu codul lui, sau graful unui cod (Ctrl+G)</source>
        <translation>A new graph with its code, or the graph of a code (Ctrl+G)</translation>
    </message>
    <message>
        <source>&amp;Fise pentru clasa...</source>
        <translation>S&amp;heets for the class...</translation>
    </message>
    <message>
        <source>Cite o fisa cu un graf al lui pentru fiecare student, si cheia lor</source>
        <translation>A sheet with a graph of its own for each student, and their key</translation>
    </message>
    <message>
        <source>&amp;Verificarea clasei...</source>
        <translation>&amp;Check a class...</translation>
    </message>
    <message>
        <source>Verifica raspunsurile unei clase: un fisier CSV sau un dosar de exercitii</source>
        <translation>Checks a class&apos;s answers: a CSV file or a folder of exercises</translation>
    </message>
    <message>
        <source>Document PDF (*.pdf)|*.pdf</source>
        <translation>PDF document (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Tabel CSV (*.csv)|*.csv</source>
        <translation>CSV table (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Tabel CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Codul &quot;%1&quot; nu poate fi citit: %2</source>
        <translation>The code &quot;%1&quot; cannot be read: %2</translation>
    </message>
    <message>
        <source>Au fost scrise %1 fise (lucrarea %2, seria %3) in %4 si cheia lor in %5.</source>
        <translation>%1 sheets were written (exercise %2, series %3) to %4 and their key to %5.</translation>
    </message>
    <message>
        <source>Verificarea clasei</source>
        <translation>Checking a class</translation>
    </message>
    <message>
        <source>De unde sint raspunsurile clasei?
Un fisier CSV are pe fiecare rind: nume, cod, raspuns.
Un dosar are exercitiile salvate ale studentilor (*.tervalo).</source>
        <translation>Where are the class&apos;s answers?
A CSV file has on each line: name, code, answer.
A folder holds the students&apos; saved exercises (*.tervalo).</translation>
    </message>
    <message>
        <source>Fisier &amp;CSV...</source>
        <translation>&amp;CSV file...</translation>
    </message>
    <message>
        <source>&amp;Dosar...</source>
        <translation>&amp;Folder...</translation>
    </message>
    <message>
        <source>&amp;Inapoi</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Verdictele a %1 studenti sint in %2.
Corecte: %3, gresite: %4, necitite: %5.</source>
        <translation>The verdicts of %1 students are in %2.
Correct: %3, wrong: %4, not read: %5.</translation>
    </message>
    <message>
        <source>

Probleme:
</source>
        <translation>

Problems:
</translation>
    </message>
    <message>
        <source>
... si inca %1.</source>
        <translation>
... and %1 more.</translation>
    </message>
    <message>
        <source>%1

Seria acestor fise este %2: aceeasi lista de nume, lucrarea %3, %4 virfuri si seria %2 dau din nou aceleasi coduri.</source>
        <translation>%1

These sheets are of series %2: the same list of names, exercise %3, %4 vertices and series %2 give the same codes again.</translation>
    </message>
    <message>
        <source>Verdictele nu pot fi scrise in %1: este un fisier citit (%2). Alegeti alt fisier; nu s-a scris nimic.</source>
        <translation>The verdicts cannot be written to %1: it is a file being read (%2). Choose another file; nothing was written.</translation>
    </message>
    <message>
        <source>Fisele si cheia ar fi scrise in acelasi fisier (%1). Alegeti doua fisiere diferite; nu s-a scris nimic.</source>
        <translation>The sheets and the key would be written to the same file (%1). Choose two different files; nothing was written.</translation>
    </message>
    <message>
        <source>%1 este fisierul cu numele studentilor, care se citeste. Alegeti alt fisier; nu s-a scris nimic.</source>
        <translation>%1 is the file of the students&apos; names, which is being read. Choose another file; nothing was written.</translation>
    </message>
    <message>
        <source>%1 nu este scris in UTF-8: a fost citit ca Windows-1250.</source>
        <translation>%1 is not written in UTF-8: it was read as Windows-1250.</translation>
    </message>
    <message>
        <source>Un fisier text (UTF-8 sau Windows-1250), un nume pe fiecare rind</source>
        <translation>A text file (UTF-8 or Windows-1250), one name per line</translation>
    </message>
    <message>
        <source>Numarul de &amp;virfuri (%1-%2):</source>
        <translation>Number of &amp;vertices (%1-%2):</translation>
    </message>
    <message>
        <source>Banca Moodle ar fi scrisa in acelasi fisier ca fisele sau cheia (%1). Alegeti alt fisier; nu s-a scris nimic.</source>
        <translation>The Moodle bank would be written to the same file as the sheets or the key (%1). Choose another file; nothing was written.</translation>
    </message>
    <message>
        <source>Banca &amp;Moodle...</source>
        <translation>&amp;Moodle bank...</translation>
    </message>
    <message>
        <source>Aceleasi coduri ca intrebari Moodle cu raspuns scurt, de importat in banca de intrebari</source>
        <translation>The same codes as Moodle short-answer questions, to import into the question bank</translation>
    </message>
    <message>
        <source>Banca Moodle XML (*.xml)|*.xml</source>
        <translation>Moodle XML bank (*.xml)|*.xml</translation>
    </message>
    <message>
        <source>Banca Moodle cu %1 intrebari (lucrarea %2, %3 virfuri, seria %4) a fost scrisa in %5.
In Moodle: banca de intrebari a cursului, Import, formatul Moodle XML.</source>
        <translation>The Moodle bank of %1 questions (exercise %2, %3 vertices, series %4) was written to %5.
In Moodle: the course&apos;s question bank, Import, the Moodle XML format.</translation>
    </message>
</context>
<context>
    <name>shell::ExerciseFiles</name>
    <message>
        <source>Exercitii si liste (*.tervalo *.txt)</source>
        <translation>Exercises and lists (*.tervalo *.txt)</translation>
    </message>
    <message>
        <source>Exercitiu Tervalo (*.tervalo)</source>
        <translation>Tervalo exercise (*.tervalo)</translation>
    </message>
    <message>
        <source>Lista de adiacenta (*.txt)</source>
        <translation>Adjacency list (*.txt)</translation>
    </message>
    <message>
        <source>Toate fisierele (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>&amp;Deschidere...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Salvare</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Salvare &amp;ca...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>Deschide un exercitiu salvat sau lista de adiacenta a lucrarii 1</source>
        <translation>Opens a saved exercise or the adjacency list of exercise 1</translation>
    </message>
    <message>
        <source>Salveaza exercitiul din fata in fisierul lui</source>
        <translation>Saves the exercise in front to its file</translation>
    </message>
    <message>
        <source>Salveaza exercitiul din fata intr-un fisier nou</source>
        <translation>Saves the exercise in front to a new file</translation>
    </message>
    <message>
        <source>Fisierul %1 nu poate fi deschis.
%2</source>
        <translation>The file %1 cannot be opened.
%2</translation>
    </message>
    <message>
        <source>Datele introduse in %1 nu sint salvate intr-un fisier.
Le salvati inainte de inchidere?</source>
        <translation>The data entered in %1 is not saved in a file.
Save it before closing?</translation>
    </message>
    <message>
        <source>&amp;Inchidere fara salvare</source>
        <translation>&amp;Close without saving</translation>
    </message>
    <message>
        <source>In&amp;apoi</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Fisierul %1 nu poate fi deschis: %2.</source>
        <translation>The file %1 cannot be opened: %2.</translation>
    </message>
    <message>
        <source>Datele introduse in aceste lucrari nu sint salvate intr-un fisier:
%1
Le salvati inainte de inchidere?</source>
        <translation>The data entered in these exercises is not saved in a file:
%1
Save it before closing?</translation>
    </message>
    <message>
        <source>Citeste in lucrarea din fata graful din textul copiat: lista de muchii, matrice, lista de adiacenta, DOT sau GraphML</source>
        <translation>Reads the graph of the copied text into the lab in front: edge list, matrix, adjacency list, DOT or GraphML</translation>
    </message>
    <message>
        <source>Graful copiat nu poate fi citit.
%1</source>
        <translation>The copied graph cannot be read.
%1</translation>
    </message>
    <message>
        <source>Li&amp;pire graf</source>
        <translation>&amp;Paste graph</translation>
    </message>
</context>
<context>
    <name>shell::GraphCommand</name>
    <message>
        <source>Lipseste exercitiul: dati un fisier sau un cod de exercitiu (de exemplu L2-PX5UF).</source>
        <translation>No exercise given: give a file or an exercise code (for example L2-PX5UF).</translation>
    </message>
    <message>
        <source>Dati un fisier sau un cod de exercitiu, nu pe amindoua.</source>
        <translation>Give a file or an exercise code, not both.</translation>
    </message>
    <message>
        <source>Lipseste fisierul de scris.</source>
        <translation>No file to write given.</translation>
    </message>
    <message>
        <source>Formatul &quot;%1&quot; nu este cunoscut: alegeti lista, matrice, dot, graphml sau tikz.</source>
        <translation>The format &quot;%1&quot; is unknown: choose lista, matrice, dot, graphml or tikz.</translation>
    </message>
    <message>
        <source>Din numele &quot;%1&quot; nu reiese formatul: numele se termina in .txt, .in, .dot, .gv, .graphml sau .tex, sau alegeti --format lista, matrice, dot, graphml sau tikz.</source>
        <translation>The name &quot;%1&quot; does not tell the format: end the name in .txt, .in, .dot, .gv, .graphml or .tex, or choose --format lista, matrice, dot, graphml or tikz.</translation>
    </message>
    <message>
        <source>Lucrarea este %1, nu %2.</source>
        <translation>The exercise is %1, not %2.</translation>
    </message>
    <message>
        <source>--exporta %1 este chiar exercitiul citit (%2): graful l-ar inlocui. Alegeti alt nume; nu s-a scris nimic.</source>
        <translation>--exporta %1 is the very exercise being read (%2): the graph would replace it. Choose another name; nothing was written.</translation>
    </message>
    <message>
        <source>Exercitiul nu are graful introdus: nu este niciun graf de scris.</source>
        <translation>The exercise has no graph entered: there is no graph to write.</translation>
    </message>
    <message>
        <source>Am scris graful (%1 virfuri, %2 muchii sau arce) in %3.</source>
        <translation>Wrote the graph (%1 vertices, %2 edges or arcs) to %3.</translation>
    </message>
    <message>
        <source>Lucrarea este %1, nu &quot;%2&quot;.</source>
        <translation>The exercise is %1, not &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Scrie graful exercitiului in FISIER: lista de muchii (.txt, .in), matrice de adiacenta (--format matrice), Graphviz DOT (.dot, .gv), GraphML (.graphml) sau desen TikZ (.tex); exercitiul este fisierul dat sau --cod. Iesire: 0 scris, 1 exercitiu necitit sau fisier nescris, 2 eroare de utilizare. Exemplu: tervalo --exporta graf.in --cod L2-PX5UF</source>
        <translation>Writes the exercise&apos;s graph to FISIER: an edge list (.txt, .in), an adjacency matrix (--format matrice), Graphviz DOT (.dot, .gv), GraphML (.graphml) or a TikZ picture (.tex); the exercise is the file given or --cod. Exit status: 0 written, 1 exercise unreadable or file not written, 2 usage error. Example: tervalo --exporta graph.in --cod L2-PX5UF</translation>
    </message>
</context>
<context>
    <name>shell::GraphExportAction</name>
    <message>
        <source>Lista de muchii (*.txt *.in)</source>
        <translation>Edge list (*.txt *.in)</translation>
    </message>
    <message>
        <source>Matrice de adiacenta (*.txt)</source>
        <translation>Adjacency matrix (*.txt)</translation>
    </message>
    <message>
        <source>Graphviz DOT (*.dot *.gv)</source>
        <translation>Graphviz DOT (*.dot *.gv)</translation>
    </message>
    <message>
        <source>GraphML (*.graphml)</source>
        <translation>GraphML (*.graphml)</translation>
    </message>
    <message>
        <source>Desen TikZ (*.tex)</source>
        <translation>TikZ picture (*.tex)</translation>
    </message>
    <message>
        <source>&amp;Exportare graf...</source>
        <translation>&amp;Export graph...</translation>
    </message>
    <message>
        <source>Scrie graful exercitiului din fata pentru alte programe: lista de muchii, matrice, DOT, GraphML sau TikZ (Ctrl+Shift+E)</source>
        <translation>Writes the graph of the exercise in front for other programs: an edge list, a matrix, DOT, GraphML or TikZ (Ctrl+Shift+E)</translation>
    </message>
    <message>
        <source>%1 este fisierul exercitiului: graful l-ar inlocui. Alegeti alt nume; nu s-a scris nimic.</source>
        <translation>%1 is the exercise&apos;s file: the graph would replace it. Choose another name; nothing was written.</translation>
    </message>
    <message>
        <source>Exercitiul din fata nu are inca un graf introdus: incepeti exercitiul si scrieti graful, apoi exportati.</source>
        <translation>The exercise in front has no graph entered yet: start the exercise and write the graph, then export.</translation>
    </message>
</context>
<context>
    <name>shell::StepsCommand</name>
    <message>
        <source>Lipseste exercitiul: dati un fisier sau un cod de exercitiu (de exemplu L2-PX5UF).</source>
        <translation>No exercise given: give a file or an exercise code (for example L2-PX5UF).</translation>
    </message>
    <message>
        <source>Dati un fisier sau un cod de exercitiu, nu pe amindoua.</source>
        <translation>Give a file or an exercise code, not both.</translation>
    </message>
    <message>
        <source>Lipseste fisierul de scris (un nume terminat in .pdf sau .gif).</source>
        <translation>No file to write given (a name ending in .pdf or .gif).</translation>
    </message>
    <message>
        <source>Formatul &quot;%1&quot; nu este cunoscut: alegeti pdf sau gif.</source>
        <translation>The format &quot;%1&quot; is unknown: choose pdf or gif.</translation>
    </message>
    <message>
        <source>Din numele &quot;%1&quot; nu reiese formatul: numele se termina in .pdf sau .gif, sau alegeti formatul.</source>
        <translation>The name &quot;%1&quot; does not tell the format: end the name in .pdf or .gif, or choose the format.</translation>
    </message>
    <message>
        <source>Latimea este intre %1 si %2 de pixeli, nu %3.</source>
        <translation>The width is between %1 and %2 pixels, not %3.</translation>
    </message>
    <message>
        <source>Timpul unui pas este intre %1 si %2 ms, nu %3.</source>
        <translation>The time per step is between %1 and %2 ms, not %3.</translation>
    </message>
    <message>
        <source>Exercitiul nu are graful introdus: nu are pasi.</source>
        <translation>The exercise has no graph entered: it has no steps.</translation>
    </message>
    <message>
        <source>Am scris %1 pasi in %2.</source>
        <translation>Wrote %1 steps to %2.</translation>
    </message>
    <message>
        <source>Cu --pasi: cit sta un pas pe ecran, in milisecunde (implicit 700).</source>
        <translation>With --pasi: how long a step stays on screen, in milliseconds (700 by default).</translation>
    </message>
    <message>
        <source>--%1 cere un numar, nu &quot;%2&quot;.</source>
        <translation>--%1 needs a number, not &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--pasi %1 este chiar exercitiul citit (%2): pasii l-ar inlocui. Alegeti alt nume; nu s-a scris nimic.</source>
        <translation>--pasi %1 is the very exercise being read (%2): the steps would replace it. Choose another name; nothing was written.</translation>
    </message>
    <message>
        <source>Exportul a fost intrerupt: fisierul %1 nu a fost scris.</source>
        <translation>The export was interrupted: the file %1 was not written.</translation>
    </message>
    <message>
        <source>Scrie toti pasii rularii in FISIER: diapozitive PDF (.pdf) sau animatie GIF (.gif); exercitiul este fisierul dat sau --cod. Pe un terminal arata pasul la care a ajuns; Ctrl+C il opreste fara sa lase vreun fisier. Iesire: 0 scris, 1 exercitiu necitit sau fisier nescris, 2 eroare de utilizare, 130 oprit cu Ctrl+C (143 cu SIGTERM). Exemple: tervalo --pasi pasi.pdf --cod L2-PX5UF; tervalo --pasi pasi.gif --latime 640 --durata 500 tema.tervalo</source>
        <translation>Writes every step of the run to FISIER: PDF slides (.pdf) or a GIF animation (.gif); the exercise is the file given or --cod. On a terminal it shows the step it has reached; Ctrl+C stops it without leaving a file. Exit status: 0 written, 1 exercise unreadable or file not written, 2 usage error, 130 stopped by Ctrl+C (143 by SIGTERM). Examples: tervalo --pasi steps.pdf --cod L2-PX5UF; tervalo --pasi steps.gif --latime 640 --durata 500 homework.tervalo</translation>
    </message>
    <message>
        <source>Cu --pasi: latimea animatiei in pixeli, de la 200 la 2000 (implicit 800).</source>
        <translation>With --pasi: the width of the animation in pixels, 200 to 2000 (800 by default).</translation>
    </message>
    <message>
        <source>Lucrarea este %1, nu %2.</source>
        <translation>The exercise is %1, not %2.</translation>
    </message>
    <message>
        <source>Lucrarea %1 nu are pasi: pasii sint ai lucrarilor %2.</source>
        <translation>Exercise %1 has no steps: exercises %2 have them.</translation>
    </message>
    <message>
        <source>Cu --pasi: pdf sau gif; cu --exporta: lista, matrice, dot, graphml sau tikz; cind numele nu il arata.</source>
        <translation>With --pasi: pdf or gif; with --exporta: lista, matrice, dot, graphml or tikz; when the name does not show it.</translation>
    </message>
</context>
<context>
    <name>shell::TfMain</name>
    <message>
        <source>Echipa Tervalo</source>
        <translation>Tervalo team</translation>
    </message>
    <message>
        <source>Ostrana - Lucrari de laborator  </source>
        <translation>Ostrana - Laboratory Exercises  </translation>
    </message>
    <message>
        <source>Lucrare Nr.1</source>
        <translation>Lab 1</translation>
    </message>
    <message>
        <source>Lucrare Nr.2</source>
        <translation>Lab 2</translation>
    </message>
    <message>
        <source>Lucrare Nr.3</source>
        <translation>Lab 3</translation>
    </message>
    <message>
        <source>Lucrare Nr.4</source>
        <translation>Lab 4</translation>
    </message>
    <message>
        <source>Desenul grafului (F9)</source>
        <translation>Picture of the graph (F9)</translation>
    </message>
    <message>
        <source> Laborator, 2026</source>
        <translation> Laboratory, 2026</translation>
    </message>
    <message>
        <source> Autori: echipa Tervalo</source>
        <translation> Authors: the Tervalo team</translation>
    </message>
    <message>
        <source>&amp;Fisier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Deschiderea si salvarea exercitiilor (Alt+F)</source>
        <translation>Opening and saving exercises (Alt+F)</translation>
    </message>
    <message>
        <source>Fisier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>&amp;Limba</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Limba aleasa se aplica de la urmatoarea pornire a programului.</source>
        <translation>The chosen language applies from the next start of the program.</translation>
    </message>
    <message>
        <source>Lucru neprotejat</source>
        <translation>Work unprotected</translation>
    </message>
    <message>
        <source>Datele introduse nu pot fi pastrate automat nicaieri (%1). Daca programul se opreste, ele se pierd: salvati-le intr-un fisier (Ctrl+S).</source>
        <translation>The data entered cannot be kept automatically anywhere (%1). If the program stops, it is lost: save it to a file (Ctrl+S).</translation>
    </message>
    <message>
        <source>Pastrat in alt loc</source>
        <translation>Kept elsewhere</translation>
    </message>
    <message>
        <source>Datele introduse nu pot fi pastrate automat in %1 (%2). Ele se pastreaza in %3.</source>
        <translation>The data entered cannot be kept automatically in %1 (%2). It is kept in %3.</translation>
    </message>
    <message>
        <source>Pastrarea automata a datelor</source>
        <translation>Keeping the data automatically</translation>
    </message>
    <message>
        <source>Lucrare Nr.&amp;1</source>
        <translation>Lab &amp;1</translation>
    </message>
    <message>
        <source>Lucrare Nr.&amp;2</source>
        <translation>Lab &amp;2</translation>
    </message>
    <message>
        <source>Lucrare Nr.&amp;3</source>
        <translation>Lab &amp;3</translation>
    </message>
    <message>
        <source>Lucrare Nr.&amp;4</source>
        <translation>Lab &amp;4</translation>
    </message>
    <message>
        <source>Aduce in fata lucrarea %1 (%2)</source>
        <translation>Brings lab %1 to the front (%2)</translation>
    </message>
    <message>
        <source>&amp;Tema</source>
        <translation>&amp;Theme</translation>
    </message>
    <message>
        <source>&amp;Clasica</source>
        <translation>&amp;Classic</translation>
    </message>
    <message>
        <source>&amp;Intunecata</source>
        <translation>&amp;Dark</translation>
    </message>
    <message>
        <source>Contrast &amp;ridicat</source>
        <translation>&amp;High contrast</translation>
    </message>
    <message>
        <source>&amp;Marime</source>
        <translation>Si&amp;ze</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Marimea aleasa se aplica de la urmatoarea pornire a programului.</source>
        <translation>The chosen size applies from the next start of the program.</translation>
    </message>
</context>
<context>
    <name>shell::UTervalo</name>
    <message>
        <source>%1: ferestrele cer un ecran grafic si nu este niciunul (DISPLAY si WAYLAND_DISPLAY nu sint date).
</source>
        <translation>%1: the windows need a graphical display and there is none (neither DISPLAY nor WAYLAND_DISPLAY is set).
</translation>
    </message>
</context>
<context>
    <name>shell::WindowlessCommand</name>
    <message>
        <source>%1: %2
Incercati &quot;%1 --help&quot;.
</source>
        <translation>%1: %2
Try &quot;%1 --help&quot;.
</translation>
    </message>
    <message>
        <source>%1: fisierul nu a putut fi scris: %2</source>
        <translation>%1: the file could not be written: %2</translation>
    </message>
    <message>
        <source>iesirea standard nu a putut fi scrisa: %1</source>
        <translation>the standard output could not be written: %1</translation>
    </message>
    <message>
        <source>Exercitiul este al lucrarii %1, nu al lucrarii %2: --lucrarea alege lucrarea doar pentru o lista de adiacenta.</source>
        <translation>The exercise is of exercise %1, not of exercise %2: --lucrarea chooses the exercise only for an adjacency list.</translation>
    </message>
    <message>
        <source>Dati un singur fisier de exercitiu, nu %1.</source>
        <translation>Give a single exercise file, not %1.</translation>
    </message>
</context>
<context>
    <name>traversal::TfLab02</name>
    <message>
        <source>Rezultatul parcurgerii in adancime</source>
        <translation>Result of the depth-first traversal</translation>
    </message>
</context>
<context>
    <name>traversal::TfLab02rez</name>
    <message>
        <source>Rezultatul parcurgerii in adancime</source>
        <translation>Result of the depth-first traversal</translation>
    </message>
    <message>
        <source>Iesire</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Rezultatul parcurgerii</source>
        <translation>Traversal result</translation>
    </message>
    <message>
        <source>Inchide fereastra (Esc, Enter)</source>
        <translation>Closes the window (Esc, Enter)</translation>
    </message>
</context>
<context>
    <name>traversal::TfLab03</name>
    <message>
        <source>Rezultatul parcurgerii in largime</source>
        <translation>Result of the breadth-first traversal</translation>
    </message>
</context>
</TS>
