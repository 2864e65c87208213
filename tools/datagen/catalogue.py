"""The effect catalogue: every module's effect types with their parameter controls.

Each effect is a name, a category and a list of controls. Layout, IDs, codes and indexes are
assigned by the writer, so the tables here only say what an effect has.
"""

KNOB_FRAMES = 61  # frames of Knob/knob.png; tools/assetgen/Knobs.cpp draws the same count

MODULES = ["FX1", "FX2", "AMP", "NR", "CAB", "EQ", "FX3", "DLY", "RVB"]


def knob(name, lo=0, hi=100, default=None, display=None, kind=0, value_type=0, bind=""):
    """A knob whose unit range is lo..hi; display is an optional (min, max) shown instead."""
    return {"tag": "Knob", "Name": name, "Min": lo, "Max": hi,
            "Default": (lo + hi) // 2 if default is None else default,
            "Display": display, "type": kind, "valueType": value_type, "bind": bind}


def switch(name, sub_type="Param", default=0):
    return {"tag": "Switch", "Name": name, "SubType": sub_type, "Default": default, "Min": 0, "Max": 1}


def combox(name, items, default=0, images=None):
    return {"tag": "Combox", "Name": name, "Items": items, "Default": default, "Images": images,
            "Min": 0, "Max": len(items) - 1}


def fader(name, lo=0, hi=24, default=12, display=(-12, 12)):
    return {"tag": "Slider", "Name": name, "Min": lo, "Max": hi, "Default": default, "Display": display}


def hidden(name, default):
    return {"tag": "TextEditor", "Name": name, "Min": 0, "Max": 100, "Default": default}


def level(default=50):
    return knob("Level", 0, 100, default)


def mix(default=30):
    return knob("Mix", 0, 100, default)


GAIN_DB = (-12, 12)  # shown range of gain knobs stored as 0..24


# ----------------------------------------------------------------------------------------------
# FX1: dynamics, filters and boosts in front of the amp.
def compressor(name):
    return (name, "Dynamics", [knob("Sustain", 0, 100, 50), knob("Attack", 0, 100, 40), knob("Tone", 0, 100, 50),
                               level(50), switch("Soft Knee", default=1)])


FX1 = [
    compressor("Studio Comp"),
    compressor("Squash Comp"),
    compressor("Light Comp"),
    ("Peak Limiter", "Dynamics", [knob("Threshold", 0, 60, 20, value_type=2), knob("Release", 0, 100, 40),
                                  knob("Ratio", 0, 10, 6), level(50)]),
    ("Sustainer", "Dynamics", [knob("Sustain", 0, 100, 60), knob("Attack", 0, 100, 30),
                               knob("Blend", 0, 100, 70), level(50)]),
    ("Auto Wah", "Filter", [knob("Sense", 0, 100, 50), knob("Range", 0, 100, 60), knob("Peak", 0, 100, 50),
                            knob("Rate", 0, 100, 40), mix(100),
                            combox("Mode", ["Low Pass", "Band Pass"], 1)]),
    ("Touch Wah", "Filter", [knob("Sense", 0, 100, 60), knob("Peak", 0, 100, 50), knob("Decay", 0, 100, 40),
                             level(50), combox("Direction", ["Up", "Down"], 0)]),
    ("Pedal Wah", "Filter", [knob("Position", 0, 100, 50), knob("Low Freq", 0, 100, 20),
                             knob("High Freq", 0, 100, 80), knob("Peak", 0, 100, 60), level(50)]),
    ("Envelope Filter", "Filter", [knob("Sense", 0, 100, 55), knob("Resonance", 0, 100, 60),
                                   knob("Decay", 0, 100, 45), mix(80), level(50),
                                   combox("Type", ["Low Pass", "Band Pass", "High Pass"], 0)]),
    ("Step Filter", "Filter", [knob("Rate", 0, 100, 50), knob("Depth", 0, 100, 70), knob("Resonance", 0, 100, 50),
                               mix(100), level(50), combox("Steps", ["4", "8", "16"], 1)]),
    ("Clean Boost", "Boost", [knob("Gain", 0, 100, 40), knob("Bass", 0, 24, 12, GAIN_DB),
                              knob("Treble", 0, 24, 12, GAIN_DB), level(60)]),
    ("Treble Boost", "Boost", [knob("Gain", 0, 100, 50), knob("Tone", 0, 100, 70), level(55)]),
    ("Mid Boost", "Boost", [knob("Gain", 0, 100, 50), knob("Mid Freq", 0, 100, 40, kind=1),
                            knob("Mid", 0, 24, 18, GAIN_DB), level(55)]),
    ("Fat Boost", "Boost", [knob("Gain", 0, 100, 45), knob("Body", 0, 100, 60), knob("Tone", 0, 100, 50),
                            level(55), switch("Bright")]),
    ("Slow Attack", "Dynamics", [knob("Attack", 0, 100, 60), knob("Sense", 0, 100, 50), level(50)]),
]


