#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the settings screen's layout, Assets/Game/UI/UIForm/SettingUI.qobj: the music and
effects volumes (sliders 0-100 with their value), mute and full screen (toggles), the language
(one toggle per language, named by its code, in a group; the form writes each language's own
name), then 保存游戏 and 返回主菜单. Rows sit on a fixed pitch, so another option is one more entry in `rows`.

    python3 tools/layouts/setting_layout.py [OUTPUT_FOLDER]   # from the repository root

Coordinates are the logical 1280x720 canvas, y down: anchor (0, 0) is a parent's top-left corner.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

# The pieces every screen of the game is built from.
from colony_layouts import CLOSE_INSET, HEAD_BAR, button, image, label, node, output_folder, rect, stretch

WINDOW = (760, 470)
ROW_TOP = 120
ROW_PITCH = 60


def top(y, x=0, size=(0, 0)):
    """A rectangle centred `x` from the window's middle and `y` below its top edge."""
    return rect(anchor_min=(0.5, 0.0), pos=(x, y), size=size)


def slider_row(name, caption, y, path):
    """A caption, a slider from 0 to 100 and the value it stands at."""
    slider = node(name, [
        top(y, 40, (360, 34)), image("progress_track.png", 15),
        {"type": "Slider", "properties": {
            "minValue": 0, "maxValue": 100, "wholeNumbers": True, "value": 0,
            "fillRect": path + "/" + name + "/Fill", "handleRect": path + "/" + name + "/Handle",
            "targetGraphic": path + "/" + name + "/Handle"}}], [
        node("Fill", [{"type": "RectTransform", "properties": {
            "anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5],
            "offsetMin": [0, 0], "offsetMax": [0, 0]}}, image("progress_fill.png", 15, raycast=False)]),
        node("Handle", [rect(anchor_min=(0, 0.5), size=(46, 46)),
                        image("slider_handle.png", raycast=False)]),
    ])
    return [
        node(name + "Caption", [top(y, -250, (170, 50)), label(caption, 30, align="MiddleLeft")]),
        slider,
        node(name + "Value", [top(y, 282, (70, 50)), label("0", 30, align="MiddleRight")]),
    ]


def toggle(name, caption, x, y, path):
    """A box ticked while on, with its caption; the whole row takes the press."""
    return node(name, [
        top(y, x, (240, 56)), image(color="#00000000"),
        {"type": "Toggle", "properties": {
            "isOn": False, "graphic": path + "/" + name + "/On", "targetGraphic": path + "/" + name + "/Box"}}], [
        node("Box", [rect(anchor_min=(0, 0.5), pivot=(0, 0.5), size=(48, 48)),
                     image("toggle_off.png", raycast=False)]),
        node("On", [rect(anchor_min=(0, 0.5), pivot=(0, 0.5), size=(48, 48)),
                    image("toggle_on.png", raycast=False)]),
        node("Text", [rect(anchor_min=(0, 0.5), pivot=(0, 0.5), pos=(62, 0), size=(170, 50)),
                      label(caption, 30, align="MiddleLeft")]),
    ])


def language_row(y, path):
    """语言 and one toggle per language; the form fills in their names."""
    group = path + "/LanguageChoice"
    toggles = []
    for i, code in enumerate(("zh", "en")):
        t = toggle("Language_" + code, "", -100 + 240 * i, 0, group)
        t["components"][0] = rect(anchor_min=(0.5, 0.5), pos=(-60 + 240 * i, 0), size=(220, 56))
        t["components"][2]["properties"]["group"] = group
        toggles.append(t)
    return [
        node("LanguageCaption", [top(y, -250, (170, 50)), label("语言", 30, align="MiddleLeft")]),
        node("LanguageChoice", [top(y, 90, (500, 56)),
                                {"type": "ToggleGroup", "properties": {"allowSwitchOff": False}}], toggles),
    ]


def layout():
    w, h = WINDOW
    path = "Panel/Window"
    rows = [
        lambda y: slider_row("MusicVolumeSlider", "音乐音量", y, path),
        lambda y: slider_row("EffectsVolumeSlider", "音效音量", y, path),
        lambda y: [toggle("MuteToggle", "静音", -200, y, path), toggle("FullscreenToggle", "全屏", 100, y, path)],
        lambda y: language_row(y, path),
    ]
    children = [node("Title", [top(44, 0, (400, 56)), label("设置", 40)])]
    for i, row in enumerate(rows):
        children += row(ROW_TOP + ROW_PITCH * i)
    children += [
        button("SaveGameButton", "保存游戏", "button_green.png", top(h - 70, -170, (300, 84)), font=32),
        button("GoToMainMenuButton", "返回主菜单", "button.png", top(h - 70, 170, (300, 84)), font=32),
    ]
    window = node("Window", [rect(anchor_min=(0.5, 0), pivot=(0.5, 0), pos=(0, HEAD_BAR), size=WINDOW),
                             image("dialog.png", 52)], children)
    exit_button = button("Exit", "×", "button_red.png",
                         rect(anchor_min=(0.5, 0), pos=(w / 2 - CLOSE_INSET, HEAD_BAR + CLOSE_INSET),
                              size=(72, 72)), font=44)
    exit_button["children"][0]["components"][1]["properties"]["color"] = "#ffffff"
    panel = node("Panel", [stretch(), image(color="#1a0e0666", raycast=False)], [window, exit_button])
    return {"name": "SettingUI",
            "components": [stretch(), {"type": "Canvas", "properties": {"sortingOrder": 0}},
                           {"type": "CanvasGroup", "properties": {}}],
            "children": [panel]}


def main():
    out = os.path.join(output_folder(), "SettingUI.qobj")
    with open(out, "w", encoding="utf-8") as f:
        json.dump(layout(), f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
