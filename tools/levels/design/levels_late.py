"""The shipped levels from 76 on: rescue friends on the milk road, ribbons, treasures and question blocks in
the dirt, the magical crow, digging sideways, candy chips and pockets, each brought in on its own, then mixed
with everything before on a rising curve up to the finale at 100. Star scores come from the game's own bot
(scripts/bot-sweep)."""
from board import Board
from levels import C4, C5, Level, rect
from levels_more import each, merge, rail_loop, stars_for
from shapes import FULL, ROUND

LATE = []


def level(*args, map_mode="", **kwargs):
    """A level with goal parameters of its own in the header (the digging direction)."""
    lv = Level(*args, **kwargs)
    lv.map_mode = map_mode
    LATE.append(lv)
    return lv


def ribbon(cells, number, knots):
    """Ribbon pieces of one chain over the cells; knots maps a cell to its knot level."""
    return {p: [f"RBN{number:02d}.{knots[p]}" if p in knots else f"RBN{number:02d}"] for p in cells}


def dirt(cells, hp=1):
    return each(cells, f"O8.H{hp}")


# Pieces buried in the dirt (digging blocks with one hit point).
CANDY, BOMB, MOVES, COLUMN = "O8.H1.C1", "O8.H1.B1", "O8.H1.B2", "O8.H1.B3"
GOLD, SILVER, BRONZE = "O8.G1.T1", "O8.S1.T1", "O8.B1.T1"


# 76: rescue friends on the milk road. Rock candy fills the three middle rows; two friends wait inside it and
# the milk leaves the board only once both are freed on its way.
ROCK_76 = rect(0, 3, 8, 5)
level(76, "Friends in Need",
      Board(FULL, colours=C4, extras=each(ROCK_76, ["B1"]), blockers={(2, 4): "O5", (6, 4): "O5"}, road="04:84"),
      22, [('O5', 2)], mode='road', stars=stars_for(2, 22, 80000, 150000),
      teaches="the milk frees the friends it reaches; every friend must be freed before the milk may leave",
      note="Three rows of rock candy with two friends inside; the milk runs from the left gate to the right one.")

# 77: crackers of two hit points under a row of one on the floor of the rounded board.
CRACK_77 = {p: ("O2.2" if p[1] == 0 else "O2.1") for p in rect(0, 0, 8, 1) if p in Board(ROUND).slots}
level(77, "Biscuit Tin", Board(ROUND, colours=C5, blockers=CRACK_77),
      32, [('O2', len(CRACK_77)), ('N3', 15)], stars=stars_for(len(CRACK_77) + 15, 32, 160000, 190000),
      note="Crackers of two hits on the floor of the rounded board under a row of one hit; yellows besides.")

# 78: ribbons. Two ribbons cross the board, each cut away once the knots at its ends are broken; the rock
# candy under them can be cleared only then. The cells under each ribbon have generators of their own.
RIBBON_78A = [(x, 5) for x in range(1, 8)]
RIBBON_78B = [(x, 3) for x in range(1, 8)]
level(78, "Gift Ribbons",
      Board(FULL, colours=C4, extras=merge(ribbon(RIBBON_78A, 1, {(1, 5): 1, (7, 5): 1}),
                                           ribbon(RIBBON_78B, 2, {(1, 3): 1, (7, 3): 1}),
                                           each(RIBBON_78A + RIBBON_78B, ["B1"])),
            extra_generators=rect(1, 4, 7, 4) | rect(1, 2, 7, 2)),
      24, [('B', 14)], stars=stars_for(14, 24, 140000, 170000),
      teaches="a ribbon is cut away once all of its knots are broken by matches beside them",
      note="Two ribbons with a knot at each end cross the board over fourteen cells of rock candy.")

