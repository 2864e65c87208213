"""The 99 factory patches: each a name and a style; the style picks coherent effects and values."""

from xml.sax.saxutils import quoteattr

import catalogue as cat

# Per style: candidate effect names per module (None: the module is off, with its first candidate
# loaded), the AMP/FX2 gain range and the expression-pedal use.
STYLES = {
    "clean": {"FX1": ["Studio Comp", "Light Comp"], "FX2": None, "AMP": "Clean", "gain": (15, 35),
              "FX3": ["Chorus", "Tri Chorus", "Tremolo", "Vibrato"], "DLY": ["Digital Delay", "Analog Delay"],
              "RVB": ["Room", "Spring", "Small Hall", "Plate"], "cab": ["Open", "Bright", "Vintage"]},
    "crunch": {"FX1": None, "FX2": ["Warm Overdrive", "Transparent Drive", "Crunch Box"], "AMP": "Crunch",
               "gain": (45, 65), "FX3": None, "DLY": ["Analog Delay", "Slapback", "Tape Echo"],
               "RVB": ["Room", "Studio", "Plate"], "cab": ["Classic", "Vintage", "Warm"]},
    "blues": {"FX1": ["Light Comp"], "FX2": ["Blues Drive", "Tube Drive", "Smooth Drive"], "AMP": "Crunch",
              "gain": (40, 60), "FX3": None, "DLY": ["Analog Delay", "Tape Echo"],
              "RVB": ["Spring", "Room", "Small Hall"], "cab": ["Vintage", "Warm", "Open"]},
    "rock": {"FX1": None, "FX2": ["Classic Distortion", "Hot Distortion", "Boost Drive"], "AMP": "Lead",
             "gain": (60, 78), "FX3": None, "DLY": ["Digital Delay", "Analog Delay"],
             "RVB": ["Studio", "Small Hall", "Plate"], "cab": ["Classic", "Modern", "Tight"]},
    "metal": {"FX1": None, "FX2": ["Metal Distortion", "Modern Distortion", "Mid Hump Drive"], "AMP": "High Gain",
              "gain": (75, 95), "FX3": None, "DLY": ["Digital Delay"], "RVB": ["Room", "Studio"],
              "cab": ["Modern", "Tight", "Dark"], "gate": "Hard Gate"},
    "lead": {"FX1": ["Sustainer", "Studio Comp"], "FX2": ["Smooth Drive", "Mid Hump Drive", "Tube Drive"],
             "AMP": "Lead", "gain": (65, 80), "FX3": ["Deep Chorus", "Detune"],
             "DLY": ["Digital Delay", "Dual Delay", "Mod Delay", "Tape Echo"], "RVB": ["Large Hall", "Plate"],
             "cab": ["Boutique", "Classic", "Studio"], "exp2": "DLY"},
    "ambient": {"FX1": ["Slow Attack", "Light Comp"], "FX2": None, "AMP": "Clean", "gain": (15, 35),
                "FX3": ["Deep Chorus", "Vintage Phaser", "Detune", "Tri Chorus"],
                "DLY": ["Shimmer Delay", "Reverse Delay", "Mod Delay", "Ping Pong"],
                "RVB": ["Shimmer", "Ambient", "Church", "Large Hall"], "cab": ["Open", "Studio"], "exp2": "RVB"},
    "funk": {"FX1": ["Touch Wah", "Auto Wah", "Envelope Filter", "Step Filter"], "FX2": None, "AMP": "Clean",
             "gain": (20, 40), "FX3": ["Phaser", "Pulse Vibe"], "DLY": None, "RVB": ["Room", "Studio"],
             "cab": ["Bright", "Open", "Tight"]},
    "fuzz": {"FX1": None, "FX2": ["Vintage Fuzz", "Octave Fuzz", "Big Fuzz", "Gated Fuzz"], "AMP": "Crunch",
             "gain": (40, 60), "FX3": ["Pulse Vibe", "Vintage Phaser"], "DLY": ["Tape Echo", "Analog Delay"],
             "RVB": ["Spring", "Room"], "cab": ["Vintage", "Classic"]},
    "wah": {"FX1": ["Pedal Wah"], "FX2": ["Warm Overdrive", "Blues Drive"], "AMP": "Crunch", "gain": (50, 65),
            "FX3": None, "DLY": ["Analog Delay"], "RVB": ["Room", "Spring"], "cab": ["Classic", "Vintage"],
            "exp1": "FX1"},
    "acoustic": {"FX1": ["Studio Comp"], "FX2": None, "AMP": "Acoustic", "gain": (15, 25),
                 "FX3": ["Chorus"], "DLY": None, "RVB": ["Studio", "Small Hall", "Room"], "cab": ["Studio"]},
    "bass": {"FX1": ["Squash Comp"], "FX2": ["Bass Drive"], "AMP": "Bass", "gain": (25, 55), "FX3": None,
             "DLY": None, "RVB": ["Room"], "cab": ["Tight", "Modern"], "cabSizes": ["4x10", "2x10"]},
    "special": {"FX1": ["Clean Boost", "Fat Boost"], "FX2": ["Bit Crusher", "Sitar Drive", "Crusher"],
                "AMP": "Clean", "gain": (25, 45),
                "FX3": ["Rotary", "Ring Mod", "Harmonizer", "Octaver", "Pitch Shift", "Slicer", "Auto Pan"],
                "DLY": ["Lo-Fi Delay", "Sweep Echo", "Filter Delay", "Ping Pong"], "RVB": ["Gated Reverb", "Plate"],
                "cab": ["Bright", "Classic"]},
}

