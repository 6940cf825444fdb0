#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the layouts of the market screen (ShopUI) and the collection screen (CollectionUI) into
Assets/Game/UI/UIForm.

    python3 tools/layouts/market_layouts.py [OUTPUT_FOLDER]   # from the repository root

Coordinates are the logical 1280x720 canvas, y down: anchor (0, 0) is a parent's top-left corner.
The windows are the opaque board of the colony screens and the row cards are opaque on its
paper, so the software renderer copies the big pictures without blending.
"""
import json
import os

from colony_layouts import CLOSE_INSET, HEAD_BAR, LAYOUT_FOLDER, output_folder

ART = "Assets/Game/Art/"
INK = "#4a2c17"

def rt(amin=None, amax=None, pivot=None, pos=(0, 0), size=(0, 0), stretch=False):
    if stretch:
        return {"type": "RectTransform", "properties": {"stretch": True}}
    amin = amin or [0, 0]
    return {"type": "RectTransform", "properties": {"anchorMin": list(amin), "anchorMax": list(amax or amin),
            "pivot": list(pivot or amin), "anchoredPosition": list(pos), "sizeDelta": list(size)}}

def at(ax, ay, pos, size, pivot=None):  # anchored at one point of the parent
    return rt([ax, ay], [ax, ay], pivot or [ax, ay], pos, size)

def image(sprite=None, color=None, sliced=None, raycast=None):
    p = {}
    if sprite: p["sprite"] = ART + sprite
    if color: p["color"] = color
    if sliced is not None:
        p["type"] = "Sliced"; p["border"] = sliced
    if raycast is not None: p["raycastTarget"] = raycast
    return {"type": "Image", "properties": p}

def label(text, size, color=INK, align="MiddleCenter", wrap=False, rich=None):
    p = {"text": text, "fontSize": size, "color": color, "alignment": align, "wrap": wrap, "raycastTarget": False}
    if rich is not None: p["richText"] = rich
    return {"type": "Label", "properties": p}

def comp(t, **props):
    return {"type": t, "properties": props}

def node(name, comps, children=None, active=True):
    n = {"name": name}
    if not active: n["active"] = False
    n["components"] = comps
    if children: n["children"] = children
    return n

def text_node(name, text, size, rtc, color=INK, align="MiddleCenter", wrap=False, rich=None):
    return node(name, [rtc, label(text, size, color, align, wrap, rich)])

def button(name, rtc, sprite, text, size=30, color=INK, extra=None):
    return node(name, [rtc, image(sprite, sliced=30), comp("Button")],
                [text_node("Text", text, size, rt(stretch=True), color)] + (extra or []))

def exit_button(pos):
    return node("Exit", [at(0.5, 0, pos, (72, 72), [0.5, 0.5]), image("button_red.png", sliced=30), comp("Button")],
                [text_node("Text", "×", 44, rt(stretch=True), "#ffffff")])

def form(name, children, backdrop=None, block=True):
    panel = [rt(stretch=True)] + ([image(color=backdrop, raycast=block)] if backdrop else [])
    return node(name, [rt(stretch=True), comp("Canvas", sortingOrder=0), comp("CanvasGroup")],
                [node("Panel", panel, children)])

def save(obj, path):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write("\n")


WIN = "Panel/Window"
SHOP_SIZE = (1200, 600)
# The order lists start below the tabs and keep this margin to the window's bottom edge.
LISTS_TOP, LISTS_BOTTOM = 168, 22


def tab(name, x, text, group, on):
    path = f"{WIN}/{group}/{name}"
    return node(name, [at(0, 0, (x, 0), (210, 64)), image("tab_off.png", sliced=24),
                       comp("Toggle", isOn=on, graphic=path + "/On", group=f"{WIN}/{group}")],
                [node("On", [rt(stretch=True), image("tab_on.png", sliced=24, raycast=False)]),
                 text_node("Text", text, 30, rt(stretch=True))])

def row(kind, button_name, button_text, button_sprite, icon, list_path):
    base = f"{list_path}/Content/{kind}"
    props = {"NameText": base + "/NameText", "DesText": base + "/DesText", "DetailButton": base + "/DetailButton",
             "PriceText": base + "/PriceBadge/PriceText", button_name: base + "/" + button_name}
    return node(kind, [at(0, 0, (0, 0), (0, 96)), image("row.png", sliced=28), comp(kind, **props)], [
        node("Icon", [at(0, 0.5, (18, 0), (72, 72), [0, 0.5]), image(icon, raycast=False)]),
        text_node("NameText", "", 30, at(0, 0, (108, 12), (420, 40)), align="MiddleLeft"),
        text_node("DesText", "", 24, at(0, 0, (108, 52), (420, 32), ), "#8b5a2b", align="MiddleLeft"),
        node("PriceBadge", [at(1, 0.5, (-330, 0), (210, 60), [1, 0.5]), image("price_badge.png", sliced=26, raycast=False)], [
            node("Coin", [at(0, 0.5, (10, 0), (44, 44), [0, 0.5]), image("icon_coins.png", raycast=False)]),
            text_node("PriceText", "", 34, at(0, 0.5, (60, 0), (140, 52), [0, 0.5]), "#7a3a00", align="MiddleLeft"),
        ]),
        button("DetailButton", at(1, 0.5, (-194, 0), (116, 64), [1, 0.5]), "button_grey.png", "详细", 26),
        button(button_name, at(1, 0.5, (-18, 0), (160, 68), [1, 0.5]), button_sprite, button_text, 30),
    ])

def order_list(panel, name, manager, kind, button_name, button_text, button_sprite, icon, active, empty):
    path = f"{WIN}/{panel}/{name}"
    return node(name, [rt(stretch=True), comp("RectMask"), image(color="#00000000"),
                       comp("ScrollRect", content=path + "/Content", viewport=path, vertical=True, horizontal=False),
                       comp(manager, itemTemp=f"{path}/Content/{kind}", itemRoot=path + "/Content",
                            emptyHint=path + "/EmptyText")], [
        node("Content", [rt([0, 0], [1, 0], [0.5, 0], (0, 0), (0, 0)),
                         comp("VerticalLayoutGroup", padding=[6, 6, 4, 8], spacing=10, childControlWidth=True),
                         comp("ContentSizeFitter", verticalFit="PreferredSize")],
             [row(kind, button_name, button_text, button_sprite, icon, path)]),
        node("EmptyText", [rt(stretch=True), label(empty, 32, "#a0784e")], active=False),
    ], active)

def panel(name, who, managers):
    W, H = SHOP_SIZE
    (a_field, a_mgr, a_kind), (b_field, b_mgr, b_kind) = managers
    own = who == "My"
    bname, btext, bsprite = ("DownOrderButton", "下架", "button_red.png") if own else ("BuyButton", "购买", "button_green.png")
    return node(name, [at(0, 0, (34, LISTS_TOP), (W - 68, H - LISTS_TOP - LISTS_BOTTOM)),
                       comp(name, **{a_field: f"{WIN}/{name}/{who}AntList", b_field: f"{WIN}/{name}/{who}BreedingBoxList"})], [
        order_list(name, f"{who}AntList", a_mgr, a_kind, bname, btext, bsprite, "icon_colony.png", True,
                   "暂无上架的蚂蚁" if own else "暂无出售的蚂蚁"),
        order_list(name, f"{who}BreedingBoxList", b_mgr, b_kind, bname, btext, bsprite, "icon_box.png", False,
                   "暂无上架的繁殖箱" if own else "暂无出售的繁殖箱"),
    ], active=not own)

def window(size, children):
    """The board below the head bar, with its close button on the board's top-right corner."""
    W, H = size
    return [node("Window", [at(0.5, 0, (0, HEAD_BAR), (W, H), [0.5, 0]), image("board.png", sliced=52)], children),
            exit_button((W / 2 - CLOSE_INSET, HEAD_BAR + CLOSE_INSET))]

