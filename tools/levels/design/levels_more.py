"""The shipped levels from 41 on: the moving boards, the blockers, the milk road and the digging boards,
each brought in on its own and then mixed. Star scores come from the game's own bot (scripts/bot-sweep),
as the greedy simulation knows no blockers."""
from board import Board
from levels import C4, C5, Level, rect
from shapes import ARCH, FULL, HOURGLASS, OPEN97, ROUND

MORE = []


def shape_without(cells):
    """The full board without the given cells."""
    return ["".join('.' if (x, 8 - r) in cells else 'o' for x in range(9)) for r in range(9)]


def each(cells, token):
    return {p: token for p in cells}


def row(y, xs):
    return [(x, y) for x in xs]


def rail_loop(cells):
    """Rail pieces for a closed loop through the cells in order."""
    out = {}
    for i, (x, y) in enumerate(cells):
        nx, ny = cells[(i + 1) % len(cells)]
        out[(x, y)] = [f"RAIL{nx}{ny}"]
    return out


def stars_for(goal_pieces, moves, fair, best):
    """One star for finishing; two and three from the bot's scores (fair and best of its wins)."""
    s1 = (4000 * goal_pieces + 40 * moves) // 500 * 500
    return s1, max(s1 + 5000, fair), max(s1 + 10000, best)


# 41: a moving group. The 3x3 door in the middle slides into the gap on the right and back.
HOLE_41 = rect(6, 3, 8, 5)
MORE.append(Level(41, "Sliding Door",
                  Board(shape_without(HOLE_41), colours=C4, extra_generators=rect(3, 2, 5, 2) | rect(6, 2, 8, 2),
                        moving="3565:33"),
                  24, [('N1', 30), ('N3', 30)], stars=stars_for(60, 24, 290000, 330000),
                  teaches="parts of the board move after a match touches them",
                  note="A 3x3 door slides between the middle and the gap on the right whenever a match touches it."))

# 42: a rotation group in the middle of the open board.
MORE.append(Level(42, "Carousel", Board(FULL, colours=C4, rotation="44:3C"),
                  24, [('N2', 35), ('N4', 35)], stars=stars_for(70, 24, 330000, 380000),
                  teaches="a square that turns a quarter when a match touches it",
                  note="The middle 3x3 turns clockwise after every move that touches it."))

# 43: a rail loop round the middle.
LOOP_43 = [(2, 2), (3, 2), (4, 2), (5, 2), (6, 2), (6, 3), (6, 4), (6, 5), (6, 6), (5, 6), (4, 6), (3, 6), (2, 6),
           (2, 5), (2, 4), (2, 3)]
MORE.append(Level(43, "Little Train", Board(FULL, colours=C5, extras=rail_loop(LOOP_43)),
                  24, [('N1', 35), ('N4', 35)], stars=stars_for(70, 24, 330000, 380000),
                  teaches="rails carry their candies one cell on after every move",
                  note="A ring of rails round the middle turns one step after each move."))

# 44: the milk road on one board: rock candy covers the road from the left gate to the right gate.
ROAD_44 = rect(0, 4, 8, 4)
MORE.append(Level(44, "Milk Run", Board(FULL, colours=C4, extras=each(ROAD_44, ["B1"]), road="04:84"),
                  25, [], mode='road', stars=stars_for(0, 25, 60000, 90000),
                  teaches="clear the rock candy so the milk can flow from gate to gate",
                  note="The middle row is rock candy; milk runs from the left gate once the cells ahead are clear."))

# 45: the road over two boards, the second reached by the camera sliding right.
ROAD_45B = rect(0, 4, 4, 4) | rect(4, 4, 4, 7) | rect(4, 7, 8, 7)
MORE.append(Level(45, "Two Rivers", Board(FULL, colours=C4, extras=each(rect(0, 4, 8, 4), ["B1"]), road="04:84"),
                  32, [], mode='road', stars=stars_for(0, 32, 80000, 120000),
                  teaches="a road of several boards: the board slides on when the milk gets through",
                  note="Two boards; the second road bends up and out at the top right.",
                  more_boards=[Board(FULL, colours=C4, extras=each(ROAD_45B, ["B1"]), road="04:87")]))

# 46: chocolate jails.
# Jails hold their candy and let nothing fall through, so they sit on the floor.
JAILS_46 = rect(1, 0, 7, 1)
MORE.append(Level(46, "Chocolate Bars", Board(FULL, colours=C4, blockers=each(JAILS_46, "O1")),
                  22, [('O1', len(JAILS_46))], stars=stars_for(len(JAILS_46), 22, 110000, 140000),
                  teaches="a match on a jailed candy breaks its chocolate",
                  note="Fourteen jails in two bars along the floor."))

