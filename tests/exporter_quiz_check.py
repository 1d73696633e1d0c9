#!/usr/bin/python3
"""The exporter's practice questions as a teacher gets them:

    exporter_quiz_check.py PATH_TO_molvana-draw

--quiz ... --format json parses with Python's JSON parser, every question of
every kind has its fields of their types, the same seed gives the same
questions (those the core's test pins for seed 20261218), and --quiz ... -o
FILE.pdf is a worksheet of two or more pages, the questions first and the
answers on the last, as pdftotext reads them."""
import json
import os
import subprocess
import sys
import tempfile

KINDS = ["name", "name4", "structure", "class", "relation", "formula"]
# The answers of the core's pinned questions (tests/quiz_answer_test.cpp).
PINNED = ["(Z)-But-2-en", "Homologe", "Brompropanon (IUPAC-Name: 1-Brompropan-2-on)", "Keton", "COOH-(C6H6)-COOH",
          "Ethyl-3-oxobutanoat", "C\u2085H\u2081\u2080O\u2082", "CH3-C#C-CH3"]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def run(exe, args):
    env = {"LANG": "C.UTF-8", "PATH": "/usr/bin:/bin"}
    return subprocess.run([exe, *args], capture_output=True, env=env, check=True).stdout


def check_question(where, question):
    check(list(question) == ["kind", "prompt", "named", "shown", "choices", "answer", "answer_text", "why"],
          f"{where}: fields {list(question)}")
    kind = question["kind"]
    check(kind in KINDS, f"{where}: kind {kind!r}")
    check(isinstance(question["prompt"], str) and question["prompt"].endswith("?"), f"{where}: prompt")
    # A compound may have several classes (citric acid: Carbonsäure and Alkohol): the question asks which
    # of the choices is one of them.
    check(kind != "class" or question["prompt"] == "Zu welcher dieser Stoffklassen geh\u00f6rt die Verbindung?",
          f"{where}: prompt {question['prompt']!r}")
    check(isinstance(question["why"], str) and question["why"], f"{where}: why")
    check(isinstance(question["answer_text"], str) and question["answer_text"], f"{where}: answer_text")
    shown = question["shown"]
    check(len(shown) == {"structure": 0, "relation": 2}.get(kind, 1), f"{where}: {len(shown)} shown")
    for compound in shown:
        check(list(compound) == ["name", "formula"] and all(isinstance(v, str) and v for v in compound.values())
              and "\u00f0" not in compound["formula"], f"{where}: shown {compound!r}")
    check((question["named"] is not None) == (kind == "structure"), f"{where}: named {question['named']!r}")
    choices = question["choices"]
    if kind in ("name", "formula"):
        check(choices == [] and question["answer"] is None, f"{where}: a typed question with choices")
        return
    check(len(choices) == (5 if kind == "relation" else 4), f"{where}: {len(choices)} choices")
    check(isinstance(question["answer"], int) and 0 <= question["answer"] < len(choices), f"{where}: answer")
    for choice in choices:
        check(list(choice) == ["text", "formula"], f"{where}: choice fields {list(choice)}")
        check((choice["formula"] is not None) == (kind == "structure"), f"{where}: choice formula {choice!r}")
    if isinstance(question["answer"], int) and question["answer"] < len(choices):
        check(choices[question["answer"]]["text"] == question["answer_text"], f"{where}: answer_text")


def main():
    exe = sys.argv[1]
    every = ["--kinds", ",".join(KINDS)]
    for seed, topic in [("1", []), ("2", ["--topic", "klasse:Alkohol"]), ("3", ["--topic", "formel:C4H10O"]),
                        ("4", ["--topic", "reihe:Ethanol"])]:
        text = run(exe, ["--quiz", seed, *every, *topic, "--count", "60", "--format", "json"])
        quiz = json.loads(text)
        check(list(quiz) == ["seed", "set", "link", "questions"], f"seed {seed}: fields {list(quiz)}")
        check(quiz["seed"] == int(seed) and quiz["link"].startswith("#ueben=") and quiz["link"].endswith(
            "&seed=" + seed), f"seed {seed}: link {quiz['link']!r}")
        check(len(quiz["questions"]) == 60, f"seed {seed}: {len(quiz['questions'])} questions")
        check({q["kind"] for q in quiz["questions"]} == set(KINDS), f"seed {seed}: not every kind asked")
        for number, question in enumerate(quiz["questions"], 1):
            check_question(f"seed {seed} question {number}", question)
        check(run(exe, ["--quiz", seed, *every, *topic, "--count", "60"]) == text, f"seed {seed}: another round")

    pinned = json.loads(run(exe, ["--quiz", "20261218", *every, "--count", "8"]))
    check([q["answer_text"] for q in pinned["questions"]] == PINNED,
          f"seed 20261218: {[q['answer_text'] for q in pinned['questions']]}")

    with tempfile.TemporaryDirectory() as folder:
        pdf = os.path.join(folder, "blatt.pdf")
        run(exe, ["--quiz", "5", "--count", "12", "-o", pdf])
        info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
        pages = int(next(line.split()[1] for line in info.splitlines() if line.startswith("Pages:")))
        check(pages >= 2, f"worksheet: {pages} pages")
        first = subprocess.run(["pdftotext", "-f", "1", "-l", "1", pdf, "-"], capture_output=True, text=True,
                               check=True).stdout
        last = subprocess.run(["pdftotext", "-f", str(pages), "-l", str(pages), pdf, "-"], capture_output=True,
                              text=True, check=True).stdout
        check("\u00dcbungsblatt: 12 Fragen" in first and "1. " in first, f"worksheet, first page: {first[:200]!r}")
        check("L\u00f6sungen" in last and "12. " in last, f"worksheet, last page: {last[:200]!r}")

    for failure in failures[:40]:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
