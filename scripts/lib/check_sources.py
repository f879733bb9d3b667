"""The house rules that a compiler does not enforce. Run from the root of the checkout."""

import re
import sys
from collections import defaultdict
from pathlib import Path

FOLDERS = re.findall(r"^korvel_library\((\w+)", Path("src/CMakeLists.txt").read_text(), re.M)
SOURCES = {path: path.read_text() for path in sorted(Path("src").rglob("*")) if path.suffix in (".h", ".cpp")}


def includes_go_down():
    for path, text in SOURCES.items():
        folder = path.parts[1]
        allowed = FOLDERS[: FOLDERS.index(folder) + 1] if folder in FOLDERS else []
        for included in re.findall(r'^#include "([^"]+)"', text, re.M):
            generated = included.endswith(".moc") or included == f"moc_{path.stem}.cpp"
            if not generated and (included.split("/")[0] not in allowed or ".." in included):
                yield f"{path}: may not include {included}"


# The upper floors, whose files call each other most: between two of their files an include goes one way only, so
# a call back up (a reception to the keeper of its windows, a screen's or the main frame's collaborator to the one
# that owns it) goes through an interface or a signal that the lower file declares.
ONE_WAY = ("orders", "customers", "reception", "board", "shell")


def includes_form_no_circle():
    """A header and its source are one node; a circle among the nodes of the upper floors is reported once."""
    graph = defaultdict(set)
    for path, text in SOURCES.items():
        if path.parts[1] in ONE_WAY:
            node = path.with_suffix("").relative_to("src").as_posix()
            for included in re.findall(r'^#include "([^"]+)"', text, re.M):
                target = Path(included).with_suffix("").as_posix()
                if target != node and target.split("/")[0] in ONE_WAY and Path("src", included).exists():
                    graph[node].add(target)
    index, low, stack, on_stack, counter = {}, {}, [], set(), [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for target in sorted(graph[node]):
            if target not in index:
                yield from visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            circle = []
            while not circle or circle[-1] != node:
                circle.append(stack.pop())
                on_stack.discard(circle[-1])
            if len(circle) > 1:
                yield f"src/{node}: includes go round in a circle through {', '.join(sorted(circle))}"

    for node in sorted(graph):
        if node not in index:
            yield from visit(node)


def no_upward_declarations():
    """A class declared ahead of its use is the way round the include rule: a lower file names no upper one's class."""
    homes = {}
    for path, text in SOURCES.items():
        if path.suffix == ".h" and path.parts[1] in FOLDERS:
            outside = re.sub(r"^namespace \w+ \{.*?^\} // namespace", "", text, flags=re.M | re.S)
            for name in re.findall(r"^(?:class|struct) (\w+)(?: final)?(?: :[^;]*?)?\s*\{", outside, re.M):
                homes[name] = path.parts[1]
    for path, text in SOURCES.items():
        folder = path.parts[1]
        if folder in FOLDERS:
            for name in re.findall(r"^(?:class|struct) (\w+);", text, re.M):
                home = homes.get(name)
                if home and FOLDERS.index(home) > FOLDERS.index(folder):
                    yield f"{path}: may not name {name} of {home}/"


def screens_hold_no_sql():
    sql = re.compile(r'"\s*(\{\s*(\?\s*=\s*)?call\b|select\b.*\bfrom\b|insert into\b|update \w+ set\b|delete from\b)', re.I)
    for path, text in SOURCES.items():
        if path.parts[1] not in ("platform", "core") and "Queries" not in path.stem and sql.search(text):
            yield f"{path}: SQL belongs in a ...Queries file"


def type_names_are_unique():
    """Two types of one name in two headers link without complaint and then corrupt each other."""
    homes = defaultdict(list)
    for path, text in SOURCES.items():
        if path.suffix == ".h":
            outside = re.sub(r"^namespace \w+ \{.*?^\} // namespace", "", text, flags=re.M | re.S)
            for name in set(re.findall(r"^(?:class|struct|enum class) (\w+)(?: final)?(?: :[^;]*?)?\s*\{", outside, re.M)):
                homes[name].append(str(path))
    for name, paths in homes.items():
        if len(paths) > 1:
            yield f"{name} is defined in {' and '.join(paths)}"


def parameter_types(parameters):
    """The types of a declaration's parameters, without names or default values."""
    types, depth, current = [], 0, ""
    for char in parameters + ",":
        depth += char in "<([{"
        depth -= char in ">)]}"
        if char == "," and depth == 0:
            declared = re.sub(r"=.*", "", current).strip()
            words = re.match(r"(.*?[\w>\*&\s])\s*\b(\w+)$", declared)
            named = words and not re.fullmatch(r"(const\s+)?(unsigned\s+)?\w+", declared)
            types.append(re.sub(r"\s+", " ", words.group(1) if named else declared).strip())
            current = ""
        else:
            current += char
    return tuple(t for t in types if t not in ("", "void"))


def functions_are_unique():
    """Two free functions of one name and parameters in two folders link as one: a screen would run the other's."""
    homes = defaultdict(set)
    for path, text in SOURCES.items():
        if path.suffix == ".h":
            outside = re.sub(r"^namespace \w+ \{.*?^\} // namespace", "", text, flags=re.M | re.S)
            outside = re.sub(r"^(?:class|struct|union|enum)[^;{]*\{.*?^\};", "", outside, flags=re.M | re.S)
            declaration = r"^(?![\s#/]|using|typedef|template|friend|static_assert)[\w:<>,\*& ]+?[\s\*&](\w+)\(([^;{]*)\)\s*;"
            for name, parameters in re.findall(declaration, outside, re.M):
                homes[(name, parameter_types(parameters))].add(str(path))
    for (name, types), paths in homes.items():
        if len(paths) > 1:
            yield f"{name}({', '.join(types)}) is declared in {' and '.join(sorted(paths))}"


def settings_are_documented():
    """A setting declared, made on the spot or returned by a function of its own, whose key is written out or numbered
    ("COM%1", listed as `COM1` to ...). A key handed through a helper's parameter is beyond it."""
    documented = Path("docs/settings.md").read_text()
    setting = r'\bSetting<[\w:]+>(?: \w+|\s+\w+\([^)]*\)\s*\{\s*return\s*)?\{\s*(?:"\w+"|\w+),\s*(?:"(\w+)"|QString\("(\w+)%1"\))'
    for path, text in SOURCES.items():
        keys = [f"`{key}`" if key else f"`{prefix}" for key, prefix in re.findall(setting, text)]
        for key in keys + [f"`{key}`" for key in re.findall(r'\bSecret \w+\{"(\w+)"', text)]:
            if key not in documented:
                yield f"{path}: docs/settings.md does not list {key.strip('`')}"


problems = [
    *includes_go_down(),
    *includes_form_no_circle(),
    *no_upward_declarations(),
    *screens_hold_no_sql(),
    *type_names_are_unique(),
    *functions_are_unique(),
    *settings_are_documented(),
]
sys.exit("\n".join(problems) or None)