# 47: crackers of one hit point.
CRACK_47 = rect(0, 0, 8, 0) | set(row(1, [0, 2, 4, 6, 8]))
MORE.append(Level(47, "Cracker Floor", Board(FULL, colours=C4, blockers=each(CRACK_47, "O2.1")),
                  24, [('O2', len(CRACK_47))], stars=stars_for(len(CRACK_47), 24, 120000, 150000),
                  teaches="crackers break when a match is made next to them",
                  note="Crackers along the floor and on every other cell above it."))

# 48: rock candy under the candies.
ROCK_48 = rect(2, 2, 6, 6)
MORE.append(Level(48, "Rock Garden", Board(FULL, colours=C4, extras=each(ROCK_48, ["B1"])),
                  24, [('B', len(ROCK_48))], stars=stars_for(len(ROCK_48), 24, 170000, 200000),
                  teaches="rock candy under a candy breaks when the candy is matched",
                  note="A 5x5 bed of rock candy in the middle."))

# 49: the door again, now with jails on it.
MORE.append(Level(49, "Locked Door",
                  Board(shape_without(HOLE_41), colours=C5, extra_generators=rect(3, 2, 5, 2) | rect(6, 2, 8, 2),
                        extras=each(rect(3, 3, 5, 5), ["B1"]), moving="3565:33"),
                  26, [('B', 9), ('N2', 25)], stars=stars_for(34, 26, 190000, 230000),
                  teaches="the layers of a cell ride along with a moving part",
                  note="The sliding door of level 41 carries nine cells of rock candy."))

# 50: the carousel with crackers round it.
MORE.append(Level(50, "Spinning Biscuits",
                  Board(FULL, colours=C5, blockers=each(rect(0, 0, 8, 0), "O2.1"), rotation="44:3R"),
                  26, [('O2', 9), ('N5', 20)], stars=stars_for(29, 26, 170000, 210000),
                  teaches="a turning square and crackers on the floor",
                  note="The middle turns counter-clockwise; a row of crackers lines the floor."))

# 51: a digging board. Dirt fills the lower rows; once the player has dug it down to the bottom rows,
# the board scrolls up a line at a time and the dirt of the dig map below comes in.
DIRT_51 = rect(0, 0, 8, 4)
MORE.append(Level(51, "Dig Site",
                  Board(FULL, colours=C4, blockers={**each(DIRT_51, "O8.N1"), (2, 1): "O8.N1.C1", (6, 3): "O8.N1.C1",
                                                    (4, 0): "O8.N2"}),
                  28, [('O8', 4)], mode='digging', stars=stars_for(4, 28, 60000, 90000),
                  teaches="dig through the dirt; the board follows you down",
                  note="Five rows of dirt with two buried candies; the dig map below holds two more.",
                  more_boards=[Board(FULL, colours=C4, no_generators=True,
                                     blockers={**each(rect(0, 0, 8, 8), "O8.N1"), (1, 6): "O8.N1.C1",
                                               (7, 7): "O8.N1.C1", (4, 4): "O8.N2"})]))


# --- 52-75: drinks, milk cartons, number chocolates, crows, slime, pastry bags, candy factories, yarn and
# the ginger man, each brought in on a gentle level and then mixed. ---

def drinks(cells, colour, hp=1):
    return each(cells, f"O11.{colour}.H{hp}")


def yarn_line(cells, button=1):
    """A straight yarn line through the cells in order, a cloth button of the given level on each end."""
    out = {p: ["YARN"] for p in cells}
    out[cells[0]] = out[cells[-1]] = [f"YARN.{button}"]
    return out


def numbered(cells, colour=0):
    """Number chocolates woken in the order of the cells (1 first)."""
    return {p: f"O13.{colour}:{i}" for i, p in enumerate(cells, start=1)}


def merge(*layers):
    """Cell pieces of several layers (dicts of lists) put together."""
    out = {}
    for layer in layers:
        for p, pieces in layer.items():
            out.setdefault(p, []).extend(pieces)
    return out


# A tank: the middle columns end three rows up, where the cow bells hang; the milk fills the side wells
# row by row as the cartons are hit, and the cookies come once it reaches the bells.
TANK = [*["ooooooooo"] * 6, *["ooo...ooo"] * 3]

