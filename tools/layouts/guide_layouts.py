#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the layout of the first-hour guide and the 玩法说明 help (GuideUI) into
Assets/Game/UI/UIForm, from the colony screens' pieces so it shares their look.

    python3 tools/layouts/guide_layouts.py [OUTPUT_FOLDER]   # from the repository root

The card is placed by the form (top right of the house in a first game, centred as help); only
the card and its buttons take the pointer, so the guide never stands in the player's way.
"""
import json
import os

from colony_layouts import INK, WOOD, button, image, label, node, output_folder, rect, stretch

CARD = (400, 300)


def bar(name):
    return node(name, [rect((0, 0), pivot=(0, 0), size=(0, 0)), image(color="#f08a24", raycast=False)])


def guide_ui():
    w, h = CARD
    text = label("", 22, INK, "UpperLeft")
    text["properties"]["wrap"] = True
    card = node("Card", [rect((0, 0), pivot=(0, 0), pos=(860, 100), size=CARD), image("board.png", 52)], [
        node("Title", [rect((0.0, 0.0), pivot=(0.0, 0.0), pos=(28, 22), size=(w - 120, 40)),
                       label("", 28, INK, "MiddleLeft")]),
        node("Step", [rect((1.0, 0.0), pivot=(1.0, 0.0), pos=(-28, 22), size=(80, 40)),
                      label("", 20, WOOD, "MiddleRight")]),
        node("Text", [rect((0.0, 0.0), pivot=(0.0, 0.0), pos=(28, 68), size=(w - 56, h - 68 - 84)), text]),
        button("GuideSkipButton", "跳过", "button_grey.png",
               rect((0.0, 1.0), pivot=(0.0, 1.0), pos=(24, -22), size=(96, 56)), font=24),
        button("GuideBackButton", "上一步", "button_grey.png",
               rect((1.0, 1.0), pivot=(1.0, 1.0), pos=(-150, -22), size=(112, 56)), font=24),
        button("GuideNextButton", "下一步", "button_green.png",
               rect((1.0, 1.0), pivot=(1.0, 1.0), pos=(-24, -22), size=(120, 56)), font=24),
    ])
    frame = node("Frame", [stretch()], [bar("Top"), bar("Bottom"), bar("Left"), bar("Right")], active=False)
    backdrop = node("Backdrop", [stretch(), image(color="#00000080")], active=False)
    panel = node("Panel", [stretch()], [backdrop, frame, card])
    return node("GuideUI", [stretch(), {"type": "Canvas", "properties": {"sortingOrder": 0}},
                            {"type": "CanvasGroup", "properties": {}}], [panel])


def main():
    out = output_folder()
    screen = guide_ui()
    with open(os.path.join(out, screen["name"] + ".qobj"), "w", encoding="utf-8") as f:
        json.dump(screen, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
