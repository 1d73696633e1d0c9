#!/usr/bin/python3
"""An independent check of the namer's names: OPSIN, which reads English
IUPAC names, reads each of them after a small German-to-English word
mapping, and RDKit compares the molecule it gives with the catalogue row's
SMILES (row_smiles.txt, written from the compounds' names):

    namer_opsin_check.py PATH_TO_namer_catalogue_rows

Prints each name that OPSIN cannot read or reads as another molecule, and
the rate. Exits 77 (skipped) where java, OPSIN (libopsin-java) or
python3-rdkit is missing."""
import os
import re
import shutil
import subprocess
import sys

OPSIN_JAR = "/usr/share/java/opsin.jar"
if not shutil.which("java") or not os.path.exists(OPSIN_JAR):
    print("java or OPSIN (libopsin-java) is missing: the OPSIN check is skipped (scripts/install-deps installs them)")
    sys.exit(77)
try:
    from rdkit import Chem, RDLogger
except ImportError:
    print("python3-rdkit is not installed: the OPSIN check is skipped")
    sys.exit(77)
RDLogger.DisableLog("rdApp.*")

HERE = os.path.dirname(os.path.abspath(__file__))

# German word -> English, applied in this order to the lower-case name.
WORDS = [
    ("carbonsäure", "carboxylic acid"),
    ("benzoesäure", "benzoic acid"),
    ("säure", "oic acid"),
    ("benzol", "benzene"),
    ("aldehyd", "aldehyde"),
    ("nitril", "nitrile"),
    ("amid", "amide"),
    ("anilin", "aniline"),
    ("chlor", "chloro"),
    ("brom", "bromo"),
    ("fluor", "fluoro"),
    ("iod", "iodo"),
    # Written alike in both languages; listed so that no rule above or below changes them.
    ("sulfanyl", "sulfanyl"),
    ("acetyloxy", "acetyloxy"),
]
# Endings that English writes with a final "e" or "y": -an, -en, -in, -on,
# -amin, and before a multiplied suffix. (German "in" is English "yn", "yne" at the end of a name.)
ENDINGS = [
    (r"amin(?!o)", "amine"),
    (r"(?:(?<=[-hptxcn])|(?<=di))in(?=$|[- ]|al|oic|yl|ol|on|amin|nitril)", "yn"),
    (r"on$", "one"),
    (r"(an|en|yn)$", r"\1e"),
    (r"(an|en|yn)(?=-[0-9,]+-(di|tri|tetra))", r"\1e"),
    (r"(an|en|yn)(?=(-[0-9,]+-)?thiol)", r"\1e"),  # ethanethiol, propane-2-thiol
    (r"(?<![a-z])n(?=[-,])", "N"),  # the locant of an amide's nitrogen
]


def english(german):
    name = german.lower()
    for de, en in WORDS:
        name = name.replace(de, en)
    for pattern, replacement in ENDINGS:
        name = re.sub(pattern, replacement, name)
    return name


def english_name(german):
    """'Ethansäureethylester' -> 'ethyl ethanoate'."""
    ester = re.fullmatch(r"(.*säure)(\(.*\)|[a-z]+)ester", german, re.IGNORECASE)
    if not ester:
        return english(german)
    acid = english(ester.group(1)).replace("carboxylic acid", "carboxylate").replace("oic acid", "oate")
    return english(ester.group(2)) + " " + acid


def canonical(smiles):
    mol = Chem.MolFromSmiles(smiles)
    if mol is None:
        return None
    Chem.RemoveStereochemistry(mol)
    return Chem.MolToSmiles(mol)


def main():
    rows = subprocess.run([sys.argv[1]], check=True, capture_output=True, text=True).stdout.splitlines()
    expected = {}
    with open(os.path.join(HERE, "row_smiles.txt"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            row, smiles = line.split("\t")[:2]
            expected[int(row)] = smiles
    named = [(int(row), name, english_name(name)) for row, name, _ in (r.split("\t") for r in rows) if name]
    opsin = subprocess.run(["java", "-jar", OPSIN_JAR], input="\n".join(n[2] for n in named) + "\n",
                           capture_output=True, text=True, check=True).stdout.split("\n")
    wrong = 0
    for (row, german, english_text), smiles in zip(named, opsin):
        got = canonical(smiles) if smiles else None
        if got is None:
            print(f"row {row}: OPSIN cannot read {english_text!r} ({german})")
            wrong += 1
        elif got != canonical(expected[row]):
            print(f"row {row}: {german} ({english_text}) is {got}, the row is {canonical(expected[row])}")
            wrong += 1
    right = len(named) - wrong
    print(f"OPSIN read {right} of the namer's {len(named)} names as the row's molecule "
          f"({100.0 * right / len(named):.1f} %); the namer names {len(named)} of {len(rows)} rows")
    return 0 if wrong == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