# 52: drinks of one colour standing apart, so matches reach them from every side; only red ones pop them.
MORE.append(Level(52, "Fizzy Floor", Board(FULL, colours=C4, weights=[31, 23, 23, 23, 0, 0],
                                            blockers=drinks({(0, 2), (2, 4), (4, 2), (6, 4), (8, 2)}, 1)),
                  22, [('O11.1', 5)], stars=stars_for(5, 22, 100500, 177500),
                  teaches="a drink pops when a match of its own colour is made next to it",
                  note="Five red drinks in a zigzag low on the board; only red matches beside them count."))

# 53: yellow drinks standing on crackers.
MORE.append(Level(53, "Soda Crackers",
                  Board(FULL, colours=C4, blockers={**drinks(set(row(1, [2, 4, 6])), 3),
                                                    **each(rect(2, 0, 6, 0), "O2.1")}),
                  20, [('O11.3', 3), ('O2', 5)], stars=stars_for(8, 20, 142500, 200500),
                  teaches="drinks and crackers together",
                  note="Five crackers on the floor, three yellow drinks standing on them."))

# 54: a cookie level. Every special that hits a carton raises the milk a row; at the bells the cartons go
# and cookies come down the middle column to the bells.
MORE.append(Level(54, "Milk Tank",
                  Board(TANK, colours=C4, blockers=each({(1, 5), (4, 5), (7, 5)}, "O10"),
                        extras=each(set(row(0, [0, 1, 2, 6, 7, 8]) + row(1, [0, 1, 2, 6, 7, 8])), ["MK"]),
                        bds_columns=[4], bde=row(3, [3, 4, 5])),
                  28, [('N0O', 3)], mode='cookie', keep_show=2, stars=stars_for(3, 28, 87500, 126000),
                  teaches="specials that hit the milk cartons raise the milk; at the bells the cookies come",
                  note="Three cartons on row 5 (one horizontal line bomb takes all three); the milk starts on the "
                       "two lowest rows of the side wells and must reach the bells on row 3; then three cookies come down "
                       "the middle."))

# 55: drinks of two colours, one of them taking two hits, on crackers; rock candy in the middle.
MORE.append(Level(55, "Two Sodas",
                  Board(FULL, colours=C4, blockers={**drinks({(2, 1), (6, 1)}, 2), **drinks({(4, 1)}, 4, 2),
                                                    **each(rect(1, 0, 7, 0), "O2.1")},
                        extras=each(rect(3, 4, 5, 5), ["B1"])),
                  18, [('O11', 3), ('O2', 7), ('B', 6)], hard=True, stars=stars_for(16, 18, 145000, 212500),
                  teaches="drinks of two colours; a drink of two hits needs two matches",
                  note="Two orange drinks and a green one of two hits stand on a floor of crackers; "
                       "six rock candies in the middle."))

# 56: number chocolates on the floor, woken one after the other.
MORE.append(Level(56, "Counting Sweets", Board(FULL, colours=C4, blockers=numbered(row(0, [1, 3, 5, 7]))),
                  26, [('O13', 4)], stars=stars_for(4, 26, 140000, 220500),
                  teaches="number chocolates wake in order: match the awake one to wake the next",
                  note="Four wrapped chocolates along the floor; number 1 wakes at the start."))

# 57: a breather on the round board.
MORE.append(Level(57, "Sugar Rush", Board(ROUND, colours=C4, extras=each(rect(2, 2, 6, 4), ["B1"])),
                  16, [('B', 15), ('N3', 35)], stars=stars_for(50, 16, 259500, 296500),
                  teaches="",
                  note="Breather: fifteen rock candies low on the round board and yellows."))

# 58: crows walk a cell after every move; only a special that reaches their cell catches them.
MORE.append(Level(58, "Crow's Nest", Board(FULL, colours=C4, blockers=each({(2, 5), (6, 5), (4, 3)}, "O4")),
                  24, [('O4', 3)], stars=stars_for(3, 24, 129500, 218500),
                  teaches="crows walk after every move; catch them with the blast of a special",
                  note="Three crows in the middle of the open board."))

# 59: the cookie level again on the arch, crackers on the floor of its legs.
MORE.append(Level(59, "Milk and Cookies",
                  Board(ARCH, colours=C4, blockers={**each({(1, 6), (4, 6), (7, 6)}, "O10"),
                                                    **each(set(row(0, [0, 1, 2, 6, 7, 8])), "O2.1")},
                        extras=each({(x, y) for x in (0, 1, 2, 6, 7, 8) for y in range(3)}, ["MK"]),
                        bds_columns=[4], bde=row(4, [3, 4, 5])),
                  22, [('N0O', 2), ('O2', 6)], mode='cookie', keep_show=2, stars=stars_for(8, 22, 92000, 106000),
                  teaches="",
                  note="The arch: the bells hang on row 4 at the foot of the middle, the milk stands three rows high in the "
                       "legs, three cartons above and crackers on their floor."))

