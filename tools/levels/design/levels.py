"""The shipped levels 1 to 40."""
from board import Board
from shapes import (ARCH, BOWL, CROSS, DIAMOND, FULL, HEART, HOURGLASS, LOBES, OPEN97, PILLARS, RING, ROUND,
                    SPLIT, SQ7, TALL7, TWIN, put)

C4, C5, C6 = [1, 2, 3, 4], [1, 2, 3, 4, 5], [1, 2, 3, 4, 5, 6]
DIAMOND_CELLS = {(x, 8 - r) for r, row in enumerate(DIAMOND) for x, ch in enumerate(row) if ch != '.'}


def rect(x0, y0, x1, y1):
    return {(x, y) for x in range(x0, x1 + 1) for y in range(y0, y1 + 1)}


def vwalls(x, y0, y1):
    """Walls on the right side of column x, rows y0..y1."""
    return {('V', x, y) for y in range(y0, y1 + 1)}


def hwalls(x0, x1, y):
    """Walls above row y, columns x0..x1."""
    return {('H', x, y) for x in range(x0, x1 + 1)}


def gravity_map(fn):
    """Gravity map from a function (x, y) -> 'v' '^' '<' '>'."""
    return ["".join(fn(x, 8 - r) for x in range(9)) for r in range(9)]


class Level:
    def __init__(self, gid, name, board, moves, goals, mode='score', keep_show=2, hard=False,
                 jelly_share=None, stars=None, note="", teaches="", more_boards=()):
        self.gid, self.name, self.board, self.moves = gid, name, board, moves
        # Sub-boards of a road level, or the dig map of a digging level, after the first board.
        self.boards = [board, *more_boards]
        self.goals = list(goals)
        self.mode, self.keep_show, self.hard = mode, keep_show, hard
        self.stars, self.note, self.teaches = stars, note, teaches
        if jelly_share is not None:
            paintable = len(board.slots) - len(board.jelly)
            self.goals.insert(0, ('J', round(paintable * jelly_share)))

    @property
    def game_mode(self):
        return {'score': 0, 'bringdown': 1, 'road': 2, 'gingerman': 5, 'jelly': 8, 'digging': 9,
                'cookie': 10}[self.mode]


L = []

# 1-4: open boards, four colours, collect a colour, generous moves.
L.append(Level(1, "First Taste", Board(put(SQ7, {(4, 5): '1', (3, 4): '1', (4, 4): '2', (5, 4): '1'}), colours=C4,
                                       tutorial=((4, 4), (4, 5))),
               20, [('N1', 30)],
               teaches="swap two candies to line up three; collect the red ones",
               note="7x7 square, the first swap is shown. Four colours cascade a lot: thirty reds come quickly."))
L.append(Level(2, "Two Flavours", Board(OPEN97, colours=C4), 20, [('N2', 28), ('N4', 28)],
               teaches="a level can ask for more than one colour",
               note="Wide 9x7 board; two goals that fill side by side."))
L.append(Level(3, "Sweet Spare", Board(TALL7, colours=C4), 20, [('N1', 45), ('N3', 45)],
               teaches="moves left at the end become fireworks and points: finish early for stars",
               note="Tall 7x9 board. Goals are easy; stars reward finishing with moves to spare."))
L.append(Level(4, "Five Flavours", Board(FULL, colours=C5), 24, [('N5', 22), ('N1', 22)],
               teaches="a fifth colour (blue): fewer matches fall by themselves",
               note="The full 9x9 board with five colours; the new blue is one of the goals."))

# 5-8: making specials as goals.
L.append(Level(5, "Stripes", Board(put(ROUND, {(2, 4): '3', (3, 4): '3', (4, 4): '1', (5, 4): '3', (4, 5): '3'}),
                                   colours=C5, tutorial=((4, 4), (4, 5))),
               23, [('N0V', 5)],
               teaches="four in a row makes a line bomb (a row of four gives a vertical one)",
               note="The shown swap makes the first vertical line bomb; four more to go."))
