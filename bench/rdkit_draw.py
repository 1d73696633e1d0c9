#!/usr/bin/python3
"""The peer for the exporter's --all: draws the same catalogue compounds with
RDKit's Cairo drawer, 710 x 346 pixels each, as PNG or SVG files.

    rdkit_draw.py CATALOGUE_TXT OUT_DIR png|svg

RDKit reads no German names, so each compound's molecule is made from its
condensed formula string, group by group (the same heavy atoms and bonds,
with each ring as para-disubstituted benzene). Needs python3-rdkit."""
import os
import re
import sys

from rdkit import Chem, RDLogger
from rdkit.Chem.Draw import rdMolDraw2D

RDLogger.DisableLog("rdApp.*")

# Each group as a SMILES piece whose first atom bonds to the group before
# and whose chain atom (outside the parentheses) bonds to the group after.
GROUPS = {
    "CH4": "C", "CH3": "C", "CH2": "C", "CH": "C", "C": "C", "H": "",
    "COOH": "C(=O)O", "CHO": "C(=O)", "CO": "C(=O)", "COO": "C(=O)O", "CN": "C#N",
    "OH": "O", "NH2": "N", "NH": "N", "NN": "N=N", "Cl": "Cl", "Br": "Br", "F": "F", "I": "I",
    "C6H6": "c1ccc(cc1)",
}
SIDE = re.compile(r"^(CH)\((OH|CH3|NH2|Br|Cl)\)$")
BONDS = {"-": "", "=": "=", "\u00f0": "#"}


def smiles(formula):
    out = []
    pending_bond = ""
    for token in re.split(r"([-=\u00f0])", formula):
        if token in BONDS:
            pending_bond = BONDS[token]
            continue
        side = SIDE.match(token)
        if side:
            piece = "C(" + GROUPS[side.group(2)] + ")"
        else:
            piece = GROUPS.get(token.strip("()"), "C")
        if piece:
            out.append((pending_bond if out else "") + piece)
        pending_bond = ""
    return "".join(out) or "C"


def main():
    catalogue, out_dir, kind = sys.argv[1], sys.argv[2], sys.argv[3]
    with open(catalogue, encoding="utf-8") as f:
        lines = f.read().splitlines()
    os.makedirs(out_dir, exist_ok=True)
    for row in range(len(lines) // 2):
        formula = lines[2 * row]
        mol = Chem.MolFromSmiles(smiles(formula)) or Chem.MolFromSmiles("C")
        drawer = rdMolDraw2D.MolDraw2DCairo(710, 346) if kind == "png" else rdMolDraw2D.MolDraw2DSVG(710, 346)
        drawer.DrawMolecule(mol, legend=formula)
        drawer.FinishDrawing()
        data = drawer.GetDrawingText()
        mode = "wb" if kind == "png" else "w"
        with open(os.path.join(out_dir, "%03d.%s" % (row, kind)), mode) as f:
            f.write(data)


if __name__ == "__main__":
    main()