# ----------------------------------------------------------------------------------------------
# FX2: overdrives, distortions and fuzzes.
def drive(name, category="Overdrive", extra=()):
    return (name, category, [knob("Gain", 0, 100, 50), knob("Tone", 0, 100, 50), level(50)] + list(extra))


FX2 = [
    drive("Warm Overdrive"),
    drive("Transparent Drive", extra=[knob("Bass", 0, 24, 12, GAIN_DB), knob("Treble", 0, 24, 12, GAIN_DB)]),
    drive("Blues Drive"),
    drive("Tube Drive", extra=[knob("Bias", 0, 100, 50)]),
    drive("Smooth Drive"),
    drive("Mid Hump Drive", extra=[knob("Mid", 0, 24, 16, GAIN_DB)]),
    drive("Crunch Box"),
    drive("Boost Drive", extra=[switch("Boost")]),
    drive("Hot Distortion", "Distortion"),
    drive("Classic Distortion", "Distortion"),
    drive("Modern Distortion", "Distortion", [knob("Bass", 0, 24, 12, GAIN_DB), knob("Mid", 0, 24, 10, GAIN_DB),
                                              knob("Treble", 0, 24, 12, GAIN_DB)]),
    drive("Metal Distortion", "Distortion", [knob("Low", 0, 24, 14, GAIN_DB), knob("High", 0, 24, 13, GAIN_DB),
                                             switch("Tight", default=1)]),
    drive("Crusher", "Distortion"),
    drive("Vintage Fuzz", "Fuzz"),
    drive("Octave Fuzz", "Fuzz", [knob("Octave", 0, 100, 60)]),
    drive("Big Fuzz", "Fuzz", [knob("Sustain", 0, 100, 70)]),
    drive("Gated Fuzz", "Fuzz", [knob("Gate", 0, 100, 40)]),
    drive("Bass Drive", "Overdrive", [knob("Blend", 0, 100, 50)]),
    ("Bit Crusher", "Lo-Fi", [knob("Bits", 1, 16, 8), knob("Rate", 0, 100, 50), mix(70), level(50)]),
    drive("Sitar Drive", "Overdrive", [knob("Buzz", 0, 100, 50)]),
]


# ----------------------------------------------------------------------------------------------
# AMP: preamp and power amp models.
def amp(name, category, gain, bright=False, extra=()):
    controls = [knob("Gain", 0, 100, gain), knob("Bass", 0, 100, 50), knob("Middle", 0, 100, 50),
                knob("Treble", 0, 100, 55), knob("Presence", 0, 100, 50), knob("Master", 0, 100, 60)]
    if bright:
        controls.append(switch("Bright"))
    return (name, category, controls + list(extra))