def shop_ui():
    W, H = SHOP_SIZE
    return form("ShopUI", window(SHOP_SIZE, [
            node("TitleIcon", [at(0, 0, (40, 22), (56, 56)), image("icon_shop.png", raycast=False)]),
            text_node("Title", "商店", 40, at(0, 0, (106, 22), (200, 56)), align="MiddleLeft"),
            node("OwnerTabs", [at(0, 0, (40, 94), (428, 64)), comp("ToggleGroup", allowSwitchOff=False)], [
                tab("OtherToggle", 0, "其他商家", "OwnerTabs", True),
                tab("MyOrdersTab", 218, "我的上架", "OwnerTabs", False),
            ]),
            node("KindTabs", [at(1, 0, (-40, 94), (428, 64), [1, 0]), comp("ToggleGroup", allowSwitchOff=False)], [
                tab("AntToggle", 0, "蚂蚁", "KindTabs", True),
                tab("BreedingBoxTab", 218, "繁殖箱", "KindTabs", False),
            ]),
            node("TabLine", [at(0, 0, (24, 158), (W - 48, 4)), image(color="#8b5a2bff", raycast=False)]),
            panel("OtherOrderUI", "Other", [("otherAnt", "OtherAntOrderItemManager", "OtherAntOrderItem"),
                                             ("otherBreedingBoxManager", "OtherBreedingBoxOrderItemManager", "OtherBreedingBoxOrderItem")]),
            panel("MyOrderUI", "My", [("myAntManager", "MyAntOrderItemManager", "MyAntOrderItem"),
                                       ("myBreedingBoxManager", "MyBreedingBoxOrderItemManager", "MyBreedingBoxOrderItem")]),
    ]))


