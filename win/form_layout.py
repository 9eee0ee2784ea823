#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the Windows window's control table from the Qt form app/Unit1.ui.

The form is the one place where the documented controls' places, sizes,
captions and initial texts live; the Win32 window (win/form_controls.cpp) creates
its controls from the table this script writes, so both windows show the same
form. Places are in pixels at 96 dpi, relative to the client area of the
documented form (the central widget): a control inside a group box or a panel
gets its parent's offset added, and its parent is named.

usage: form_layout.py FORM.ui OUTPUT.inc
"""
import sys
import xml.etree.ElementTree as ET

KINDS = {
    "QLabel": "Label",
    "QLineEdit": "Edit",
    "QComboBox": "List",
    "QPushButton": "Button",
    "QGroupBox": "Group",
    "QFrame": "Frame",
    "QPlainTextEdit": "Memo",
}
# A label without text that shows a picture: the section sketch.
PICTURES = {"Image1"}


def rect_of(widget):
    rect = widget.find("./property[@name='geometry']/rect")
    if rect is None:
        raise SystemExit(f"form_layout.py: {widget.get('name')} has no geometry")
    return tuple(int(rect.find(k).text) for k in ("x", "y", "width", "height"))


def prop(widget, name, kind):
    node = widget.find(f"./property[@name='{name}']/{kind}")
    return None if node is None else (node.text or "")


def c_string(text):
    """A wide string literal; the sources are UTF-8, so CJK text stays as it is."""
    out = []
    for ch in text:
        if ch in '\\"':
            out.append("\\" + ch)
        elif ord(ch) < 0x20:
            out.append(f"\\x{ord(ch):02x}")
        else:
            out.append(ch)
    return 'L"' + "".join(out) + '"'


def walk(widget, parent, ox, oy, rows):
    for child in widget.findall("./widget"):
        cls, name = child.get("class"), child.get("name")
        if cls not in KINDS:
            raise SystemExit(f"form_layout.py: {name} is a {cls}, which the Windows window does not make")
        x, y, w, h = rect_of(child)
        kind = "Sketch" if name in PICTURES else KINDS[cls]
        caption = prop(child, "title", "string") if cls == "QGroupBox" else prop(child, "text", "string")
        enabled = prop(child, "enabled", "bool") != "false"
        read_only = prop(child, "readOnly", "bool") == "true"
        item_height = prop(child, "itemHeight", "number")
        rows.append((name, kind, parent, ox + x, oy + y, w, h, caption or "", enabled, read_only,
                     int(item_height) if item_height else 0))
        walk(child, name, ox + x, oy + y, rows)


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    root = ET.parse(sys.argv[1]).getroot()
    form = root.find("./widget")
    _, _, form_w, form_h = rect_of(form)
    central = form.find("./widget[@name='centralwidget']")
    status = form.find("./widget[@class='QStatusBar']")
    status_h = int(status.find("./property[@name='minimumSize']/size/height").text)
    font = form.find("./property[@name='font']/font")
    points = int(font.find("pointsize").text)
    title = prop(form, "windowTitle", "string")
    # The memo's background: the Base role of its palette.
    base = form.find(".//widget[@name='Memo1']/property[@name='palette']/palette/active/colorrole[@role='Base']"
                     "/brush/color")
    memo_rgb = tuple(int(base.find(part).text) for part in ("red", "green", "blue"))
    rows = []
    walk(central, "", 0, 0, rows)
    # The order Tab visits the form's controls (Qt Designer's tab order).
    tab_order = [node.text for node in root.findall("./tabstops/tabstop")]
    names = {row[0] for row in rows}
    for name in tab_order:
        if name not in names:
            raise SystemExit(f"form_layout.py: the tab order names {name}, which the form does not have")

    out = [
        "// Written by win/form_layout.py from app/Unit1.ui; do not edit.",
        f"constexpr int kFormWidth = {form_w};",
        f"constexpr int kFormHeight = {form_h};",
        f"constexpr int kStatusBarHeight = {status_h};",
        f"constexpr int kFormFontPoints = {points};",
        f"constexpr const wchar_t* kFormTitle = {c_string(title)};",
        f"constexpr COLORREF kMemoColour = RGB({memo_rgb[0]}, {memo_rgb[1]}, {memo_rgb[2]});",
        "constexpr FormControl kFormControls[] = {",
    ]
    for name, kind, parent, x, y, w, h, caption, enabled, read_only, item_height in rows:
        out.append(f"    {{L\"{name}\", ControlKind::{kind}, L\"{parent}\", {{{x}, {y}, {w}, {h}}}, {c_string(caption)}, "
                   f"{str(enabled).lower()}, {str(read_only).lower()}, {item_height}}},")
    out.append("};")
    out.append("constexpr const wchar_t* kTabOrder[] = {")
    out.extend(f"    L\"{name}\"," for name in tab_order)
    out.append("};")
    with open(sys.argv[2], "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
