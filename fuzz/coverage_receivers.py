#!/usr/bin/env python3
"""The reply receivers of layer/ and whether each ran, from llvm-cov's export of a profile.

    llvm-cov export BINARY [-object BINARY]... -instr-profile=P -skip-expansions | \
        fuzz/coverage_receivers.py SOURCE_ROOT > receivers.txt

A receiver is code of layer/ (tests aside) that a reply or a sub-message reaches:

- handler:    what a module registers for a message type (ZUMessageCenter::luaRegistCommand);
- subscriber: what it subscribes to a sub-message id (LuaData::luaSetSelectorOnRecvData, or a
              module's own `subscribe` helper around it);
- route:      a row of a routing table (a `k...Routes` table) whose function takes the reply;
- entry:      a function registered by name (Host::registerEntry) that the host calls with a
              reply (host/net/reply_entries.cpp);
- named:      any other function whose name says it takes a reply (`recv...`, `...Recv...`,
              `process...`): the readers the handlers above hand the reply to, one per
              sub-action.

A registered lambda is the receiver itself; a registered function is found by its name. Each
function is listed once (the registration before the name), as

    reached|missed  FILE:LINE  KIND  WHAT  (COUNT)

with the registration's place for the first four kinds and the function's own for `named`;
COUNT is how often the function was entered. A registration whose function the profile does not
hold is listed last, as `unknown`.
"""
import json
import os
import re
import subprocess
import sys

root = os.path.abspath(sys.argv[1])
data = json.load(sys.stdin)["data"]

# ---- the functions of layer/ in the profile: (file, line, col) -> [count, mangled name]
functions = {}
for part in data:
    for f in part["functions"]:
        if not f["regions"]:
            continue
        first = f["regions"][0]
        path = os.path.relpath(os.path.normpath(f["filenames"][first[5]]), root)
        if not path.startswith("layer/") or path.endswith("_test.cpp"):
            continue
        key = (path, first[0], first[1])
        if key in functions:
            functions[key][0] = max(functions[key][0], f["count"])
        else:
            functions[key] = [f["count"], f["name"].split(":")[-1]]
keys = sorted(functions)
demangled = subprocess.run(["llvm-cxxfilt"], input="\n".join(functions[k][1] for k in keys), capture_output=True,
                           text=True, check=True).stdout.split("\n")


def unqualified(name):
    """The function's own name (before its parameters, after its last scope), and whether it is
    local to another function (a lambda, or a member of a local class)."""
    name = name.replace("(anonymous namespace)", "anonymous")
    depth, cut = 0, len(name)
    for i, c in enumerate(name):
        if c == "<":
            depth += 1
        elif c == ">":
            depth -= 1
        elif c == "(" and depth == 0:
            cut = i
            break
    own = name[:cut].split("::")[-1].split()
    return (own[-1] if own else ""), ")::" in name[cut:]


names, local = {}, set()
for k, d in zip(keys, demangled):
    names[k], inner = unqualified(d)
    if inner:
        local.add(k)
byName = {}
for k in keys:
    if k not in local:
        byName.setdefault(names[k], []).append(k)


# ---- the sources
def strip(text):
    """The text with comments and the insides of strings and character literals blanked (same
    length, same lines)."""
    out = list(text)

    def blank(begin, end):
        for p in range(begin, min(end, len(text))):
            if out[p] != "\n":
                out[p] = " "

    i, n = 0, len(text)
    while i < n:
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            blank(i, j)
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            blank(i, j)
            i = j
        elif text[i] == '"' or (text[i] == "'" and not (i > 0 and text[i - 1].isalnum())):
            quote, j = text[i], i + 1
            while j < n and text[j] != quote:
                j += 2 if text[j] == "\\" else 1
            blank(i + 1, j)
            i = j + 1
        else:
            i += 1
    return "".join(out)


def close(text, start):
    """Where the bracket opened at `start` closes."""
    pairs = {"(": ")", "{": "}", "[": "]"}
    stack = []
    for i in range(start, len(text)):
        c = text[i]
        if c in pairs:
            stack.append(pairs[c])
        elif stack and c == stack[-1]:
            stack.pop()
            if not stack:
                return i
    return len(text)


def position(text, offset):
    line = text.count("\n", 0, offset) + 1
    return line, offset - (text.rfind("\n", 0, offset) + 1) + 1


def arguments(code, open_paren):
    """The top-level arguments of a call, as (start, end) offsets."""
    end = close(code, open_paren)
    args, depth, angles, begin = [], 0, 0, open_paren + 1
    for i in range(open_paren + 1, end):
        c, before = code[i], code[i - 1]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == "<" and (before.isalnum() or before == "_"):  # a template's arguments
            angles += 1
        elif c == ">" and angles and before != "-":
            angles -= 1
        elif c == "," and depth == 0 and angles == 0:
            args.append((begin, i))
            begin = i + 1
    args.append((begin, end))
    return args