# 60: number chocolates between tough crackers.
MORE.append(Level(60, "Number Crunch",
                  Board(FULL, colours=C5, blockers={**numbered(row(0, [1, 3, 5, 7])),
                                                    **each(set(row(0, [0, 2, 4, 6, 8])), "O2.2")}),
                  37, [('O13', 4), ('O2', 5)], hard=True, stars=stars_for(9, 37, 117000, 144000),
                  teaches="",
                  note="Four number chocolates on the floor, each between crackers of two hits."))

# 61: a slime parent breeds a child next to its slime after every move it is left alone.
MORE.append(Level(61, "Slime Time", Board(FULL, colours=C4, blockers={(4, 4): "O9"}),
                  18, [('N1', 40), ('N3', 40)], stars=stars_for(80, 18, 400000, 461500),
                  teaches="green slime spreads when left alone; a match beside a slime child clears it",
                  note="One slime parent in the middle; its children cover candies until matched away."))

# 62: a slime above a bed of rock candy.
MORE.append(Level(62, "Green Garden",
                  Board(FULL, colours=C5, blockers={(4, 7): "O9"}, extras=each(rect(1, 1, 7, 3), ["B1"])),
                  24, [('B', 21)], stars=stars_for(21, 24, 133000, 153500),
                  teaches="",
                  note="A slime high in the middle; the rock candy below is out of reach while slime covers it."))

# 63: a breather of drinks in three colours.
MORE.append(Level(63, "Lemonade",
                  Board(OPEN97, colours=C4, blockers={**drinks(set(row(1, [1, 7])), 1), **drinks({(4, 1)}, 4)}),
                  24, [('O11', 3)], stars=stars_for(3, 24, 92500, 128000),
                  teaches="",
                  note="Breather: two red drinks and a green one spaced along the floor of the wide board."))

# 64: a pastry bag shoots a chocolate jail onto a candy every other move.
MORE.append(Level(64, "Piping Bag", Board(FULL, colours=C4, blockers={(4, 6): "O6:2:1", **each(rect(0, 0, 8, 0), "O1")}),
                  20, [('O1', 9)], stars=stars_for(9, 20, 108500, 142500),
                  teaches="a pastry bag shoots chocolate jails; hit it to stop the next shot",
                  note="One bag high in the middle, nine jails on the floor; the bag's jails count too."))

# 65: two bags over a floor of tough crackers.
MORE.append(Level(65, "Bakery",
                  Board(FULL, colours=C5, blockers={**each({(2, 6), (6, 6)}, "O6:3:1"), **each(rect(1, 0, 7, 0), "O2.2")}),
                  26, [('O2', 7), ('N5', 20)], hard=True, stars=stars_for(27, 26, 158000, 174000),
                  teaches="",
                  note="Two pastry bags shoot every third move; seven crackers of two hits line the floor between its corners."))

# 66: a breather on the milk road: the road bends up through the middle.
ROAD_66 = rect(0, 2, 4, 2) | rect(4, 2, 4, 6) | rect(4, 6, 8, 6)
MORE.append(Level(66, "Milk River", Board(FULL, colours=C4, extras=each(ROAD_66, ["B1"]), road="02:86"),
                  18, [], mode='road', stars=stars_for(0, 18, 71500, 132500),
                  teaches="",
                  note="Breather: a road of rock candy from the lower left up through the middle to the upper right."))

# 67: a candy factory fills with every match beside it and then turns candies red.
MORE.append(Level(67, "Jam Jar", Board(FULL, colours=C5, blockers={(4, 3): "O3.1"}),
                  20, [('N1', 40)], stars=stars_for(40, 20, 213000, 228000),
                  teaches="a candy factory fills with matches beside it, then turns candies into its colour",
                  note="A red factory low in the middle; its jam makes the reds the goal asks for."))

# 68: two factories and two bars of jails.
MORE.append(Level(68, "Jam and Jails",
                  Board(FULL, colours=C5, blockers={(1, 4): "O3.2", (7, 4): "O3.5", **each(rect(0, 0, 8, 1), "O1")}),
                  30, [('O1', 18), ('N2', 30)], stars=stars_for(48, 30, 252500, 270500),
                  teaches="",
                  note="An orange and a blue factory on the sides, eighteen jails on the floor."))