# 79: drinks of two colours on the floor, a few crackers over them.
DRINKS_79 = {(x, 0): f"O11.{1 if x % 2 == 0 else 3}.H1" for x in range(1, 8)}
level(79, "Soda Cellar",
      Board(FULL, colours=C4, blockers={**DRINKS_79, **each({(1, 1), (3, 1), (5, 1), (7, 1)}, "O2.1")}),
      32, [('O11', 7), ('O2', 4)], stars=stars_for(11, 32, 180000, 280000),
      note="Red and yellow drinks along the floor between its corners, four crackers over them; a drink only opens "
           "to a match of its colour.")

# 80: question blocks and treasures in the dirt. A bomb block blasts round it, a clock block gives five moves,
# a column block clears its column; gold treasures are the goal.
DIRT_80 = rect(0, 0, 8, 3)
level(80, "Treasure Hunt",
      Board(FULL, colours=C4, blockers={**dirt(DIRT_80), (2, 1): GOLD, (6, 2): GOLD, (4, 3): BOMB, (1, 3): MOVES,
                                         (7, 3): COLUMN}),
      28, [('O8.1', 4)], mode='digging', stars=stars_for(4, 28, 190000, 250000),
      teaches="question blocks in the dirt blast round them, give five moves or clear their column",
      note="Four rows of dirt with two gold treasures and one of each question block; two more treasures below.",
      more_boards=[Board(FULL, colours=C4, no_generators=True,
                         blockers={**dirt(rect(0, 0, 8, 8)), (2, 5): GOLD, (6, 3): GOLD, (4, 7): BOMB, (1, 2): COLUMN,
                                   (7, 6): MOVES})])

# 81: a breather: the turning square on four colours.
level(81, "Merry-Go-Round", Board(FULL, colours=C4, rotation="44:3C"),
      18, [('N1', 45), ('N4', 45)], stars=stars_for(90, 18, 450000, 510000),
      note="The middle 3x3 turns; plain colour goals.")

# 82: the magical crow pecks the special candies beside it; line bombs from afar catch it.
level(82, "Magpies",
      Board(FULL, colours=C4, blockers={(3, 6): "O7", (5, 6): "O7"}, specials={(0, 1): "N1H", (8, 2): "N3V"}),
      27, [('O7', 2)], stars=stars_for(2, 27, 120000, 170000),
      teaches="a magical crow eats special candies beside it; hit it with a special from afar",
      note="Two magical crows high up; two line bombs wait at the bottom corners.")

# 83 (hard): green slime on the floor breeds over the candies; crackers to break beside it.
level(83, "Slime Pit",
      Board(FULL, colours=C5, blockers={(1, 0): "O9", **each({(0, 0), (3, 0), (5, 0), (8, 0)}, "O2.2"),
                                        **each({(2, 0), (4, 0), (6, 0), (7, 0)}, "O2.1")}),
      32, [('O2', 7), ('N5', 20)], hard=True, stars=stars_for(27, 32, 170000, 190000),
      note="A slime on the floor among crackers of one and two hits; seven of the eight to break, and blue candies.")

# 84: digging sideways: the dirt lies to the right and the board follows the player to the right.
DIRT_84 = rect(6, 0, 8, 8)
level(84, "Side Tunnel",
      Board(FULL, colours=C4, gravity='>', blockers={**dirt(DIRT_84), (7, 2): CANDY, (7, 6): CANDY}),
      38, [('O8', 4)], mode='digging', map_mode="Direction:4", stars=stars_for(4, 38, 150000, 210000),
      teaches="a digging board can run sideways: candies fall toward the dirt",
      note="Candies fall to the right into three columns of dirt; the dig map to the right holds two more candies.",
      more_boards=[Board(FULL, colours=C4, gravity='>', no_generators=True,
                         blockers={**dirt(rect(0, 0, 8, 8)), (2, 4): CANDY, (6, 1): CANDY, (4, 7): BOMB})])

