#!/usr/bin/env python3
"""End-to-end games with the real program: python3 e2e_game_test.py <build>/bin <case>...

Cases: whole_game, save_load_undo, top_ten, options_restart, help_and_exit, keyboard_play,
two_players, coach, held_enter, typed_file_names, newgame_focus.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_harness import (  # noqa: E402
    ALL_LINES, ASK_PICTURE_RECT, BOARD_RECT, CURSOR_ORDER, HINT_SWITCH_RECT, LEFT, NEWGAME_SIZE, QUESTION_SIZE,
    RIGHT, SOUND_SWITCH_RECT, framed_box, marked_lines, TOP10_SIZE, Failure, Program, SkipCase, board_text,
    board_to_record, boxes_of, check, difference, drawn_lines, index, is_consistent, line_of, log,
    record_to_board, run_cases, sound_server_reachable, starting_frame, wait_for, wait_until,
    with_line, choose_line, file_of_size, HINT_COLOUR, SIDES_VALUE, TOP, BOTTOM)

HUMAN, COMPUTER = 255, 254


def centre(x, y):
    """Where a player clicks box (x, y), in client pixels."""
    return 8 + 40 * x + 20, 48 + 40 * y + 20


def control_centre(rect):
    left, top, width, height = rect
    return left + width // 2, top + height // 2


class Player:
    """Keeps track of the direction cursor, which every box shares."""

    def __init__(self, program):
        self.p = program
        self.cursor = LEFT  # every box starts with the left arrow
        self.last_left_click = None

    def new_game(self, name):
        """N, yes, the name, OK, and the announcement of who begins."""
        p = self.p
        p.keys(p.main, "n")
        p.answer_question("newgame", "Return")
        dialog = p.wait_window(NEWGAME_SIZE, "the new-game dialog")
        p.keys(dialog, "ctrl+a", "BackSpace")
        p.type_text(dialog, name)
        p.keys(dialog, "Return")
        announce, picture = p.announcement(["you", "opponent"])
        p.close_dialog(announce)
        return picture

    def draw(self, x, y, side):
        """Right clicks until the arrow shows the side, then the left click."""
        px, py = centre(x, y)
        turns = (CURSOR_ORDER.index(side) - CURSOR_ORDER.index(self.cursor)) % 4
        # A left click on the very spot of the last one (a move again after an
        # undo, say) would be the second press of a double-click, which the
        # game takes as no click; a few pixels aside is the same box.
        if turns == 0 and self.last_left_click == (px, py):
            px, py = px + 8, py + 8
        self.last_left_click = (px, py)
        self.p.x("mousemove", "--window", self.p.main.id, px, py,
                 *(["click", "3"] * turns), "click", "1")
        self.cursor = side

    def move(self, board, line):
        """Draws a line and waits for the board to show it with the computer's
        answer, or for the end-of-game announcement. Returns (board, dialog)."""
        x, y, side = boxes_of(line)[-1]
        self.draw(x, y, side)
        board, dialog = self.settle(lambda b: line in drawn_lines(b))
        if board is not None and all(v in (HUMAN, COMPUTER) for v in board):
            # The last box may be on screen a moment before the announcement.
            return None, self.p.wait_window(QUESTION_SIZE, "the result announcement")
        return board, dialog

    def settle(self, done, timeout=15):
        p = self.p
        last = [None]

        def probe():
            p.check_running("the answer to a click")
            board = p.board()
            if board is not None and done(board):
                # The same picture twice: the repaint has finished.
                if board == last[0]:
                    return ("board", board)
                last[0] = board
                return None
            last[0] = None
            for window in p.dialogs():
                if window.size == QUESTION_SIZE:
                    return ("dialog", window)
                p.save_shot_of_screen("unexpected-window")
                raise Failure(f"unexpected window after a click: {window}")
            return None
        kind, value = wait_until(probe, timeout, "the board to answer the click")
        return (value, None) if kind == "board" else (None, value)


def count(board, value):
    return sum(1 for v in board if v == value)


def check_move(before, after, line):
    """The player's line is drawn; if it took no box the computer answered with
    lines of its own, and only the boxes it closed became its boxes."""
    x, y, side = boxes_of(line)[-1]
    expected = with_line(before, x, y, side, HUMAN)
    check(is_consistent(after), "the board on screen is not consistent:\n" + board_text(after))
    took = count(expected, HUMAN) > count(before, HUMAN)
    if took:
        check(after == expected, f"after the player took a box with {line} the computer moved:\n"
              + board_text(after))
        return
    new_lines = drawn_lines(after) - drawn_lines(expected)
    if ALL_LINES - drawn_lines(expected):
        check(new_lines, f"the computer did not answer the line {line}")
    check(drawn_lines(expected) <= drawn_lines(after), "a line disappeared")
    for i in range(81):
        if after[i] == HUMAN:
            check(expected[i] == HUMAN, f"box {i} became the player's without the player")
        if after[i] == COMPUTER and before[i] != COMPUTER:
            check(expected[i] not in (HUMAN, COMPUTER), f"box {i} changed owner")


def read_top10(path):
    """The 20 lines of top10.dat, unscrambled."""
    mask = 0x9A
    plain = {0x0D, 0x0A, 0x0D ^ mask, 0x0A ^ mask}
    with open(path, "rb") as f:
        data = f.read()
    lines = data.split(b"\r\n")
    check(lines[-1] == b"" and len(lines) == 21, f"top10.dat has {len(lines) - 1} lines")
    return [bytes(c if c in plain else c ^ mask for c in line).decode("latin-1") for line in lines[:20]]


def finish_game(p, dialog):
    """Reads which result the announcement shows, closes it, returns the picture."""
    def probe():
        region = p.shot(dialog).region(ASK_PICTURE_RECT)
        return next((n for n in ("mygame", "hisgame")
                     if difference(region, p.world.pictures.rgb(n), 3) < 6), None)
    picture = wait_until(probe, 5, "the result picture in the announcement")
    p.close_dialog(dialog)
    return picture


def play_to_the_end(player, board, max_moves=200):
    for _ in range(max_moves):
        line = choose_line(board)
        started = time.monotonic()
        after, dialog = player.move(board, line)
        if os.environ.get("E2E_VERBOSE"):
            log(f"line {line}: {time.monotonic() - started:.2f} s")
        if dialog:
            return dialog
        check_move(board, after, line)
        board = after
    raise Failure("the game did not end")


# --- cases ---------------------------------------------------------------------------

def whole_game(world):
    """A new game against the computer, played to the result."""
    p = Program(world)
    player = Player(p)
    start = p.settled_region(BOARD_RECT)
    check(p.board() is None, "a board is shown before any game")
    # Before the first game a click on the board does nothing.
    p.click(p.main, *centre(4, 4))
    p.wait_input_handled()
    wait_for(lambda: p.region(BOARD_RECT) == start,
             "the start picture to stay after a click before the first game")

    who = player.new_game("Tester")
    board = wait_until(p.board, 5, "the board after the new game")
    frame = starting_frame()
    if who == "you":
        check(board == frame, "the player begins, but the board is not the bare frame:\n"
              + board_text(board))
    else:
        check(len(drawn_lines(board)) > len(drawn_lines(frame)),
              "the computer begins, but drew no line")

    # A side already drawn (the frame) is refused and the computer does not move.
    player.draw(0, 4, LEFT)
    p.wait_input_handled()
    wait_for(lambda: p.board() == board, "the board to stay after a click on a drawn side")

    dialog = play_to_the_end(player, board)
    picture = finish_game(p, dialog)
    # GameOver: with the default table any score from 100 up enters it; the
    # table stands over the board, so the board is read once it is closed.
    def table_or_board():
        found = next((w for w in p.dialogs() if w.size == TOP10_SIZE), None)
        if found:
            return found
        board = p.board()
        return "none" if board is not None and count(board, HUMAN) == 0 else None
    table = wait_until(table_or_board, 10, "the top-ten table")
    if table != "none":
        p.close_dialog(table)
    final = wait_until(p.board, 5, "the final board")
    mine, his = count(final, HUMAN), count(final, COMPUTER)
    log(f"result: player {mine * 100}, computer {his * 100}, announced {picture}")
    check(mine + his == 81, "the game ended with boxes left:\n" + board_text(final))
    check(picture == ("mygame" if mine > his else "hisgame"), f"announced {picture} for {mine}:{his}")
    check((table != "none") == (mine >= 1), f"table shown: {table != 'none'} for {mine * 100}")
    if mine >= 1:
        rows = read_top10(os.path.join(world.app_dir, "top10.dat"))
        check(("Tester", str(mine * 100)) in zip(rows[0::2], rows[1::2]),
              f"the result is not in top10.dat: {rows}")
    # After the end every click is refused.
    player.draw(4, 4, player.cursor)
    p.wait_input_handled()
    wait_for(lambda: p.board() == final, "the board to stay after a click after the end")
    p.keys(p.main, "x")
    p.answer_question("exitgame", "Return")
    check(p.wait_exit() == 0, "the program did not end cleanly")


def saved_file(path):
    """The game file once the program has written all of its 100 bytes."""
    return wait_for(lambda: file_of_size(path, 100), f"{path} to hold 100 bytes")


def save_load_undo(world):
    """Save a game, go on, undo, then load the saved game back."""
    p = Program(world)
    player = Player(p)
    player.new_game("Saver")
    board = wait_until(p.board, 5, "the board after the new game")
    for _ in range(3):
        line = choose_line(board)
        after, dialog = player.move(board, line)
        check(dialog is None, "the game ended early")
        check_move(board, after, line)
        board = after

    saved = world.path("saved game.sqg")
    p.keys(p.main, "s")
    p.choose_file(saved)
    record = saved_file(saved)
    check(record_to_board(record) == board, "the saved board is not the one on screen")
    check(record[81:91] == b"Saver".ljust(10, b"\0"), f"name bytes {record[81:91]!r}")

    # One more move, then undo brings the saved position back.
    line = choose_line(board)
    after, dialog = player.move(board, line)
    check(dialog is None and after != board, "the extra move did not show")
    p.keys(p.main, "u")
    wait_until(lambda: p.board() == board, 5, "undo to restore the board")

    # Another move, then load the file: the saved position again.
    line = choose_line(board)
    after, dialog = player.move(board, line)
    check(dialog is None and after != board, "the move after undo did not show")
    p.keys(p.main, "l")
    p.choose_file(saved)
    wait_until(lambda: p.board() == board, 5, "the loaded board")
    p.keys(p.main, "x")
    p.answer_question("exitgame", "Return")
    check(p.wait_exit() == 0, "the program did not end cleanly")


def no_window_but_main(p, seconds, what):
    """Fails when any other window of the program is mapped within `seconds`."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        p.check_running(what)
        extra = p.dialogs()
        if extra:
            p.save_shot_of_screen("window-left-over")
            raise Failure(f"{what}: {extra} on screen")
        time.sleep(0.05)