L.append(Level(6, "Up and Down", Board(OPEN97, colours=C5), 22, [('N0H', 2), ('N4', 20)],
               teaches="four in a column gives a horizontal line bomb; use it on the greens",
               note="Two horizontal line bombs and twenty greens; set the bombs off on the greens."))
L.append(Level(7, "Wrapped", Board(put(FULL, {(2, 4): '4', (3, 4): '4', (4, 4): '2', (5, 4): '4', (4, 2): '4',
                                                (4, 3): '4'}), colours=C5, tutorial=((4, 4), (5, 4))),
               27, [('N0B', 2)],
               teaches="an L or a T of five makes a bomb",
               note="The shown swap makes an L and the first bomb; one more bomb (the second is luck as much as skill)."))
L.append(Level(8, "Mixed Bag", Board(ROUND, colours=C5), 25, [('N0B', 2), ('N0V', 3), ('N2', 25)],
               teaches="specials of different kinds in one level",
               note="Two bombs, three vertical line bombs and oranges; set the specials off on the oranges."))

# 9-12: shaped boards, the rainbow bomb, a fifth colour.
L.append(Level(9, "Diamond", Board(DIAMOND, colours=C4), 13, [('N1', 40), ('N3', 40)],
               teaches="boards with shapes; corners fill from the side generators",
               note="First board with holes. A breather after the specials: four colours and plain colour goals."))
L.append(Level(10, "Rainbow", Board(put(FULL, {(2, 4): '1', (3, 4): '1', (4, 4): '3', (5, 4): '1', (6, 4): '1',
                                                 (4, 5): '1'}), colours=C5, tutorial=((4, 4), (4, 5))),
               24, [('N0W', 2), ('N4', 25)], hard=True,
               teaches="five in a row makes a rainbow bomb; swap it with a colour to clear that colour",
               note="The shown swap makes the first rainbow; the second takes planning with five colours: the first hard level."))
L.append(Level(11, "Rounded", Board(ROUND, colours=C5), 15, [('N2', 24), ('N3', 24), ('N4', 24)],
               teaches="three colour goals share the moves",
               note="Corners cut off; a lighter level after the first hard one."))
L.append(Level(12, "Hourglass", Board(HOURGLASS, colours=C5), 21, [('N2', 30), ('N5', 30)],
               teaches="a narrow neck: the two halves only meet in the middle",
               note="Hourglass with generators under the neck for the lower corners."))

# 13-15: jelly.
L.append(Level(13, "Jelly", Board(put(SQ7, {(1, 4): '2', (2, 4): '2', (3, 4): '4', (3, 5): '2'}), colours=C4,
                                  jelly=rect(3, 3, 5, 5), tutorial=((3, 4), (3, 5))),
               22, [], mode='jelly', jelly_share=1.0,
               teaches="a match that touches jelly spreads it over all its candies",
               note="Jelly starts in the middle 3x3; spread it over the whole 7x7 board. Back to four colours."))
L.append(Level(14, "Jelly Diamond", Board(DIAMOND, colours=C4, jelly={(1, 4), (7, 4), (4, 1), (4, 7)}), 22, [],
               mode='jelly', jelly_share=1.0,
               teaches="several jelly sources; line bombs spread jelly along their line",
               note="Four single jelly cells, one near each tip of the diamond."))
L.append(Level(15, "Jam Session", Board(ROUND, colours=C5, jelly=rect(0, 4, 8, 4)), 24, [('N3', 40)],
               mode='jelly', jelly_share=0.9,
               teaches="jelly and a colour goal together",
               note="One jellied row across the middle, five colours, yellows to collect as well."))

# 16-17: bring-down pieces.
L.append(Level(16, "Special Delivery", Board(TALL7, colours=C4, bds_columns=(4,)), 19, [('N0D', 3)],
               mode='bringdown', keep_show=2,
               teaches="treats fall from the top; clear the candies below them to bring them to the exits",
               note="Tall 7-wide board, treats enter in the middle column, exits along the bottom row."))
L.append(Level(17, "Two Chimneys", Board(ROUND, colours=C4, bds_columns=(2, 6)), 28, [('N0D', 3)],
               mode='bringdown', keep_show=2,
               teaches="treats from two chimneys at once",
               note="Rounded board, treats enter in columns 2 and 6; exits under every column."))