AMP = [
    amp("Crystal Clean", "Clean", 25, True),
    amp("Glass Clean", "Clean", 30, True),
    amp("Warm Clean", "Clean", 30),
    amp("Jazz Clean", "Clean", 20, extra=[knob("Depth", 0, 100, 40)]),
    amp("Studio Clean", "Clean", 25),
    amp("Bright Combo", "Clean", 35, True),
    amp("Vintage Combo", "Clean", 40),
    amp("Small Combo", "Clean", 45),
    amp("Chime Clean", "Clean", 35, True),
    amp("Silver Clean", "Clean", 30, True),
    amp("Chime Crunch", "Crunch", 55, True),
    amp("Classic Crunch", "Crunch", 60),
    amp("Vintage Stack", "Crunch", 60),
    amp("Blues Combo", "Crunch", 50),
    amp("Blues Drive", "Crunch", 60),
    amp("Edge Crunch", "Crunch", 55),
    amp("Honey Crunch", "Crunch", 58),
    amp("Cream Crunch", "Crunch", 62),
    amp("Warm Stack", "Crunch", 65),
    amp("Plain Crunch", "Crunch", 55),
    amp("Rock Stack", "Lead", 70),
    amp("Hot Stack", "Lead", 75),
    amp("Modern Stack", "Lead", 72),
    amp("Lead Stack", "Lead", 75),
    amp("Boutique Lead", "Lead", 70),
    amp("Smooth Lead", "Lead", 68),
    amp("Violin Lead", "Lead", 72),
    amp("Fusion Lead", "Lead", 65),
    amp("Singing Lead", "Lead", 70),
    amp("High Gain Red", "High Gain", 80, extra=[knob("Depth", 0, 100, 55)]),
    amp("High Gain Blue", "High Gain", 80, extra=[knob("Depth", 0, 100, 55)]),
    amp("Metal Stack", "High Gain", 85, extra=[knob("Depth", 0, 100, 60)]),
    amp("Modern Metal", "High Gain", 85, extra=[knob("Depth", 0, 100, 60), switch("Tight", default=1)]),
    amp("Thrash Stack", "High Gain", 88, extra=[knob("Depth", 0, 100, 60)]),
    amp("Doom Stack", "High Gain", 90, extra=[knob("Depth", 0, 100, 70)]),
    amp("Bass Clean", "Bass", 30, extra=[knob("Low Mid", 0, 100, 50)]),
    amp("Bass Drive", "Bass", 60, extra=[knob("Low Mid", 0, 100, 50)]),
    amp("Acoustic Sim", "Acoustic", 20, extra=[knob("Body", 0, 100, 60)]),
    amp("Tube Preamp", "Clean", 40),
    amp("Solid State Lead", "Lead", 70),
]


# ----------------------------------------------------------------------------------------------
NR = [
    ("Noise Gate", "Gate", [knob("Threshold", 0, 80, 40, value_type=2), knob("Release", 0, 100, 30),
                            knob("Depth", 0, 100, 100)]),
    ("Noise Reducer", "Gate", [knob("Threshold", 0, 80, 30, value_type=2), knob("Release", 0, 100, 50),
                               knob("Depth", 0, 100, 60)]),
    ("Hard Gate", "Gate", [knob("Threshold", 0, 80, 50, value_type=2), knob("Attack", 0, 100, 10),
                           knob("Release", 0, 100, 15)]),
]


# ----------------------------------------------------------------------------------------------
# CAB: 70 cabinets, then ten user impulse-response slots with codes 144..153 and empty names.
MIC_TYPES = ["Dynamic", "Condenser", "Ribbon", "Small Condenser"]
CAB_SIZES = ["1x8", "1x10", "1x12", "2x10", "2x12", "4x10", "4x12"]
CAB_VOICES = ["Vintage", "Modern", "Bright", "Warm", "Dark", "Tight", "Open", "Boutique", "Studio", "Classic"]
USER_IR_SLOTS = 10
USER_IR_BASE = 144


def cabinet_controls():
    return [combox("Mic Type", MIC_TYPES, 0, ["MIC/" + m + ".png" for m in MIC_TYPES]),
            knob("Level", 0, 100, 60),
            hidden("Position X", 50), hidden("Position Y", 50), hidden("Position Z", 20),
            knob("Low Cut", 0, 100, 10), knob("High Cut", 0, 100, 80)]


CAB = [(voice + " " + size, "Cabinet", cabinet_controls()) for size in CAB_SIZES for voice in CAB_VOICES]


# ----------------------------------------------------------------------------------------------
# EQ: band EQs edited on faders, the parametric EQ on knobs.
def band_eq(name, bands, eq_type=2):
    return (name, "EQ", [fader(b) for b in bands] + [fader("Volume", 0, 100, 50, (0, 100))], eq_type)


