#!/usr/bin/env python3
"""Lists the include edges between the areas of framework/ and dfe/ and fails on one that runs
against the declared levels.

The areas and their levels come from the bo_add_area(<folder>/<area> LEVEL n DEPENDS ...)
declarations of every CMakeLists.txt. A file of an area may include:
  - its own area, a lower role never reaching a higher one (core < store < ui) in production
    files;
  - an area it depends on (directly or through its dependencies), with the same role rule;
  - test fixtures (framework/testing, <folder>/testing, testsupport/) from tests only.
Anything else is reported: an upward include (the other area has a higher level), or an
include of an area that is not among its dependencies.

usage: check_include_levels.py [--list] [--root DIR] [folders...]   (default: framework dfe)
"""
import argparse
import os
import re
import sys

ROLES = {"core": 0, "store": 1, "ui": 2}
KEYWORDS = {"LEVEL", "DEPENDS", "TEST_DEPENDS", "CORE", "STORE", "UI"}
SUPPORT = "testsupport"
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def cmake_files(root):
    """(folder, text without comments) of every CMakeLists.txt below root."""
    for dirpath, dirnames, filenames in os.walk(root):
        dirnames[:] = [d for d in dirnames if not d.startswith(".") and d != "build"]
        if "CMakeLists.txt" in filenames:
            with open(os.path.join(dirpath, "CMakeLists.txt"), encoding="utf-8") as f:
                yield dirpath, "\n".join(line.split("#", 1)[0] for line in f)


def read_areas(root):
    """area -> (level, [direct dependencies], [areas its tests may use too]) from every
    bo_add_area call."""
    areas = {}
    for _, text in cmake_files(root):
        for m in re.finditer(r"\bbo_add_area\s*\(([^)]*)\)", text):
            tokens = m.group(1).split()
            if not tokens:
                continue
            area, level, deps, tests, key = tokens[0], None, [], [], None
            for tok in tokens[1:]:
                if tok in KEYWORDS:
                    key = tok
                elif key == "LEVEL":
                    level = int(tok)
                elif key == "DEPENDS":
                    deps.append(tok)
                elif key == "TEST_DEPENDS":
                    tests.append(tok)
            areas[area] = (level, deps, tests)
    return areas


def support_areas(root, areas):
    """The areas the test support's modules name in DEPENDS (a module <folder>_<area>_<role>
    stands for its area)."""
    found = set()
    by_target = {a.replace("/", "_") + "_" + r: a for a in areas for r in ROLES}
    for _, text in cmake_files(os.path.join(root, SUPPORT)):
        for m in re.finditer(r"\badd_module\s*\(([^)]*)\)", text):
            tokens = m.group(1).split()
            if "DEPENDS" in tokens:
                found.update(by_target[t] for t in tokens[tokens.index("DEPENDS") + 1:]
                             if t in by_target)
    return found


def closure(areas, area):
    seen, todo = set(), list(areas[area][1])
    while todo:
        a = todo.pop()
        if a in seen or a not in areas:
            continue
        seen.add(a)
        todo.extend(areas[a][1])
    return seen


def place(path, areas):
    """(area, role) of a repository path such as framework/forms/ui/x.h: the longest declared
    area the path lies in (an area may sit one folder deeper, dfe/nfe/conversions), else its
    first two folders."""
    parts = path.split("/")
    for n in range(len(parts) - 1, 1, -1):
        area = "/".join(parts[:n])
        if area in areas:
            role = parts[n] if len(parts) > n + 1 else None
            return area, role
    if len(parts) >= 3:
        return parts[0] + "/" + parts[1], (parts[2] if len(parts) >= 4 else None)
    return None, None


def is_fixture(path):
    parts = path.split("/")
    return parts[0] == "testsupport" or "testing" in parts[:-1]


def is_test(path):
    return path.endswith("_test.cpp") or is_fixture(path) or "/demo/" in path


def test_reach(areas, area):
    """What the tests and fixtures of an area may include: its dependencies and the areas of
    its TEST_DEPENDS with theirs."""
    reach = closure(areas, area)
    for extra in areas[area][2]:
        if extra in areas:
            reach |= {extra} | closure(areas, extra)
    return reach


def owner(rel, areas):
    """(name, level, areas it may include) of a file: the file's area; for a fixture folder
    of a top folder, every area below that folder; for the test support, what it names."""
    if rel.split("/")[0] == SUPPORT:
        return SUPPORT, None, None
    area, _ = place(rel, areas)
    if area in areas:
        return area, areas[area][0], (test_reach(areas, area) if is_test(rel)
                                      else closure(areas, area))
    if is_fixture(rel):
        parts = rel.split("/")
        base = "/".join(parts[:parts.index("testing")])
        served = [a for a in areas if a.startswith(base + "/")]
        if served:
            reach = set(served)
            for a in served:
                reach |= test_reach(areas, a)
            return base, max(areas[a][0] for a in served), reach
    return area, None, None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--list", action="store_true", help="print every edge between areas")
    ap.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."))
    ap.add_argument("folders", nargs="*")
    args = ap.parse_args()
    root = os.path.abspath(args.root)
    areas = read_areas(root)
    support = set()
    for a in support_areas(root, areas):
        support |= {a} | closure(areas, a)
    folders = args.folders or sorted({a.split("/")[0] for a in areas} | {SUPPORT})

    edges = {}
    faults = []
    for folder in folders:
        declared = folder == SUPPORT or any(a.startswith(folder + "/") for a in areas)
        if not declared:
            print(f"{folder}/: no areas declared with bo_add_area yet; not checked")
            continue
        for dirpath, _, filenames in os.walk(os.path.join(root, folder)):
            for name in sorted(filenames):
                if not name.endswith((".h", ".cpp")):
                    continue
                rel = os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")
                src_area, level, allowed = owner(rel, areas)
                if src_area == SUPPORT:
                    allowed = support
                elif allowed is None:
                    faults.append(f"{rel}: the area {src_area} is not declared with bo_add_area")
                    continue
                src_role = place(rel, areas)[1]
                with open(os.path.join(dirpath, name), encoding="utf-8", errors="replace") as f:
                    for lineno, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        inc = m.group(1)
                        if is_fixture(inc):
                            if not is_test(rel):
                                faults.append(f"{rel}:{lineno}: production code includes the "
                                              f"test fixture {inc}")
                            continue
                        dst_area, dst_role = place(inc, areas)
                        if dst_area not in areas:
                            top = inc.split("/")[0]
                            if any(a.startswith(top + "/") for a in areas):
                                faults.append(f"{rel}:{lineno}: {inc} is in no declared area")
                            continue
                        if dst_area != src_area:
                            edges.setdefault((src_area, dst_area), 0)
                            edges[(src_area, dst_area)] += 1
                            dst_level = areas[dst_area][0]
                            if dst_area not in allowed:
                                why = ("upward" if level is not None and dst_level > level
                                       else "not among its dependencies")
                                where = src_area if level is None else f"{src_area} (level {level})"
                                faults.append(f"{rel}:{lineno}: {where} includes {inc} of "
                                              f"{dst_area} (level {dst_level}): {why}")
                                continue
                        if (not is_test(rel) and src_role in ROLES and dst_role in ROLES
                                and ROLES[dst_role] > ROLES[src_role]):
                            faults.append(f"{rel}:{lineno}: a {src_role} file includes the "
                                          f"{dst_role} file {inc}")

    if args.list:
        for (a, b), n in sorted(edges.items()):
            la = areas[a][0] if a in areas else "-"
            print(f"{a} (level {la}) -> {b} (level {areas[b][0]}): {n}")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) run against the declared levels", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