# 18-20: walls, then a breather.
L.append(Level(18, "Fences", Board(ROUND, colours=C5, walls=vwalls(2, 2, 6) | vwalls(5, 2, 6)), 22,
               [('N1', 40), ('N4', 40)],
               teaches="walls stop swaps across them (matches still run through)",
               note="Two fences split the middle rows into three pens."))
L.append(Level(19, "Lanes", Board(FULL, colours=C5, walls=set().union(*[vwalls(x, 0, 2) for x in range(8)])), 26,
               [('N0H', 5), ('N2', 40)], hard=True,
               teaches="in the walled bottom rows only up-down swaps work: vertical fours are natural there",
               note="Bottom three rows are lanes. Hard: make five horizontal line bombs."))
L.append(Level(20, "Candy Bowl", Board(BOWL, colours=C4), 15, [('N1', 35), ('N2', 35), ('N3', 35)],
               teaches="breather",
               note="Four colours, a friendly bowl, plain colour goals after the hard lanes."))

# 21-24: other gravity directions.
L.append(Level(21, "Upside Down", Board(ROUND, colours=C5, gravity='^'), 20, [('N3', 35), ('N5', 35)],
               teaches="candies can fall upwards: new candies come from the bottom",
               note="The rounded board with gravity up; everything else familiar."))
L.append(Level(22, "Sideways", Board(OPEN97, colours=C5, gravity='<'), 22, [('N2', 35), ('N4', 35)],
               teaches="candies can slide to the left, coming in from the right edge",
               note="Gravity to the left on the wide board."))
L.append(Level(23, "Meeting Point", Board(SPLIT, colours=C5, gravity=gravity_map(lambda x, y: '>' if x < 4 else '<')),
               27, [('N1', 25), ('N5', 25)],
               teaches="two halves flowing towards each other",
               note="Left half slides right, right half slides left, a gap in the middle keeps them apart."))
L.append(Level(24, "Doughnut", Board(RING, colours=C5), 20, [('N3', 25)],
               teaches="breather",
               note="Short and sweet: a ring board and a single colour goal."))

# 25-30: mixes, a sixth colour.
L.append(Level(25, "Jelly Pens", Board(ROUND, colours=C5, walls=vwalls(1, 2, 6) | vwalls(6, 2, 6),
                                       jelly=rect(4, 0, 4, 8)), 22, [], mode='jelly', jelly_share=0.95, hard=True,
               teaches="jelly behind fences: line bombs carry it across",
               note="A jellied middle column; fences keep the side pens apart. Hard."))
L.append(Level(26, "Six Flavours", Board(FULL, colours=C6), 22, [('N6', 25), ('N1', 25)],
               teaches="a sixth colour (purple)",
               note="Open board again for the sixth colour."))
L.append(Level(27, "Pillars", Board(PILLARS, colours=C4, bds_columns=(4,)), 20, [('N0D', 3)],
               mode='bringdown', keep_show=2,
               teaches="treats down narrow pillars",
               note="Three pillars over a common floor; treats come down the middle pillar and spread over the floor."))
L.append(Level(28, "Bunk Beds", Board(TWIN, colours=C5), 17, [('N0V', 3), ('N2', 20)],
               teaches="two boards, one above the other; vertical line bombs reach across the gap",
               note="Two 9x4 boards, each with its own generators."))
L.append(Level(29, "Heart of Gold", Board(HEART, colours=C5), 35, [('N0W', 2), ('N0B', 2)], hard=True,
               teaches="planning for rainbows and bombs on a shaped board",
               note="Heart shape. Hard: two rainbows and two bombs."))
L.append(Level(30, "Party Time", Board(FULL, colours=C5, specials={(1, 1): 'N1H', (7, 7): 'N4V', (4, 4): 'N0W',
                                                                   (7, 1): 'N2B', (1, 7): 'N3B'}),
               14, [('N1', 40), ('N4', 40)],
               teaches="breather: specials are already on the board",
               note="The board starts with two bombs, two line bombs and a rainbow."))

