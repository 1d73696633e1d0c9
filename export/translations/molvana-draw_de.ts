<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>molvana-draw</name>
    <message>
        <source>the formula is empty</source>
        <translation>die Formel ist leer</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>die Option %1 braucht einen Wert</translation>
    </message>
    <message>
        <source>option %1 given twice</source>
        <translation>die Option %1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>option %1 needs two values</source>
        <translation>die Option %1 braucht zwei Werte</translation>
    </message>
    <message>
        <source>--scale needs a whole number from 1 to 8, not %1</source>
        <translation>--scale braucht eine ganze Zahl von 1 bis 8, nicht %1</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>--all writes into its folder and takes no -o/--output</source>
        <translation>--all schreibt in seinen Ordner und nimmt kein -o/--output</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>der Name ist leer</translation>
    </message>
    <message>
        <source>option -o/--output needs a file name, not an empty string</source>
        <translation>die Option -o/--output braucht einen Dateinamen, keine leere Zeichenkette</translation>
    </message>
    <message>
        <source>option --all needs a folder, not an empty string</source>
        <translation>die Option --all braucht einen Ordner, keine leere Zeichenkette</translation>
    </message>
    <message>
        <source>unknown format %1; give svg, png or pdf</source>
        <translation>unbekanntes Format %1; bitte svg, png oder pdf angeben</translation>
    </message>
    <message>
        <source>a name of --pair is empty</source>
        <translation>ein Name von --pair ist leer</translation>
    </message>
    <message>
        <source>a formula of --pair-formula is empty</source>
        <translation>eine Formel von --pair-formula ist leer</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>die Standardausgabe kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>will not write a PNG picture to a terminal; give -o FILE.png or redirect standard output</source>
        <translation>ein PNG-Bild wird nicht auf ein Terminal geschrieben; bitte -o DATEI.png angeben oder die Standardausgabe umleiten</translation>
    </message>
    <message>
        <source>will not write a PDF file to a terminal; give -o FILE.pdf or redirect standard output</source>
        <translation>eine PDF-Datei wird nicht auf ein Terminal geschrieben; bitte -o DATEI.pdf angeben oder die Standardausgabe umleiten</translation>
    </message>
    <message>
        <source>Try &apos;molvana-draw --help&apos; for more information.</source>
        <translation>Mehr dazu mit &apos;molvana-draw --help&apos;.</translation>
    </message>
    <message>
        <source>cannot write into %1: %2</source>
        <translation>in %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot write into %1: not a folder</source>
        <translation>in %1 kann nicht geschrieben werden: kein Ordner</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>interrupted by a signal</source>
        <translation>durch ein Signal unterbrochen</translation>
    </message>
    <message>
        <source>cannot write %1: not a file but a device, FIFO or socket</source>
        <translation>%1 kann nicht geschrieben werden: dort steht keine Datei, sondern ein Gerät, eine Pipe oder ein Socket</translation>
    </message>
    <message>
        <source>cannot write %1: it stands for an output the program has open, not for a file</source>
        <translation>%1 kann nicht geschrieben werden: der Name steht für eine Ausgabe des Programms selbst, nicht für eine Datei</translation>
    </message>
    <message>
        <source>%1 (stopped; %2 of %3 files written)</source>
        <translation>%1 (abgebrochen; %2 von %3 Dateien geschrieben)</translation>
    </message>
    <message>
        <source>no compound of the catalogue is named %1 (&apos;molvana-draw --list&apos; lists all names)</source>
        <translation>keine Verbindung des Katalogs heißt %1 (&apos;molvana-draw --list&apos; zeigt alle Namen)</translation>
    </message>
    <message>
        <source>no compound of the catalogue is named %1; did you mean %2? (&apos;molvana-draw --list&apos; lists all names)</source>
        <translation>keine Verbindung des Katalogs heißt %1; gemeint ist vielleicht %2? (&apos;molvana-draw --list&apos; zeigt alle Namen)</translation>
    </message>
    <message>
        <source>%1 fits %2 compounds of the catalogue: %3; give one whole name (&apos;molvana-draw --list&apos; lists all names)</source>
        <translation>%1 passt auf %2 Verbindungen des Katalogs: %3; bitte einen ganzen Namen angeben (&apos;molvana-draw --list&apos; zeigt alle Namen)</translation>
    </message>
    <message>
        <source>the formula has a character without a Windows-1252 byte (or is not valid UTF-8)</source>
        <translation>die Formel enthält ein Zeichen ohne Windows-1252-Byte (oder ist kein gültiges UTF-8)</translation>
    </message>
    <message>
        <source>the formula is %1 characters long; at most %2 are allowed</source>
        <translation>die Formel ist %1 Zeichen lang; höchstens %2 sind erlaubt</translation>
    </message>
    <message>
        <source>the name is %1 bytes long; at most %2 are allowed</source>
        <translation>der Name ist %1 Bytes lang; höchstens %2 sind erlaubt</translation>
    </message>
    <message>
        <source>cannot make the PNG picture: Qt could not start its offscreen platform (%1)</source>
        <translation>das PNG-Bild kann nicht erstellt werden: Qt konnte seine Offscreen-Plattform nicht starten (%1)</translation>
    </message>
    <message>
        <source>cannot make the %1 picture: %1 pictures need a graphical Qt application</source>
        <translation>das %1-Bild kann nicht erstellt werden: %1-Bilder brauchen eine grafische Qt-Anwendung</translation>
    </message>
    <message>
        <source>cannot make the PNG picture: there is not enough memory to encode it</source>
        <translation>das PNG-Bild kann nicht erstellt werden: der Speicher reicht nicht, um es zu kodieren</translation>
    </message>
    <message>
        <source>cannot make the PNG picture: it could not be encoded</source>
        <translation>das PNG-Bild kann nicht erstellt werden: es ließ sich nicht kodieren</translation>
    </message>
    <message>
        <source>cannot make the PNG picture: the image is empty</source>
        <translation>das PNG-Bild kann nicht erstellt werden: das Bild ist leer</translation>
    </message>
    <message>
        <source>cannot make the PDF picture: its page cannot be painted</source>
        <translation>das PDF-Bild kann nicht erstellt werden: seine Seite lässt sich nicht zeichnen</translation>
    </message>
    <message>
        <source>cannot make the PDF picture: the PDF file came out empty</source>
        <translation>das PDF-Bild kann nicht erstellt werden: die PDF-Datei ist leer geblieben</translation>
    </message>
    <message>
        <source>the page cannot be painted</source>
        <translation>die Seite lässt sich nicht zeichnen</translation>
    </message>
    <message>
        <source>the page is too small for the picture</source>
        <translation>die Seite ist zu klein für das Bild</translation>
    </message>
    <message>
        <source>%1 writes text and takes no --format but json</source>
        <translation>%1 schreibt Text und nimmt kein --format außer json</translation>
    </message>
    <message>
        <source>%1 writes text and takes no --scale</source>
        <translation>%1 schreibt Text und nimmt kein --scale</translation>
    </message>
    <message>
        <source>--caption is for --formula, --name, --pair and --pair-formula</source>
        <translation>--caption gilt nur für --formula, --name, --pair und --pair-formula</translation>
    </message>
    <message>
        <source>unknown caption %1; give formula or condensed</source>
        <translation>unbekannte Beschriftung %1; bitte formula oder condensed angeben</translation>
    </message>
    <message>
        <source>--with-facts is for --formula, --name, --pair and --pair-formula</source>
        <translation>--with-facts gilt nur für --formula, --name, --pair und --pair-formula</translation>
    </message>
    <message>
        <source>--format json is for --list, --facts, --facts-formula and --compare; a picture is svg, png or pdf</source>
        <translation>--format json gilt für --list, --facts, --facts-formula und --compare; ein Bild ist svg, png oder pdf</translation>
    </message>
    <message>
        <source>missing --formula STRING, --name NAME, --pair NAME1 NAME2, --pair-formula STRING1 STRING2, --facts NAME, --facts-formula STRING, --compare NAME1 NAME2, --list or --all DIR</source>
        <translation>es fehlt --formula FORMEL, --name NAME, --pair NAME1 NAME2, --pair-formula FORMEL1 FORMEL2, --facts NAME, --facts-formula FORMEL, --compare NAME1 NAME2, --list oder --all ORDNER</translation>
    </message>
    <message>
        <source>give only one of --formula, --name, --pair, --pair-formula, --facts, --facts-formula, --compare, --list and --all</source>
        <translation>nur eine Angabe von --formula, --name, --pair, --pair-formula, --facts, --facts-formula, --compare, --list und --all ist möglich</translation>
    </message>
    <message>
        <source>a name of --compare is empty</source>
        <translation>ein Name von --compare ist leer</translation>
    </message>
    <message>
        <source>the first formula of --pair-formula cannot be read: %1</source>
        <translation>die erste Formel von --pair-formula ist nicht lesbar: %1</translation>
    </message>
    <message>
        <source>warning: in the first formula, %1; it is drawn as written</source>
        <translation>Warnung zur ersten Formel: %1; sie wird gezeichnet, wie sie dasteht</translation>
    </message>
    <message>
        <source>the second formula of --pair-formula cannot be read: %1</source>
        <translation>die zweite Formel von --pair-formula ist nicht lesbar: %1</translation>
    </message>
    <message>
        <source>warning: in the second formula, %1; it is drawn as written</source>
        <translation>Warnung zur zweiten Formel: %1; sie wird gezeichnet, wie sie dasteht</translation>
    </message>
    <message>
        <source>the formula cannot be read: %1</source>
        <translation>die Formel ist nicht lesbar: %1</translation>
    </message>
    <message>
        <source>warning: %1; the formula is drawn as written</source>
        <translation>Warnung: %1; die Formel wird gezeichnet, wie sie dasteht</translation>
    </message>
    <message>
        <source>molecular formula: %1</source>
        <translation>Summenformel: %1</translation>
    </message>
    <message>
        <source>molar mass: %1</source>
        <translation>Molare Masse: %1</translation>
    </message>
    <message>
        <source>compound classes: %1</source>
        <translation>Stoffklassen: %1</translation>
    </message>
    <message>
        <source>Usage: molvana-draw --formula STRING [-o FILE] [--format svg|png|pdf] [--scale N]
       molvana-draw --name NAME [-o FILE] [--format svg|png|pdf] [--scale N]
       molvana-draw --pair NAME1 NAME2 [-o FILE] [--format svg|png|pdf] [--scale N]
       molvana-draw --pair-formula STRING1 STRING2 [-o FILE] [--format ...] [--scale N]
       molvana-draw --all DIR [--format svg|png|pdf] [--scale N]
       molvana-draw --facts NAME [-o FILE] [--format json]
       molvana-draw --facts-formula STRING [-o FILE] [--format json]
       molvana-draw --compare NAME1 NAME2 [-o FILE] [--format json]
       molvana-draw --list [-o FILE] [--format json]