def typed_file_names(world):
    """A name typed as it stands (no quotes) into Load and Save, one that the
    folder holds, and Enter: the name list of the dialog's field goes with the
    dialog, and the keys reach the main window again."""
    p = Program(world)
    scenario = os.path.join(world.app_dir, "scenario", "middle-game.sqg")
    with open(scenario, "rb") as f:
        loaded = record_to_board(f.read())
    for key, name in (("l", "middle-game.sqg"), ("s", "opening.sqg")):
        p.keys(p.main, key)
        dialog = wait_for(lambda: next((w for w in p.dialogs() if w.width > 400), None),
                          "the file dialog")
        # At once, before the dialog has read its folder: the list of names
        # comes when the read ends.
        p.type_text(dialog, name)
        p.x("key", "Return")
        wait_for(lambda: all(w.id != dialog.id for w in p.windows()), f"the dialog to take {name}")
        no_window_but_main(p, 2.0, f"after {name} and Enter")
        p.wait_input_handled()
        if key == "l":
            wait_until(lambda: p.board() == loaded, 5, "the loaded game")
    saved = saved_file(os.path.join(world.app_dir, "scenario", "opening.sqg"))
    check(record_to_board(saved) == loaded, "the saved game is not the one on screen")
    p.keys(p.main, "x")
    p.answer_question("exitgame", "Return")
    check(p.wait_exit() == 0, "the program did not end cleanly")