# 31-35.
L.append(Level(31, "Rising Jelly", Board(DIAMOND, colours=C5, gravity='^', jelly=rect(3, 8, 5, 8) | rect(2, 7, 6, 7)),
               26, [], mode='jelly', jelly_share=0.95,
               teaches="jelly with gravity up",
               note="The diamond with gravity up; jelly starts at the top tip and must be spread down."))
L.append(Level(32, "Crossing", Board(CROSS, colours=C6), 20, [('N0V', 2), ('N3', 14), ('N5', 14)],
               teaches="six colours on a cross",
               note="Short cross level: two vertical line bombs and two colours."))
L.append(Level(33, "Diamond Mine", Board(DIAMOND, colours=C4, bds_columns=(4,)), 23, [('N0D', 4)],
               mode='bringdown', keep_show=2,
               teaches="treats slide off the diamond's slopes",
               note="Treats enter at the top tip and must reach the narrow bottom; exits under every column."))
L.append(Level(34, "Crossroads", Board(SPLIT, colours=C6, gravity=gravity_map(lambda x, y: '^' if x < 4 else 'v')),
               25, [('N1', 18), ('N6', 18)],
               teaches="up on the left, down on the right",
               note="Left half falls up, right half falls down; the gap keeps them apart."))
L.append(Level(35, "The Vault", Board(RING, colours=C6, walls=vwalls(2, 0, 2) | vwalls(5, 0, 2) | vwalls(2, 6, 8) | vwalls(5, 6, 8),
                                      jelly={(0, 0), (8, 0), (0, 8), (8, 8)}),
               36, [], mode='jelly', jelly_share=0.7, hard=True,
               teaches="jelly from the corners around a walled vault",
               note="Ring whose middle columns are fenced off above and below the hole; jelly starts in the four corners. Hard."))

# 36-40.
L.append(Level(36, "Candy Rain", Board(FULL, colours=C5, specials={(4, 1): 'N0W', (2, 6): 'N3H', (6, 6): 'N2V'}),
               14, [('N2', 40), ('N3', 40)],
               teaches="breather before the finale",
               note="Five colours, a rainbow and two line bombs to start with."))
L.append(Level(37, "Lockstep", Board(FULL, colours=C5, weights=[25, 25, 20, 20, 10, 0], bds_columns=(2, 6),
                                     walls=vwalls(1, 4, 8) | vwalls(2, 4, 8) | vwalls(5, 4, 8) | vwalls(6, 4, 8)),
               29, [('N0D', 4)], mode='bringdown', keep_show=2, hard=True,
               teaches="treats in walled shafts: only up-down swaps and specials move them",
               note="The two treat columns are walled in from row 4 up. Hard."))
L.append(Level(38, "Specials Galore", Board(HOURGLASS, colours=C5), 39,
               [('N0H', 3), ('N0V', 3), ('N0B', 2), ('N0W', 1)],
               teaches="every special in one level",
               note="Hourglass, five colours, every kind of special as a goal."))
L.append(Level(39, "Twin Towers", Board(SPLIT, colours=C6, gravity=gravity_map(lambda x, y: '>' if x < 4 else '<'),
                                        jelly=rect(3, 0, 3, 8) | rect(5, 0, 5, 8), walls=hwalls(0, 3, 2) | hwalls(5, 8, 2) | hwalls(0, 3, 5) | hwalls(5, 8, 5)),
               35, [], mode='jelly', jelly_share=0.75, hard=True,
               teaches="sideways gravity, jelly and walls together",
               note="Two towers sliding towards the middle, jelly at the inner edges, shelves split each tower into bands. Hard."))
L.append(Level(40, "Grand Finale", Board(ARCH, colours=C4, bds_columns=(1, 4, 7)), 35, [('N0D', 4), ('N1', 30)],
               mode='bringdown', keep_show=2, hard=True,
               teaches="treats and a colour together on the widest shape",
               note="An arch: treats come down both legs and the middle; reds to collect too. Four colours, as treats are hard enough. Hard."))
