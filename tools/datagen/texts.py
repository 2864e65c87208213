"""Description texts of the catalogue entries, in English and Simplified Chinese."""

CONTROL_CN = {
    "Age": "老化", "Attack": "起音", "Balance": "平衡", "Bass": "低音", "Bias": "偏置", "Bits": "位深",
    "Blend": "混合", "Body": "箱体感", "Boost": "提升", "Bright": "明亮", "Buzz": "嗡鸣", "Colour": "色彩",
    "Cutoff": "截止频率", "Damping": "阻尼", "Decay": "衰减", "Depth": "深度", "Detune": "失谐",
    "Direction": "方向", "Drive": "驱动", "Dry": "干声", "Dwell": "驻留", "Feedback": "反馈", "Filter": "滤波",
    "Fine": "微调", "Freq": "频率", "Gain": "增益", "Gate": "门限", "High": "高频", "High Cut": "高切",
    "High Freq": "高端频率", "Intensity": "强度", "Interval": "音程", "Key": "调", "Level": "电平",
    "Low": "低频", "Low Cut": "低切", "Low Freq": "低端频率", "Low Mid": "中低频", "Manual": "手动",
    "Master": "总音量", "Mic Type": "话筒类型", "Mid": "中频", "Mid Freq": "中频频率", "Mid Q": "中频Q值",
    "Middle": "中音", "Mix": "混合比", "Mod": "调制", "Mode": "模式", "Octave": "八度", "Octave Down": "低八度",
    "Octave Up": "高八度", "Pattern": "节奏型", "Peak": "峰值", "Pitch": "音高", "Position": "位置",
    "Position X": "话筒X位置", "Position Y": "话筒Y位置", "Position Z": "话筒距离", "Pre Delay": "预延迟",
    "Presence": "临场感", "Range": "范围", "Rate": "速率", "Ratio": "比率", "Release": "释放",
    "Resonance": "共振", "Rise": "渐入", "Rotor": "转子", "Scale": "音阶", "Sense": "灵敏度", "Shape": "波形",
    "Shimmer": "微光", "Size": "空间大小", "Smooth": "平滑", "Soft Knee": "软拐点", "Speed": "速度",
    "Spread": "扩展", "Springs": "弹簧数", "Stages": "级数", "Steps": "步数", "Sustain": "延音", "Sweep": "扫频",
    "Sync": "同步", "Threshold": "阈值", "Tight": "紧致", "Time": "时间", "Tone": "音色", "Treble": "高音",
    "Type": "类型", "Volume": "音量", "Wave": "波形", "Width": "宽度", "Wow": "抖动",
}

# Per category: (English sentence, Chinese sentence); {name} is the effect's name.
CATEGORY_TEXT = {
    "Dynamics": ("{name} evens out the level of your playing and adds sustain before the amp.",
                 "{name}在音箱之前平衡演奏力度并延长延音。"),
    "Filter": ("{name} sweeps a resonant filter across the guitar's range for vocal, expressive tones.",
               "{name}让共振滤波器在吉他音域中扫动，带来如人声般富有表现力的音色。"),
    "Boost": ("{name} pushes the amp harder and lifts the part of the spectrum you want to stand out.",
              "{name}推动音箱并突出你想要强调的频段。"),
    "Overdrive": ("{name} is a pedal-style overdrive that adds warm, touch-sensitive saturation.",
                  "{name}是踏板式过载效果，带来温暖且跟手的饱和失真。"),
    "Distortion": ("{name} gives a dense, compressed distortion with plenty of sustain for riffs and leads.",
                   "{name}提供浓密、压缩感强的失真，延音充足，适合扫弦与独奏。"),
    "Fuzz": ("{name} clips the signal hard for a thick, woolly fuzz that cleans up with the guitar's volume.",
             "{name}强烈削波，带来厚重的法兹音色，降低吉他音量即可变干净。"),
    "Lo-Fi": ("{name} lowers resolution and sample rate for gritty, broken digital textures.",
              "{name}降低分辨率与采样率，制造粗糙的数字质感。"),
    "Clean": ("{name} models a clean amplifier with a clear top end and plenty of headroom.",
              "{name}模拟干净音箱，高频清晰，动态余量充足。"),
    "Crunch": ("{name} models an amplifier that breaks up into a lively crunch as you dig in.",
               "{name}模拟随拨弦力度进入活泼破音的音箱。"),
    "Lead": ("{name} models a lead amplifier with smooth sustain and a focused midrange.",
             "{name}模拟独奏音箱，延音顺滑，中频集中。"),
    "High Gain": ("{name} models a high-gain amplifier with a tight low end for modern heavy playing.",
                  "{name}模拟高增益音箱，低频紧实，适合现代重型演奏。"),
    "Bass": ("{name} models a bass amplifier with a full low end that keeps its definition.",
             "{name}模拟贝斯音箱，低频饱满且保持清晰。"),
    "Acoustic": ("{name} turns an electric guitar into the open, airy sound of an acoustic guitar.",
                 "{name}让电吉他发出开阔通透的木吉他音色。"),
    "Gate": ("{name} silences hum and hiss between notes while leaving your playing untouched.",
             "{name}在音符间隙消除底噪与嘶声，不影响演奏。"),
    "Cabinet": ("{name}: a miked speaker cabinet. Drag the microphone on the cabinet to place it.",
                "{name}：带话筒拾音的音箱箱体。在箱体上拖动话筒即可调整位置。"),
    "EQ": ("{name} shapes the tone with level controls per frequency band.",
           "{name}按频段调节电平，塑造音色。"),
    "Modulation": ("{name} adds movement to the sound; with Sync on its rate follows the patch tempo.",
                   "{name}为声音加入律动；打开同步后速率跟随音色的速度。"),
    "Pitch": ("{name} adds shifted voices to your playing, from subtle doubling to wide intervals.",
              "{name}为演奏加入移调声部，从细微的加厚到宽广的音程。"),
    "Delay": ("{name} repeats what you play; with Sync on the time follows the patch tempo in note values.",
              "{name}重复你的演奏；打开同步后，时间按音符时值跟随音色的速度。"),
    "Reverb": ("{name} places the guitar in a space, from a small room to a long ambient tail.",
               "{name}将吉他置于空间之中，从小房间到悠长的氛围尾音。"),
}