# 85: the road over two boards, a friend on the first and two on the second, whose floor is jailed.
ROCK_85A = rect(0, 3, 8, 5)
ROCK_85B = rect(0, 2, 8, 6) - rect(3, 2, 5, 3)
level(85, "Milk Bridges",
      Board(FULL, colours=C4, extras=each(ROCK_85A, ["B1"]), blockers={(5, 4): "O5"}, road="04:84"),
      22, [('O5', 3)], mode='road', stars=stars_for(3, 22, 110000, 220000),
      note="Two boards: three rows of rock candy with a friend, then a wider band with two friends and a jailed floor.",
      more_boards=[Board(FULL, colours=C4, extras=each(ROCK_85B, ["B1"]),
                         blockers={(2, 5): "O5", (7, 3): "O5", **each(rect(3, 0, 5, 0), "O1")}, road="04:86")])

# 86: number chocolates wake one after another along the floor, between jails.
NUMBERS_86 = {(x, 0): f"O13.0:{i + 1}" for i, x in enumerate((1, 3, 5, 7))}
level(86, "Chocolate Countdown",
      Board(FULL, colours=C5, blockers={**NUMBERS_86, **each({(2, 0), (4, 0), (6, 0)}, "O1")}),
      38, [('O13', 4), ('O1', 3)], stars=stars_for(7, 38, 100000, 120000),
      note="Four number chocolates on the floor wake in turn; three jails between them.")

# 87 (hard): crows walk the board; a magical crow among them eats the specials that come near.
level(87, "Crow Court",
      Board(FULL, colours=C5, blockers={(1, 7): "O4", (7, 7): "O4", (4, 5): "O4", (4, 8): "O7",
                                        **each(rect(0, 0, 8, 0), "O2.1")}),
      28, [('O4', 3), ('O7', 1), ('O2', 9)], hard=True, stars=stars_for(13, 28, 100000, 120000),
      note="Three crows and a magical crow over a floor of crackers.")

# 88: candy chips roll when a blast or a swipe sets them off, and a rolling candy drops into a pocket. Every
# generator drops a candy chip now and then; five pockets wait on the floor.
POCKETS_88 = {(x, 0) for x in (0, 2, 4, 6, 8)}
level(88, "Pocket Money",
      Board(FULL, colours=C4, blockers=each(POCKETS_88, "O12"), specials={(2, 5): "N0L", (6, 5): "N0L"},
            drop=",".join(f"{x}8=N0L:0:0:0" for x in range(9))),
      30, [('N0P', 1), ('N2', 25)], stars=stars_for(26, 30, 210000, 230000),
      teaches="a candy chip rolls in a line when a blast reaches it or it is swiped; a rolling candy drops into "
              "a pocket",
      note="Candy chips come down every column; five pockets on the floor catch the candies that roll into them; "
           "oranges besides.")

# 89: two ginger men under rock candy and jails.
MEN_89 = {(1, 6): "RB21", (6, 2): "RB12"}
COVER_89 = {(1, 6), (2, 6), (6, 2), (6, 1)}
level(89, "Ginger Cellar",
      Board(FULL, colours=C5, blockers={(2, 6): "O1", (6, 1): "O1"},
            extras=merge(each(COVER_89 - {(2, 6), (6, 1)}, ["B2"]), {p: [t] for p, t in MEN_89.items()},
                         each({(2, 6), (6, 1)}, ["B1"]))),
      28, [('RB', 2), ('N1', 25)], mode='gingerman', stars=stars_for(27, 28, 180000, 200000),
      note="Two ginger men, each under a jail and rock candy; rock candy of two layers on their heads.")

# 90 (hard): knotted ribbons shut off the top corners, where rock candy waits.
RIBBON_90A = [(x, 5) for x in range(0, 4)] + [(3, y) for y in range(6, 9)]
RIBBON_90B = [(x, 5) for x in range(5, 9)] + [(5, y) for y in range(6, 9)]
CORNERS_90 = rect(0, 6, 2, 8) | rect(6, 6, 8, 8)
level(90, "Wrapped Corners",
      Board(FULL, colours=C5,
            extras=merge(ribbon(RIBBON_90A, 1, {(0, 5): 1, (3, 8): 1}), ribbon(RIBBON_90B, 2, {(8, 5): 1, (5, 8): 1}),
                         each(CORNERS_90, ["B1"])),
            extra_generators=rect(0, 4, 3, 4) | rect(5, 4, 8, 4)),
      40, [('B', len(CORNERS_90)), ('N4', 15)], hard=True, stars=stars_for(len(CORNERS_90) + 15, 40, 220000, 240000),
      note="Two knotted ribbon corners shut off the top corners and their rock candy; greens besides.")

