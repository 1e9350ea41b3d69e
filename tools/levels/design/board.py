"""Board model for authoring: shapes as text (top row first), gravity, walls, jelly,
generators found from the gravity graph, checks, and the level text writer."""

W = H = 9
DIRS = {'v': (0, -1), '>': (1, 0), '<': (-1, 0), '^': (0, 1)}
GRAV_TOKEN = {'v': '', '>': 'DR', '<': 'DL', '^': 'DU'}
PALETTE = {4: [1, 2, 3, 4], 5: [1, 2, 3, 4, 5], 6: [1, 2, 3, 4, 5, 6]}


def grid(rows):
    """rows: 9 strings, top (y = 8) first -> dict (x, y) -> char."""
    assert len(rows) == H, rows
    out = {}
    for r, row in enumerate(rows):
        assert len(row) == W, row
        for x, ch in enumerate(row):
            out[(x, H - 1 - r)] = ch
    return out


class Board:
    def __init__(self, shape, gravity='v', jelly=None, walls=(), colours=None, weights=None,
                 specials=None, extra_generators=(), bds_columns=(), bde=None, tutorial=None,
                 blockers=None, extras=None, no_generators=False, moving="", rotation="", road="", drop=""):
        cells = grid(shape)
        # Fixed drop lists of generators, as the level text writes them ("48=N0L:0:0:0:0:0:0").
        self.drop = drop
        # (x, y) -> blocker token such as "O1" or "O2.2" in place of the cell's chip piece
        self.blockers = dict(blockers or {})
        # (x, y) -> further cell pieces such as "B1" (rock candy) or "RAIL..." (rails)
        self.extras = {p: list(v) for p, v in (extras or {}).items()}
        self.moving, self.rotation, self.road = moving, rotation, road
        self.slots = {p for p, c in cells.items() if c != '.'}
        self.fixed = {p: int(c) for p, c in cells.items() if c in '123456'}
        self.jelly = {p for p, c in cells.items() if c == 'j'}
        if jelly:
            self.jelly |= set(jelly) & self.slots
            assert self.jelly == set(jelly) & self.slots | {p for p, c in cells.items() if c == 'j'}
        if isinstance(gravity, str) and len(gravity) == 1:
            self.grav = {p: gravity for p in self.slots}
        else:
            g = grid(gravity)
            self.grav = {p: (g[p] if g[p] in DIRS else 'v') for p in self.slots}
        # walls: ('V', x, y) between (x, y) and (x+1, y); ('H', x, y) between (x, y) and (x, y+1)
        self.walls = set(walls)
        self.specials = dict(specials or {})  # (x, y) -> code such as "N2H", "N0W"
        self.colours = colours or [1, 2, 3, 4]
        self.weights = weights
        self.tutorial = tutorial
        self.generators = set() if no_generators else self.chain_heads() | set(extra_generators)
        self.bds = set()
        for x in bds_columns:
            tops = [p for p in self.generators if p[0] == x]
            assert tops, f"no generator in column {x}"
            self.bds.add(max(tops, key=lambda p: p[1]))
        self.bde = set(bde) if bde is not None else (self.chain_ends() if bds_columns else set())

    # --- gravity graph -------------------------------------------------
    def blocked(self, a, b):
        (ax, ay), (bx, by) = a, b
        if ay == by:
            x = min(ax, bx)
            return ('V', x, ay) in self.walls
        y = min(ay, by)
        return ('H', ax, y) in self.walls

    def down(self, p):
        dx, dy = DIRS[self.grav[p]]
        q = (p[0] + dx, p[1] + dy)
        if q in self.slots and not self.blocked(p, q):
            return q
        return None

    def feeders(self, p):
        return [q for q in self.slots if self.down(q) == p]

    def chain_heads(self):
        return {p for p in self.slots if not self.feeders(p)}

    def chain_ends(self):
        return {p for p in self.slots if self.down(p) is None}

    # --- checks --------------------------------------------------------
    def check(self, name):
        problems = []
        for p in self.slots:  # every chain must end (no loop)
            seen, q = set(), p
            while q is not None:
                if q in seen:
                    problems.append(f"{name}: gravity loop through {q}")
                    break
                seen.add(q)
                q = self.down(q)
        for p, c in self.fixed.items():
            if c not in self.colours:
                problems.append(f"{name}: fixed colour {c} at {p} not in palette")
        if self.ready_match(self.fixed):
            problems.append(f"{name}: fixed chips already match")
        for w in self.walls:
            kind, x, y = w
            other = (x + 1, y) if kind == 'V' else (x, y + 1)
            if (x, y) not in self.slots or other not in self.slots:
                problems.append(f"{name}: wall {w} not between two slots")
        if self.tutorial:
            a, b = self.tutorial
            if abs(a[0] - b[0]) + abs(a[1] - b[1]) != 1 or a not in self.slots or b not in self.slots:
                problems.append(f"{name}: tutorial cells not neighbours")
            elif self.blocked(a, b):
                problems.append(f"{name}: tutorial swap across a wall")
            else:
                swapped = dict(self.fixed)
                ca, cb = swapped.pop(a, None), swapped.pop(b, None)
                if cb is not None:
                    swapped[a] = cb
                if ca is not None:
                    swapped[b] = ca
                if not self.ready_match(swapped):
                    problems.append(f"{name}: tutorial swap makes no match")
        for p in self.bds:
            if p not in self.generators:
                problems.append(f"{name}: BDS {p} not a generator")
            q, last = p, p
            while q is not None:
                last, q = q, self.down(q)
            if last not in self.bde:
                problems.append(f"{name}: piece from {p} ends at {last}, not an exit")
        return problems

    @staticmethod
    def ready_match(chips):
        for (x, y), c in chips.items():
            if chips.get((x + 1, y)) == c and chips.get((x + 2, y)) == c:
                return True
            if chips.get((x, y + 1)) == c and chips.get((x, y + 2)) == c:
                return True
        return False

    # --- writer (the canonical order of the level text) -----------------
    def token(self, p, bring_down_goal):
        if p not in self.slots:
            return "0"
        if p in self.blockers:
            parts = [self.blockers[p]]
        elif p in self.specials:
            parts = [self.specials[p]]
        elif p in self.fixed:
            parts = [f"N{self.fixed[p]}"]
        else:
            parts = ["R"]
        if p in self.generators:
            parts.append("G")
        parts.append(GRAV_TOKEN[self.grav[p]]) if GRAV_TOKEN[self.grav[p]] else None
        if p in self.jelly:
            parts.append("J")
        if bring_down_goal:
            if p in self.bds:
                parts.append("BDS")
            elif p in self.bde:
                parts.append("BDE")
        x, y = p
        if ('H', x, y) in self.walls:
            parts.append("WH")
        if ('V', x, y) in self.walls:
            parts.append("WV")
        parts += self.extras.get(p, [])
        return ":".join(parts)

    def board_data(self, bring_down_goal):
        return ",".join(self.token((x, y), bring_down_goal) for y in range(H) for x in range(W))

    def drop_block_prob(self):
        if self.weights:
            return ",".join(str(v) for v in self.weights)
        n = len(self.colours)
        share = [100 // n] * n
        for i in range(100 - sum(share)):
            share[i] += 1
        w = [0] * 6
        for c, s in zip(self.colours, share):
            w[c - 1] = s
        return ",".join(str(v) for v in w)

    def map_param(self):
        if not self.tutorial:
            return ""
        (x1, y1), (x2, y2) = self.tutorial
        return f"Tutorial:{x1},{y1},{x2},{y2}"