PATCHES = [
    ("Glass House", "clean"), ("Arena Rock", "rock"), ("Deep Space", "ambient"), ("First Crunch", "crunch"),
    ("Iron Chug", "metal"), ("Blue Note", "blues"), ("Singing Lead", "lead"), ("Funk Wah", "funk"),
    ("Fuzz Box", "fuzz"), ("Morning Clean", "clean"), ("Garage Days", "crunch"), ("Big Riff", "rock"),
    ("Shimmer Pad", "ambient"), ("Thrash Riff", "metal"), ("Slow Blues", "blues"), ("Violin Tone", "lead"),
    ("Quack Attack", "funk"), ("Octave Fury", "fuzz"), ("Wah Lead", "wah"), ("Sparkle Chorus", "clean"),
    ("Edge of Break", "crunch"), ("Stadium Lead", "rock"), ("Cloud Walk", "ambient"), ("Doom Valley", "metal"),
    ("Delta Burn", "blues"), ("Fusion Run", "lead"), ("Tight Funk", "funk"), ("Sixties Fuzz", "fuzz"),
    ("Acoustic Strum", "acoustic"), ("Jazz Club", "clean"), ("Classic Rock", "crunch"), ("Hot Rod", "rock"),
    ("Frozen Lake", "ambient"), ("Modern Metal", "metal"), ("Smoky Bar", "blues"), ("Smooth Solo", "lead"),
    ("Disco Strut", "funk"), ("Gated Buzz", "fuzz"), ("Rotary Organ", "special"), ("Clean Tremolo", "clean"),
    ("Honey Rhythm", "crunch"), ("Rock Anthem", "rock"), ("Slow Swell", "ambient"), ("Drop Tune", "metal"),
    ("Midnight Blues", "blues"), ("Long Sustain", "lead"), ("Envelope Groove", "funk"), ("Wall of Fuzz", "fuzz"),
    ("Bass Clean", "bass"), ("Studio Clean", "clean"), ("Power Chords", "crunch"), ("Stack Attack", "rock"),
    ("Starfield", "ambient"), ("Tight Palm", "metal"), ("Shuffle Time", "blues"), ("Echo Lead", "lead"),
    ("Step Groove", "funk"), ("Vintage Buzz", "fuzz"), ("Ring Bells", "special"), ("Silver Lining", "clean"),
    ("Crunch Echo", "crunch"), ("Loud And Proud", "rock"), ("Dream State", "ambient"), ("Heavy Steel", "metal"),
    ("Bent Strings", "blues"), ("Soaring Lead", "lead"), ("Wah Rhythm", "wah"), ("Campfire", "acoustic"),
    ("Warm Room", "clean"), ("Open Road", "crunch"), ("Highway Lead", "rock"), ("Ocean Floor", "ambient"),
    ("Blast Beat", "metal"), ("Lo-Fi Radio", "special"), ("Night Solo", "lead"), ("Harmony Lead", "special"),
    ("Bass Grit", "bass"), ("Surf Spring", "clean"), ("Brown Crunch", "crunch"), ("Sky Lead", "lead"),
    ("Reverse Dream", "ambient"), ("Black Stack", "metal"), ("Octave Down", "special"), ("Wah Talk", "wah"),
    ("Nylon Mood", "acoustic"), ("Chime Arp", "clean"), ("Pub Stage", "crunch"), ("Pitch Up", "special"),
    ("Chug Machine", "metal"), ("Ping Pong", "special"), ("Tape Memory", "blues"), ("Country Picker", "clean"),
    ("Slapback Rock", "crunch"), ("Sitar Drone", "special"), ("Pedal Sweep", "wah"), ("Bright Strum", "clean"),
    ("Retro Stack", "rock"), ("Quiet Street", "clean"), ("Last Call", "lead"),
]

