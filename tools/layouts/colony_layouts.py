#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the layouts of the colony screens (cabinet, box change, warehouse, the two placement
choices) into Assets/Game/UI/UIForm. The screens share one look, so their layouts are built from
the same pieces here instead of being kept in step by hand.

    python3 tools/layouts/colony_layouts.py [OUTPUT_FOLDER]   # from the repository root

Coordinates are the logical 1280x720 canvas, y down: anchor (0, 0) is a parent's top-left corner.
"""
import json
import os
import sys

ART = "Assets/Game/Art/"
INK = "#4a2c17"
WOOD = "#8a5a2b"
ROW_HEIGHT = 104
BUTTON = (104, 64)
# A pop-up's window starts below the head bar, so coins, date and trips stay readable; its close
# button sits this far in from the window's top-right corner.
HEAD_BAR = 108
CLOSE_INSET = 16
# A row's description reaches up to the row's buttons.
DES_WIDTH = 250
LAYOUT_FOLDER = os.path.join("Assets", "Game", "UI", "UIForm")


def rect(anchor_min=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5), pos=(0, 0), size=(0, 0)):
    anchor_max = anchor_max or anchor_min
    return {"type": "RectTransform", "properties": {
        "anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "pivot": list(pivot),
        "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def stretch():
    return {"type": "RectTransform", "properties": {"stretch": True}}


def inset(left, top, right, bottom):
    """Stretched over the parent, `left`/`top`/`right`/`bottom` pixels in from its edges."""
    return {"type": "RectTransform", "properties": {
        "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
        "offsetMin": [left, top], "offsetMax": [-right, -bottom]}}


def image(sprite=None, border=None, color=None, raycast=None):
    p = {}
    if sprite:
        p["sprite"] = ART + sprite
    if border:
        p["type"] = "Sliced"
        p["border"] = border
    if color:
        p["color"] = color
    if raycast is not None:
        p["raycastTarget"] = raycast
    return {"type": "Image", "properties": p}


def label(text, size, color=INK, align="MiddleCenter"):
    return {"type": "Label", "properties": {
        "text": text, "fontSize": size, "color": color, "alignment": align, "wrap": False,
        "raycastTarget": False}}


def node(name, components, children=None, active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    n["components"] = components
    if children:
        n["children"] = children
    return n


def button(name, text, sprite, placement, font=28, active=True):
    return node(name, [placement, image(sprite, 30), {"type": "Button", "properties": {}}],
                [node("Text", [stretch(), label(text, font)])], active)


def form(name, window_size, window_children, extra_panel_children=()):
    w, h = window_size
    exit_button = button("Exit", "×", "button_red.png",
                         rect((0.5, 0), pos=(w / 2 - CLOSE_INSET, HEAD_BAR + CLOSE_INSET), size=(72, 72)), font=44)
    exit_button["children"][0]["components"][1]["properties"]["color"] = "#ffffff"
    window = node("Window", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, HEAD_BAR), size=window_size),
                             image("board.png", 52)], window_children)
    panel = node("Panel", [stretch(), image(color="#00000000", raycast=False)],
                 [window, *extra_panel_children, exit_button])
    return node(name, [stretch(), {"type": "Canvas", "properties": {"sortingOrder": 0}},
                       {"type": "CanvasGroup", "properties": {}}], [panel])


def title(text, name="Title"):
    return node(name, [rect((0.5, 0.0), pivot=(0.5, 0.0), pos=(0, 30), size=(600, 56)), label(text, 40)])


# --- scrolling lists -------------------------------------------------------------------------

def row_buttons(buttons):
    """Buttons at the row's right edge, laid out right to left from the last one."""
    out = []
    x = -20
    for name, text, sprite in reversed(buttons):
        out.append(button(name, text, sprite,
                          rect((1.0, 0.5), pivot=(1.0, 0.5), pos=(x, 0), size=BUTTON), font=28))
        x -= BUTTON[0] + 12
    return list(reversed(out))


def row(name, icon, extra_fields, buttons, name_width=250):
    """A row card: icon, name large, counts beside it, actions at the right. The name keeps to
    `name_width`, clear of what the row shows beside it (a longer name is drawn smaller)."""
    children = [
        node("Icon", [rect((0.0, 0.5), pivot=(0.0, 0.5), pos=(20, 0), size=(72, 72)), image(icon)]),
        node("NameText", [rect((0.0, 0.5), pivot=(0.0, 0.5), pos=(108, 0), size=(name_width, 56)),
                          label("", 34, INK, "MiddleLeft")]),
        *extra_fields,
        node("DesText", [rect((0.0, 0.5), pivot=(0.0, 0.5), pos=(366, 0), size=(DES_WIDTH, 56)),
                         label("", 30, "#b2561a", "MiddleLeft")]),
        *row_buttons(buttons),
    ]
    return {"name": name, "components": [rect((0, 0), (1, 0), (0.5, 0), size=(0, ROW_HEIGHT)),
                                         image("row.png", 28)], "children": children}