# 91: a deeper dig; harder dirt further down, silver treasures and a gold one in the dig map below.
level(91, "Deep Mine",
      Board(FULL, colours=C5, blockers={**dirt(rect(0, 0, 8, 2) | rect(3, 3, 5, 3)), **dirt(rect(2, 0, 6, 1), 2),
                                         (1, 2): SILVER, (7, 1): SILVER, (4, 3): BOMB}),
      34, [('O8.2', 2), ('O8.1', 1)], mode='digging', stars=stars_for(3, 34, 70000, 100000),
      note="Three rows of dirt and a bomb block on top, harder in the middle, with two silver treasures; the gold one "
           "lies in the dig map below, over dirt of two hits.",
      more_boards=[Board(FULL, colours=C5, no_generators=True,
                         blockers={**dirt(rect(0, 0, 8, 8)), **dirt(rect(3, 2, 5, 6), 2), (2, 6): SILVER,
                                   (4, 7): GOLD, (6, 7): COLUMN, (1, 1): MOVES})])

# 92: a breather: the sliding door, five colours, one goal.
HOLE_92 = rect(0, 3, 2, 5)
level(92, "Swing Door",
      Board(["".join('.' if (x, 8 - r) in HOLE_92 else 'o' for x in range(9)) for r in range(9)], colours=C5,
            extra_generators=rect(0, 2, 2, 2) | rect(3, 2, 5, 2), moving="3505:33"),
      22, [('N3', 35)], stars=stars_for(35, 22, 180000, 190000),
      note="The door slides into the gap on the left and back; thirty-five yellows.")

# 93: a pastry bag shoots jails, green slime breeds; the jails are the goal.
level(93, "Bakery Mess",
      Board(FULL, colours=C5, blockers={(4, 0): "O6.1.1", (0, 0): "O9", (8, 0): "O9", **each({(2, 4), (6, 4)}, "O1")}),
      32, [('O1', 10)], stars=stars_for(10, 32, 100000, 130000),
      note="A pastry bag on the floor shoots jails every other move; two slimes in the corners. Break ten jails.")

# 94: yarn lines between cloth buttons fence the board; crackers of three hits under them.
YARN_94 = {(0, 4): ["YARN.1"], **{(x, 4): ["YARN"] for x in range(1, 8)}, (8, 4): ["YARN.2"]}
level(94, "Button Box",
      Board(FULL, colours=C5, blockers=each({(1, 0), (4, 0), (7, 0)}, "O2.3"), extras=YARN_94,
            extra_generators=rect(0, 3, 8, 3)),
      28, [('O2', 3), ('N4', 30)], stars=stars_for(33, 28, 180000, 200000),
      note="A yarn line across the middle with a button at each end; three crackers of three hits on the floor.")

# 95 (hard): the road over three boards, each with a friend and its own blockers.
level(95, "Long Road",
      Board(FULL, colours=C5, extras=each(rect(0, 3, 8, 5), ["B1"]),
            blockers={(4, 4): "O5", **each(rect(0, 0, 8, 0), "O2.1")}, road="04:84"),
      44, [('O5', 3)], mode='road', hard=True, stars=stars_for(3, 44, 110000, 130000),
      note="Three boards: rock candy over crackers, then a turning square, then rock candy of two layers.",
      more_boards=[Board(FULL, colours=C5, extras=each(rect(0, 3, 8, 5) - rect(3, 3, 5, 5), ["B1"]),
                         blockers={(6, 4): "O5"}, rotation="44:3C", road="04:84"),
                   Board(FULL, colours=C5, extras=each(rect(0, 3, 8, 5), ["B2"]), blockers={(3, 4): "O5"},
                         road="04:84")])

