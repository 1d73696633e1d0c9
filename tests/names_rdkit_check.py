#!/usr/bin/python3
"""Checks the name parser against RDKit on the textbook list:

    names_rdkit_check.py PATH_TO_names_rows PATH_TO_textbook_names.txt

names_rows reads each name of the list with the parser and writes the
molecule as SMILES; RDKit canonicalises that and the list's SMILES, and the
two must be equal. Prints every name read wrongly or not at all, and the
rates of the parser on the catalogue and on the list. Fails when fewer than
95 % of the list's names are read right. Exits 77 (skipped) where
python3-rdkit is missing."""
import subprocess
import sys

try:
    from rdkit import Chem, RDLogger
except ImportError:
    print("python3-rdkit is not installed: the RDKit comparison is skipped (scripts/install-deps installs it)")
    sys.exit(77)

RDLogger.DisableLog("rdApp.*")


def canonical(smiles):
    mol = Chem.MolFromSmiles(smiles) if smiles else None
    return Chem.MolToSmiles(mol) if mol else None


def main():
    rows, listing = sys.argv[1], sys.argv[2]
    expected = {}
    with open(listing, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            name, smiles = line.rstrip("\n").split("\t")[:2]
            expected[name] = canonical(smiles)
            if expected[name] is None:
                print(f"the list's SMILES of {name} does not read: {smiles}")
                return 1
    out = subprocess.run([rows, "--list", listing], capture_output=True, text=True, check=True).stdout
    right = 0
    for line in out.splitlines():
        name, smiles, message = line.split("\t")
        got = canonical(smiles)
        if got == expected[name]:
            right += 1
        elif message:
            print(f"not read: {name}: {message}")
        else:
            print(f"read wrongly: {name}: {got}, not {expected[name]}")
    catalogue = subprocess.run([rows], capture_output=True, text=True, check=True).stdout.splitlines()[-1]
    print(catalogue)
    rate = 100.0 * right / len(expected)
    print(f"# parser: {right} of {len(expected)} textbook names read to their molecule ({rate:.1f} %)")
    return 0 if rate >= 95.0 else 1


sys.exit(main())
