#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer above its own, or when Qt shows where it must not.

Each folder of the program may include headers of its own folder and of the folders listed for it below.
A header is found by its file name among all the program's folders (names are unique across the tree).
Layers below the toolkit, and the model-side layers of the planner, never include Qt; no header outside the
toolkit includes Qt either, so a Qt type never appears in the planner's interfaces.
"""
import pathlib
import re
import sys

BELOW_GUI = ["platform/yon", "platform/foundation", "platform/ox/core"]
MODEL_SIDE = BELOW_GUI + ["project/model", "project/history", "project/scheduling"]
ALLOWED = {
    "platform/yon": [],
    "platform/foundation": ["platform/yon"],
    "platform/ox/core": ["platform/yon", "platform/foundation"],
    "platform/ox/gui": BELOW_GUI,
    "project/model": BELOW_GUI,
    "project/history": BELOW_GUI + ["project/model"],
    "project/scheduling": BELOW_GUI + ["project/model"],
    "project/persistence": MODEL_SIDE,
    "project/interchange": MODEL_SIDE + ["project/persistence"],
    "project/export": MODEL_SIDE + ["platform/ox/gui", "project/persistence"],
    # The view opens the dialogs and the dialogs act on the view: one level, one library.
    "project/view": MODEL_SIDE + ["platform/ox/gui", "project/persistence", "project/interchange",
                                  "project/export", "project/dialogs"],
    "project/dialogs": MODEL_SIDE + ["platform/ox/gui", "project/persistence", "project/view"],
    "app": MODEL_SIDE + ["platform/ox/gui", "project/persistence", "project/interchange", "project/export",
                         "project/view", "project/dialogs"],
}
NO_QT = set(MODEL_SIDE + ["project/persistence", "project/interchange"])
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    owner = {}
    files = []
    faults = []
    for top in ("platform", "project", "app"):
        for path in sorted((root / top).rglob("*")):
            if path.suffix not in (".h", ".cpp") or not path.is_file():
                continue
            folder = path.parent.relative_to(root).as_posix()
            owner.setdefault(path.name, folder)
            if folder in ALLOWED:
                files.append((folder, path))
            else:
                faults.append(f"{path.relative_to(root)}: {folder} is no layer of the program")
    for folder, path in files:
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quote, name = match.groups()
            where = f"{path.relative_to(root)}:{number}"
            if quote == "<" and re.match(r"Q[A-Za-z]", pathlib.PurePath(name).name):
                if folder in NO_QT or (path.suffix == ".h" and folder != "platform/ox/gui"):
                    faults.append(f"{where}: includes Qt header <{name}>, which this layer must not see")
                continue
            target = owner.get(pathlib.PurePath(name).name)
            if quote == '"' and target and target != folder and target not in ALLOWED[folder]:
                faults.append(f"{where}: {folder} includes \"{name}\" of {target}, a layer it must not see")
    for fault in faults:
        print(fault)
    print(f"{len(files)} files checked, {len(faults)} layer faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