# 69: crows on the round board over drinks of two hits.
MORE.append(Level(69, "Crow Party",
                  Board(ROUND, colours=C4, blockers={**each({(2, 6), (6, 6)}, "O4"), **drinks(rect(2, 0, 6, 0), 4)}),
                  26, [('O4', 2), ('O11.4', 5)], hard=True, stars=stars_for(7, 26, 129000, 180500),
                  teaches="",
                  note="Two crows and five green drinks on the round board's floor."))

# 70: a yarn line between two cloth buttons; matches beside a button break it and the line goes.
MORE.append(Level(70, "Sewing Box",
                  Board(FULL, colours=C4, blockers=each(rect(1, 0, 7, 0), "O2.1"), extras=yarn_line([(4, y) for y in range(7, 0, -1)])),
                  18, [('O2', 7), ('N2', 25)], stars=stars_for(32, 18, 196500, 242000),
                  teaches="yarn blocks the candies; break a cloth button with a match beside it to pull the line",
                  note="An upright yarn line down the middle between two buttons; crackers on the floor."))

# 71: two yarn lines of two-level buttons over a floor of jails.
MORE.append(Level(71, "Knitting Circle",
                  Board(FULL, colours=C5, blockers=each(rect(0, 0, 8, 0), "O1"),
                        extras=merge(yarn_line([(2, y) for y in range(7, 1, -1)], 2),
                                     yarn_line([(6, y) for y in range(7, 1, -1)], 2))),
                  32, [('O1', 9), ('N1', 25), ('N5', 25)], stars=stars_for(59, 32, 283000, 326500),
                  teaches="",
                  note="Two upright yarn lines with buttons of two levels, jails along the floor."))

# 72: a breather on the hourglass.
MORE.append(Level(72, "Sweet Break", Board(HOURGLASS, colours=C4, extras=each(rect(3, 3, 5, 5), ["B1"])),
                  16, [('B', 9), ('N2', 30)], stars=stars_for(39, 16, 207000, 213500),
                  teaches="",
                  note="Breather: rock candy in the neck of the hourglass."))


def ginger(anchor, w, h):
    """The cells a ginger man of w x h lies under, anchored at his top left cell."""
    x, y = anchor
    return {(x + i, y - k) for i in range(w) for k in range(h)}


# 73: two ginger men lie under rock candy; clear all of a man's cells to free him.
GINGER_73 = [((1, 5), 2, 4), ((6, 5), 2, 4)]
MORE.append(Level(73, "Gingerbread Rescue",
                  Board(FULL, colours=C4,
                        extras=merge(each(set().union(*(ginger(*g) for g in GINGER_73)), ["B1"]),
                                     {a: [f"RB{w}{h}"] for a, w, h in GINGER_73})),
                  18, [('RB', 2)], mode='gingerman', stars=stars_for(2, 18, 82000, 139000),
                  teaches="a ginger man lies under the rock candy: clear every cell over him to free him",
                  note="Two upright ginger men under rock candy on both sides of the board."))

# 74: a ginger man under tough rock candy, another under jails.
GINGER_74A, GINGER_74B = ((1, 3), 4, 2), ((6, 6), 2, 4)
MORE.append(Level(74, "Gingerbread Vault",
                  Board(FULL, colours=C5, blockers=each(ginger(*GINGER_74B), "O1"),
                        extras=merge(each(ginger(*GINGER_74A), ["B2"]),
                                     {a: [f"RB{w}{h}"] for a, w, h in (GINGER_74A, GINGER_74B)})),
                  20, [('RB', 2)], mode='gingerman', hard=True, stars=stars_for(2, 20, 57500, 78500),
                  teaches="",
                  note="One ginger man lies flat under rock candy of two layers, the other upright under jails."))

# 75: crows, number chocolates and drinks together.
MORE.append(Level(75, "Candy Carnival",
                  Board(FULL, colours=C5, blockers={**each({(2, 7), (6, 7)}, "O4"), **numbered(row(0, [0, 4, 8])),
                                                    **drinks(set(row(0, [2, 6])), 3)}),
                  42, [('O4', 2), ('O13', 3), ('O11.3', 2)], stars=stars_for(7, 42, 110000, 133500),
                  teaches="",
                  note="Two crows up high; on the floor three number chocolates and two yellow drinks."))
