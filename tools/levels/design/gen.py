"""Writes assets/table/LevelData.json and MapData.json from levels.py.
   gen.py check          the authoring checks only
   gen.py sim N [ids]    play each level N times and store the results in simcache.json
   gen.py write [DIR]    write the tables (star scores from simcache.json), to DIR instead of assets/table"""
import json
import os
import statistics
import sys
from multiprocessing import Pool

import sim
from levels import L
from levels_late import LATE
from levels_more import MORE

L = L + MORE + LATE

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
CACHE = os.path.join(os.path.dirname(__file__), "simcache.json")


def check_all():
    problems = []
    for lv in L:
        b = lv.board
        problems += b.check(f"level {lv.gid}")
        for code, n in lv.goals:
            if code.startswith('N') and code[1] in '123456' and int(code[1]) not in b.colours:
                problems.append(f"level {lv.gid}: goal {code} colour not in palette")
            if n <= 0:
                problems.append(f"level {lv.gid}: goal {code}:{n}")
        if lv.mode == 'jelly' and not b.jelly:
            problems.append(f"level {lv.gid}: jelly level without jelly")
        if lv.mode != 'jelly' and b.jelly:
            problems.append(f"level {lv.gid}: jelly on a level that is not a jelly level")
        if (lv.mode in ('bringdown', 'cookie')) != bool(b.bds):
            problems.append(f"level {lv.gid}: bring-down cells and goal disagree")
    # Ids rise without repeats; a gap is allowed while the levels between are still being written.
    ids = [lv.gid for lv in L]
    if ids != sorted(set(ids)) or ids[0] != 1:
        problems.append(f"level ids {ids}")
    return problems


def run_one(args):
    gid, seed = args
    lv = next(l for l in L if l.gid == gid)
    return gid, sim.play(lv, seed)


def simulate(n, ids):
    cache = json.load(open(CACHE)) if os.path.exists(CACHE) else {}
    jobs = [(gid, 1000 + s) for gid in ids for s in range(n)]
    with Pool(os.cpu_count()) as pool:
        results = pool.map(run_one, jobs, chunksize=1)
    by = {}
    for gid, r in results:
        by.setdefault(gid, []).append(r)
    for gid, rs in sorted(by.items()):
        cache[str(gid)] = rs
        print(summary(gid, rs))
    json.dump(cache, open(CACHE, "w"))


def summary(gid, rs):
    lv = next(l for l in L if l.gid == gid)
    wins = [r for r in rs if r['won']]
    rate = len(wins) / len(rs)
    used = statistics.mean(r['used'] for r in wins) if wins else 0
    left = [r['left'] for r in wins]
    scores = sorted(r['score'] for r in wins)
    s1, s2, s3 = stars(lv, rs)
    fails = [r['goals'] for r in rs if not r['won']][:2]
    return (f"{gid:2d} {lv.name:18s} moves {lv.moves:2d} win {rate:4.0%} used {used:4.1f} "
            f"left {min(left) if left else 0}-{max(left) if left else 0} "
            f"score {scores[0] if scores else 0}-{scores[-1] if scores else 0} stars {s1}/{s2}/{s3} {fails if fails else ''}")


def round500(v):
    return int(round(v / 500.0)) * 500


def percentile(values, q):
    values = sorted(values)
    if not values:
        return 0
    i = min(len(values) - 1, max(0, int(round(q * (len(values) - 1)))))
    return values[i]


def stars(lv, rs):
    if lv.stars:
        return lv.stars
    total = sum(n for _, n in lv.goals)
    # One star: the goal's own points (4000 a piece) and the least a move can score.
    s1 = (4000 * total + 40 * lv.moves) // 500 * 500
    wins = [r['score'] for r in rs if r['won']]
    s2 = max(s1 + 5000, round500(percentile(wins, 0.40)))
    s3 = max(s2 + 5000, round500(percentile(wins, 0.85)))
    return s1, s2, s3


def write(out_dir=os.path.join(ROOT, "assets/table")):
    cache = json.load(open(CACHE)) if os.path.exists(CACHE) else {}
    headers, boards = [], []
    for lv in L:
        s1, s2, s3 = stars(lv, cache.get(str(lv.gid), []))
        bd = lv.mode in ('bringdown', 'cookie')
        headers.append({
            "ab_test": "a", "arrival_time": 0,
            "collect_data": ",".join(f"{c}:{n}" for c, n in lv.goals),
            "game_mode": lv.game_mode, "gid": lv.gid, "map_count": len(lv.boards),
            "map_mode": f"KeepShow:{lv.keep_show},Prob:34/33/33" if bd else getattr(lv, "map_mode", ""),
            "move_count": lv.moves, "res_level": 1 if lv.hard else 0, "res_star": 0,
            "star_point_1": s1, "star_point_2": s2, "star_point_3": s3,
        })
        for mid, b in enumerate(lv.boards, start=1):
            boards.append({
                "board_data": b.board_data(bd), "drop": b.drop, "drop_block_prob": b.drop_block_prob(),
                "gid": lv.gid, "map_param": b.map_param(), "mid": mid, "moving": b.moving, "road": b.road,
                "rotation": b.rotation,
            })
    with open(os.path.join(out_dir, "LevelData.json"), "w") as f:
        f.write(records(headers))
    with open(os.path.join(out_dir, "MapData.json"), "w") as f:
        f.write(records(boards))


def records(rs):
    # One record per line keeps diffs of a single level small.
    return "[\n" + ",\n".join(" " + json.dumps(r, separators=(", ", ": ")) for r in rs) + "\n]\n"


if __name__ == "__main__":
    cmd = sys.argv[1] if len(sys.argv) > 1 else "check"
    p = check_all()
    for line in p:
        print(line)
    if p:
        sys.exit(1)
    if cmd == "sim":
        n = int(sys.argv[2])
        ids = [int(a) for a in sys.argv[3:]] or [lv.gid for lv in L]
        simulate(n, ids)
    elif cmd == "write":
        write(*sys.argv[2:3])
    elif cmd == "report":
        cache = json.load(open(CACHE))
        for lv in L:
            if str(lv.gid) in cache:
                print(summary(lv.gid, cache[str(lv.gid)]))


def doc_rows():
    cache = json.load(open(CACHE))
    rows = []
    for lv in L:
        rs = cache[str(lv.gid)]
        wins = [r for r in rs if r['won']]
        s1, s2, s3 = stars(lv, rs)
        rows.append((lv, s1, s2, s3, len(wins) / len(rs), statistics.mean(r['used'] for r in wins) if wins else 0))
    return rows


GOAL_WORDS = {'J': 'jelly', 'N0D': 'treats', 'N0H': 'H-line bombs', 'N0V': 'V-line bombs', 'N0B': 'bombs',
              'N0W': 'rainbows', 'N1': 'red', 'N2': 'orange', 'N3': 'yellow', 'N4': 'green', 'N5': 'blue', 'N6': 'purple'}


def goal_text(lv):
    return ", ".join(f"{n} {GOAL_WORDS[c]}" for c, n in lv.goals)


if __name__ == "__main__" and len(sys.argv) > 1 and sys.argv[1] == "doc":
    for lv, s1, s2, s3, rate, used in doc_rows():
        print(f"| {lv.gid} | {lv.name} | {goal_text(lv)} | {lv.moves} | {len(lv.board.colours)} | "
              f"{s1}/{s2}/{s3} | {rate:.0%} | {used:.0f} |{' hard' if lv.hard else ''}")