# Patches whose names promise a particular effect get it (switched on).
OVERRIDES = {
    "Glass House": {"AMP": "Glass Clean"}, "Sparkle Chorus": {"FX3": "Chorus"}, "Jazz Club": {"AMP": "Jazz Clean"},
    "Clean Tremolo": {"FX3": "Tremolo"}, "Studio Clean": {"AMP": "Studio Clean"}, "Silver Lining": {"AMP": "Silver Clean"},
    "Warm Room": {"AMP": "Warm Clean", "RVB": "Room"}, "Surf Spring": {"RVB": "Spring", "FX3": "Opto Tremolo"},
    "Chime Arp": {"AMP": "Chime Clean", "DLY": "Dual Delay"}, "Country Picker": {"FX1": "Squash Comp", "DLY": "Slapback"},
    "Blue Note": {"AMP": "Blues Combo"}, "Tape Memory": {"DLY": "Tape Echo"}, "Slapback Rock": {"DLY": "Slapback"},
    "Singing Lead": {"AMP": "Singing Lead"}, "Violin Tone": {"AMP": "Violin Lead", "FX1": "Slow Attack"},
    "Fusion Run": {"AMP": "Fusion Lead"}, "Echo Lead": {"DLY": "Tape Echo"}, "Modern Metal": {"AMP": "Modern Metal"},
    "Doom Valley": {"AMP": "Doom Stack"}, "Thrash Riff": {"AMP": "Thrash Stack"}, "Funk Wah": {"FX1": "Auto Wah"},
    "Quack Attack": {"FX1": "Touch Wah"}, "Envelope Groove": {"FX1": "Envelope Filter"}, "Step Groove": {"FX1": "Step Filter"},
    "Octave Fury": {"FX2": "Octave Fuzz"}, "Vintage Buzz": {"FX2": "Vintage Fuzz"}, "Gated Buzz": {"FX2": "Gated Fuzz"},
    "Shimmer Pad": {"RVB": "Shimmer"}, "Reverse Dream": {"DLY": "Reverse Delay"}, "Slow Swell": {"FX1": "Slow Attack"},
    "Bass Clean": {"AMP": "Bass Clean"}, "Bass Grit": {"AMP": "Bass Drive"}, "Rotary Organ": {"FX3": "Rotary"},
    "Ring Bells": {"FX3": "Ring Mod"}, "Lo-Fi Radio": {"FX2": "Bit Crusher", "DLY": "Lo-Fi Delay"},
    "Harmony Lead": {"FX3": "Harmonizer", "AMP": "Lead Stack"}, "Octave Down": {"FX3": "Octaver"},
    "Pitch Up": {"FX3": "Pitch Shift"}, "Ping Pong": {"DLY": "Ping Pong"}, "Sitar Drone": {"FX2": "Sitar Drive"},
    "Frozen Lake": {"RVB": "Church"}, "Wah Talk": {"FX1": "Pedal Wah"}, "Pedal Sweep": {"FX1": "Pedal Wah"},
}

SYNC_TIME = 800  # the "1/4" position of a 1..2000 ms time knob in note-division mode


def find(entries, module, name):
    for entry in entries[module]:
        if entry["name"] == name:
            return entry
    raise KeyError((module, name))


def pick(rng, options):
    return options[rng.randrange(len(options))]


def control_value(rng, control, style, module):
    lo, hi = control["Min"], control["Max"]
    name = control["Name"]
    if control["tag"] == "Switch":
        return control["Default"]
    if control["tag"] == "Combox":
        return rng.randrange(len(control["Items"])) if rng.random() < 0.3 else control["Default"]
    if name == "Gain" and module in ("AMP", "FX2"):
        low, high = style["gain"]
        return max(lo, min(hi, rng.randint(low, high)))
    span = hi - lo
    jitter = int(round(span * 0.12))
    return max(lo, min(hi, control["Default"] + rng.randint(-jitter, jitter)))