# The new-game dialog's controls that take the focus, as (left, top, width,
# height) in the dialog; CheckBox1 grows about its place to hold its text.
NEWGAME_CONTROLS = {
    "name": (36, 42, 209, 31),
    "computer": (16, 104, 128, 26),
    "expert": (148, 104, 117, 26),
    "network": (16, 132, 249, 26),
    "friend": (16, 160, 249, 26),
    "friend's name": (36, 224, 209, 31),
    "role": None,  # checked by its row alone
    "address": (36, 328, 209, 31),
}
ROLE_ROWS = (262, 292)
FOCUS_COLOUR = (255, 255, 255)


def focus_frame(shot):
    """The bounding box (left, top, right, bottom) of the focus colour among
    the dialog's controls, and how many pixels show it; None when none do."""
    left, top, width, height = 8, 30, 265, 335  # the controls, not the border or the buttons
    region = shot.region((left, top, width, height))
    xs, ys = [], []
    for i in range(0, len(region), 3):
        if tuple(region[i:i + 3]) == FOCUS_COLOUR:
            xs.append(left + (i // 3) % width)
            ys.append(top + (i // 3) // width)
    if not xs:
        return None
    return (min(xs), min(ys), max(xs), max(ys)), len(xs)


def newgame_focus(world):
    """Tab, Shift+Tab and the arrows through the new-game dialog: wherever
    the focus goes, that control and no other is framed in the focus colour."""
    p = Program(world)
    p.keys(p.main, "n")
    p.answer_question("newgame", "Return")
    dialog = p.wait_window(NEWGAME_SIZE, "the new-game dialog")

    def framed(name):
        def probe():
            found = focus_frame(p.shot(dialog))
            if found is None:
                return None
            (left, top, right, bottom), count = found
            if name == "role":
                fits = ROLE_ROWS[0] <= top and bottom <= ROLE_ROWS[1] and right - left > 60
            else:
                x, y, w, h = NEWGAME_CONTROLS[name]
                fits = all(abs(a - b) <= 2 for a, b in
                           ((left, x), (top, y), (right, x + w - 1), (bottom, y + h - 1)))
            # An outline all round, not a few stray pixels.
            return fits and count >= (right - left + bottom - top) * 2 * 0.9
        try:
            wait_until(probe, 5, f"the focus frame on the {name} control")
        except Failure:
            p.save_shot_of_screen(f"focus-{name.replace(' ', '-')}")
            found = focus_frame(p.shot(dialog))
            raise Failure(f"the focus on the {name} control shows as {found}")

    framed("name")  # the focus starts in the name field
    steps = [
        (["Tab"], "computer"), (["Tab"], "expert"), (["Tab"], "name"),
        (["shift+Tab", "shift+Tab", "Down"], "network"),
        (["Tab"], "role"), (["space", "shift+Tab"], "address"),
        (["shift+Tab", "Down"], "friend"), (["Tab"], "friend's name"),
    ]
    for keys, name in steps:
        p.keys(dialog, *keys)
        framed(name)
    p.close_dialog(dialog, "Escape")
    p.keys(p.main, "x")
    p.answer_question("exitgame", "Return")
    check(p.wait_exit() == 0, "the program did not end cleanly")


def nearly_won_board():
    """Three open boxes in a chain at the bottom right, the rest taken, most by the player."""
    board = [HUMAN] * 81
    for i in range(18):
        board[index(i % 9, 1 + i // 9)] = COMPUTER  # rows 1 and 2
    board[index(6, 8)] = 14  # left, top, bottom: its right side is open
    board[index(7, 8)] = 9   # top, bottom
    board[index(8, 8)] = 13  # top, right, bottom
    return board


def top_ten(world):
    """A won position opened from the command line, finished with clicks, enters the table."""
    board = nearly_won_board()
    check(is_consistent(board), "the prepared board is not consistent")
    path = world.path("nearly won.sqg")
    with open(path, "wb") as f:
        f.write(board_to_record(board, b"Winner"))
    # An unquoted path with a blank arrives as two arguments and still opens.
    p = Program(world, args=path.split(" "))
    player = Player(p)
    wait_until(lambda: p.board() == board, 10, "the game from the command line")

    p.keys(p.main, "t")
    table = p.wait_window(TOP10_SIZE, "the top-ten table")
    before = p.settled_shot(table, "the top-ten table to be painted")
    p.close_dialog(table)

    # The first line closes (6, 8) alone: the player goes on, the computer does not move.
    first = line_of(6, 8, RIGHT)
    after, dialog = player.move(board, first)
    check(dialog is None, "the game ended after the first line")
    check_move(board, after, first)
    check(after[index(6, 8)] == HUMAN, "the first line did not take its box")
    # The second closes the last two boxes.
    second = line_of(8, 8, LEFT)
    after, dialog = player.move(after, second)
    check(dialog is not None, "the last line did not end the game")
    picture = finish_game(p, dialog)
    check(picture == "mygame", "a won game was announced as lost")

    table = p.wait_window(TOP10_SIZE, "the top-ten table after the win")
    after_shot = p.settled_shot(table, "the table to show the new entry", unlike=before)
    p.close_dialog(table)
    score = str(count(board, HUMAN) * 100 + 300)
    rows = read_top10(os.path.join(world.app_dir, "top10.dat"))
    # A loaded name is all ten bytes of the file; it shows up to its first zero.
    check([rows[0].split("\0")[0], rows[1]] == ["Winner", score],
          f"rank 1 is {rows[0:2]}, not Winner {score}")
    check(rows[2:4] == ["Player 1", "1000"] and rows[18:20] == ["Player 9", "200"],
          f"the rest of the table did not move down one: {rows}")
    # The new first row is in the table's lime green.
    row1 = after_shot.region((8, 72, 200, 16))
    lime = sum(1 for i in range(0, len(row1), 3)
               if row1[i] < 90 and row1[i + 1] > 160 and row1[i + 2] < 90)
    check(lime > 30, "rank 1 is not shown in lime green")
    final = wait_until(p.board, 5, "the final board")
    check(count(final, HUMAN) + count(final, COMPUTER) == 81, "boxes left after the end")
    p.keys(p.main, "x")
    p.answer_question("exitgame", "Return")
    check(p.wait_exit() == 0, "the program did not end cleanly")


def hold_key(p, window, key, seconds):
    """Holds a key down through XTest: the X server repeats it (after about
    0.6 s, some 25 times a second) as a release and a press each time."""
    p.x("windowfocus", window.id)
    p.x("keydown", key)
    try:
        time.sleep(seconds)
    finally:
        p.x("keyup", key)


def stays_open(p, dialog, seconds, what):
    """Fails when the dialog closes within `seconds`."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        p.check_running(what)
        if all(w.id != dialog.id for w in p.windows()):
            p.save_shot_of_screen("closed-by-a-held-key")
            raise Failure(f"{what}: it closed under a held key")
        time.sleep(0.05)


def won_with_the_last_line(world, path, keyboard):
    """The nearly won game from the file: the first line taken by a click,
    the last one drawn by a click or (keyboard) left to the caller, the
    arrow on it. Returns the program and, after a click, the announcement."""
    p = Program(world, args=[path])
    player = Player(p)
    board = nearly_won_board()
    wait_until(lambda: p.board() == board, 10, "the game from the command line")
    after, dialog = player.move(board, line_of(6, 8, RIGHT))
    check(dialog is None and after[index(6, 8)] == HUMAN, "the first line did not take its box")
    if keyboard:
        # The box cursor from the centre box to the last one; the arrow
        # points left still (the first line was the left side of (7, 8)).
        p.hover(p.main, 470, 20)
        p.keys(p.main, "Left", *["Right"] * 4, *["Down"] * 4)
        wait_until(lambda: framed_box(p.shot(p.main)) == (8, 8), 5, "the frame on the last box")
        return p, None
    after, dialog = player.move(after, line_of(8, 8, LEFT))
    check(dialog is not None, "the last line did not end the game")
    return p, dialog


def held_enter(world):
    """Enter held down answers one dialog only, through the X server's own
    repeats: the result, not the top-ten table after it; and an Enter that
    draws the last line and stays down answers not even the result."""
    path = world.path("nearly won.sqg")
    with open(path, "wb") as f:
        f.write(board_to_record(nearly_won_board(), b"Holder"))

    # Held on the announcement: it closes, the table that follows stays.
    p, announce = won_with_the_last_line(world, path, keyboard=False)
    p.settled_shot(announce, "the announcement to be painted")
    hold_key(p, announce, "Return", 1.5)
    table = p.wait_window(TOP10_SIZE, "the top-ten table after the held Enter")
    stays_open(p, table, 1.0, "the top-ten table after the held Enter")
    p.close_dialog(table)
    p.wait_no_dialog("nothing more after the table")
    p.stop()

    # Held from the last line on: the announcement comes up under the held
    # key, and its every repeat must pass it by.
    p, _ = won_with_the_last_line(world, path, keyboard=True)
    p.x("windowfocus", p.main.id)
    p.x("keydown", "Return")
    try:
        announce = p.wait_window(QUESTION_SIZE, "the result after Enter on the last line")
        p.x("windowfocus", announce.id)
        time.sleep(3.0)
    finally:
        p.x("keyup", "Return")
    stays_open(p, announce, 1.0, "the result announced while Enter was held")
    p.close_dialog(announce)
    table = p.wait_window(TOP10_SIZE, "the top-ten table after the result")
    p.close_dialog(table)
    p.wait_no_dialog("nothing more after the table")
    p.keys(p.main, "x")
    p.answer_question("exitgame", "Return")
    check(p.wait_exit() == 0, "the program did not end cleanly")


def switch_states(p):
    shot = p.shot(p.main)
    hints = [n for n in ("hintson", "hintsoff")
             if difference(shot.region(HINT_SWITCH_RECT), p.world.pictures.rgb(n), 3) < 6]
    sound = [n for n in ("soundon", "soundoff")
             if difference(shot.region(SOUND_SWITCH_RECT), p.world.pictures.rgb(n), 3) < 6]
    return (hints[0] if len(hints) == 1 else None, sound[0] if len(sound) == 1 else None)


def options_restart(world):
    """Hints off and sounds on survive an exit and a restart."""
    if not sound_server_reachable(world.env):
        raise SkipCase("no sound server (scripts/test.sh starts one)")
    ini = os.path.join(world.app_dir, "sq.ini")
    p = Program(world)
    wait_until(lambda: switch_states(p) == ("hintson", "soundoff"), 5,
               "hints on and sounds off at the first start")
    # Hints on: resting on the New button shows its hint (in the active window).
    p.x("windowfocus", p.main.id)
    p.hover(p.main, 426, 90)
    resting = time.monotonic()
    wait_until(p.tooltips, 5, "the hint of the New button")
    hint_delay = time.monotonic() - resting
    p.hover(p.main, 200, 20)

    p.click(p.main, *control_centre(HINT_SWITCH_RECT))
    p.click(p.main, *control_centre(SOUND_SWITCH_RECT))
    wait_until(lambda: switch_states(p) == ("hintsoff", "soundon"), 5, "the switches to turn")
    # A hint shown before the switch turned (hints were on then) goes on a timer.
    wait_for(lambda: not p.tooltips(), "the hints shown before hints were off to go")
    # A hint comes from a timer once the pointer rests, with no event a test
    # can see when there is none to show: the watch lasts three times as long
    # as the hint took to come with hints on in this run (an empty hint text
    # is checked without timing in the window's own tests).
    p.hover(p.main, 426, 90)
    watch_end = time.monotonic() + max(1.5, 3 * hint_delay)
    while time.monotonic() < watch_end:
        check(not p.tooltips(), "a hint shows while hints are off")
        time.sleep(0.05)
    p.keys(p.main, "x")
    p.answer_question("exitgame", "Return")
    check(p.wait_exit() == 0, "the program did not end cleanly")
    with open(ini, encoding="latin-1") as f:
        text = f.read()
    lines = [line.strip() for line in text.splitlines() if line.strip()]
    check("[Options]" in lines and "Hints=0" in lines and "Sound=1" in lines,
          f"sq.ini holds {text!r}")

    p = Program(world)
    wait_until(lambda: switch_states(p) == ("hintsoff", "soundon"), 5,
               "the switches as they were left")
    p.click(p.main, *control_centre(HINT_SWITCH_RECT))
    wait_until(lambda: switch_states(p) == ("hintson", "soundon"), 5, "hints on again")
    p.keys(p.main, "x")
    p.answer_question("exitgame", "Return")
    check(p.wait_exit() == 0, "the program did not end cleanly")
    with open(ini, encoding="latin-1") as f:
        text = f.read()
    check("Hints=1" in text and "Sound=1" in text, f"sq.ini holds {text!r}")


def help_and_exit(world):
    """The help picture over a game, and both answers to the exit question."""
    p = Program(world)
    player = Player(p)
    start = p.settled_region(BOARD_RECT)
    p.keys(p.main, "h")
    p.wait_input_handled()
    wait_for(lambda: p.region(BOARD_RECT) == start, "the start picture to stay after H before a game")

    player.new_game("Helper")
    board = wait_until(p.board, 5, "the board")
    p.keys(p.main, "h")
    wait_until(lambda: p.shows(BOARD_RECT, "help"), 5, "the help picture")
    # A click on the help picture draws nothing.
    p.click(p.main, *centre(4, 4))
    p.wait_input_handled()
    wait_for(lambda: p.shows(BOARD_RECT, "help"), "the help picture to stay after a click on it")
    p.keys(p.main, "H")
    wait_until(lambda: p.board() == board, 5, "the board back after the help picture")

    p.keys(p.main, "x")
    p.answer_question("exitgame", "Escape")
    # The program would end in the same handler that closed the question.
    p.wait_input_handled()
    check(p.proc.poll() is None, "Esc at the exit question ended the program")
    wait_for(lambda: p.board() == board, "the board to stay after Esc at the exit question")
    # Still playable.
    line = choose_line(board)
    after, dialog = player.move(board, line)
    check(dialog is None, "the game ended early")
    check_move(board, after, line)

    p.keys(p.main, "x")
    p.answer_question("exitgame", "Return")
    check(p.wait_exit() == 0, "the program did not end cleanly")


def keyboard_play(world):
    """Lines drawn with the arrows, Space and Enter; after each one the board
    and the marks of the computer's answer are read from the screen."""
    p = Program(world)
    player = Player(p)
    picture = player.new_game("Keys")
    board = wait_until(p.board, 5, "the board after the new game")
    if picture == "opponent":
        # The computer's opening is marked already.
        opening = drawn_lines(board) - drawn_lines(starting_frame())
        wait_until(lambda: marked_lines(p.shot(p.main)) == opening, 5, "the computer's opening marked")

    # The pointer off the board: the first arrow shows the frame on the centre box.
    p.hover(p.main, 470, 20)
    p.keys(p.main, "Left")
    wait_until(lambda: framed_box(p.shot(p.main)) == (4, 4), 5, "the frame on the centre box")
    # The pointer over the board takes the frame along.
    p.hover(p.main, *centre(2, 6))
    wait_until(lambda: framed_box(p.shot(p.main)) == (2, 6), 5, "the frame under the pointer")
    p.hover(p.main, 470, 20)
    at = (2, 6)

    for _ in range(4):
        line = choose_line(board)
        x, y, side = boxes_of(line)[-1]
        keys = []
        keys += ["Right"] * max(0, x - at[0]) + ["Left"] * max(0, at[0] - x)
        keys += ["Down"] * max(0, y - at[1]) + ["Up"] * max(0, at[1] - y)
        keys += ["space"] * ((CURSOR_ORDER.index(side) - CURSOR_ORDER.index(player.cursor)) % 4)
        keys += ["Return"]
        p.keys(p.main, *keys)
        at, player.cursor = (x, y), side
        after, dialog = player.settle(lambda b: line in drawn_lines(b))
        check(dialog is None, "a dialog after a line early in the game")
        check_move(board, after, line)
        # Marked: the computer's lines since the player's, and nothing else.
        answer = drawn_lines(after) - drawn_lines(board) - {line}
        wait_until(lambda: marked_lines(p.shot(p.main)) == answer, 5,
                   f"the marks of the answer {sorted(answer)} to {line}")
        check(framed_box(p.shot(p.main)) == (x, y), "the frame left the box it drew on")
        board = after

    p.keys(p.main, "x")
    p.answer_question("exitgame", "Return")
    check(p.wait_exit() == 0, "the program did not end cleanly")


# Two players at this computer: where the names stand and the colours that
# show who moves (lit) and who waits (dimmed); the new-game dialog's places.
FIRST_NAME_RECT = (56, 406, 100, 13)
SECOND_NAME_RECT = (237, 406, 100, 13)
FRIEND_ITEM = (30, 173)    # the third item of the opponent group
FRIEND_NAME = (140, 240)   # the friend's name field
MESSAGE_TEXT_RECT = (114, 15, 210, 116)  # inside the picture dialog


def colour_pixels(region, colour):
    """How many pixels of an RGB region are near `colour` (a lit name)."""
    r0, g0, b0 = colour
    return sum(1 for i in range(0, len(region), 3)
               if abs(region[i] - r0) < 60 and abs(region[i + 1] - g0) < 60 and abs(region[i + 2] - b0) < 60)


YELLOW, LIME = (255, 255, 0), (0, 255, 0)


def mover_shown(p):
    """1 or 2 by the lit name; None while both or neither are lit."""
    shot = p.shot(p.main)
    first = colour_pixels(shot.region(FIRST_NAME_RECT), YELLOW) > 15
    second = colour_pixels(shot.region(SECOND_NAME_RECT), LIME) > 15
    return {(True, False): 1, (False, True): 2}.get((first, second))


def two_players(world):
    """Anna and Bob at one computer: lines by mouse and by keys, the lit name
    following the turn, no computer line, and the winner's announcement."""
    p = Program(world)
    player = Player(p)
    p.keys(p.main, "n")
    p.answer_question("newgame", "Return")
    dialog = p.wait_window(NEWGAME_SIZE, "the new-game dialog")
    p.keys(dialog, "ctrl+a", "BackSpace")
    p.type_text(dialog, "Anna")
    p.click(dialog, *FRIEND_ITEM)
    p.click(dialog, *FRIEND_NAME)
    p.keys(dialog, "ctrl+a", "BackSpace")
    p.type_text(dialog, "Bob")
    p.keys(dialog, "Return")
    # Who begins: Anna, in her yellow, neither of the computer game's pictures.
    announce = p.wait_window(QUESTION_SIZE, "the announcement of who begins")
    text = wait_for(lambda: colour_pixels(p.shot(announce).region(MESSAGE_TEXT_RECT), YELLOW) > 100,
                    "Anna's name in yellow in the announcement")
    check(text and colour_pixels(p.shot(announce).region(MESSAGE_TEXT_RECT), LIME) == 0,
          "the announcement of who begins is not Anna's")
    p.close_dialog(announce)
    board = wait_until(p.board, 5, "the board after the new game")
    check(board == starting_frame(), "the first player begins on the bare frame")
    wait_for(lambda: mover_shown(p) == 1, "Anna's name lit and Bob's dimmed")

    # Anna by mouse, Bob by keys, twice each: one line each, no computer line.
    p.hover(p.main, 470, 20)
    at, turns = None, [(1, "mouse"), (2, "keys"), (1, "mouse"), (2, "keys")]
    for mover, how in turns:
        line = choose_line(board)
        x, y, side = boxes_of(line)[-1]
        if how == "mouse":
            player.draw(x, y, side)
            p.hover(p.main, 470, 20)
            if at is not None:
                at = (x, y)  # the box cursor follows the pointer
        else:
            keys = ["Left"] if at is None else []  # the first key shows the frame on (4, 4)
            at = at or (4, 4)
            keys += ["Right"] * max(0, x - at[0]) + ["Left"] * max(0, at[0] - x)
            keys += ["Down"] * max(0, y - at[1]) + ["Up"] * max(0, at[1] - y)
            keys += ["space"] * ((CURSOR_ORDER.index(side) - CURSOR_ORDER.index(player.cursor)) % 4)
            p.keys(p.main, *keys, "Return")
            at, player.cursor = (x, y), side
        after, dialog = player.settle(lambda b: line in drawn_lines(b))
        check(dialog is None, "a dialog after a line early in the game")
        check(drawn_lines(after) == drawn_lines(board) | {line},
              f"{how}: more than the line {line} was drawn:\n" + board_text(after))
        other = 2 if mover == 1 else 1
        wait_for(lambda: mover_shown(p) == other, f"the turn to pass to player {other} after {line}")
        # The line just drawn is marked for the other player.
        wait_until(lambda: marked_lines(p.shot(p.main)) == {line}, 5, f"the mark of {line}")
        board = after

    # A nearly finished game loaded: Anna goes on and takes the last boxes,
    # by mouse, then by keys.
    top10 = os.path.join(world.app_dir, "top10.dat")
    with open(top10, "rb") as f:
        table_before = f.read()
    nearly = nearly_won_board()
    path = world.path("nearly.sqg")
    with open(path, "wb") as f:
        f.write(board_to_record(nearly, b"Anna"))
    p.keys(p.main, "l")
    p.choose_file(path)
    wait_until(lambda: p.board() == nearly, 5, "the loaded board")
    wait_for(lambda: mover_shown(p) == 1, "Anna to move after the load")
    first = line_of(6, 8, RIGHT)
    after, dialog = player.move(nearly, first)
    at = boxes_of(first)[-1][:2]  # the box cursor followed the pointer there
    check(dialog is None and after[index(6, 8)] == HUMAN, "Anna's first line did not take its box")
    wait_for(lambda: mover_shown(p) == 1, "Anna to move again after taking a box")
    # (8, 8) left by keys.
    keys = ["Right"] * (8 - at[0]) + ["Down"] * (8 - at[1])
    keys += ["space"] * ((CURSOR_ORDER.index(LEFT) - CURSOR_ORDER.index(player.cursor)) % 4)
    p.keys(p.main, *keys, "Return")
    result = p.wait_window(QUESTION_SIZE, "the winner's announcement")
    wait_for(lambda: colour_pixels(p.shot(result).region(MESSAGE_TEXT_RECT), YELLOW) > 100,
             "Anna named in yellow as the winner")
    check(colour_pixels(p.shot(result).region(MESSAGE_TEXT_RECT), LIME) == 0,
          "the winner's announcement is not Anna's")
    check(not any(p.shows(ASK_PICTURE_RECT, name, result) for name in ("mygame", "hisgame")),
          "the computer game's result picture was shown")
    p.close_dialog(result)
    # No top-ten table: the next window is the one T opens.
    p.wait_input_handled()
    with open(top10, "rb") as f:
        check(f.read() == table_before, "a game of two players changed the top ten")
    final = wait_until(p.board, 5, "the final board")
    check(count(final, HUMAN) == count(nearly, HUMAN) + 3, "Anna did not get the last three boxes")
    p.keys(p.main, "x")
    p.answer_question("exitgame", "Return")
    check(p.wait_exit() == 0, "the program did not end cleanly")


def coach_board():
    """A chain of four boxes closed at both ends along the bottom left, (0..3, 8),
    and a loop of four at the bottom right, (7..8, 7..8); every other box taken,
    most by the computer."""
    board = [COMPUTER if (i // 9 + i % 9) % 3 else HUMAN for i in range(81)]
    regions = [[(x, 8) for x in range(4)], [(7, 7), (8, 7), (7, 8), (8, 8)]]
    for region in regions:
        for x, y in region:
            open_sides = set()
            for side, (dx, dy) in ((LEFT, (-1, 0)), (TOP, (0, -1)), (RIGHT, (1, 0)), (BOTTOM, (0, 1))):
                if (x + dx, y + dy) in region:
                    open_sides.add(side)
            board[index(x, y)] = SIDES_VALUE[frozenset({LEFT, TOP, RIGHT, BOTTOM} - open_sides)]
    return board


def coach(world):
    """An endgame from a file: the hint key marks a best line; a line that gives
    boxes away shows a note and the better line."""
    board = coach_board()
    check(is_consistent(board), "the prepared board is not consistent")
    path = world.path("endgame.sqg")
    with open(path, "wb") as f:
        f.write(board_to_record(board, b"Learner"))
    p = Program(world, args=[path])
    player = Player(p)
    wait_until(lambda: p.board() == board, 10, "the endgame from the command line")
    note_rect = (300, 5, 154, 40)

    def note_shown():
        """The note beside the title, once written in the hint colour."""
        note = p.region(note_rect)
        lit = sum(1 for i in range(0, len(note), 3)
                  if note[i] < 120 and note[i + 1] > 150 and note[i + 2] > 200)
        return note if lit > 40 else None
    check(note_shown() is None, "a note before any hint or line")

    # Best play takes the chain or splits it in two (which gives it to the
    # opponent, who must then open the loop); opening the loop first gives
    # both away.
    chain = {line_of(x, 8, RIGHT) for x in range(3)}
    p.keys(p.main, "i")
    hinted = wait_until(lambda: marked_lines(p.shot(p.main), HINT_COLOUR) or None, 10,
                        "a line in the hint colour")
    check(hinted <= chain and len(hinted) == 1,
          f"the hint marks {hinted}, not a best line")
    hint_note = wait_until(note_shown, 10, "the hint's text beside the title")

    # Opening the loop gives the chain away, and the computer takes the rest:
    # once the result is closed, a note and a best line marked.
    after, dialog = player.move(board, line_of(7, 7, RIGHT))
    check(dialog is not None, "the computer did not take the last boxes")
    p.close_dialog(dialog)
    better = wait_until(lambda: marked_lines(p.shot(p.main), HINT_COLOUR) or None, 10,
                        "the better line in the hint colour")
    check(better <= chain and len(better) == 1,
          f"the better line shown is {better}")
    wait_until(lambda: note_shown() not in (None, hint_note), 10, "the note on the costly line")
    p.keys(p.main, "x")
    p.answer_question("exitgame", "Return")
    check(p.wait_exit() == 0, "the program did not end cleanly")


CASES = {
    "whole_game": whole_game,
    "save_load_undo": save_load_undo,
    "top_ten": top_ten,
    "options_restart": options_restart,
    "help_and_exit": help_and_exit,
    "keyboard_play": keyboard_play,
    "two_players": two_players,
    "coach": coach,
    "held_enter": held_enter,
    "typed_file_names": typed_file_names,
    "newgame_focus": newgame_focus,
}

if __name__ == "__main__":
    sys.exit(run_cases(CASES, sys.argv[1:]))
