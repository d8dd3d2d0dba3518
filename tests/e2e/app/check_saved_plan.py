#!/usr/bin/env python3
"""Checks the element tree of the plan that the real-window test saves: the project "Plan" from
1 January 2024 to 31 March 2024 with one top-level task Design (2 to 6 January) holding the subtask Build
(8 to 11 January) and one end-to-begin constraint Design_TO_Build that refers to both tasks by GUID.
Prints each difference and exits with 1 when there is one. Usage: check_saved_plan.py PLAN_FILE"""

import sys
import xml.etree.ElementTree as ET


def main(argv):
    try:
        root = ET.parse(argv[1]).getroot()
    except (OSError, ET.ParseError) as error:
        print(f"{argv[1]} is not a well-formed plan: {error}")
        return 1
    problems = []

    def find(path):
        element = root.find(path)
        if element is None:
            problems.append(f"no element {path}")
        return element

    def expect(path, attribute, wanted):
        element = find(path)
        if element is not None and element.get(attribute) != wanted:
            problems.append(f"{path} @{attribute} is {element.get(attribute)!r}, expected {wanted!r}")

    def expect_count(path, wanted):
        element = find(path)
        if element is not None and len(element) != wanted:
            problems.append(f"{path} has {len(element)} sub-elements, expected {wanted}")

    if root.tag != "m_objProject":
        problems.append(f"the root element is {root.tag}, expected m_objProject")
    design = "m_arrTaskColl/IT_0"
    build = design + "/m_arrSubTasks/IT_0"
    link = design + "/m_arrConstraints/IT_0"
    expect(".", "N", "Plan")
    for path, value in (("m_objStart/m_intYear", "2024"), ("m_objStart/m_intMonth", "1"),
                        ("m_objStart/m_intDay", "1"), ("m_objEnd/m_intYear", "2024"),
                        ("m_objEnd/m_intMonth", "3"), ("m_objEnd/m_intDay", "31")):
        expect(path, "v", value)
    expect_count("m_arrTaskColl", 1)
    for task, name, first, last in ((design, "Design", "2", "6"), (build, "Build", "8", "11")):
        expect(task + "/m_strName", "v", name)
        expect(task + "/m_objStart/m_intYear", "v", "2024")
        expect(task + "/m_objStart/m_intMonth", "v", "1")
        expect(task + "/m_objStart/m_intDay", "v", first)
        expect(task + "/m_objEnd/m_intDay", "v", last)
    expect_count(design + "/m_arrSubTasks", 1)
    expect_count(build + "/m_arrSubTasks", 0)
    expect_count(design + "/m_arrConstraints", 1)
    expect_count(build + "/m_arrConstraints", 0)
    expect(link + "/m_strName", "v", "Design_TO_Build")
    expect(link + "/m_enmConstraintType", "v", "OxEndToBegin")
    design_task = root.find(design)
    build_task = root.find(build)
    if design_task is not None and build_task is not None:
        if not design_task.get("G") or not build_task.get("G"):
            problems.append("the tasks carry no GUID")
        expect(link + "/m_ptrTaskA/m_objGUID", "v", design_task.get("G"))
        expect(link + "/m_ptrTaskB/m_objGUID", "v", build_task.get("G"))

    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