# 96: a breather: the turning square on the rounded board.
level(96, "Pinwheel", Board(ROUND, colours=C5, rotation="44:3R"),
      18, [('N2', 35), ('N3', 35)], stars=stars_for(70, 18, 320000, 340000),
      note="The middle square of the rounded board turns counter-clockwise.")

# 97: digging sideways the other way, with question blocks and bronze treasures.
level(97, "West Passage",
      Board(FULL, colours=C5, gravity='<',
            blockers={**dirt(rect(0, 0, 3, 8)), (1, 2): BRONZE, (2, 6): BRONZE, (3, 4): BOMB, (0, 8): MOVES}),
      42, [('O8.3', 3), ('N2', 15)], mode='digging', map_mode="Direction:3", stars=stars_for(18, 42, 150000, 190000),
      note="Candies fall to the left into four columns of dirt; two bronze treasures on each board, three to find.",
      more_boards=[Board(FULL, colours=C5, gravity='<', no_generators=True,
                         blockers={**dirt(rect(0, 0, 8, 8)), (6, 3): BRONZE, (3, 6): BRONZE, (5, 8): COLUMN})])

# 98: candy factories turn candies to their colour; drinks of that colour wait beside them.
level(98, "Jam Factory",
      Board(FULL, colours=C5,
            blockers={(2, 0): "O3.4", (6, 0): "O3.4", **each({(1, 0), (3, 0), (5, 0), (7, 0)}, "O11.4.H1")}),
      36, [('O11', 3), ('N4', 15)], stars=stars_for(18, 36, 160000, 180000),
      note="Two green jam factories on the floor among four green drinks, three of them to open.")

# 99 (hard): pastry bags, number chocolates and a magical crow.
level(99, "Chocolate Storm",
      Board(FULL, colours=C5, blockers={(0, 0): "O6.2.1", (8, 0): "O6.2.1", (4, 7): "O7", (1, 0): "O1", (7, 0): "O1",
                                        **{(x, 0): f"O13.0:{i + 1}" for i, x in enumerate((2, 4, 6))}}),
      30, [('O13', 3), ('O7', 1), ('O1', 6)], hard=True, stars=stars_for(10, 30, 110000, 120000),
      note="Two pastry bags shoot jails beside the two on the floor, three number chocolates wake in turn and a "
           "magical crow guards the top.")

# 100 (hard): the finale: a road over three boards through everything met before.
level(100, "Grand Parade",
      Board(FULL, colours=C5, extras=merge(ribbon([(x, 6) for x in range(9)], 1, {(0, 6): 1, (8, 6): 1}),
                                           each(rect(0, 2, 8, 4), ["B1"])),
            blockers={(2, 3): "O5"}, extra_generators=rect(0, 5, 8, 5), road="03:83"),
      50, [('O5', 4)], mode='road', hard=True, stars=stars_for(4, 50, 110000, 130000),
      note="Three boards: rock candy under a knotted ribbon, then jails and crackers round a rail ring, "
           "then rock candy of two layers round a turning square; four friends on the way.",
      more_boards=[Board(FULL, colours=C5, extras=merge(rail_loop([(3, 6), (4, 6), (5, 6), (5, 7), (4, 7), (3, 7)]),
                                                        each(rect(0, 3, 8, 5), ["B1"])),
                         blockers={(4, 4): "O5", (7, 3): "O5", **each(rect(0, 0, 8, 0), "O2.2"),
                                   **each({(2, 1), (6, 1)}, "O1")}, road="04:84"),
                   Board(FULL, colours=C5, extras=each(rect(0, 3, 8, 5) - rect(3, 3, 5, 5), ["B2"]),
                         blockers={(6, 4): "O5"}, rotation="44:3R", road="04:84")])
