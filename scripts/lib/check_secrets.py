"""Fails on a committed value that looks like a secret: a private key, or a password written into a connection string,
an address or a KORVEL_ secret. Run from the root of the checkout. Placeholders ($VAR, %s, {name}, <name>, ***) and
values built at run time pass."""

import re
import subprocess
import sys
from pathlib import Path

# A value that is a literal, not a variable, a format or a placeholder.
LITERAL = r"""(?!["'$%{<*(]|\\|\s|;|,|\)|$)[^\s;"'&)]+"""
CONNECTION_KEY = re.compile(r"(?i)\b(uid|user|user id|username|host|server|dbname|database|driver|port)\s*=")

RULES = [
    ("a private key", re.compile(r"-----BEGIN [A-Z ]*PRIVATE KEY-----")),
    ("a password in a connection string", re.compile(rf"(?i)\b(pwd|password|passwd)\s*=\s*{LITERAL}")),
    ("a password in an address", re.compile(r"""(?i)\b[a-z][a-z0-9+.-]*://[^/\s:@"']+:(?!["'$%{<*(])[^\s"'@/]+@""")),
    ("a KORVEL_ secret", re.compile(rf"\bKORVEL_[A-Z_]*(PASSWORD|KEY)\s*=\s*{LITERAL}")),
]


def findings(line):
    for name, pattern in RULES:
        if pattern.search(line) and (name != "a password in a connection string" or CONNECTION_KEY.search(line)):
            yield name


def self_test():
    """The check itself: what it must find and what it must leave alone. The samples are assembled so that this file
    does not hold them."""
    found = [
        "-----BEGIN " + "RSA PRIVATE KEY-----",
        "DRIVER={PostgreSQL Unicode};SERVER=db;UID=korvel;" + "PWD=" + "s3cret;",
        "host=db dbname=korvel user=korvel " + "password=" + "hunter2",
        "ftp://maps:" + "tiles2024" + "@ftp.example",
        "KORVEL_DATABASE_" + "PASSWORD=" + "hunter2",
    ]
    passed = [
        '"PWD=" + QString::fromLatin1(QUrl::toPercentEncoding(settings.password)),',
        "export KORVEL_ADMIN_PASSWORD=${KORVEL_ADMIN_PASSWORD:-$(new_password)}",
        '"CancelPwd=" + c.password,',
        "IF p_password = '' THEN",
        "    user.m_strPassword = TypedPassword(grid.Text(I::Password));",
        "https://{host}/Apps/pc",
        "host=%s dbname=%s user=%s password=%s",
    ]
    wrong = [line for line in found if not any(findings(line))] + [line for line in passed if any(findings(line))]
    return [f"scripts/lib/check_secrets.py: misjudges {line!r}" for line in wrong]


def committed_secrets():
    files = subprocess.run(["git", "ls-files", "-z"], capture_output=True, check=True).stdout.decode().split("\0")
    for name in filter(None, files):
        path = Path(name)
        if not path.is_file():
            continue
        data = path.read_bytes()
        if b"\0" in data:
            continue
        for number, line in enumerate(data.decode("utf-8", "replace").splitlines(), 1):
            for finding in findings(line):
                yield f"{name}:{number}: {finding}; keep it in a secret (docs/settings.md)"


problems = [*self_test(), *committed_secrets()]
sys.exit("\n".join(problems) or None)
