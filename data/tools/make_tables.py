#!/usr/bin/env python3
"""Writes the game's CSV tables into data/ (run from anywhere: python3 data/tools/make_tables.py [DIR]).

The curves live here as a few numbers per stage; the tables are their output. Hand edits of a CSV
are lost when this runs again, so tune here and re-run.
"""
import math
import os
import sys

# `make_tables.py DIR` writes into DIR instead, for a trial through `wuxia-sim --data DIR`.
DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
os.makedirs(DATA, exist_ok=True)


def fmt(v):
    """Integers without a point, other numbers with at most two decimals."""
    if abs(v - round(v)) < 1e-9:
        return str(int(round(v)))
    return f"{v:.2f}".rstrip("0")


def write(name, header, header2, rows):
    for row in [header2] + rows:
        assert len(row) == len(header), (name, row)
        for cell in row:
            assert "," not in str(cell) and "\n" not in str(cell), (name, cell)
    lines = [",".join(str(c) for c in line) for line in [header, header2] + rows]
    with open(os.path.join(DATA, name), "w", encoding="utf-8", newline="") as f:
        f.write("\r\n".join(lines))


# ---------------------------------------------------------------- stages

STAGES = ["华山派", "昆仑派", "少林派", "光明顶"]
BOSSES = ["华山派掌门", "昆仑派掌门", "少林派掌门", "六派盟主"]
MINUTES = [4, 6, 8, 10]
DIFF_NAMES = ["初探", "再战", "决战"]

# Mixed stream per minute: count at the first and last minute, share of kind 1 at first and last.
MIXED = [(24, 70, 0.20, 0.35), (30, 80, 0.15, 0.30), (22, 97, 0.0, 0.35), (24, 110, 0.05, 0.40)]
KIND2 = [(3, 8), (3, 8), (2, 10), (4, 12)]  # kind-2 stream count, first and last minute
HP_START = [1.0, 1.0, 0.8, 0.8]  # life multiplier of the first minute
HP_END = [2.0, 2.0, 2.2, 2.5]  # life multiplier of the last minute
ATK_START = [0.7, 0.7, 0.5, 0.4]  # attack multiplier of the first minute, below the walkers' table value
ATK_END = [1.8, 3.3, 5.6, 3.5]  # attack multiplier of the last minute
# The attack climbs as t ** this over the battle's time t (0 to 1): the hero's skills grow fastest in
# the first minutes, and a straight climb made the middle minutes cost more than the later ones.
ATK_CURVE = [2.0, 2.0, 2.0, 2.0]
DIFF_COUNT = [1.0, 1.15, 1.3]  # more enemies per difficulty row
DIFF_BS = [1.0, 1.1, 1.2]  # the multipliers rise a little faster per difficulty row
LAST_SECOND = 58  # every burst of a minute lands before its end

# Walker life and attack per stage and difficulty; the other kinds are factors of these.
WALKER_HP = [(32, 44, 52), (60, 76, 90), (115, 145, 175), (250, 275, 300)]
WALKER_ATK = [(15, 18, 20), (26, 30, 33), (45, 48, 54), (99, 92, 94)]
# (name, life factor, attack factor, slowest, fastest) for kinds 0, 1, 2 and the boss.
KINDS = [
    [("华山弟子", 1.0, 1.0, 1.0, 1.4), ("华山剑客", 1.4, 1.5, 0.9, 1.2), ("华山剑宗", 2.5, 0.8, 0.8, 1.0),
     (BOSSES[0], 90, 1.6, 1.2, 1.4)],
    [("昆仑弟子", 1.0, 1.0, 1.1, 1.5), ("昆仑寒冰手", 1.2, 0.9, 0.8, 1.1), ("雪岭伏兵", 2.5, 1.5, 2.2, 2.6),
     (BOSSES[1], 175, 1.6, 1.2, 1.5)],
    [("少林武僧", 1.2, 1.0, 0.9, 1.2), ("罗汉堂僧", 1.6, 1.3, 0.9, 1.1), ("戒律院僧", 2.5, 0.6, 0.9, 1.1),
     (BOSSES[2], 105, 0.6, 1.1, 1.3)],
    [("峨眉弟子", 1.0, 1.0, 1.4, 1.8), ("崆峒刀客", 1.5, 1.6, 1.0, 1.2), ("武当剑客", 2.5, 0.9, 0.9, 1.1),
     (BOSSES[3], 110, 1.6, 1.3, 1.5)],
]
ENDLESS = [("六派弟子", 48, 25, 1.1, 1.5), ("六派好手", 73, 36, 1.0, 1.3), ("六派精英", 135, 22, 0.9, 1.2),
           ("六派高手", 2900, 52, 1.2, 1.4)]

