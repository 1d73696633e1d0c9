<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>molvana-draw</name>
    <message>
        <source>the formula is empty</source>
        <translation>die Formel ist leer</translation>
    </message>
</context>
</TS>
