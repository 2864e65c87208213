#!/usr/bin/env python3
"""Writes the catalogue, the descriptions and the factory patches of the data folder.

    python3 tools/datagen/gen.py [data/File]

The output is committed; the build only copies it. Everything is deterministic, so running the
script again on unchanged tables gives the same files.
"""

import os
import random
import sys
from xml.sax.saxutils import quoteattr

import catalogue as cat
import presets as pre
import texts

PAGE_W, PAGE_H = 448, 266
CELL_W = 72
KNOB_SIZE = 48
SWITCH_W, SWITCH_H = 44, 28
COMBOX_W, COMBOX_H = 110, 72


def fmt(value):
    if isinstance(value, float) and value.is_integer():
        value = int(value)
    return str(value)


def attrs(pairs):
    return " ".join("{}={}".format(k, quoteattr(fmt(v))) for k, v in pairs)


def cells(control):
    return 2 if control["tag"] == "Combox" else 1


def grid_layout(controls):
    """Centres of the controls on the generic page: rows of up to six cells, centred."""
    total = sum(cells(c) for c in controls)
    rows = max(1, -(-total // 6))
    per_row = -(-total // rows)
    layout, row, used = [], [], 0
    for control in controls:
        if used + cells(control) > per_row and row:
            layout.append(row)
            row, used = [], 0
        row.append(control)
        used += cells(control)
    layout.append(row)
    assert len(layout) <= 3, "too many controls for the page"
    row_centres = {1: [133], 2: [90, 176], 3: [50, 133, 216]}[len(layout)]
    centres = {}
    for r, row in enumerate(layout):
        width = sum(cells(c) for c in row) * CELL_W
        x = (PAGE_W - width) / 2
        for control in row:
            w = cells(control) * CELL_W
            centres[id(control)] = (int(x + w / 2), row_centres[r])
            x += w
    return centres


def cab_layout(controls):
    knobs = [c for c in controls if c["tag"] == "Knob"]
    centres = {id(k): (285 + 65 * i, 60) for i, k in enumerate(knobs)}
    for c in controls:
        centres.setdefault(id(c), (358, 185) if c["tag"] == "Combox" else (0, 0))
    return centres


def control_xml(control, param_id, centre, band_index, band_count):
    tag = control["tag"]
    common = [("Name", control["Name"]), ("ID", param_id)]
    cx, cy = centre
    if tag == "Knob":
        dmin, dmax = control["Display"] or (control["Min"], control["Max"])
        return "<Knob {}/>".format(attrs(common + [
            ("CenterX", cx), ("CenterY", cy), ("SizeW", KNOB_SIZE), ("SizeH", KNOB_SIZE),
            ("Image", "Knob/knob.png"), ("Frames", cat.KNOB_FRAMES),
            ("DisplayMin", dmin), ("DisplayMax", dmax), ("Min", control["Min"]), ("Max", control["Max"]),
            ("Step", 1), ("DefaultValue", control["Default"]), ("type", control["type"]),
            ("valueType", control["valueType"])] + ([("bind", control["bind"])] if control["bind"] else [])))
    if tag == "Switch":
        picture = "power" if control["SubType"] == "Power" else "param"
        return "<Switch {}/>".format(attrs(common + [
            ("CenterX", cx), ("CenterY", cy - 4), ("SizeW", SWITCH_W), ("SizeH", SWITCH_H),
            ("On", "Switch/{}_switch_on.png".format(picture)), ("Off", "Switch/{}_switch_off.png".format(picture)),
            ("SubType", control["SubType"]), ("DefaultValue", control["Default"])]))
    if tag == "Combox":
        items = []
        for i, item in enumerate(control["Items"]):
            item_attrs = [("Name", item)]
            if control["Images"]:
                item_attrs.append(("Image", control["Images"][i]))
            items.append("        <Item {}/>".format(attrs(item_attrs)))
        return "<Combox {}>\n{}\n      </Combox>".format(attrs(common + [
            ("CenterX", cx), ("CenterY", cy - 15), ("SizeW", COMBOX_W), ("SizeH", COMBOX_H),
            ("DefaultValue", control["Default"])]), "\n".join(items))
    if tag == "Slider":
        dmin, dmax = control["Display"]
        if control["Name"] == "Volume":
            geometry = [("X", 100), ("Y", 225), ("SizeW", 300), ("SizeH", 24)]
            image = "ButtonImage/volume_slider.png"
        else:
            spacing = 380 / band_count
            geometry = [("X", int(35 + spacing * band_index + (spacing - 25) / 2)), ("Y", 32),
                        ("SizeW", 25), ("SizeH", 150)]
            image = "ButtonImage/eq_slider.png"
        return "<Slider {}/>".format(attrs(common + geometry + [
            ("Image", image), ("DisplayMin", dmin), ("DisplayMax", dmax), ("Min", control["Min"]),
            ("Max", control["Max"]), ("Step", 1), ("DefaultValue", control["Default"])]))
    if tag == "TextEditor":
        return "<TextEditor {}/>".format(attrs(common + [
            ("CenterX", 0), ("CenterY", 0), ("SizeW", 0), ("SizeH", 0), ("DisplayMin", control["Min"]),
            ("DisplayMax", control["Max"]), ("Min", control["Min"]), ("Max", control["Max"]),
            ("DefaultValue", control["Default"])]))
    raise ValueError(tag)


def build_entries():
    """Every catalogue entry with its module, position, code and attributes."""
    entries = {m: [] for m in cat.MODULES}
    for module in cat.MODULES:
        children = {}
        for index, effect in enumerate(cat.EFFECTS[module]):
            name, category, controls = effect[0], effect[1], effect[2]
            eq_type = effect[3] if len(effect) > 3 else 0
            if module == "EQ":
                base, child = 0, cat.EQ_CODES[index]
                kind = 1 if name == "Para EQ" else 3
            else:
                base = cat.CATEGORY_BASE[category]
                children[category] = children.get(category, 0) + 1
                child = children[category]
                kind = 2 if module == "CAB" else 1
            entries[module].append({"module": module, "name": name, "category": category, "controls": controls,
                                    "base": base, "child": child, "type": kind, "eqType": eq_type,
                                    "image": "Image/{}/{}.png".format(module, name)})
        if module == "CAB":
            for slot in range(cat.USER_IR_SLOTS):
                entries[module].append({"module": module, "name": "", "category": "User IR",
                                        "controls": cat.cabinet_controls(), "base": cat.USER_IR_BASE, "child": slot,
                                        "type": 2, "eqType": 0, "image": "Image/CAB/User IR.png"})
    for module in cat.MODULES:
        for index, entry in enumerate(entries[module]):
            entry["index"] = index
            entry["code"] = entry["base"] + entry["child"]
    return entries


def write_algorithms(entries, path):
    out = ['<?xml version="1.0" encoding="UTF-8"?>', "<!-- Generated by tools/datagen/gen.py. -->",
           "<Catalogue>", "  <Modules>"]
    for module in cat.MODULES:
        out.append('  <Module Name="{}">'.format(module))
        for entry in entries[module]:
            controls = entry["controls"]
            if module == "CAB":
                centres = cab_layout(controls)
            elif any(c["tag"] == "Slider" for c in controls):
                centres = {id(c): (0, 0) for c in controls}
            else:
                centres = grid_layout(controls)
            out.append("    <Algorithm {}>".format(attrs([
                ("Module", module), ("Name", entry["name"]), ("type", entry["type"]), ("EQType", entry["eqType"]),
                ("Image", entry["image"]), ("SizeW", PAGE_W), ("SizeH", PAGE_H), ("Index", entry["index"]),
                ("BaseIndex", entry["base"]), ("ChildIndex", entry["child"]), ("SubType", entry["category"])])))
            bands = [c for c in controls if c["tag"] == "Slider" and c["Name"] != "Volume"]
            for position, control in enumerate(controls):
                band_index = bands.index(control) if control in bands else 0
                out.append("      " + control_xml(control, position + 1, centres[id(control)], band_index,
                                                  len(bands)))
            out.append("    </Algorithm>")
        out.append("  </Module>")
    out += ["  </Modules>", "</Catalogue>", ""]
    write(path, out)


def write_descriptions(entries, path, chinese):
    out = ['<?xml version="1.0" encoding="UTF-8"?>', "<!-- Generated by tools/datagen/gen.py. -->",
           "<Descriptions>", "  <Modules>"]
    for module in cat.MODULES:
        out.append('  <Module Name="{}">'.format(module))
        for entry in entries[module]:
            if entry["category"] == "User IR":
                title, text = "User IR", texts.USER_IR_TEXT[1 if chinese else 0]
            else:
                title = entry["name"]
                text = texts.describe(module, entry["name"], entry["category"], entry["controls"])[1 if chinese else 0]
            out.append("    <Item {}/>".format(attrs([("ID", entry["index"]), ("Name", title),
                                                     ("description", text)])))
        out.append("  </Module>")
    out += ["  </Modules>", "</Descriptions>", ""]
    write(path, out)


def write(path, lines):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data", "File")
    entries = build_entries()
    write_algorithms(entries, os.path.join(folder, "algorithm.xml"))
    write_descriptions(entries, os.path.join(folder, "description.xml"), False)
    write_descriptions(entries, os.path.join(folder, "description_cn.xml"), True)
    write(os.path.join(folder, "preset.xml"), pre.preset_lines(entries, random.Random(300)))


if __name__ == "__main__":
    main()