def module_choice(rng, entries, style, module, patch_name):
    """(entry, switched on) for one module of a patch."""
    forced = OVERRIDES.get(patch_name, {}).get(module)
    if forced:
        return find(entries, module, forced), True
    if module == "AMP":
        return pick(rng, [e for e in entries["AMP"] if e["category"] == style["AMP"]]), True
    if module == "NR":
        return find(entries, "NR", style.get("gate", pick(rng, ["Noise Gate", "Noise Reducer"]))), \
            style.get("gate") is not None or style["AMP"] in ("Lead", "Crunch")
    if module == "CAB":
        sizes = style.get("cabSizes", ["1x12", "2x12"] if style["AMP"] in ("Clean", "Crunch", "Acoustic") else
                          ["4x12", "2x12"])
        return find(entries, "CAB", pick(rng, style["cab"]) + " " + pick(rng, sizes)), True
    if module == "EQ":
        on = rng.random() < 0.35
        return pick(rng, entries["EQ"]), on
    options = style[module]
    if options is None:
        fallback = {"FX1": "Studio Comp", "FX2": "Warm Overdrive", "FX3": "Chorus", "DLY": "Digital Delay",
                    "RVB": "Room"}[module]
        return find(entries, module, fallback), False
    return find(entries, module, pick(rng, options)), True


def param_lines(rng, entry, style, module, synced):
    lines = []
    for index, control in enumerate(entry["controls"]):
        value = control_value(rng, control, style, module)
        if control["Name"] == "Sync" and control["tag"] == "Switch":
            value = 1 if synced else 0
        if control["Name"] == "Time" and synced:
            value = SYNC_TIME
        lines.append('        <Param Name={} ID="{}" value="{}"/>'.format(quoteattr(control["Name"]), index, value))
    return lines


def exp_target(tag, module_id=0, code=-1, param=-1, lo=0, hi=100, curve=0):
    return '        <{} moduleID="{}" effectIndex="{}" targetIndex="{}" minValue="{}" maxValue="{}" curve="{}"/>'.format(
        tag, module_id, code, param, lo, hi, curve)


def param_index(entry, name):
    return [c["Name"] for c in entry["controls"]].index(name)


def block_lines(rng, style, chosen):
    ctrl = {m: False for m in cat.MODULES}
    for module in ("FX2", "DLY", "FX3"):
        if chosen[module][1] and rng.random() < 0.5:
            ctrl[module] = True
    exp1 = "exp1" in style
    lines = ['      <Block Module="ControlAndEXP">',
             '        <Target {} EXP1="{}" VolumeMin="0" VolumeMax="100" VolumeCurve="0"/>'.format(
                 " ".join('{}="{}"'.format(m, int(ctrl[m])) for m in cat.MODULES), int(exp1))]
    targets = [exp_target("EXP1Target{}".format(i)) for i in range(1, 5)]
    if exp1:
        wah = chosen["FX1"][0]
        targets[0] = exp_target("EXP1Target1", cat.MODULES.index("FX1") + 1, wah["code"], param_index(wah, "Position"))
    lines += targets
    seconds = [exp_target("EXP2Target{}".format(i)) for i in range(1, 5)]
    if "exp2" in style:
        module = style["exp2"]
        entry = chosen[module][0]
        seconds[0] = exp_target("EXP2Target1", cat.MODULES.index(module) + 1, entry["code"],
                                param_index(entry, "Mix"), 10, 70, 1)
    lines += seconds
    lines.append("      </Block>")
    return lines


def preset_lines(entries, rng):
    assert len(PATCHES) == 99, len(PATCHES)
    assert len({name for name, _ in PATCHES}) == 99
    out = ['<?xml version="1.0" encoding="UTF-8"?>', "<!-- Generated by tools/datagen/gen.py. -->",
           "<PresetList>", "  <Presets>", '    <Group TypeName="Factory Preset">']
    for number, (name, style_name) in enumerate(PATCHES):
        assert len(name) <= 16 and name.isascii(), name
        style = STYLES[style_name]
        chosen = {m: module_choice(rng, entries, style, m, name) for m in cat.MODULES}
        out.append('    <Preset Name={} ID="{}" volume="{}" delteted="0">'.format(quoteattr(name), number,
                                                                                 rng.randint(60, 80)))
        for module in cat.MODULES:
            entry, on = chosen[module]
            synced = module in ("DLY", "FX3") and any(c["Name"] == "Sync" for c in entry["controls"]) \
                and rng.random() < 0.3
            out.append('      <Effect Module="{}" Name={} type="{}" switch="{}" code="{}">'.format(
                module, quoteattr(entry["name"]), entry["type"], int(on), entry["code"]))
            out += param_lines(rng, entry, style, module, synced and module == "DLY")
            out.append("      </Effect>")
        out += block_lines(rng, style, chosen)
        out.append("    </Preset>")
    out += ["    </Group>", "  </Presets>", "</PresetList>", ""]
    return out