Draws the structural formula of a condensed formula string or of a compound
of the catalogue, as the upper structure pane of Molvana draws it, as a
picture 710 x 346 pixels with the formula string as a caption at the top
right: SVG, or PNG or PDF when FILE ends in &quot;.png&quot; or &quot;.pdf&quot; or with
--format. --pair and --pair-formula draw the window&apos;s whole drawing area,
710 x 692 pixels: the first compound in the upper pane, the second in the
lower one. --facts, --facts-formula and --compare tell what a lesson asks
of compounds: the molecular formula, the molar mass, the compound classes,
and whether two compounds are the same, isomers or homologues.

  --formula STRING  the formula string, such as &quot;CH3-CH(NH2)-CN&quot;; &quot;#&quot; or
                    &quot;ð&quot; stands for a triple bond, as in &quot;CH3-C#C-COOH&quot;;
                    1 to 1000 characters, each with a Windows-1252 byte;
                    a string outside the catalogue&apos;s notation is refused,
                    one whose bonds do not add up is drawn with a warning
  --name NAME       the name of a compound of the catalogue, such as
                    &quot;2-Butinsäure&quot;; letter case and blanks around it
                    do not count
  --pair NAME1 NAME2
                    two names of the catalogue, upper and lower pane
  --pair-formula STRING1 STRING2
                    two formula strings, upper and lower pane
  --all DIR         draw every compound of the catalogue into the existing
                    folder DIR, one file each, named by row and name, such
                    as &quot;037-2-Butinsäure.svg&quot; (in a name, &quot;_&quot; stands for
                    each character other than A-Z a-z 0-9 äöüÄÖÜß
                    , + ( ) &apos; -); files of these names are replaced;
                    shows progress when standard error is a terminal
  --facts NAME      the facts of a compound of the catalogue: molecular
                    formula, molar mass and compound classes, or why they
                    cannot be determined
  --facts-formula STRING
                    the facts of a formula string, written as for --formula
  --compare NAME1 NAME2
                    the molecular formulas of two compounds of the catalogue
                    and how they relate: the same compound, isomers,
                    homologues, or different molecular formulas
  --list            list the catalogue, one compound a line: row number,
                    formula string (&quot;#&quot; for a triple bond) and name,
                    separated by tabs
  -o, --output FILE write to FILE; without it, or with &quot;-&quot;, to standard
                    output (PNG and PDF only when that is not a terminal)
  --format svg|png|pdf
                    the picture format; without it, PNG or PDF when FILE
                    ends in &quot;.png&quot; or &quot;.pdf&quot; (in any letter case), else SVG;
                    PDF is one page the picture&apos;s size, in vectors
  --format json     --facts, --facts-formula, --compare and --list write
                    JSON, alike in every language: for each compound its
                    name, formula, molecular_formula, molar_mass, classes
                    (German names) and fault (null, or why the facts
                    cannot be determined); --compare adds the relation,
                    &quot;same&quot;, &quot;isomers&quot;, &quot;homologues&quot; or &quot;different&quot;
  --scale N         a PNG at N times the resolution (1 to 8), the same
                    picture for print: --scale 2 gives 1420 x 692 for a
                    pane; SVG and PDF ignore it
  --with-facts      with --formula, --name, --pair or --pair-formula: the
                    Steckbrief as Molvana shows it, below each structure
                    the molecular formula, molar mass and compound
                    classes, and for a pair below the lower block how the
                    two relate (in German, in every format)
  --caption formula|condensed
                    with --formula, --name, --pair or --pair-formula: the
                    caption as the formula string (the default, # for the
                    triple bond) or condensed as a school book writes it,
                    in UTF-8: subscript digits, an en dash between groups,
                    a triple bar for the triple bond, C6H5 for a ring
                    with one side group
  -h, --help        show this help

Each file is written whole or not at all. --all stops at the first file it
cannot write and keeps the files written before it.

Exit status:
  0  success
  1  the output cannot be written: a missing or unwritable folder, DIR not
     a folder, a full disk, no PNG or PDF picture could be made
  2  bad usage or input: an unknown or conflicting option, an option
     without its value, an unknown format, a scale outside 1 to 8, an
     empty or too long formula, a character without a Windows-1252 byte,
     a formula string outside the notation, an unknown or ambiguous name,
     PNG or PDF to a terminal
</source>
        <translation>Aufruf: molvana-draw --formula FORMEL [-o DATEI] [--format svg|png|pdf] [--scale N]
        molvana-draw --name NAME [-o DATEI] [--format svg|png|pdf] [--scale N]
        molvana-draw --pair NAME1 NAME2 [-o DATEI] [--format svg|png|pdf] [--scale N]
        molvana-draw --pair-formula FORMEL1 FORMEL2 [-o DATEI] [--format ...] [--scale N]
        molvana-draw --all ORDNER [--format svg|png|pdf] [--scale N]
        molvana-draw --facts NAME [-o DATEI] [--format json]
        molvana-draw --facts-formula FORMEL [-o DATEI] [--format json]
        molvana-draw --compare NAME1 NAME2 [-o DATEI] [--format json]
        molvana-draw --list [-o DATEI] [--format json]

Zeichnet die Strukturformel einer Formel in Kurzschreibweise oder einer
Verbindung des Katalogs so, wie Molvana sie im oberen Bereich zeichnet, als
Bild von 710 x 346 Pixeln mit der Formel als Beschriftung oben rechts: SVG,
oder PNG oder PDF, wenn DATEI auf &quot;.png&quot; oder &quot;.pdf&quot; endet oder mit
--format. --pair und --pair-formula zeichnen die ganze Zeichenfläche des
Fensters, 710 x 692 Pixel: die erste Verbindung im oberen Bereich, die
zweite im unteren. --facts, --facts-formula und --compare sagen, was der
Unterricht von Verbindungen fragt: Summenformel, molare Masse, Stoffklassen
und ob zwei Verbindungen dieselbe sind, Isomere oder Homologe.

  --formula FORMEL  die Formel, etwa &quot;CH3-CH(NH2)-CN&quot;; &quot;#&quot; oder &quot;ð&quot;
                    steht für eine Dreifachbindung, wie in &quot;CH3-C#C-COOH&quot;;
                    1 bis 1000 Zeichen, jedes mit einem Windows-1252-Byte;
                    eine Formel außerhalb der Schreibweise des Katalogs
                    wird abgelehnt, eine, deren Bindungen nicht aufgehen,
                    mit einer Warnung gezeichnet
  --name NAME       der Name einer Verbindung des Katalogs, etwa
                    &quot;2-Butinsäure&quot;; Groß- und Kleinschreibung und
                    Leerzeichen davor und danach zählen nicht
  --pair NAME1 NAME2
                    zwei Namen des Katalogs, oberer und unterer Bereich
  --pair-formula FORMEL1 FORMEL2
                    zwei Formeln, oberer und unterer Bereich
  --all ORDNER      zeichnet jede Verbindung des Katalogs in den vorhandenen
                    Ordner ORDNER, eine Datei je Verbindung, benannt nach
                    Zeile und Name, etwa &quot;037-2-Butinsäure.svg&quot; (im Namen
                    steht &quot;_&quot; für jedes Zeichen außer A-Z a-z 0-9 äöüÄÖÜß
                    , + ( ) &apos; -); Dateien dieser Namen werden ersetzt;
                    zeigt den Fortschritt, wenn die Fehlerausgabe ein
                    Terminal ist
  --facts NAME      der Steckbrief einer Verbindung des Katalogs:
                    Summenformel, molare Masse und Stoffklassen, oder warum
                    sie sich nicht bestimmen lassen
  --facts-formula FORMEL
                    der Steckbrief einer Formel, geschrieben wie bei
                    --formula
  --compare NAME1 NAME2
                    die Summenformeln zweier Verbindungen des Katalogs und
                    wie sie zueinander stehen: dieselbe Verbindung, Isomere,
                    Homologe oder verschiedene Summenformeln
  --list            listet den Katalog auf, eine Verbindung je Zeile:
                    Zeilennummer, Formel (&quot;#&quot; für eine Dreifachbindung) und
                    Name, durch Tabulatoren getrennt
  -o, --output DATEI
                    schreibt in DATEI; ohne diese Option oder mit &quot;-&quot; auf
                    die Standardausgabe (PNG und PDF nur, wenn sie kein
                    Terminal ist)
  --format svg|png|pdf
                    das Bildformat; ohne diese Option PNG oder PDF, wenn
                    DATEI auf &quot;.png&quot; oder &quot;.pdf&quot; endet (in beliebiger
                    Schreibung), sonst SVG; ein PDF ist eine Seite in der
                    Größe des Bildes, in Vektoren
  --format json     --facts, --facts-formula, --compare und --list schreiben
                    JSON, gleich in jeder Sprache: für jede Verbindung name,
                    formula, molecular_formula, molar_mass, classes (die
                    deutschen Namen) und fault (null oder auf Englisch,
                    warum der Steckbrief sich nicht bestimmen lässt);
                    --compare fügt die Beziehung hinzu, &quot;same&quot;, &quot;isomers&quot;,
                    &quot;homologues&quot; oder &quot;different&quot;
  --scale N         ein PNG in N-facher Auflösung (1 bis 8), dasselbe Bild
                    für den Druck: --scale 2 ergibt 1420 x 692 für einen
                    Bereich; SVG und PDF übergehen es
  --with-facts      mit --formula, --name, --pair oder --pair-formula: der
                    Steckbrief, wie Molvana ihn zeigt, unter jeder Struktur
                    Summenformel, molare Masse und Stoffklassen, und bei
                    einem Paar unter dem unteren Block, wie die beiden
                    zueinander stehen (auf Deutsch, in jedem Format)
  --caption formula|condensed
                    mit --formula, --name, --pair oder --pair-formula: die
                    Beschriftung als Formelzeichenkette (Vorgabe, # für die
                    Dreifachbindung) oder als Halbstrukturformel wie im
                    Schulbuch, in UTF-8: tiefgestellte Ziffern, Halbgeviert-
                    strich zwischen den Gruppen, Dreifachstrich für die
                    Dreifachbindung, C6H5 für einen Ring mit einer Seitengruppe
  -h, --help        zeigt diese Hilfe

Jede Datei wird ganz oder gar nicht geschrieben. --all hält bei der ersten
Datei an, die es nicht schreiben kann, und behält die Dateien davor.

Rückgabewert:
  0  Erfolg
  1  die Ausgabe kann nicht geschrieben werden: ein fehlender oder
     schreibgeschützter Ordner, ORDNER ist kein Ordner, ein voller
     Datenträger, ein PNG- oder PDF-Bild konnte nicht erstellt werden
  2  falscher Aufruf oder falsche Eingabe: eine unbekannte oder
     widersprüchliche Option, eine Option ohne ihren Wert, ein unbekanntes
     Format, ein Maßstab außerhalb von 1 bis 8, eine leere oder zu lange
     Formel, ein Zeichen ohne Windows-1252-Byte, eine Formel außerhalb der
     Schreibweise, ein unbekannter oder mehrdeutiger Name, PNG oder PDF auf
     ein Terminal
</translation>
    </message>
</context>
</TS>
