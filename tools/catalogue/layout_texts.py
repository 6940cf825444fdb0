#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the texts of the layouts' labels as a gettext template (.pot) on stdout: the keys the
game looks up for texts that a layout gives (see Engine::UI::Label::SetTranslator).

    python3 tools/catalogue/layout_texts.py Assets/Game/UI/UIForm/*.qobj ... > layouts.pot
"""
import json
import re
import sys

# A text with nothing to say in words (a count, a sign) is no key.
WORDS = re.compile(r"[A-Za-z\u3000-\u9fff\uff00-\uffef]")


def texts(node, found):
    for component in node.get("components", []):
        if component.get("type") == "Label":
            text = component.get("properties", {}).get("text", "")
            if WORDS.search(text):
                found.setdefault(text, len(found))
    for child in node.get("children", []):
        texts(child, found)


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def main(paths):
    entries = {}
    for path in paths:
        found = {}
        with open(path, encoding="utf-8") as f:
            texts(json.load(f), found)
        for text in found:
            entries.setdefault(text, []).append(path)
    print('msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n')
    for text, where in entries.items():
        for path in where:
            print("#: " + path)
        print("msgid " + quoted(text))
        print('msgstr ""\n')


if __name__ == "__main__":
    main(sys.argv[1:])