def scroll_list(name, path, placement, manager, item, active=True):
    """A scroll view of rows under `path` (the list's own path from the form root). The list
    manager sits on the scroll view's object, so it takes that scroll view."""
    row_name = item["name"]
    content = node("Content", [
        rect((0, 0), (1, 0), (0.5, 0), size=(0, 0)),
        {"type": "VerticalLayoutGroup", "properties": {
            "padding": [8, 8, 8, 8], "spacing": 12, "childControlWidth": True}},
        {"type": "ContentSizeFitter", "properties": {"verticalFit": "PreferredSize"}}], [item])
    props = {"itemTemp": f"{path}/Content/{row_name}", "itemRoot": f"{path}/Content"}
    fields = {}
    for c in item["children"]:
        if c["name"] not in ("Icon", "Caption"):
            fields[c["name"]] = f"{path}/Content/{row_name}/{c['name']}"
    item["components"].append({"type": row_name, "properties": fields})
    return node(name, [placement, {"type": "RectMask", "properties": {}}, image(color="#00000000"),
                       {"type": "ScrollRect", "properties": {"content": f"{path}/Content", "viewport": path}},
                       {"type": manager, "properties": props}], [content], active)


# --- pick-one screens ------------------------------------------------------------------------

def pick_one(name, heading, action_name, action_text, empty_text, names_current=False):
    """`names_current`: the screen names what the player has now under its heading and switches
    no option on but that one's, so the action moves nothing until another is picked."""
    w, h = 680, 560
    group_path = "Panel/Window/toggleGroup"
    item_path = f"{group_path}/ToggleHelper"
    option = node("ToggleHelper", [
        rect(size=(280, 76)), image("option.png", 26),
        {"type": "Toggle", "properties": {"graphic": f"{item_path}/Check"}},
        {"type": "ToggleHelper", "properties": {"toggle": item_path, "Name": f"{item_path}/Name"}}], [
        node("Box", [rect((0.0, 0.5), pivot=(0.0, 0.5), pos=(18, 0), size=(44, 44)), image("toggle_off.png")]),
        node("Check", [rect((0.0, 0.5), pivot=(0.0, 0.5), pos=(18, 0), size=(44, 44)), image("toggle_on.png")]),
        node("Name", [rect((0.0, 0.5), pivot=(0.0, 0.5), pos=(74, 0), size=(196, 56)),
                      label("", 28, INK, "MiddleLeft")]),
    ])
    group = node("toggleGroup", [
        inset(40, 150 if names_current else 104, 40, 140),
        {"type": "ToggleGroup", "properties": {"allowSwitchOff": names_current}},
        {"type": "GridLayoutGroup", "properties": {
            "cellSize": [280, 76], "spacing": [20, 14], "constraint": "FixedColumnCount",
            "constraintCount": 2, "childAlignment": "UpperCenter"}}], [option])
    empty = node("EmptyText", [rect(pos=(0, -10), size=(560, 60)), label(empty_text, 26, WOOD)], active=False)
    act = button(action_name, action_text, "button_green.png",
                 rect((0.5, 1.0), pivot=(0.5, 1.0), pos=(0, -40), size=(240, 80)), font=32)
    current = [node("CurrentText", [rect((0.5, 0.0), pivot=(0.5, 0.0), pos=(0, 92), size=(600, 40)),
                                    label("", 26, "#6b4226")])] if names_current else []
    return form(name, (w, h), [title(heading), *current, group, empty, act])


# --- the screens -----------------------------------------------------------------------------

