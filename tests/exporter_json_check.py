#!/usr/bin/python3
"""Reads the exporter's JSON back with Python's own JSON parser:

    exporter_json_check.py PATH_TO_molvana-draw

--list --format json: one object for each catalogue row, every
field of its type (the facts all null with a fault), in German and in
English alike; --compare and --facts-formula with --format json parse as
well and say what they should."""
import json
import os
import subprocess
import sys

CATALOGUE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "core", "catalogue", "compounds.txt")
with open(CATALOGUE, encoding="utf-8") as catalogue_text:
    ROWS = len(catalogue_text.read().splitlines()) // 2  # a formula line and a name line each
CLASSES = {
    "Alkan", "Alken", "Alkin", "Aromat", "Halogenverbindung", "Alkohol", "Phenol", "Ether", "Aldehyd", "Keton",
    "Carbonsäure", "Ester", "Anhydrid", "Peroxycarbonsäure", "Amin", "Amid", "Nitril", "Azoverbindung", "Thiol", "Aminosäure",
}
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def run(exe, args, lang):
    env = {"LANG": lang, "PATH": "/usr/bin:/bin"}
    done = subprocess.run([exe, *args], capture_output=True, env=env, check=True)
    return done.stdout


def check_compound(where, compound, name_type=str):
    check(list(compound) == ["name", "formula", "molecular_formula", "molar_mass", "classes", "fault", "smiles",
                             "stereo", "iupac_name"], f"{where}: fields {list(compound)}")
    check(compound["iupac_name"] is None or isinstance(compound["iupac_name"], str) and compound["iupac_name"],
          f"{where}: iupac_name {compound['iupac_name']!r}")
    check(compound["stereo"] is None or isinstance(compound["stereo"], str) and compound["stereo"],
          f"{where}: stereo {compound['stereo']!r}")
    check(isinstance(compound["name"], name_type), f"{where}: name {compound['name']!r}")
    check(isinstance(compound["formula"], str) and "\u00f0" not in compound["formula"],
          f"{where}: formula {compound['formula']!r}")
    if compound["fault"] is None:
        check(isinstance(compound["molecular_formula"], str) and compound["molecular_formula"].isascii()
              and compound["molecular_formula"].startswith("C"), f"{where}: molecular_formula")
        mass = compound["molar_mass"]
        check(isinstance(mass, float) and mass > 0 and round(mass, 2) == mass, f"{where}: molar_mass {mass!r}")
        check(isinstance(compound["classes"], list) and set(compound["classes"]) <= CLASSES,
              f"{where}: classes {compound['classes']!r}")
        check(isinstance(compound["smiles"], str) and compound["smiles"], f"{where}: smiles")
    else:
        check(isinstance(compound["fault"], str) and compound["fault"], f"{where}: fault")
        check(compound["molecular_formula"] is None and compound["molar_mass"] is None
              and compound["classes"] is None and compound["smiles"] is None and compound["iupac_name"] is None,
              f"{where}: facts beside a fault")


def main(exe):
    listing = run(exe, ["--list", "--format", "json"], "C")
    check(run(exe, ["--list", "--format", "json"], "de_DE.UTF-8") == listing, "the list differs in German")
    catalogue = json.loads(listing.decode("utf-8"))
    check(isinstance(catalogue, list) and len(catalogue) == ROWS, f"{len(catalogue)} rows, not {ROWS}")
    for row, compound in enumerate(catalogue):
        check_compound(f"row {row}", compound)
    by_name = {c["name"]: c for c in catalogue}
    check(by_name["Ethanol"]["molecular_formula"] == "C2H6O" and by_name["Ethanol"]["molar_mass"] == 46.07,
          "Ethanol's facts")
    check(by_name["2-Butinsäure"]["formula"] == "CH3-C#C-COOH", "the triple bond as '#'")
    check(all(c["fault"] is None for c in catalogue), "no row with a fault")
    check(by_name["meso-Weinsäure"]["stereo"] == "meso" and by_name["Ethanol"]["stereo"] is None, "stereo")
    check(by_name["2-Butanol"]["iupac_name"] == "Butan-2-ol" and by_name["Acetanhydrid"]["iupac_name"] is None,
          "iupac_name")

    for first, second, relation in [("Aceton", "Propanon", "same"), ("1-Butanol", "2-Butanol", "isomers"),
                                    ("Ethanol", "1-Propanol", "homologues"), ("Ethanol", "Propan", "different"),
                                    ("Traubensäure", "meso-Weinsäure", "stereoisomers"),
                                    ("Ethanol", "Dimethylether", "isomers"),
                                    ("(Z)-But-2-en", "(E)-But-2-en", "stereoisomers")]:
        answer = json.loads(run(exe, ["--compare", first, second, "--format", "json"], "de_DE.UTF-8"))
        check(answer["relation"] == relation, f"{first} and {second}: {answer['relation']!r}, not {relation!r}")
        check([c["name"] for c in answer["compounds"]] == [first, second], f"{first} and {second}: compounds")
        for compound in answer["compounds"]:
            check_compound(f"--compare {first} {second}", compound)

    facts = json.loads(run(exe, ["--facts-formula", "CH3-CH2-CH2-CH=CH(CH3)-CH2-CH3", "--format", "json"], "C"))
    check_compound("--facts-formula", facts, name_type=type(None))
    check(facts["fault"] == 'the group "CH(CH3)" at position 16 has 3 bonds but 2 free valences', "the fault")

    for failure in failures[:20]:
        print("FAIL:", failure)
    print(f"{len(failures)} failures" if failures else f"the JSON of {ROWS} rows and the comparisons parses")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
