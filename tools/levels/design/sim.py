"""A rough match-3 player for tuning moves and star scores. It follows the board rules
closely enough to estimate how many moves a goal takes: gravity along the level's
directions, generators at chain heads, matches of three and more, line bombs, bombs,
rainbow bombs, jelly painting and bring-down pieces; a greedy player that picks the
swap which does the most for the remaining goals."""
import random

from board import W, H

MATCH3, ITEM, COLLECT, REMAIN = 60, 60, 4000, 3000
MAKE = {'H': 120, 'V': 120, 'B': 200, 'W': 200}
BOMB_AREA = [(0, 0), (1, 0), (2, 0), (-1, 0), (-2, 0), (0, 1), (0, 2), (0, -1), (0, -2), (1, 1), (1, -1), (-1, 1), (-1, -1)]
SPECIAL_GOAL = {'N0B': 'B', 'N0H': 'H', 'N0V': 'V', 'N0W': 'W'}


class Game:
    def __init__(self, level, rng):
        self.L, self.b, self.rng = level, level.board, rng
        self.goals = {}
        for code, n in level.goals:
            self.goals[code] = n
        self.score = 0
        self.moves = level.moves
        self.chips = {}  # p -> [colour, kind]; kind: n, H, V, B, W, D
        self.painted = set(self.b.jelly) if level.mode == 'jelly' else set()
        self.bd_target = self.goals.get('N0D', 0)
        self.bd_made = 0
        self.bd_remain = self.bd_target
        self.keep = level.keep_show
        self.order = sorted(self.b.slots, key=lambda p: (p[0], p[1]))
        self.first_fill()

    # --- setup ------------------------------------------------------------
    def rand_colour(self):
        if self.b.weights:
            return self.rng.choices(range(1, 7), weights=self.b.weights)[0]
        return self.rng.choice(self.b.colours)

    def first_fill(self):
        for p in self.order:
            if p in self.b.specials:
                code = self.b.specials[p]
                kind = code[2] if len(code) > 2 else 'n'
                self.chips[p] = [int(code[1]), kind]
            elif p in self.b.fixed:
                self.chips[p] = [self.b.fixed[p], 'n']
        for p in self.order:
            if p in self.chips:
                continue
            for _ in range(100):
                c = self.rand_colour()
                self.chips[p] = [c, 'n']
                if not self.makes_match_at(p):
                    break

    def colour(self, p):
        ch = self.chips.get(p)
        if ch is None or ch[1] in 'WD':
            return None
        return ch[0]

    def makes_match_at(self, p):
        c = self.colour(p)
        x, y = p
        pats = [((0, 1), (0, 2)), ((1, 0), (2, 0)), ((0, -1), (0, -2)), ((-1, 0), (-2, 0)),
                ((-1, 0), (1, 0)), ((0, -1), (0, 1)), ((-1, 1), (0, 1), (-1, 0)), ((0, 1), (1, 1), (1, 0)),
                ((-1, 0), (-1, -1), (0, -1)), ((0, -1), (1, -1), (1, 0))]
        for pat in pats:
            if all(self.colour((x + dx, y + dy)) == c for dx, dy in pat):
                return True
        return False

    # --- matches ------------------------------------------------------------
    def runs(self):
        """Horizontal and vertical runs of 3+: list of (cells, 'h'|'v')."""
        return (self.runs_along(H, W, lambda line, i: (i, line), 'h') +
                self.runs_along(W, H, lambda line, i: (line, i), 'v'))

    def runs_along(self, lines, length, cell, kind):
        """Runs of 3+ in each of `lines` lines of `length` cells; cell(line, i) is the i-th cell of a line."""
        out = []
        for line in range(lines):
            i = 0
            while i < length:
                c = self.colour(cell(line, i))
                if c is None:
                    i += 1
                    continue
                e = i
                while self.colour(cell(line, e + 1)) == c:
                    e += 1
                if e - i >= 2:
                    out.append(([cell(line, k) for k in range(i, e + 1)], kind))
                i = e + 1
        return out

    def groups(self):
        runs = self.runs()
        groups, used = [], [False] * len(runs)
        for i in range(len(runs)):
            if used[i]:
                continue
            used[i] = True
            members, cells = [runs[i]], set(runs[i][0])
            grown = True
            while grown:
                grown = False
                for j in range(len(runs)):
                    if not used[j] and cells & set(runs[j][0]):
                        used[j] = True
                        members.append(runs[j])
                        cells |= set(runs[j][0])
                        grown = True
            groups.append((cells, members))
        return groups

    @staticmethod
    def special_of(members):
        longest = max(len(c) for c, _ in members)
        if longest >= 5:
            return 'W'
        dirs = {d for _, d in members}
        if len(dirs) == 2:
            return 'B'
        if longest == 4:
            return 'H' if members[0][1] == 'v' else 'V'
        return None

    # --- crushing -----------------------------------------------------------
    def collect_colour(self, c, stats):
        code = f"N{c}"
        if self.goals.get(code, 0) > 0:
            self.goals[code] -= 1
            self.score += COLLECT
            stats['goal'] += 1

    def paint(self, p, stats):
        if self.L.mode != 'jelly' or p in self.painted or p not in self.b.slots:
            return
        self.painted.add(p)
        if self.goals.get('J', 0) > 0:
            self.goals['J'] -= 1
            self.score += COLLECT
            stats['goal'] += 1

    def crush(self, p, stats, paint=False, queue=None):
        """Crush the chip on p; specials go to the queue to detonate."""
        if p not in self.b.slots:
            return
        if paint:
            self.paint(p, stats)
        ch = self.chips.get(p)
        if ch is None or ch[1] == 'D':
            return
        del self.chips[p]
        stats['crushed'] += 1
        if ch[1] == 'n':
            self.collect_colour(ch[0], stats)
        else:
            if ch[1] != 'W':
                self.collect_colour(ch[0], stats)
            if queue is not None:
                queue.append((p, ch, p in self.painted))

    def detonate(self, queue, stats, bonus=False):
        while queue:
            (x, y), (c, kind), painted = queue.pop(0)
            mult = 1
            if kind in 'HV':
                for sign in (1, -1):
                    flag = painted
                    for i in range(1, W):
                        q = (x + sign * i, y) if kind == 'H' else (x, y + sign * i)
                        if q in self.painted:
                            flag = True
                        if q in self.b.slots and self.chips.get(q):
                            self.score += ITEM * mult
                        self.crush(q, stats, flag, queue)
            elif kind == 'B':
                for dx, dy in BOMB_AREA:
                    q = (x + dx, y + dy)
                    if q in self.b.slots and self.chips.get(q):
                        self.score += ITEM
                    self.crush(q, stats, painted, queue)
            elif kind == 'W':
                colours = [ch[0] for ch in self.chips.values() if ch[1] not in 'WD']
                if colours:
                    target = self.rng.choice(colours)
                    for q in [q for q, ch in self.chips.items() if ch[0] == target and ch[1] not in 'WD']:
                        self.score += ITEM
                        self.crush(q, stats, painted, queue)

    def resolve_matches(self, stats, swapped=(), combo_start=0):
        combo = combo_start
        while True:
            groups = self.groups()
            if not groups:
                return combo
            queue = []
            for cells, members in groups:
                combo += 1
                mult = 1 if stats.get('bonus') else combo
                special = self.special_of(members)
                paint = any(p in self.painted for p in cells)
                colour = self.chips[next(iter(cells))][0]
                target = None
                if special:
                    inside = [p for p in swapped if p in cells]
                    target = inside[0] if inside else sorted(cells)[len(cells) // 2]
                    self.score += (MAKE[special] + (len(cells) - 1) * 20) * mult
                    stats['made'] += 1
                    code = {'H': 'N0H', 'V': 'N0V', 'B': 'N0B', 'W': 'N0W'}[special]
                    if self.goals.get(code, 0) > 0:
                        self.goals[code] -= 1
                        self.score += COLLECT
                        stats['goal'] += 1
                else:
                    self.score += MATCH3 * mult
                for p in cells:
                    if p == target:
                        if paint:
                            self.paint(p, stats)
                        ch = self.chips[p]
                        if ch[1] != 'n':
                            queue.append((p, list(ch), p in self.painted))
                        else:
                            self.collect_colour(ch[0], stats)
                        self.chips[p] = [colour, special]
                    else:
                        self.crush(p, stats, paint, queue)
            self.detonate(queue, stats)
            self.settle(stats)
            swapped = ()

    # --- gravity and refill -------------------------------------------------
    def settle(self, stats):
        b = self.b
        changed = True
        while changed:
            changed = False
            for p in self.order:
                if p in self.chips:
                    q = b.down(p)
                    if q is not None and q not in self.chips:
                        self.chips[q] = self.chips.pop(p)
                        changed = True
            self.collect_bring_down(stats)
            for g in b.generators:
                if g in self.chips:
                    continue
                if (g in b.bds and self.bd_made - self.bd_target + self.bd_remain < self.keep
                        and self.bd_made < self.bd_target):
                    self.chips[g] = [0, 'D']
                    self.bd_made += 1
                else:
                    self.chips[g] = [self.rand_colour(), 'n']
                changed = True

    def collect_bring_down(self, stats):
        for p in list(self.b.bde):
            ch = self.chips.get(p)
            below = self.b.down(p)
            if ch and ch[1] == 'D' and (below is None or below in self.chips):
                del self.chips[p]
                self.bd_remain -= 1
                if self.goals.get('N0D', 0) > 0:
                    self.goals['N0D'] -= 1
                    self.score += COLLECT
                    stats['goal'] += 1

    # --- moves --------------------------------------------------------------
    def swaps(self):
        for p in self.order:
            for q in ((p[0] + 1, p[1]), (p[0], p[1] + 1)):
                if q in self.b.slots and not self.b.blocked(p, q) and p in self.chips and q in self.chips:
                    yield p, q

    def apply_swap(self, p, q, stats):
        a, b = self.chips[p], self.chips[q]
        self.chips[p], self.chips[q] = b, a
        specials = [k for k in (a[1], b[1]) if k in 'HVBW']
        if a[1] == 'W' or b[1] == 'W' or (len(specials) == 2):
            # a rainbow takes the other piece's colour; two specials go off together
            queue = []
            if a[1] == 'W' and b[1] != 'W' and b[1] != 'D':
                self.rainbow(q, b[0], stats, queue)
                del self.chips[q]
            elif b[1] == 'W' and a[1] != 'D':
                self.rainbow(p, a[0], stats, queue)
                if p in self.chips:
                    del self.chips[p]
            else:
                for r in (p, q):
                    self.crush(r, stats, False, queue)
            self.detonate(queue, stats)
            self.settle(stats)
            self.resolve_matches(stats, (p, q), 1)
            return True
        if not self.groups():
            self.chips[p], self.chips[q] = a, b
            return False
        self.resolve_matches(stats, (p, q))
        return True

    def rainbow(self, at, colour, stats, queue):
        painted = at in self.painted
        for r in [r for r, ch in self.chips.items() if ch[0] == colour and ch[1] not in 'WD']:
            self.score += ITEM
            self.crush(r, stats, painted, queue)

    def copy(self):
        g = Game.__new__(Game)
        g.__dict__.update(self.__dict__)
        g.goals = dict(self.goals)
        g.chips = {p: list(c) for p, c in self.chips.items()}
        g.painted = set(self.painted)
        g.rng = random.Random(1)
        return g

    def value(self, before, after, stats):
        v = 0.0
        for code, n in before.goals.items():
            v += (n - after.goals.get(code, 0)) * 10
        v += stats['made'] * 3 + stats['crushed'] * 0.2
        if self.bd_target:
            # pieces that moved down count
            def depth(g):
                return sum(H - p[1] for p, ch in g.chips.items() if ch[1] == 'D')
            v += (depth(after) - depth(before)) * 4

            def helpers(g):
                cols = {p[0] for p, ch in g.chips.items() if ch[1] == 'D'}
                return sum(1 for p, ch in g.chips.items() if ch[1] in 'HVBW' and (p[0] in cols or ch[1] in 'HB'))
            v += (helpers(after) - helpers(before)) * 3
        return v

    def best_move(self):
        best, best_v = [], None
        for p, q in self.swaps():
            g = self.copy()
            stats = new_stats()
            if not g.apply_swap(p, q, stats):
                continue
            v = self.value(self, g, stats) + self.rng.random() * 0.01
            if best_v is None or v > best_v:
                best, best_v = (p, q), v
        return best

    def done(self):
        return all(n <= 0 for n in self.goals.values())

    def shuffle(self):
        colours = [ch for ch in self.chips.values() if ch[1] == 'n']
        self.rng.shuffle(colours)
        i = 0
        for p in self.order:
            if p in self.chips and self.chips[p][1] == 'n':
                self.chips[p] = colours[i]
                i += 1

    def festival(self):
        stats = new_stats()
        stats['bonus'] = True
        kinds = ['H', 'V', 'B']
        k = 0
        while self.moves > 0:
            plain = [p for p, ch in self.chips.items() if ch[1] == 'n']
            if not plain:
                break
            self.rng.shuffle(plain)
            queue = []
            for p in plain[:self.moves]:
                self.moves -= 1
                self.score += REMAIN
                self.chips[p][1] = kinds[k % 3]
                k += 1
            specials = [(p, list(ch), False) for p, ch in self.chips.items() if ch[1] in 'HVB']
            for p, ch, _ in specials:
                del self.chips[p]
            queue.extend(specials)
            self.detonate(queue, stats, True)
            self.settle(stats)
            self.resolve_matches(stats)
        specials = [(p, list(ch), False) for p, ch in self.chips.items() if ch[1] in 'HVBW']
        for p, ch, _ in specials:
            del self.chips[p]
        self.detonate(specials, stats, True)


def new_stats():
    return {'goal': 0, 'crushed': 0, 'made': 0}


def play(level, seed):
    rng = random.Random(seed)
    g = Game(level, rng)
    used = 0
    shuffles = 0
    while g.moves > 0 and not g.done():
        mv = g.best_move()
        if not mv:
            g.shuffle()
            shuffles += 1
            if shuffles > 50:
                break
            continue
        stats = new_stats()
        g.apply_swap(mv[0], mv[1], stats)
        g.moves -= 1
        used += 1
    won = g.done()
    left = g.moves if won else 0
    if won:
        g.festival()
    return {'won': won, 'used': used, 'left': left, 'score': g.score, 'goals': dict(g.goals)}