def cabinet_ui():
    w, h = 1200, 600
    list_path = "Panel/Window/List"
    ant_item = row("AntItem", "icon_ant.png", [], [
        ("DetailButton", "详细", "button_grey.png"), ("ReplaceBoxButton", "换箱", "button_grey.png"),
        ("StrageButton", "收纳", "button_green.png"), ("PackButton", "打包", "button.png")])
    children = [
        node("Caption", [rect((0.5, 0.0), pivot=(1.0, 0.0), pos=(-6, 30), size=(200, 56)),
                         label("柜子", 40, INK, "MiddleRight")]),
        node("nameText", [rect((0.5, 0.0), pivot=(0.0, 0.0), pos=(6, 30), size=(200, 56)),
                          label("", 40, "#b2561a", "MiddleLeft")]),
        node("detailText", [rect((0.5, 0.0), pivot=(0.5, 0.0), pos=(0, 84), size=(800, 20)),
                            label("", 18, WOOD)]),
        # Laid out for a cabinet-wide detail, which is not a feature yet: kept hidden.
        button("detailBtButton", "详细", "button_grey.png",
               rect((0.0, 0.0), pivot=(0.0, 0.0), pos=(40, 34), size=BUTTON), active=False),
        # Paging to the cabinets before and after; the screen names the cabinet each leads to.
        button("lastButton", "<", "button_grey.png",
               rect((0.0, 0.0), pivot=(0.0, 0.0), pos=(40, 30), size=(180, 64))),
        button("nextButton", ">", "button_grey.png",
               rect((1.0, 0.0), pivot=(1.0, 0.0), pos=(-90, 30), size=(180, 64))),
        node("EmptyText", [rect(pos=(0, 20), size=(800, 60)), label("这个柜子里还没有蚂蚁,可以从仓库放入", 28, WOOD)]),
        scroll_list("List", list_path, inset(36, 104, 36, 36), "AntItemManager", ant_item),
    ]
    return form("CabinetUI", (w, h), children)


def tab(name, text, pos, is_on):
    path = f"Panel/Window/Tabs/{name}"
    return node(name, [
        rect((0.0, 0.0), pivot=(0.0, 0.0), pos=pos, size=(200, 60)), image("tab_off.png", 24),
        {"type": "Toggle", "properties": {"isOn": is_on, "graphic": f"{path}/On",
                                          "group": "Panel/Window/Tabs"}}], [
        node("On", [stretch(), image("tab_on.png", 24, raycast=False)]),
        node("Text", [stretch(), label(text, 30)]),
    ])


def inventory_ui():
    w, h = 1200, 600
    ant_item = row("AntInventoryItem", "icon_ant.png", [], [
        ("DetailButton", "详细", "button_grey.png"), ("FunctionButton", "放置", "button_green.png"),
        ("ListingButton", "上架", "button.png")])
    box_item = row("BreedingBoxInventoryItem", "icon_box.png", [
        node("Caption", [rect((0.0, 0.5), pivot=(0.0, 0.5), pos=(300, 0), size=(64, 56)),
                         label("数量", 24, WOOD, "MiddleRight")]),
    ], [("DetailButton", "详细", "button_grey.png"), ("FunctionButton", "上架", "button.png")], name_width=188)
    tabs = node("Tabs", [rect((0.0, 0.0), pivot=(0.0, 0.0), pos=(40, 96), size=(420, 60)),
                         {"type": "ToggleGroup", "properties": {"allowSwitchOff": False}}], [
        tab("AntToggle", "蚂蚁", (0, 0), True), tab("BreedingBoxTab", "养殖箱", (212, 0), False)])
    strip = node("TabLine", [rect((0.0, 0.0), (1.0, 0.0), (0.5, 0.0), pos=(0, 154), size=(-60, 4)),
                             image(color="#f08a24", raycast=False)])
    lists = [
        scroll_list("AntList", "Panel/Window/AntList", inset(36, 166, 36, 36), "AntInventoryItemManager", ant_item),
        scroll_list("BreedingBoxList", "Panel/Window/BreedingBoxList", inset(36, 166, 36, 36),
                    "BreedingBoxInventoryItemManager", box_item, active=False),
    ]
    empty = node("EmptyText", [rect(pos=(0, 40), size=(800, 60)), label("这里空空如也", 28, WOOD)], active=False)
    return form("InventoryUI", (w, h), [title("仓库"), tabs, strip, empty, *lists])


def output_folder(default=LAYOUT_FOLDER):
    """The folder named on the command line, the game's layout folder without one."""
    return sys.argv[1] if len(sys.argv) > 1 else default


def main():
    out = output_folder()
    screens = [
        cabinet_ui(),
        pick_one("ReplaceAntBoxUI", "更换养殖箱", "ReplaceButton", "更换", "仓库里没有放得下这窝蚂蚁的养殖箱",
                 names_current=True),
        inventory_ui(),
        pick_one("PlaceAntChooseCabinetUI", "放到哪个柜子", "NextButton", "下一步", "没有可用的柜子"),
        pick_one("PlaceAntChooseBreedingBoxUI", "选择养殖箱", "PlaceButton", "放置", "仓库里没有放得下这窝蚂蚁的养殖箱"),
    ]
    for screen in screens:
        with open(os.path.join(out, screen["name"] + ".qobj"), "w", encoding="utf-8") as f:
            json.dump(screen, f, ensure_ascii=False, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
