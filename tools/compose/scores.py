"""The music. See notation.py for how it is written down."""

from instruments import drum, flute, harp, music_box, piano, pizzicato, spiccato, strings, violins
from notation import Figure, Melody, Score

MENU_CALL = """A4:.5 D5:.5 E5 F#5:1.5 A5:.5 | E5:3 C#5 | D5:.5 F#5:.5 B5 A5:1.5 F#5:.5 | F#5:3 - |
    G5:1.5 F#5:.5 E5 B4 | D5:1.5 E5:.5 F#5 A4"""
MENU_ANSWER = """B4:.5 D5:.5 G5 B5:1.5 A5:.5 | A5:2 E5 C#5 | F#5:.5 A5:.5 C#6 B5 A5 | B5:1.5 F#5:.5 D5:2 |
    E5 G5:.5 F#5:.5 E5 B4 | D5:2 E5 -"""

menu = Score(
    tempo=68,
    metre=4,
    harmony="D A/C# Bm7 Gmaj7 Em7 D/F# G A F#m Bm Em7 Asus",
    voices=[
        Melody(piano, MENU_CALL + "|" + MENU_ANSWER),
        Melody(music_box, MENU_ANSWER, 0.12, 0.3, first_bar=6, transpose=12),
        Melody(violins, "D4:4 | C#4:2 E4:2 | F#4:2 A4:2 | F#4:4 | G4:4 | E4:4", 0.25, 0.3, first_bar=6),
        Figure(harp, "B F 0 1 2 3 2 1", 0.42, -0.25),
        Figure(strings, "B012", 0.13, 0.2),
    ],
)

WARDROBE_TUNE = """C5:.5 F5:.5 A5 G5:.5 A5:.5 F5 | D5:.5 F5:.5 A5 C6:1.5 A5:.5 | Bb5 G5:.5 F5:.5 D5 F5 | E5:1.5 G5:.5 C5 - |
    E5:.5 G5:.5 C6 A5:.5 G5:.5 E5 | F#5 A5:.5 C6:.5 D6 A5 | Bb5:1.5 A5:.5 G5 D5 | E5 G5 C5 -"""
WARDROBE_BRIDGE = "D5:1.5 F5:.5 A5:2 | G5:1.5 F5:.5 Db5:2 | C5 E5 G5:1.5 E5:.5 | F5:2 D5 A4 | Bb4 D5 G5 F5 | E5:3 -"

wardrobe = Score(
    tempo=92,
    metre=4,
    harmony="F Dm7 Gm7 C7 Am7 D7 Gm7 C7 Bbmaj7 Bbm6 Am7 Dm7 Gm7 C7",
    voices=[
        Melody(music_box, WARDROBE_TUNE, 0.7),
        Melody(flute, WARDROBE_BRIDGE, 0.7, first_bar=8),
        Figure(pizzicato, "B - F -", 0.6, pedal=False),
        Figure(harp, "- 0 12 - - 1 23 1", 0.33, -0.3, floor="A3"),
        Figure(strings, "012", 0.1, 0.3, first_bar=4),
    ],
    hall=2.2,
    wet=0.45,
)

THEME_CALL = """A4 D5:1.5 E5:.5 | F5:2 D5 | C5:1.5 A4:.5 F5 | E5:2 G4 |
    Bb4 D5:1.5 G5:.5 | F5:1.5 E5:.5 D5 | F5 D5 Bb4 | A4:3"""
THEME_ANSWER = """A4 D5:1.5 E5:.5 | F5:2 Bb5 | A5:1.5 G5:.5 F5 | G5:2 E5 | D5 G5:1.5 A5:.5 | Bb5:1.5 A5:.5 F5 |
    G5 E5 C#5 | D5:3 | F5 D5:2 | E5:2 -"""

theme = Score(
    tempo=74,
    metre=3,
    harmony="Dm Bb F C Gm Dm/F Bb Asus Dm Bb F C Gm Bb A7 Dm Bbmaj7 A",
    voices=[
        Melody(flute, THEME_CALL, 0.8),
        Melody(violins, THEME_ANSWER, 0.75, 0.1, first_bar=8),
        Melody(piano, THEME_ANSWER, 0.4, first_bar=8, transpose=-12),
        Figure(harp, "B F 0 2 3 1", 0.5, -0.25),
        Figure(strings, "B012", 0.15, 0.25, floor="F3"),
    ],
)

MYSTERY_TUNE = """- B4 G5 F#5 | E5:1.5 B4:.5 -:2 | - A4 C5 F#5 | D#5:3 - | - B4 G5 B5 |
    A5:1.5 E5:.5 F5:2 | C5 E5 F#5 A5 | G5:1.5 E5:.5 Bb4:2 | B4:2 E5 F#5 | D#5:2 -:2"""

mystery = Score(
    tempo=60,
    metre=4,
    harmony="Em Cmaj7 Am6 B Em F Am6 C7 Bsus B7",
    voices=[
        Melody(music_box, MYSTERY_TUNE, 0.6, 0.15),
        Melody(piano, MYSTERY_TUNE, 0.4, transpose=-12),
        Figure(harp, "B - 1 0 - 2 1 -", 0.4, -0.35),
        Figure(strings, "BF1", 0.2, 0.2),
    ],
    hall=4.5,
    wet=0.8,
)