EQ = [
    band_eq("Band EQ 5", ["100", "400", "800", "2k", "5k"]),
    band_eq("Band EQ 7", ["100", "200", "400", "800", "1.6k", "3.2k", "6.4k"]),
    band_eq("Band EQ 10", ["31", "62", "125", "250", "500", "1k", "2k", "4k", "8k", "16k"]),
    ("Para EQ", "EQ", [knob("Low", 0, 24, 12, GAIN_DB), knob("Mid Freq", 0, 100, 40, kind=1),
                       knob("Mid", 0, 24, 12, GAIN_DB), knob("Mid Q", 1, 10, 4), knob("High", 0, 24, 12, GAIN_DB),
                       knob("Volume", 0, 100, 50)], 0),
    band_eq("Tone Stack EQ", ["Bass", "Middle", "Treble"], 1),
]
EQ_CODES = [1, 2, 3, 4, 5]  # "Para EQ" is code 4


# ----------------------------------------------------------------------------------------------
# FX3: modulation and pitch.
def modulation(name, extra=(), synced=True):
    controls = [knob("Rate", 0, 100, 40, bind="Sync" if synced else ""), knob("Depth", 0, 100, 50)]
    controls += list(extra)
    controls += [mix(50), level(50)]
    if synced:
        controls.append(switch("Sync", "Power"))
    return controls


FX3 = [
    ("Chorus", "Modulation", modulation("Chorus", [knob("Tone", 0, 100, 50)])),
    ("Deep Chorus", "Modulation", modulation("Deep Chorus", [knob("Pre Delay", 0, 100, 30)])),
    ("Tri Chorus", "Modulation", modulation("Tri Chorus", [knob("Spread", 0, 100, 70)])),
    ("Flanger", "Modulation", modulation("Flanger", [knob("Feedback", 0, 100, 60), knob("Manual", 0, 100, 50)])),
    ("Jet Flanger", "Modulation", modulation("Jet Flanger", [knob("Feedback", 0, 100, 80)])),
    ("Phaser", "Modulation", modulation("Phaser", [knob("Feedback", 0, 100, 40),
                                                   combox("Stages", ["4", "8", "12"], 0)])),
    ("Vintage Phaser", "Modulation", modulation("Vintage Phaser", [knob("Colour", 0, 100, 50)])),
    ("Step Phaser", "Modulation", modulation("Step Phaser", [knob("Steps", 1, 16, 8)])),
    ("Pulse Vibe", "Modulation", modulation("Pulse Vibe", [knob("Intensity", 0, 100, 60)])),
    ("Tremolo", "Modulation", modulation("Tremolo", [combox("Wave", ["Sine", "Triangle", "Square"], 0)])),
    ("Opto Tremolo", "Modulation", modulation("Opto Tremolo", [knob("Shape", 0, 100, 50)])),
    ("Vibrato", "Modulation", modulation("Vibrato", [knob("Rise", 0, 100, 0)])),
    ("Rotary", "Modulation", [knob("Speed", 0, 100, 30), knob("Drive", 0, 100, 30), knob("Balance", 0, 100, 50),
                              mix(80), level(50), combox("Rotor", ["Slow", "Fast"], 0)]),
    ("Ring Mod", "Modulation", [knob("Freq", 0, 100, 40, kind=1), knob("Tone", 0, 100, 50), mix(50), level(50)]),
    ("Auto Pan", "Modulation", modulation("Auto Pan", [knob("Width", 0, 100, 80)])),
    ("Slicer", "Modulation", modulation("Slicer", [combox("Pattern", ["1", "2", "3", "4"], 0)])),
    ("Pitch Shift", "Pitch", [knob("Pitch", 0, 24, 12, GAIN_DB), knob("Fine", 0, 100, 50), mix(50), level(50)]),
    ("Harmonizer", "Pitch", [knob("Interval", 0, 24, 16, GAIN_DB), combox("Key", ["C", "D", "E", "G"], 0),
                             combox("Scale", ["Major", "Minor"], 0), mix(40), level(50)]),
    ("Octaver", "Pitch", [knob("Octave Down", 0, 100, 60), knob("Octave Up", 0, 100, 0), knob("Dry", 0, 100, 70),
                          level(50)]),
    ("Detune", "Pitch", [knob("Detune", 0, 100, 30), knob("Pre Delay", 0, 100, 20), mix(50), level(50)]),
]


