#!/usr/bin/env python3
"""Checks a plan the chart-editing real-window test saved: the three top-level tasks of
fixtures/edit-plan.xml with the dates given, and which end-to-begin constraints each holds.
Usage: check_edited_plan.py PLAN_FILE TASK=YYYY-MM-DD..YYYY-MM-DD[>TARGET] ...
A TASK given without ">TARGET" must hold no constraint; with it, exactly one end-to-begin constraint to
TARGET. Prints each difference and exits with 1 when there is one."""

import sys
import xml.etree.ElementTree as ET


def date_of(element):
    parts = [element.find(name) for name in ("m_intYear", "m_intMonth", "m_intDay")]
    if any(part is None for part in parts):
        return None
    year, month, day = (int(part.get("v")) for part in parts)
    return f"{year:04d}-{month:02d}-{day:02d}"


def main(argv):
    try:
        root = ET.parse(argv[1]).getroot()
    except (OSError, ET.ParseError) as error:
        print(f"{argv[1]} is not a well-formed plan: {error}")
        return 1
    tasks = {}
    guids = {}
    collection = root.find("m_arrTaskColl")
    for task in list(collection) if collection is not None else []:
        name = task.find("m_strName").get("v")
        tasks[name] = task
        guids[task.get("G")] = name
    problems = []
    for wanted in argv[2:]:
        name, rest = wanted.split("=", 1)
        span, _, target = rest.partition(">")
        first, last = span.split("..")
        task = tasks.get(name)
        if task is None:
            problems.append(f"no task {name}")
            continue
        got = (date_of(task.find("m_objStart")), date_of(task.find("m_objEnd")))
        if got != (first, last):
            problems.append(f"{name} runs {got[0]}..{got[1]}, expected {first}..{last}")
        links = list(task.find("m_arrConstraints"))
        if not target:
            if links:
                problems.append(f"{name} holds {len(links)} constraint(s), expected none")
            continue
        if len(links) != 1:
            problems.append(f"{name} holds {len(links)} constraint(s), expected one to {target}")
            continue
        kind = links[0].find("m_enmConstraintType").get("v")
        other = guids.get(links[0].find("m_ptrTaskB/m_objGUID").get("v"))
        if (kind, other) != ("OxEndToBegin", target):
            problems.append(f"{name}'s constraint is {kind} to {other}, expected OxEndToBegin to {target}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