TENSION_TUNE = """G4:3 Ab4 | G4:2 Eb4:2 | C5:3 Eb5 | D5:2 B4:2 | C5:1.5 D5:.5 Eb5:2 | F5:3 Db5 | C5:2 Ab4:2 | B4:4 |
    Eb5:3 Ab5 | G5:2 F5:2 | Ab5:1.5 F5:.5 Db5:2 | D5:2 B4 -"""

tension = Score(
    tempo=112,
    metre=4,
    harmony="Cm Cm Ab/C G/B Cm Cm Ab G Cm Db Fm G Ab Fm Db G7",
    voices=[
        Melody(violins, TENSION_TUNE, 0.6, 0.15, first_bar=4),
        Melody(violins, TENSION_TUNE, 0.35, -0.1, first_bar=4, transpose=-12),
        Figure(spiccato, "B0 0 1 B0 0 1 B2 1", 0.7, -0.25, pedal=False),
        Figure(drum, "B - - B - - - -", 0.4),
        Figure(piano, "- - - 2 - - 1 -", 0.22, 0.3, floor="G5"),
        Figure(strings, "B02", 0.16, 0.3),
    ],
    hall=2.4,
    wet=0.45,
)

WALTZ_OPENING = "D5 G5:1.5 F#5:.5 | A5 G5 B4 | D5:2 E5:.5 D5:.5 | C5:2 A4"
WALTZ_TUNE = f"""{WALTZ_OPENING} | C5 E5:1.5 A5:.5 | F#5:2 E5 | D5 B4 E5 | D5:2 - |
    {WALTZ_OPENING} | E5 A5:1.5 C6:.5 | B5 G5 D5 | E5 F#5 A5 | G5:2 -"""
WALTZ_TRIO = """B5:2 G5 | F#5:1.5 D#5:.5 B4 | E5 G5 B5 | D6:2 B5 | C6:1.5 B5:.5 A5 | G5:2 Eb5 | D5 G5 B5 | G#5:2 E5 |
    A5:1.5 B5:.5 C6 | B5 G5 D5 | C#5 E5 G5 | F#5:2 -"""

waltz = Score(
    tempo=138,
    metre=3,
    harmony="G G/B G D7 Am D7 G D7 G G/B G D7 Am G/D D7 G Em B7 Em G7 C Cm G E7 Am G/D A7 D7",
    voices=[
        Melody(violins, WALTZ_TUNE, 0.85, -0.1),
        Melody(flute, WALTZ_TRIO, 0.65, 0.1, first_bar=16),
        Melody(violins, WALTZ_TRIO, 0.4, -0.2, first_bar=16, transpose=-12),
        Figure(pizzicato, "B - -", 0.8),
        Figure(piano, "- 012 012", 0.27, 0.25, pedal=False),
        Figure(harp, "0 1 2 3 4 2", 0.16, -0.4, first_bar=8, floor="D4"),
    ],
    hall=2.2,
    wet=0.5,
)

TENDER_TUNE = """G4:.5 Bb4:.5 F5 Eb5:2 | D5:1.5 Bb4:.5 F4:2 | G4:.5 C5:.5 G5 F5 Eb5 | C5:3 - |
    Bb4:.5 Eb5:.5 Bb5 G5:1.5 F5:.5 | Ab5:1.5 G5:.5 F5 C5 | D5 F5 G5 Bb5 | G5:1.5 Eb5:.5 C5:2 |
    C5 Eb5:.5 G5:.5 Ab5 Eb5 | F5:1.5 Eb5:.5 Cb5:2 | Bb4:3 -"""

tender = Score(
    tempo=62,
    metre=4,
    harmony="Eb Bb/D Cm7 Abmaj7 Eb/G Fm7 Gm7 Cm Ab Abm6 Bbsus",
    voices=[
        Melody(piano, TENDER_TUNE),
        Melody(violins, "Eb4:4 | F4:2 Ab4:2 | G4:2 F4:2 | Eb4:4 | Eb4:4 | F4:4 | Eb4:4", 0.22, 0.3, first_bar=4),
        Figure(piano, "B F 0 1 2 1 0 1", 0.36, -0.1),
        Figure(strings, "B02", 0.09, 0.2),
    ],
    hall=3.4,
)

WINTER_CALL = """E5 C#6:1.5 B5:.5 | G#5 E5 B5 | A5:1.5 F#5:.5 C#5 | E5:3 |
    F#5 A5 D6 | C#6:1.5 B5:.5 A5 | F#5 B5 A5 | G#5:2 -"""
WINTER_ANSWER = """E5 C#6:1.5 B5:.5 | G#5 F5 B5 | A5:1.5 C#6:.5 F#6 | E6:2 C#6 | D6:1.5 C#6:.5 B5 | A5:2 F5 |
    E5 A5 C#6 | D6 B5 G#5 | A5:3 | B5 E5 -"""

winter = Score(
    tempo=84,
    metre=3,
    harmony="A E/G# F#m C#m D A/C# Bm7 E A C#7 F#m A7 D Dm A/E E7 A Esus",
    voices=[
        Melody(music_box, WINTER_CALL + "|" + WINTER_ANSWER, 0.7, -0.1),
        Melody(flute, WINTER_ANSWER, 0.42, 0.25, first_bar=8, transpose=-12),
        Figure(harp, "B 0 1 2 3 1", 0.42, -0.25, floor="A3"),
        Figure(strings, "B012", 0.12, 0.25),
    ],
    hall=3.6,
    wet=0.65,
)