USER_IR_TEXT = ("A user impulse response slot. Load an IR from a WAV file with Load IR; the slot then shows its name.",
                "用户脉冲响应槽位。通过“加载IR”从WAV文件载入脉冲响应，载入后槽位显示其名称。")

CAB_SIZE_TEXT = {
    "1x8": ("a single 8-inch speaker, small and boxy", "单只8英寸扬声器，小巧而有箱体感"),
    "1x10": ("a single 10-inch speaker with a bright, quick response", "单只10英寸扬声器，响应明亮迅速"),
    "1x12": ("a single 12-inch speaker, the classic combo sound", "单只12英寸扬声器，经典的一体机音色"),
    "2x10": ("two 10-inch speakers with a tight, punchy low end", "两只10英寸扬声器，低频紧实有冲击力"),
    "2x12": ("two 12-inch speakers, balanced and wide", "两只12英寸扬声器，均衡而宽广"),
    "4x10": ("four 10-inch speakers with a fast, articulate attack", "四只10英寸扬声器，起音快速清晰"),
    "4x12": ("four 12-inch speakers, big and powerful", "四只12英寸扬声器，宏大而有力"),
}
CAB_VOICE_TEXT = {
    "Vintage": ("vintage speakers with a soft top end", "复古扬声器，高频柔和"),
    "Modern": ("modern speakers with a tight low end", "现代扬声器，低频紧实"),
    "Bright": ("a bright, glassy voicing", "明亮通透的音色"),
    "Warm": ("a warm, rounded voicing", "温暖圆润的音色"),
    "Dark": ("a dark voicing that tames harsh highs", "偏暗的音色，可驯服刺耳高频"),
    "Tight": ("a closed back for a tight, focused sound", "封闭式背板，声音紧实集中"),
    "Open": ("an open back for an airy, spacious sound", "开放式背板，声音通透宽敞"),
    "Boutique": ("hand-picked speakers with a rich midrange", "精选扬声器，中频丰富"),
    "Studio": ("a flat voicing made for recording", "平直的音色，适合录音"),
    "Classic": ("a well-known, all-round voicing", "耳熟能详的全能音色"),
}


def controls_sentence(controls):
    names = [c["Name"] for c in controls if c["tag"] not in ("TextEditor",)]
    english = "Controls: " + ", ".join(names) + "."
    chinese = "参数：" + "、".join(CONTROL_CN.get(n, n) for n in names) + "。"
    return english, chinese


def describe(module, name, category, controls):
    """(English, Chinese) description of one catalogue entry."""
    if module == "CAB":
        size, voice = name.split(" ")[1], name.split(" ")[0]
        en_size, cn_size = CAB_SIZE_TEXT[size]
        en_voice, cn_voice = CAB_VOICE_TEXT[voice]
        english = "A cabinet with {} and {}. Drag the microphone to place it; scroll on it to set its distance.".format(
            en_size, en_voice)
        chinese = "箱体采用{}，{}。拖动话筒调整位置，在话筒上滚动滚轮调整距离。".format(cn_size, cn_voice)
        return english, chinese
    en_template, cn_template = CATEGORY_TEXT[category]
    en_controls, cn_controls = controls_sentence(controls)
    return en_template.format(name=name) + " " + en_controls, cn_template.format(name=name) + cn_controls
