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


def settings_are_documented():
    documented = Path("docs/settings.md").read_text()
    for path, text in SOURCES.items():
        keys = re.findall(r'\bSetting<[\w:]+> \w+\{\s*(?:"\w+"|\w+),\s*"(\w+)"', text)
        for key in keys + re.findall(r'\bSecret \w+\{"(\w+)"', text):
            if f"`{key}`" not in documented:
                yield f"{path}: docs/settings.md does not list `{key}`"


problems = [*includes_go_down(), *screens_hold_no_sql(), *type_names_are_unique(), *settings_are_documented()]
sys.exit("\n".join(problems) or None)