COLLECTION_SIZE = (1200, 478)
# The right-hand column (title, steps, log) starts here and keeps this margin to the window's right edge.
COLUMN_X, COLUMN_MARGIN = 500, 42
RULES = ("野采规则\n\n格子下藏着6窝蚂蚁。每点开一个格子用一步，每次野采共10步。\n\n"
         "格子上的数字是它周围8格里蚂蚁的窝数；点开数字为0的格子，会一起点开周围的空地，不用步数。\n\n"
         "点开藏着蚂蚁的格子，蚂蚁就放进仓库。步数用完或找到全部蚂蚁，野采结束。")

CELL, GAP = 62, 6
BOARD = 6 * CELL + 5 * GAP

cell_path = f"{WIN}/Board/BlockItem"
cell = node("BlockItem", [at(0, 0, (0, 0), (CELL, CELL)),
                          comp("BlockItem", Text=cell_path + "/Text", ClickButton=cell_path + "/ClickButton",
                               Bg=cell_path + "/Bg", Prize=cell_path + "/Prize",
                               HiddenSprite="Assets/Game/Art/cell_hidden.png", ShownSprite="Assets/Game/Art/cell_open.png")], [
    node("Bg", [rt(stretch=True), image("cell_hidden.png", raycast=False)]),
    text_node("Text", "", 40, rt(stretch=True), "#ffffff", rich=True),
    node("Prize", [at(0.5, 0.5, (0, 0), (CELL - 6, CELL - 6)), image("icon_colony.png", raycast=False)]),
    node("ClickButton", [rt(stretch=True), image(color="#00000000"), comp("Button")]),
])

def collection_ui():
    W, H = COLLECTION_SIZE
    right = W - COLUMN_MARGIN
    return form("CollectionUI", window(COLLECTION_SIZE, [
            # The frame's colour is the cells' corner colour in tools/artgen/MarketArt.cpp.
            node("BoardFrame", [at(0, 0, (28, 28), (BOARD + 24, BOARD + 24)), image(color="#2e1c10ff", raycast=False)]),
            node("Board", [at(0, 0, (40, 40), (BOARD, BOARD)),
                           comp("GridLayoutGroup", cellSize=[CELL, CELL], spacing=[GAP, GAP], constraint="FixedColumnCount",
                                constraintCount=6),
                           comp("BlockItemManager", itemTemp=cell_path, itemRoot=f"{WIN}/Board")], [cell]),
            # Shown over the board until the trip starts.
            text_node("RulesText", RULES, 24, at(0, 0, (60, 56), (BOARD - 40, BOARD - 32)), "#f5e6c8", align="UpperLeft",
                      wrap=True),
            node("TitleIcon", [at(0, 0, (COLUMN_X, 30), (56, 56)), image("icon_collection.png", raycast=False)]),
            text_node("Title", "野外采集", 40, at(0, 0, (COLUMN_X + 66, 30), (300, 56)), align="MiddleLeft"),
            node("Steps", [at(0, 0, (COLUMN_X, 104), (250, 84)), image("panel.png", sliced=28, raycast=False)], [
                text_node("StepLabel", "剩余步数", 26, at(0, 0.5, (18, 0), (120, 40), [0, 0.5]), "#8b5a2b", align="MiddleLeft"),
                text_node("StepText", "10", 48, at(1, 0.5, (-20, 0), (90, 64), [1, 0.5]), "#c0501c", align="MiddleRight"),
            ]),
            button("BeginButton", at(0, 0, (right - 300, 104), (300, 84)), "button_green.png", "开始野采", 34),
            text_node("LogTitle", "收获记录", 26, at(0, 0, (COLUMN_X + 4, 204), (300, 36)), "#8b5a2b", align="MiddleLeft"),
            node("LogFrame", [at(0, 0, (COLUMN_X, 242), (right - COLUMN_X, 206)), image("panel.png", sliced=28, raycast=False)]),
            node("LogView", [at(0, 0, (COLUMN_X + 12, 252), (right - COLUMN_X - 24, 186)), comp("RectMask"), image(color="#00000000"),
                             comp("ScrollRect", content=f"{WIN}/LogView/infoText", viewport=f"{WIN}/LogView", vertical=True,
                                  horizontal=False)], [
                node("infoText", [rt([0, 0], [1, 0], [0.5, 0], (0, 0), (0, 0)), comp("ContentSizeFitter", verticalFit="PreferredSize"),
                                  label("", 26, INK, "UpperLeft", True)]),
            ]),
    ]), block=False)


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    folder = output_folder(os.path.join(root, LAYOUT_FOLDER))
    save(shop_ui(), os.path.join(folder, "ShopUI.qobj"))
    save(collection_ui(), os.path.join(folder, "CollectionUI.qobj"))


if __name__ == "__main__":
    main()
