#!/usr/bin/python3
"""Checks what the chemistry reads from every catalogue row against RDKit:

    chem_rdkit_oracle.py PATH_TO_chem_catalogue_rows

RDKit reads the SMILES the reader writes (hydrogens follow from the
valences there, not from the reader) and gives the molecular formula; the
molar mass is summed from RDKit's atoms with the conventional standard
atomic weights; the classes are the compound-class patterns matched by
RDKit. The molecule itself must be the one the compound's name gives: the
SMILES of row_smiles.txt, written from the names, equal the reader's after
RDKit's canonicalisation. Exits 77 (skipped) where python3-rdkit is missing."""
import os
import subprocess
import sys

try:
    from rdkit import Chem, RDLogger
    from rdkit.Chem import Descriptors, rdMolDescriptors
except ImportError:
    print("python3-rdkit is not installed: the RDKit comparison is skipped (scripts/install-deps installs it)")
    sys.exit(77)

RDLogger.DisableLog("rdApp.*")

# The acyclic constitutional isomers a lesson shows for these molecular
# formulas, all of them in the catalogue (counted as distinct molecules).
ISOMER_SETS = {"C2H6O": 2, "C3H8O": 3, "C4H10O": 7, "C5H12": 3, "C6H14": 5, "C4H8": 3}

# Rows whose strings the reader reports as faulty, and the fault: none.
EXPECTED_FAULTS = {}

# Thousandths of a g/mol.
WEIGHTS = {"H": 1008, "C": 12011, "N": 14007, "O": 15999, "F": 18998, "Cl": 35450, "Br": 79904, "I": 126900,
           "S": 32060}

PATTERNS = {
    "Alken": ["C=C"],
    "Alkin": ["C#C"],
    "Aromat": ["c1ccccc1"],
    "Halogenverbindung": ["[#6][F,Cl,Br,I]"],
    "Alkohol": ["[CX4][OX2H]"],
    "Phenol": ["c[OX2H]"],
    "Ether": ["[#6;!$(C=O)][OX2][#6;!$(C=O)]"],
    "Aldehyd": ["[CX3H1](=O)[#6]", "[CX3H2]=O"],
    "Keton": ["[#6][CX3](=O)[#6]"],
    "Carbonsäure": ["[CX3](=O)[OX2H]"],
    "Ester": ["[CX3](=O)[OX2][#6;!$(C=O)]"],
    "Anhydrid": ["C(=O)OC(=O)"],
    "Peroxycarbonsäure": ["C(=O)O[OX2H]"],
    "Amin": ["[NX3;H2,H1;!$(NC=O)][#6]"],
    "Amid": ["[NX3][CX3](=O)"],
    "Nitril": ["C#N"],
    "Azoverbindung": ["N=N"],
    "Thiol": ["[#6][SX2H1]"],
}
PATTERNS = {name: [Chem.MolFromSmarts(s) for s in smarts] for name, smarts in PATTERNS.items()}


def classes(mol):
    found = {name for name, patterns in PATTERNS.items() if any(mol.HasSubstructMatch(p) for p in patterns)}
    only_c = all(atom.GetSymbol() == "C" for atom in mol.GetAtoms())
    single = all(bond.GetBondType() == Chem.BondType.SINGLE for bond in mol.GetBonds())
    if only_c and single and mol.GetRingInfo().NumRings() == 0:
        found.add("Alkan")
    if {"Amin", "Carbonsäure"} <= found:
        found.add("Aminosäure")
    return found


def mass_text(mol):
    thousandths = sum(WEIGHTS[a.GetSymbol()] + a.GetTotalNumHs() * WEIGHTS["H"] for a in mol.GetAtoms())
    hundredths = (thousandths + 5) // 10
    return "%d.%02d" % (hundredths // 100, hundredths % 100)


HERE = os.path.dirname(os.path.abspath(__file__))


def catalogue_names():
    with open(os.path.join(HERE, "..", "core", "catalogue", "compounds.txt"), encoding="utf-8") as f:
        return f.read().splitlines()[1::2]


def smiles_from_names():
    """Row -> (name, SMILES) from row_smiles.txt."""
    table = {}
    with open(os.path.join(HERE, "row_smiles.txt"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            row, smiles, name = line.rstrip("\n").split("\t")[:3]
            table[int(row)] = (name, smiles)
    return table


def check_molecule(row, smiles, names, table):
    if row not in table:
        return ["row %d: not in row_smiles.txt" % row]
    name, named = table[row]
    if name != names[row]:
        return ["row %d: row_smiles.txt names %r, the catalogue %r" % (row, name, names[row])]
    expected = Chem.MolFromSmiles(named)
    if expected is None:
        return ["row %d %s: RDKit cannot read the SMILES of the name, %s" % (row, name, named)]
    ours, theirs = Chem.CanonSmiles(smiles), Chem.MolToSmiles(expected)
    if ours != theirs:
        return ["row %d %s: the formula string gives %s, the name %s" % (row, name, ours, theirs)]
    return []


def check_row(fields):
    row, smiles, hill, mass, found_classes, fault = fields
    row = int(row)
    if row in EXPECTED_FAULTS or fault:
        if fault != EXPECTED_FAULTS.get(row):
            return ["row %d: fault %r, expected %r" % (row, fault, EXPECTED_FAULTS.get(row))]
        return []
    mol = Chem.MolFromSmiles(smiles)
    if mol is None:
        return ["row %d: RDKit cannot read the SMILES %s" % (row, smiles)]
    problems = []
    rdkit_formula = rdMolDescriptors.CalcMolFormula(mol)
    if hill != rdkit_formula:
        problems.append("row %d %s: formula %s, RDKit %s" % (row, smiles, hill, rdkit_formula))
    if mass != mass_text(mol):
        problems.append("row %d %s: mass %s, RDKit's atoms give %s" % (row, smiles, mass, mass_text(mol)))
    if abs(float(mass) - Descriptors.MolWt(mol)) > 0.02:
        problems.append("row %d %s: mass %s, RDKit's own weights %.3f" % (row, smiles, mass, Descriptors.MolWt(mol)))
    ours = set(found_classes.split(";")) if found_classes else set()
    theirs = classes(mol)
    if ours != theirs:
        problems.append("row %d %s: classes %s, RDKit %s" % (row, smiles, sorted(ours), sorted(theirs)))
    return problems


def incomplete_isomer_sets(lines):
    molecules = {formula: set() for formula in ISOMER_SETS}
    for line in lines:
        row, smiles, hill, _, _, fault = line.split("\t")
        if not fault and hill in molecules:
            molecules[hill].add(Chem.CanonSmiles(smiles))
    return ["%s: %d distinct molecules in the catalogue, the lesson shows %d: %s"
            % (formula, len(molecules[formula]), count, sorted(molecules[formula]))
            for formula, count in ISOMER_SETS.items() if len(molecules[formula]) != count]


def main():
    output = subprocess.run([sys.argv[1]], check=True, capture_output=True, text=True, encoding="utf-8").stdout
    lines = output.splitlines()
    problems = []
    names, table = catalogue_names(), smiles_from_names()
    if len(lines) != len(table):
        problems.append("%d rows, but row_smiles.txt has %d" % (len(lines), len(table)))
    for line in lines:
        fields = line.split("\t")
        problems += check_row(fields)
        if not fields[5]:
            problems += check_molecule(int(fields[0]), fields[1], names, table)
    problems += incomplete_isomer_sets(lines)
    for problem in problems:
        print(problem)
    print("%d rows compared with RDKit %s: %d problems" % (len(lines), Chem.rdBase.rdkitVersion, len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