def function_in(path, text, begin, end):
    """The first function of the profile whose body starts between two offsets of a file."""
    lo, hi = position(text, begin), position(text, end)
    inside = [k for k in keys if k[0] == path and lo <= (k[1], k[2]) <= hi]
    return min(inside) if inside else None


def function_named(name, path):
    found = byName.get(name, [])
    here = [k for k in found if k[0] == path]
    pick = here or found
    return max(pick, key=lambda k: functions[k][0]) if pick else None


def handler_of(path, text, code, begin, end):
    """The function an argument names or is: a lambda, or the last name in it."""
    arg = code[begin:end].strip()
    if arg.startswith("["):
        return function_in(path, text, begin, end)
    member = re.search(r"&[\w:]*::(\w+)", arg)  # on<&Module::method>() or on<&Base::method, Module>()
    if member:
        return function_named(member.group(1), path)
    found = re.findall(r"[A-Za-z_]\w*", arg)
    return function_named(found[-1], path) if found else None


with open(os.path.join(root, "host/net/reply_entries.cpp")) as f:
    reply_entries = set(re.findall(r'"(\w+)"', f.read()))

receivers = {}  # function key -> (where, kind, what)
sources = []
for top, _, files in os.walk(os.path.join(root, "layer")):
    for name in files:
        if name.endswith((".cpp", ".h")) and not name.endswith("_test.cpp"):
            full = os.path.join(top, name)
            sources.append((os.path.relpath(full, root), full))
registered = []
for path, full in sorted(sources):
    with open(full, encoding="utf-8", errors="replace") as f:
        text = f.read()
    code = strip(text)
    for m in re.finditer(r"\b(luaRegistCommand|luaSetSelectorOnRecvData|subscribe)\s*\(", code):
        before = code[max(0, m.start() - 40):m.start()]
        if re.search(r"\b(void|bool|auto)\s+$", before):
            continue  # a definition of the helper, not a call
        args = arguments(code, m.end() - 1)
        if len(args) < 2:
            continue
        handler = 0
        if m.group(1) == "subscribe":  # subscribe(&Class::member, id) or subscribe(data, id, &Class::member)
            handler = next((i for i, a in enumerate(args) if code[a[0]:a[1]].strip().startswith(("[", "&"))), 0)
        other = next(i for i in range(len(args)) if i != handler and (len(args) == 2 or "*" not in code[args[i][0]:args[i][1]]))
        kind = "handler" if m.group(1) == "luaRegistCommand" else "subscriber"
        what = " ".join(code[args[other][0]:args[other][1]].split())
        registered.append((path, position(text, m.start())[0], kind, what, handler_of(path, text, code, *args[handler])))
    for m in re.finditer(r"\bregisterEntry\s*\(\s*\"(\w+)\"", text):
        if m.group(1) not in reply_entries:
            continue
        args = arguments(code, code.index("(", m.start()))
        if len(args) >= 2:
            registered.append((path, position(text, m.start())[0], "entry", m.group(1), handler_of(path, text, code, *args[1])))
    for m in re.finditer(r"\bconstexpr\b[^;{=]*\bk\w*Routes\b[^;{=]*=?\s*\{", code):
        end = close(code, m.end() - 1)
        for lam in re.finditer(r"\[[^\]]*\]\s*\(([^)]*)\)", code[m.end():end]):
            if "ZUDataTransStream" not in lam.group(1):
                continue
            at = m.end() + lam.start()
            row = code.rfind("{", m.end(), at)
            what = " ".join(code[row + 1:at].split(",")[0].split())
            body = code.index("{", at + lam.end() - lam.start())
            registered.append((path, position(text, at)[0], "route", what, function_in(path, text, at, close(code, body))))

for path, line, kind, what, key in registered:
    if key is not None and key not in receivers:
        receivers[key] = (f"{path}:{line}", kind, what)
named = re.compile(r"[Rr]ecv|^_*process|_process")
for k in keys:
    if k not in receivers and k not in local and named.search(names[k]):
        receivers[k] = (f"{k[0]}:{k[1]}", "named", names[k])

rows = sorted(receivers.items(), key=lambda r: (r[1][0].split(":")[0], int(r[1][0].split(":")[1])))
for key, (where, kind, what) in rows:
    count = functions[key][0]
    print(f"{'reached' if count else 'missed':<8} {where} {kind} {what} ({count})")
unresolved = [r for r in registered if r[4] is None]
for path, line, kind, what, _ in unresolved:
    print(f"unknown  {path}:{line} {kind} {what} (no function of the profile)")