# ----------------------------------------------------------------------------------------------
# DLY: every delay has a tempo sync that turns its time knob into note divisions.
def delay(extra=(), feedback=35):
    return [knob("Time", 1, 2000, 400, bind="Sync"), knob("Feedback", 0, 100, feedback), mix(30)] + \
        list(extra) + [switch("Sync", "Power")]


DLY = [
    ("Digital Delay", "Delay", delay([knob("Tone", 0, 100, 60)])),
    ("Analog Delay", "Delay", delay([knob("Tone", 0, 100, 40), knob("Mod", 0, 100, 20)])),
    ("Tape Echo", "Delay", delay([knob("Wow", 0, 100, 30), knob("Age", 0, 100, 40)])),
    ("Ping Pong", "Delay", delay([knob("Spread", 0, 100, 100)])),
    ("Mod Delay", "Delay", delay([knob("Rate", 0, 100, 30), knob("Depth", 0, 100, 40)])),
    ("Reverse Delay", "Delay", delay([knob("Smooth", 0, 100, 50)], 20)),
    ("Dual Delay", "Delay", delay([knob("Ratio", 0, 100, 50), knob("Balance", 0, 100, 50)])),
    ("Slapback", "Delay", delay([knob("Tone", 0, 100, 50)], 10)),
    ("Lo-Fi Delay", "Delay", delay([knob("Bits", 1, 16, 10), knob("Filter", 0, 100, 40)])),
    ("Sweep Echo", "Delay", delay([knob("Sweep", 0, 100, 50), knob("Rate", 0, 100, 30)])),
    ("Filter Delay", "Delay", delay([knob("Cutoff", 0, 100, 50), knob("Resonance", 0, 100, 40)])),
    ("Shimmer Delay", "Delay", delay([knob("Shimmer", 0, 100, 40), knob("Tone", 0, 100, 60)], 45)),
]


# ----------------------------------------------------------------------------------------------
def reverb(extra=(), decay=50):
    return [knob("Decay", 0, 100, decay), knob("Pre Delay", 0, 100, 20), knob("Tone", 0, 100, 50),
            mix(30)] + list(extra)


RVB = [
    ("Room", "Reverb", reverb([knob("Size", 0, 100, 40)], 30)),
    ("Small Hall", "Reverb", reverb([knob("Low Cut", 0, 100, 20)], 45)),
    ("Large Hall", "Reverb", reverb([knob("Low Cut", 0, 100, 20), knob("High Cut", 0, 100, 70)], 65)),
    ("Church", "Reverb", reverb([knob("Low Cut", 0, 100, 20)], 80)),
    ("Plate", "Reverb", reverb([knob("Damping", 0, 100, 40)], 55)),
    ("Spring", "Reverb", reverb([knob("Dwell", 0, 100, 50), combox("Springs", ["2", "3"], 1)], 40)),
    ("Studio", "Reverb", reverb([knob("Size", 0, 100, 50)], 40)),
    ("Shimmer", "Reverb", reverb([knob("Shimmer", 0, 100, 50), combox("Interval", ["Octave", "Fifth"], 0)], 75)),
    ("Ambient", "Reverb", reverb([knob("Mod", 0, 100, 30), knob("Size", 0, 100, 80)], 85)),
    ("Gated Reverb", "Reverb", reverb([knob("Gate", 0, 100, 50)], 40)),
]

EFFECTS = {"FX1": FX1, "FX2": FX2, "AMP": AMP, "NR": NR, "CAB": CAB, "EQ": EQ, "FX3": FX3, "DLY": DLY, "RVB": RVB}

# Effect codes are BaseIndex + ChildIndex: one base per category, children numbered from 1 in each.
CATEGORY_BASE = {
    "Dynamics": 0, "Filter": 32, "Boost": 64,
    "Overdrive": 0, "Distortion": 32, "Fuzz": 64, "Lo-Fi": 96,
    "Clean": 0, "Crunch": 48, "Lead": 96, "High Gain": 144, "Bass": 192, "Acoustic": 208,
    "Gate": 0, "Cabinet": 0, "EQ": 0,
    "Modulation": 0, "Pitch": 64, "Delay": 0, "Reverb": 0,
}