RECOMMENDED = [(3, 5, 5), (5, 7, 7), (7, 9, 9), (9, 9, 9)]
COINS = [(100, 150, 200), (200, 260, 320), (300, 380, 460), (450, 550, 650)]
REWARDS = [("eq|0|2", "eq|7|2", "eq|3|2"), ("eq|8|2", "eq|4|3", "eq|8|3"),
           ("sk|19|1", "sk|19|2", "sk|19|3"), ("eq|9|2", "eq|9|3", "eq|9|4")]


def lerp(a, b, t):
    return a + (b - a) * t


def pace(count, fastest):
    """Interval and burst size that bring `count` enemies before the minute ends."""
    interval = 3 if count < 60 else 2 if count < 150 else 1
    interval = max(interval, fastest)
    burst = math.ceil(count / (LAST_SECOND // interval))
    return interval, burst


def kind2_pace(count):
    burst = 1 if count <= 10 else 2
    bursts = math.ceil(count / burst)
    return min(15, max(3, (LAST_SECOND - 2) // bursts)), burst


def battle_columns(stage, diff):
    n_first, n_last, share_first, share_last = MIXED[stage]
    k_first, k_last = KIND2[stage]
    minutes = MINUTES[stage]
    columns = []
    for m in range(minutes):
        t = m / (minutes - 1)
        mixed = round(lerp(n_first, n_last, t) * DIFF_COUNT[diff])
        n1 = round(mixed * lerp(share_first, share_last, t))
        kind2 = round(lerp(k_first, k_last, t) * DIFF_COUNT[diff])
        hp_bs = round(HP_START[stage] + (HP_END[stage] - HP_START[stage]) * t * DIFF_BS[diff], 2)
        climb = t ** ATK_CURVE[stage]
        atk_bs = round(ATK_START[stage] + (ATK_END[stage] - ATK_START[stage]) * climb * DIFF_BS[diff], 2)
        big = "x"
        if 3 * m >= 2 * minutes and (m % 2 == 0 or m == minutes - 1):
            big = str(10 * round((1 + stage + 2 * t) * (1 + 0.25 * diff)))
        i0, c0 = pace(mixed, 1)
        i1, c1 = kind2_pace(kind2)
        columns.append([f"{mixed - n1}|{n1}", str(kind2), fmt(hp_bs), fmt(atk_bs), f"{i0}|{c0}", f"{i1}|{c1}",
                        big])
    return columns


def enemy_total(columns):
    """What the stage select shows: scheduled, big-wave and boss enemies."""
    total = 1
    for m, col in enumerate(columns):
        total += sum(int(p) for p in col[0].split("|"))
        burst = int(col[5].split("|")[1])
        total += math.ceil(int(col[1]) / burst) * burst
        if m >= 1 and col[6] != "x":
            total += int(col[6]) // 10 * 10
    return total


def write_stages():
    gk_rows = []
    labels = ["add_num0", "add_num1", "hp_bs", "atk_bs", "add_time0", "add_time1", "big_bo_num"]
    for stage in range(4):
        for diff in range(3):
            table = 3 * stage + diff
            columns = battle_columns(stage, diff)
            minutes = len(columns)
            rows = [[labels[r]] + [col[r] for col in columns] for r in range(len(labels))]
            write(f"battle{table}.csv", ["field"] + [f"m{m + 1}" for m in range(minutes)],
                  ["字段"] + [f"第{m + 1}分钟" for m in range(minutes)], rows)
            enemies = []
            for kind, (name, hp_f, atk_f, slow, fast) in enumerate(KINDS[stage]):
                enemies.append([name, str(round(WALKER_HP[stage][diff] * hp_f)),
                                str(round(WALKER_ATK[stage][diff] * atk_f)), fmt(slow), fmt(fast)])
            write_enemy(table, enemies)
            gk_rows.append([f"{STAGES[stage]}·{DIFF_NAMES[diff]}", str(RECOMMENDED[stage][diff]), str(minutes),
                            str(enemy_total(columns)), str(COINS[stage][diff]), REWARDS[stage][diff]])
    write_enemy(12, [[n, str(hp), str(atk), fmt(a), fmt(b)] for n, hp, atk, a, b in ENDLESS])
    write("gk.csv", ["name", "level", "minutes", "enemies", "money", "reward"],
          ["关卡", "推荐重数", "时长(分钟)", "敌人总数", "金币奖励", "物品奖励"], gk_rows)


def write_enemy(table, rows):
    write(f"enemy{table}.csv", ["name", "hp", "atk", "speed_min", "speed_max"],
          ["敌人", "生命", "攻击", "最低速度", "最高速度"], rows)


# ---------------------------------------------------------------- hero

# Level: life, inner force, attack, agility, aptitude, experience to the next level, awakenings, requirement.
LEVELS = [
    (200, 5, 20, 30, 5, 250, "x", "x"),
    (240, 7, 26, 32, 6, 360, "0", "x"),
    (290, 9, 33, 34, 7, 490, "1", "需通关华山派"),
    (350, 12, 41, 36, 8, 640, "2", "x"),
    (420, 15, 50, 38, 9, 810, "3|4", "需通关昆仑派"),
    (500, 19, 60, 40, 10, 1000, "5", "x"),
    (590, 23, 71, 43, 12, 1320, "6", "需通关少林派"),
    (690, 28, 84, 46, 14, 1680, "7", "x"),
    (800, 34, 100, 50, 16, 0, "8", "x"),
]

ELIXIRS = [
    ("小还丹", 20, 0, 0, 0, 0),
    ("大还丹", 50, 2, 0, 0, 0),
    ("九花玉露丸", 0, 0, 5, 1, 0),
    ("虎骨丸", 30, 0, 8, -1, 0),
    ("十全大补丸", 40, 3, 5, 1, 1),
]

# Equipment at 1 star: (name, note, life, inner force, attack, agility, aptitude); higher stars scale it.
EQUIPS = [
    ("独孤剑法", "剑", 0, 0, 8, 2, 0),
    ("降龙掌法", "掌", 30, 2, 6, 0, 0),
    ("七伤拳", "拳", 0, 3, 10, 0, 0),
    ("打狗棒法", "棍", 20, 1, 5, 2, 0),
    ("逍遥扇法", "扇", 0, 1, 4, 3, 1),
    ("暴雨梨花针", "针", 0, 0, 12, 0, 0),
    ("射雕箭术", "弓", 0, 0, 9, 1, 1),
    ("胡家刀法", "刀", 40, 1, 7, 0, 0),
    ("金蛇鞭法", "鞭 昆仑派奖励", 24, 2, 8, 2, 0),
    ("碧海潮生曲", "琴 光明顶奖励", 50, 3, 12, 2, 2),
]
STAR_SCALE = [1.0, 1.4, 1.8, 2.4]
EQUIP_SCALE = 1.25  # every value above, so that what the hero wears weighs as much as a few levels
INNER_SCALE = 0.5  # but 内力 less: a point of it takes a point off every hit
AGILITY_SCALE = 0.5  # and 身法 less: the step it adds to a kiting hero outweighs its number


def write_hero():
    write("level.csv", ["name", "hp", "def", "atk", "speed", "talent", "exp", "jue_xing", "need"],
          ["境界", "生命", "内力", "攻击", "身法", "资质", "升级经验", "觉醒武魂", "修炼条件"],
          [[f"第{i + 1}重"] + [str(v) for v in row[:6]] + list(row[6:]) for i, row in enumerate(LEVELS)])
    write("danyao.csv", ["name", "hp", "def", "atk", "speed", "talent"],
          ["丹药", "生命", "内力", "攻击", "身法", "资质"], [[r[0]] + [str(v) for v in r[1:]] for r in ELIXIRS])
    rows = []
    for name, note, *values in EQUIPS:
        for level, scale in enumerate(STAR_SCALE):
            factors = [EQUIP_SCALE * {1: INNER_SCALE, 3: AGILITY_SCALE}.get(a, 1) for a in range(len(values))]
            rows.append([name, f"{note} {level + 1}星"]
                        + [str(math.floor(v * scale * k + 0.5)) for v, k in zip(values, factors)])
    write("equip.csv", ["name", "info", "hp", "def", "atk", "speed", "talent"],
          ["武学", "说明", "生命", "内力", "攻击", "身法", "资质"], rows)


# ---------------------------------------------------------------- skills

# Each attack skill's values by level (0-3, awakened, skill 9's last); the texts quote them.
SWORD_LEVELS = [(1, 0, 1.8), (2, 0, 1.6), (3, 0, 1.5), (3, 1, 1.3), (8, 1, 1.3), (8, 1, 1.2)]
BOLT_LEVELS = [(1, 2, 2.0), (2, 2, 1.8), (2, 3, 1.6), (4, 3, 1.5), (4, 5, 1.2), (4, 6, 1.0)]
BOMB_LEVELS = [(4, 120, 2.4), (5, 135, 2.1), (7, 150, 1.9), (9, 170, 1.6), (12, 200, 1.4), (14, 220, 1.2)]
FLAME_LEVELS = [(1, 200, 0), (1, 230, 0), (2, 230, 0), (2, 270, 0), (2, 300, 1), (2, 340, 1)]
BLADE_LEVELS = [(4, 4), (6, 4), (8, 4), (8, 5), (8, 0), (8, 0)]
STRIKE_LEVELS = [(2, 2.6), (3, 2.4), (3, 2.1), (4, 2.0), (6, 1.7), (8, 1.5)]
ORB_LEVELS = [(2, 0, 1, 0.9), (3, 0, 1, 0.8), (4, 0, 1, 0.7), (4, 1, 2, 0.7), (6, 1, 3, 0.6), (7, 1, 3, 0.5)]
AURA_LEVELS = [(150,), (175,), (200,), (230,), (270,), (310,)]
SHIELD_LEVELS = [(3, 10, 0), (3.2, 9.5, 0), (3.4, 9, 0), (3.5, 9, 0), (3.8, 8.5, 1), (4.2, 8, 1)]
BEAD_FACTORS = (1, 2, 2.4, 2.7, 3.2, 4)  # 罗汉金珠's damage factor by the saved level


def atk_skill(names, text, values, awakens=True):
    """Six levels of one attack skill: names (levels 0-3, levels 4-5), a description per level."""
    rows = []
    for level, vals in enumerate(values):
        vals = list(vals) + [0] * (4 - len(vals))
        info = text(level, *vals)
        if level == 4 and awakens:
            info = "觉醒：" + info
        rows.append([names[0] if level < 4 else names[1], info] + [fmt(v) for v in vals])
    return rows


def write_skills():
    f = fmt
    rows = []
    rows += atk_skill(("御剑术", "万剑归宗"),
                      lambda l, n, p, t, _: (f"{f(n)}柄飞剑环身齐发" if n == 8 else f"向面朝方向射出{f(n)}柄飞剑")
                      + ("并穿透敌人" if p else "") + f"，每{f(t)}秒一次",
                      SWORD_LEVELS)
    rows += atk_skill(("惊鸿剑气", "剑气纵横"),
                      lambda l, n, s, t, _: f"发出{f(n)}道剑气，命中后分裂为{f(s)}道，每{f(t)}秒一次",
                      BOLT_LEVELS)
    rows += atk_skill(("霹雳雷火弹", "天雷霹雳"),
                      lambda l, n, s, t, _: f"每{f(t)}秒在身边落下{f(n)}颗雷火弹，爆炸范围{f(s)}%",
                      BOMB_LEVELS)
    rows += atk_skill(("火焰刀", "焚天火焰"),
                      lambda l, n, s, c, _: f"挥出{f(n)}道火焰" + ("环身旋转" if c == 1 else "") + f"，长度{f(s)}%",
                      FLAME_LEVELS)
    rows += atk_skill(("回旋飞刀", "刀轮无尽"),
                      lambda l, n, t, *_: f"{f(n)}柄飞刀环身旋转"
                      + (f"，显现与隐没各{f(t)}秒" if t > 0 else "永不停歇"),
                      BLADE_LEVELS)
    rows += atk_skill(("弹指神通", "六脉神剑"),
                      lambda l, n, t, *_: f"每{f(t)}秒击中周围{f(n)}个敌人",
                      STRIKE_LEVELS)
    rows += atk_skill(("追魂珠", "追魂夺命珠"),
                      lambda l, n, a, m, t: "灵珠游走全场" + ("，可射击所有敌人" if a == 1 else "")
                      + f"，每{f(t)}秒射击最近的{f(n)}个敌人，{f(m)}倍伤害",
                      ORB_LEVELS)
    rows += atk_skill(("寒冰真气", "玄冰真气"),
                      lambda l, s, *_: f"周身寒气伤敌并使其减速，范围{f(s)}%",
                      AURA_LEVELS)
    rows += atk_skill(("金钟罩", "金刚不坏"),
                      lambda l, d, t, r, _: f"每{f(t)}秒获得{f(d)}秒无敌" + ("，结束时八方飞剑齐发" if r == 1 else ""),
                      SHIELD_LEVELS)
    rows += atk_skill(("罗汉金珠", "罗汉金珠"),
                      lambda l, a, b, m, _: f"金珠游走全场，触敌造成{f(m)}倍伤害",
                      [(0, 0, m) for m in BEAD_FACTORS], awakens=False)
    write("skill_atk.csv", ["name", "info", "value0", "value1", "value2", "value3"],
          ["名称", "描述", "数值1", "数值2", "数值3", "数值4"], rows)

    base = [
        ("疾风诀", "攻速", "攻击速度提升{0}%", 10, "base_atk_speed"),
        ("聚宝术", "金币", "金币获取提升{0}%", 20, "base_money_add"),
        ("霸王诀", "攻击", "攻击力增加{0}", 10, "base_atk_add"),
        ("凌波微步", "移速", "移动速度提升{0}%", 10, "base_move_add"),
        ("慧根心法", "经验", "经验获取提升{0}%", 15, "base_exp_add"),
        ("擒龙功", "拾取", "拾取范围提升{0}%", 50, "base_wide_add"),
        ("妙手空空", "掉落", "金币掉率提升{0}%", 25, "base_drop_add"),
        ("长生诀", "生命", "生命上限增加{0}", 50, "base_hp_add"),
        ("铁布衫", "防御", "内力防御增加{0}", 5, "base_def_add"),
        ("运功疗伤", "疗伤", "恢复{0}%生命", 100, "heal"),
    ]
    write("skill_base.csv", ["name", "type", "info", "step", "factor", "ad_index"],
          ["名称", "类别", "描述", "每级数值", "影响", "广告位"],
          [[n, t, i, str(s), k, "0"] for n, t, i, s, k in base])


# ---------------------------------------------------------------- sign-in

SIGN = [  # (free kind, free value, video kind, video value) per day; one day per tile (App::SIGN_MAX)
    ("money", "200", "danyao", "2"),
    ("danyao", "0", "money", "300"),
    ("money", "300", "equip", "5|2"),
    ("equip", "1|2", "danyao", "1"),
    ("equip", "3|3", "danyao", "4"),
]


def write_sign():
    labels = ["normal_type", "normal_value", "video_type", "video_value"]
    rows = [[labels[r]] + [day[r] for day in SIGN] for r in range(4)]
    write("sign.csv", ["field"] + [f"day{d + 1}" for d in range(len(SIGN))],
          ["字段"] + [f"第{d + 1}天" for d in range(len(SIGN))], rows)


if __name__ == "__main__":
    write_stages()
    write_hero()
    write_skills()
    write_sign()
