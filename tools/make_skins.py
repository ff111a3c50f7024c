#!/usr/bin/env python3
"""Draws the two skins shipped with the program into resources/SKINS/<name>/.

Run from the repository root:  python3 tools/make_skins.py

"Amber": a complete skin that names every section of skin.ini: a warm bronze face with amber
display fields, its own title bar, channel, option, title-bar and tool-button pictures and slider
bitmaps. "Graphite": a second complete skin, compact and dark: a 344x150 charcoal panel with
green phosphor display fields, narrow sliders, the options in a column of their own and the
full-screen button as a wide bar under the tool buttons.
Amber names some pictures in another letter case than their files: skins come from systems that
ignore case. Pictures are written as 24-bit BMP files; only the standard library
is used. The places of the fields follow the panel's layout (src/viewer/PanelGeometry.h).
"""
import os
import struct

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'resources', 'SKINS')

# --- Colours (r, g, b)
FACE_TOP = (112, 74, 38)
FACE_BOTTOM = (64, 40, 20)
EDGE = (24, 14, 6)
RIM = (176, 128, 72)
FIELD = (30, 18, 6)
AMBER = (255, 176, 48)
AMBER_DIM = (150, 96, 24)
WELL = (44, 28, 12)
KEY = (255, 0, 255)  # the transparent colour of glyphs (their lower-left pixel)
# The desktop's own sans-serif face: its line height fits the option rows, where a face standing
# in for Arial may be taller.
SANS = 'Sans Serif'


class Canvas:
    def __init__(self, width, height, colour=(0, 0, 0)):
        self.width, self.height = width, height
        self.pixels = [[colour] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def fill(self, x, y, w, h, colour):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.put(xx, yy, colour)

    def frame(self, x, y, w, h, light, dark):
        for xx in range(x, x + w):
            self.put(xx, y, light)
            self.put(xx, y + h - 1, dark)
        for yy in range(y, y + h):
            self.put(x, yy, light)
            self.put(x + w - 1, yy, dark)

    def vgradient(self, x, y, w, h, top, bottom):
        for yy in range(h):
            t = yy / max(h - 1, 1)
            colour = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))
            self.fill(x, y + yy, w, 1, colour)

    def field(self, x, y, w, h, colour=FIELD):
        """A recessed field: dark upper-left edge, light lower-right edge."""
        self.fill(x, y, w, h, colour)
        self.frame(x - 1, y - 1, w + 2, h + 2, EDGE, RIM)

    def triangle(self, cx, cy, size, up, colour):
        for row in range(size):
            half = row if up else size - 1 - row
            self.fill(cx - half, cy - size // 2 + row, 2 * half + 1, 1, colour)

    def save(self, path):
        stride = (self.width * 3 + 3) & ~3
        data = bytearray()
        for row in reversed(self.pixels):
            line = bytearray()
            for r, g, b in row:
                line += bytes((b, g, r))
            data += line + bytes(stride - len(line))
        header = struct.pack('<2sIHHI', b'BM', 54 + len(data), 0, 0, 54)
        info = struct.pack('<IiiHHIIiiII', 40, self.width, self.height, 1, 24, 0, len(data),
                           2835, 2835, 0, 0)
        with open(path, 'wb') as out:
            out.write(header + info + data)


def amber_background():
    c = Canvas(409, 161)
    c.vgradient(0, 0, 409, 161, FACE_TOP, FACE_BOTTOM)
    c.frame(0, 0, 409, 161, RIM, EDGE)
    c.field(6, 27, 56, 32)          # channel number
    c.field(131, 26, 150, 34)       # frequency
    c.field(298, 27, 104, 33)       # standard and input
    c.field(24, 72, 122, 16, WELL)  # master volume
    for i in range(5):              # picture sliders
        c.field(157 + 22 * i, 69, 18, 53, WELL)
    c.field(278, 67, 126, 92, WELL)  # options
    return c


def amber_caption():
    c = Canvas(401, 21)
    c.vgradient(0, 0, 401, 21, (72, 44, 18), (40, 24, 8))
    c.frame(0, 0, 401, 21, RIM, EDGE)
    return c


def arrow_button(up, state):
    face = {'normal': (96, 62, 28), 'hover': (140, 92, 40), 'pressed': (60, 38, 16)}[state]
    c = Canvas(24, 19, face)
    light, dark = (RIM, EDGE) if state != 'pressed' else (EDGE, RIM)
    c.frame(0, 0, 24, 19, light, dark)
    c.triangle(12, 9, 6, up, AMBER if state != 'normal' else AMBER_DIM)
    return c


def small_arrow(up):
    c = Canvas(12, 12, (40, 24, 8))
    c.triangle(6, 6, 5, up, AMBER)
    return c


def title_image(kind):
    c = Canvas(16, 16, (56, 34, 14))
    c.frame(0, 0, 16, 16, RIM, EDGE)
    if kind == 'close':
        for i in range(4, 12):
            c.put(i, i, AMBER)
            c.put(15 - i, i, AMBER)
    elif kind == 'minimize':
        c.fill(4, 10, 8, 2, AMBER)
    elif kind == 'hide':
        c.frame(4, 4, 8, 8, AMBER, AMBER)
    else:  # roll up / down
        c.triangle(8, 8, 5, True, AMBER)
    return c


def option(on):
    c = Canvas(11, 11, WELL)
    c.frame(0, 0, 11, 11, EDGE, RIM)
    if on:
        c.fill(3, 3, 5, 5, AMBER)
    return c


def tool_glyph(kind):
    c = Canvas(16, 16, KEY)
    if kind == 'scheduler':    # a clock face
        c.frame(2, 2, 12, 12, AMBER, AMBER)
        c.fill(8, 4, 1, 5, AMBER)
        c.fill(8, 8, 4, 1, AMBER)
    elif kind == 'capture':    # a record dot
        c.fill(4, 4, 8, 8, (220, 60, 30))
    elif kind == 'channels':   # a list
        for y in (3, 7, 11):
            c.fill(2, y, 12, 2, AMBER)
    elif kind == 'settings':   # a slider knob
        c.fill(2, 7, 12, 2, AMBER_DIM)
        c.fill(6, 4, 4, 8, AMBER)
    else:                      # teletext: a page of lines
        c.frame(2, 1, 12, 14, AMBER, AMBER)
        for y in (4, 7, 10):
            c.fill(4, y, 8, 1, AMBER_DIM)
    c.put(0, 15, KEY)
    return c


def step_glyph(up):
    c = Canvas(9, 9, KEY)
    c.fill(0, 4, 9, 1, AMBER)
    if up:
        c.fill(4, 0, 1, 9, AMBER)
    return c


def slider_images():
    hthumb = Canvas(22, 16, WELL)  # two frames of 11 pixels: normal, pressed
    for frame, colour in ((0, AMBER_DIM), (1, AMBER)):
        hthumb.fill(frame * 11 + 2, 1, 7, 14, colour)
        hthumb.frame(frame * 11 + 2, 1, 7, 14, RIM, EDGE)
    vthumb = Canvas(36, 10, WELL)  # two frames of 18 pixels
    for frame, colour in ((0, AMBER_DIM), (1, AMBER)):
        vthumb.fill(frame * 18 + 1, 2, 16, 6, colour)
        vthumb.frame(frame * 18 + 1, 2, 16, 6, RIM, EDGE)
    hruler = Canvas(12, 6, WELL)
    hruler.fill(0, 2, 12, 2, EDGE)
    vruler = Canvas(6, 12, WELL)
    vruler.fill(2, 0, 2, 12, EDGE)
    return {'hthumb.bmp': hthumb, 'vthumb.bmp': vthumb, 'hruler.bmp': hruler,
            'vruler.bmp': vruler}


def place(top, left, width, height):
    return [('Top', top), ('Left', left), ('Width', width), ('Height', height)]


def font(colour, size, name='Arial', height=None):
    keys = [('FontColor', colour)]
    if height is not None:
        keys.append(('FontHeight', height))
    return keys + [('FontName', name), ('FontSize', size)]


def amber_sections():
    """Every section of skin.ini in the loader's order."""
    s = [('MainForm', [('Color', '0x402814'), ('Image', 'Images\\Back.bmp')] + place(0, 0, 411, 161)),
         ('Caption', [('Image', 'Images\\caption.BMP')] + place(0, 0, 401, 21)),
         ('GradientCaption', [('BeginColorActive', '0x301806'), ('EndColorActive', '0xFFB030'),
                              ('BeginColorUnactive', '0x201408'), ('EndColorUnactive', '0x806040'),
                              ('Style', 1)] + place(2, 2, 224, 17)),
         ('CheckBoxOn', [('Image', 'Images\\opt_on.bmp')]),
         ('CheckBoxOff', [('Image', 'Images\\opt_off.bmp')]),
         ('ChnlUpBtnDown', [('Image', 'Images\\up_pressed.bmp')]),
         ('ChnlUpMouseOver', [('Image', 'Images\\up_hover.bmp')]),
         ('ChnlDnBtnDown', [('Image', 'Images\\down_pressed.bmp')]),
         ('ChnlDnMouseOver', [('Image', 'Images\\down_hover.bmp')]),
         ('ChnlUpBtnUp', [('Image', 'Images\\up.bmp')]),
         ('ChnlDnBtnUp', [('Image', 'Images\\down.bmp')])]
    options = ['SoundOn', 'BW', 'KeepSnd', 'Topmost', 'Hints', 'TaskBarBtn']
    for i, name in enumerate(options):
        s.append((name, place(70 + 15 * i, 282, 11, 11)))
    s += [('ChnlUp', place(24, 67, 24, 19)), ('ChnlDn', place(44, 67, 24, 19))]
    for name, left, picture in (('Minimize', 347, 'minimize'), ('Hide', 364, 'hide'),
                                ('Close', 381, 'close'), ('Expand', 330, 'roll')):
        s.append((name, [('Image', 'Images\\%s.bmp' % picture)] + place(3, left, 16, 16)))
    s += [('ChnlUpC', [('Image', 'Images\\mini_up.bmp')] + place(5, 297, 12, 12)),
          ('ChnlDnC', [('Image', 'Images\\mini_down.bmp')] + place(5, 311, 12, 12))]
    tools = [('ButtonCapture', 52, 'capture'), ('ButtonChannels', 78, 'channels'),
             ('ButtonScheduler', 26, 'scheduler'), ('ButtonSettings', 202, 'settings'),
             ('ButtonTeletext', 228, 'teletext')]
    for name, left, glyph in tools:
        s.append((name, [('Image', 'Images\\tool_%s.bmp' % glyph)] + place(140, left, 24, 19)
                  + [('Flat', 1)]))
    s.append(('ButtonFullscreen', place(140, 110, 84, 19) + [('Flat', 1)]
              + font('0xFFB030', 8)))
    s += [('ButtonFreqUp', [('Image', 'Images\\step_up.bmp')] + place(101, 123, 20, 20)
           + [('Flat', 1)]),
          ('ButtonFreqDn', [('Image', 'Images\\step_down.bmp')] + place(101, 8, 20, 20)
           + [('Flat', 1)])]
    ruler = [('ImageHRuler', 'Images\\hruler.bmp'), ('ImageVRuler', 'Images\\vruler.bmp'),
             ('ImageHThumb', 'Images\\hthumb.bmp'), ('ImageVThumb', 'Images\\vthumb.bmp')]
    vertical = ['SliderVolume', 'SliderBrightness', 'SliderContrast', 'SliderHue',
                'SliderSaturation']
    for i, name in enumerate(vertical):
        s.append((name, [('Orientation', 1)] + ruler + place(69, 157 + 22 * i, 18, 53)
                  + [('Color', '0x2C1C0C')]))
    s.append(('SliderCVolume2', [('Orientation', 0)] + ruler + place(3, 228, 66, 16)
              + [('Color', '0x301806')]))
    s.append(('SliderCVolume', [('Orientation', 0)] + ruler + place(72, 24, 122, 16)
              + [('Color', '0x2C1C0C')]))
    s.append(('LabelCnlName', place(4, 6, 218, 13) + [('Color', '0x301806')]
              + font('0xFFE0A0', 8)))
    labels = ['LabelSoundOn', 'LabelBW', 'LabelKeepSnd', 'LabelTopmost', 'LabelHints',
              'LabelTaskbar']
    for i, name in enumerate(labels):
        s.append((name, place(69 + 15 * i, 297, 104, 13) + [('Color', '0x2C1C0C')]
                  + font('0xFFD090', 8, SANS)))
    s.append(('LabelFreq', place(26, 131, 150, 34) + [('Color', '0x1E1206')]
              + font('0xFFB030', 20, 'Monospace', -28)))
    displays = [('LabelCnlNum', place(27, 6, 56, 32), 16, 'Monospace'),
                ('LabelSource', place(44, 298, 104, 16), 9, 'Arial'),
                ('LabelSystem', place(27, 298, 104, 16), 9, 'Arial')]
    for name, where, size, face in displays:
        s.append((name, where + [('Color', '0x1E1206'), ('ShadowColor', '0x503008'),
                                 ('ShadowPos', 2), ('ShadowSize', 1)] + font('0xFFB030', size, face)))
    s.append(('CnlSwitch', [('Orientation', 0)] + place(33, 95, 28, 20)))
    s.append(('FreqSpin', place(101, 30, 91, 20) + [('Color', '0x1E1206'), ('ButtonKind', 0),
                                                  ('Ctl3D', 0), ('BorderStyle', 0)]
              + font('0xFFB030', 10, 'Monospace')))
    return s


def amber_images():
    images = {'Back.bmp': amber_background(), 'Caption.bmp': amber_caption(),
              'opt_on.bmp': option(True), 'opt_off.bmp': option(False),
              'mini_up.bmp': small_arrow(True), 'mini_down.bmp': small_arrow(False),
              'step_up.bmp': step_glyph(True), 'step_down.bmp': step_glyph(False)}
    for up, name in ((True, 'up'), (False, 'down')):
        images[name + '.bmp'] = arrow_button(up, 'normal')
        images[name + '_hover.bmp'] = arrow_button(up, 'hover')
        images[name + '_pressed.bmp'] = arrow_button(up, 'pressed')
    for kind in ('minimize', 'hide', 'close', 'roll'):
        images[kind + '.bmp'] = title_image(kind)
    for kind in ('scheduler', 'capture', 'channels', 'settings', 'teletext'):
        images['tool_%s.bmp' % kind] = tool_glyph(kind)
    images.update(slider_images())
    return images


# --- Graphite: compact and dark, green phosphor display fields (r, g, b)
G_TOP = (48, 50, 55)
G_BOTTOM = (24, 25, 28)
G_LIGHT = (92, 96, 104)
G_DARK = (6, 6, 8)
G_LCD = (10, 20, 10)
G_INK = (120, 230, 110)
G_INK_DIM = (56, 120, 52)
G_WELL = (18, 19, 22)
G_TITLE = (26, 27, 30)
G_KEY = KEY

# Where Graphite puts its controls (left, top, width, height); the background's fields are drawn
# around the same places.
G_WIDTH, G_HEIGHT = 344, 150
G_CHANNEL = (4, 23, 46, 28)
G_CH_UP = (53, 22, 18, 14)
G_CH_DOWN = (53, 37, 18, 14)
G_UPDOWN = (74, 27, 22, 18)
G_FREQ = (99, 22, 110, 30)
G_SYSTEM = (213, 22, 127, 14)
G_SOURCE = (213, 37, 127, 14)
G_MASTER = (4, 57, 120, 14)
G_STEP_DOWN = (4, 76, 18, 18)
G_SPIN = (24, 76, 78, 18)
G_STEP_UP = (104, 76, 18, 18)
G_SLIDER_LEFT, G_SLIDER_PITCH, G_SLIDER_TOP, G_SLIDER_W, G_SLIDER_H = 130, 17, 56, 14, 88
G_OPTION_GLYPH, G_OPTION_LABEL, G_OPTION_TOP, G_OPTION_PITCH = 218, 232, 56, 15
G_TOOL_TOP, G_TOOL_W, G_TOOL_H = 104, 22, 18
G_FULLSCREEN = (4, 126, 118, 18)


def g_inset(rect, left, right):
    """`rect` narrowed by `left` pixels on its left and `right` on its right."""
    x, y, w, h = rect
    return (x + left, y, w - left - right, h)


def g_field(c, rect, colour):
    """A sunken field one pixel outside `rect`: dark upper-left edge, light lower-right edge."""
    x, y, w, h = rect
    c.fill(x, y, w, h, colour)
    c.frame(x - 1, y - 1, w + 2, h + 2, G_DARK, G_LIGHT)


def graphite_background():
    """The whole panel: 346 columns, of which the panel shows 344."""
    c = Canvas(G_WIDTH + 2, G_HEIGHT)
    c.vgradient(0, 0, G_WIDTH + 2, G_HEIGHT, G_TOP, G_BOTTOM)
    c.frame(0, 0, G_WIDTH, G_HEIGHT, G_LIGHT, G_DARK)
    c.fill(1, 20, G_WIDTH - 2, 1, G_DARK)
    g_field(c, G_CHANNEL, G_LCD)
    g_field(c, G_FREQ, G_LCD)
    g_field(c, (G_SYSTEM[0], G_SYSTEM[1], G_SYSTEM[2], G_SOURCE[1] + G_SOURCE[3] - G_SYSTEM[1]),
            G_LCD)
    g_field(c, G_MASTER, G_WELL)
    g_field(c, G_SPIN, G_LCD)
    for i in range(5):
        g_field(c, (G_SLIDER_LEFT + G_SLIDER_PITCH * i, G_SLIDER_TOP, G_SLIDER_W, G_SLIDER_H),
                G_WELL)
    g_field(c, (G_OPTION_GLYPH - 2, G_OPTION_TOP, G_WIDTH - G_OPTION_GLYPH, 6 * G_OPTION_PITCH),
            G_WELL)
    return c


def graphite_caption():
    c = Canvas(G_WIDTH, 20)
    c.vgradient(0, 0, G_WIDTH, 20, (40, 42, 46), G_TITLE)
    c.frame(0, 0, G_WIDTH, 20, G_LIGHT, G_DARK)
    return c


def graphite_arrow_button(up, state):
    face = {'normal': (40, 42, 46), 'hover': (58, 62, 68), 'pressed': (20, 21, 24)}[state]
    c = Canvas(18, 14, face)
    light, dark = (G_LIGHT, G_DARK) if state != 'pressed' else (G_DARK, G_LIGHT)
    c.frame(0, 0, 18, 14, light, dark)
    c.triangle(9, 7, 5, up, G_INK if state != 'normal' else G_INK_DIM)
    return c


def graphite_small_arrow(up):
    c = Canvas(11, 11, G_TITLE)
    c.triangle(5, 5, 4, up, G_INK)
    return c


def graphite_title_image(kind):
    c = Canvas(16, 14, (34, 36, 40))
    c.frame(0, 0, 16, 14, G_LIGHT, G_DARK)
    ink = (230, 96, 72) if kind == 'close' else G_INK
    if kind == 'close':
        for i in range(4, 10):
            c.put(i + 1, i, ink)
            c.put(14 - i, i, ink)
    elif kind == 'minimize':
        c.fill(4, 9, 8, 2, ink)
    elif kind == 'hide':
        c.frame(4, 3, 8, 8, ink, ink)
    else:  # roll up / down
        c.triangle(8, 7, 4, True, ink)
    return c


def graphite_option(on):
    c = Canvas(11, 11, G_WELL)
    c.frame(0, 0, 11, 11, G_DARK, G_LIGHT)
    if on:
        c.fill(3, 3, 5, 5, G_INK)
    return c


def graphite_tool_glyph(kind):
    c = Canvas(16, 16, G_KEY)
    if kind == 'scheduler':    # a clock face
        c.frame(2, 2, 12, 12, G_INK, G_INK)
        c.fill(8, 4, 1, 5, G_INK)
        c.fill(8, 8, 4, 1, G_INK)
    elif kind == 'capture':    # a record dot
        c.fill(4, 4, 8, 8, (230, 70, 50))
    elif kind == 'channels':   # a list
        for y in (3, 7, 11):
            c.fill(2, y, 2, 2, G_INK_DIM)
            c.fill(5, y, 9, 2, G_INK)
    elif kind == 'settings':   # two slider knobs
        c.fill(2, 5, 12, 1, G_INK_DIM)
        c.fill(2, 10, 12, 1, G_INK_DIM)
        c.fill(4, 3, 3, 5, G_INK)
        c.fill(9, 8, 3, 5, G_INK)
    else:                      # teletext: a page of lines
        c.frame(2, 1, 12, 14, G_INK, G_INK)
        for y in (4, 7, 10):
            c.fill(4, y, 8, 1, G_INK_DIM)
    c.put(0, 15, G_KEY)
    return c


def graphite_step_glyph(up):
    c = Canvas(9, 9, G_KEY)
    c.fill(0, 4, 9, 1, G_INK)
    if up:
        c.fill(4, 0, 1, 9, G_INK)
    return c


def graphite_slider_images():
    hthumb = Canvas(18, 12, G_WELL)  # two frames of 9 pixels: normal, pressed
    for frame, colour in ((0, G_INK_DIM), (1, G_INK)):
        hthumb.fill(frame * 9 + 2, 1, 5, 10, colour)
        hthumb.frame(frame * 9 + 2, 1, 5, 10, G_LIGHT, G_DARK)
    vthumb = Canvas(28, 8, G_WELL)  # two frames of 14 pixels
    for frame, colour in ((0, G_INK_DIM), (1, G_INK)):
        vthumb.fill(frame * 14 + 1, 2, 12, 4, colour)
        vthumb.frame(frame * 14 + 1, 2, 12, 4, G_LIGHT, G_DARK)
    hruler = Canvas(12, 4, G_WELL)
    hruler.fill(0, 1, 12, 2, G_DARK)
    vruler = Canvas(4, 12, G_WELL)
    vruler.fill(1, 0, 2, 12, G_DARK)
    return {'hthumb.bmp': hthumb, 'vthumb.bmp': vthumb, 'hruler.bmp': hruler,
            'vruler.bmp': vruler}


def graphite_images():
    images = {'back.bmp': graphite_background(), 'caption.bmp': graphite_caption(),
              'opt_on.bmp': graphite_option(True), 'opt_off.bmp': graphite_option(False),
              'mini_up.bmp': graphite_small_arrow(True),
              'mini_down.bmp': graphite_small_arrow(False),
              'step_up.bmp': graphite_step_glyph(True), 'step_down.bmp': graphite_step_glyph(False)}
    for up, name in ((True, 'up'), (False, 'down')):
        for state, suffix in (('normal', ''), ('hover', '_hover'), ('pressed', '_pressed')):
            images[name + suffix + '.bmp'] = graphite_arrow_button(up, state)
    for kind in ('minimize', 'hide', 'close', 'roll'):
        images[kind + '.bmp'] = graphite_title_image(kind)
    for kind in ('scheduler', 'capture', 'channels', 'settings', 'teletext'):
        images['tool_%s.bmp' % kind] = graphite_tool_glyph(kind)
    images.update(graphite_slider_images())
    return images


def at(rect):
    left, top, width, height = rect
    return place(top, left, width, height)


def graphite_sections():
    """Every section of skin.ini in the loader's order."""
    s = [('MainForm', [('Color', '0x18191C'), ('Image', 'Images\\back.bmp')]
          + place(0, 0, G_WIDTH + 2, G_HEIGHT)),
         ('Caption', [('Image', 'Images\\caption.bmp')] + place(0, 0, G_WIDTH, 20)),
         ('GradientCaption', [('BeginColorActive', '0x0A140A'), ('EndColorActive', '0x48B040'),
                              ('BeginColorUnactive', '0x101112'),
                              ('EndColorUnactive', '0x505458'), ('Style', 1)]
          + place(2, 2, 150, 16)),
         ('CheckBoxOn', [('Image', 'Images\\opt_on.bmp')]),
         ('CheckBoxOff', [('Image', 'Images\\opt_off.bmp')]),
         ('ChnlUpBtnDown', [('Image', 'Images\\up_pressed.bmp')]),
         ('ChnlUpMouseOver', [('Image', 'Images\\up_hover.bmp')]),
         ('ChnlDnBtnDown', [('Image', 'Images\\down_pressed.bmp')]),
         ('ChnlDnMouseOver', [('Image', 'Images\\down_hover.bmp')]),
         ('ChnlUpBtnUp', [('Image', 'Images\\up.bmp')]),
         ('ChnlDnBtnUp', [('Image', 'Images\\down.bmp')])]
    options = ['SoundOn', 'BW', 'KeepSnd', 'Topmost', 'Hints', 'TaskBarBtn']
    for i, name in enumerate(options):
        s.append((name, place(G_OPTION_TOP + 2 + G_OPTION_PITCH * i, G_OPTION_GLYPH, 11, 11)))
    s += [('ChnlUp', at(G_CH_UP)), ('ChnlDn', at(G_CH_DOWN))]
    for name, left, picture in (('Minimize', 290, 'minimize'), ('Hide', 308, 'hide'),
                                ('Close', 326, 'close'), ('Expand', 272, 'roll')):
        s.append((name, [('Image', 'Images\\%s.bmp' % picture)] + place(3, left, 16, 14)))
    s += [('ChnlUpC', [('Image', 'Images\\mini_up.bmp')] + place(4, 221, 11, 11)),
          ('ChnlDnC', [('Image', 'Images\\mini_down.bmp')] + place(4, 234, 11, 11))]
    tools = [('ButtonCapture', 1, 'capture'), ('ButtonChannels', 2, 'channels'),
             ('ButtonScheduler', 0, 'scheduler'), ('ButtonSettings', 3, 'settings'),
             ('ButtonTeletext', 4, 'teletext')]
    for name, slot, glyph in tools:
        left = 4 + slot * (G_TOOL_W + 2)
        s.append((name, [('Image', 'Images\\tool_%s.bmp' % glyph)]
                  + place(G_TOOL_TOP, left, G_TOOL_W, G_TOOL_H) + [('Flat', 1)]))
    s.append(('ButtonFullscreen', at(G_FULLSCREEN) + [('Flat', 1)] + font('0xB8F0B0', 8, SANS)))
    s += [('ButtonFreqUp', [('Image', 'Images\\step_up.bmp')] + at(G_STEP_UP) + [('Flat', 1)]),
          ('ButtonFreqDn', [('Image', 'Images\\step_down.bmp')] + at(G_STEP_DOWN)
           + [('Flat', 1)])]
    ruler = [('ImageHRuler', 'Images\\hruler.bmp'), ('ImageVRuler', 'Images\\vruler.bmp'),
             ('ImageHThumb', 'Images\\hthumb.bmp'), ('ImageVThumb', 'Images\\vthumb.bmp')]
    vertical = ['SliderVolume', 'SliderBrightness', 'SliderContrast', 'SliderHue',
                'SliderSaturation']
    for i, name in enumerate(vertical):
        s.append((name, [('Orientation', 1)] + ruler
                  + place(G_SLIDER_TOP, G_SLIDER_LEFT + G_SLIDER_PITCH * i, G_SLIDER_W,
                          G_SLIDER_H)
                  + [('Color', '0x121316')]))
    s.append(('SliderCVolume2', [('Orientation', 0)] + ruler + place(3, 156, 60, 14)
              + [('Color', '0x1A1B1E')]))
    s.append(('SliderCVolume', [('Orientation', 0)] + ruler + at(G_MASTER)
              + [('Color', '0x121316')]))
    s.append(('LabelCnlName', place(3, 5, 144, 14) + [('Color', '0x0A140A')]
              + font('0xE8FFE0', 8, SANS)))
    labels = ['LabelSoundOn', 'LabelBW', 'LabelKeepSnd', 'LabelTopmost', 'LabelHints',
              'LabelTaskbar']
    for i, name in enumerate(labels):
        s.append((name, place(G_OPTION_TOP + G_OPTION_PITCH * i, G_OPTION_LABEL,
                              G_WIDTH - 2 - G_OPTION_LABEL - 1, G_OPTION_PITCH)
                  + [('Color', '0x121316')] + font('0xC8D4C8', 8, SANS)))
    # The frequency ends, and the source and standard begin, a few pixels inside their fields.
    s.append(('LabelFreq', at(g_inset(G_FREQ, 0, 3)) + [('Color', '0x0A140A')]
              + font('0x78E66E', 16, 'Monospace')))
    displays = [('LabelCnlNum', G_CHANNEL, 13, 'Monospace'),
                ('LabelSource', g_inset(G_SOURCE, 3, 0), 8, SANS),
                ('LabelSystem', g_inset(G_SYSTEM, 3, 0), 8, SANS)]
    for name, where, size, face in displays:
        s.append((name, at(where) + [('Color', '0x0A140A'), ('ShadowColor', '0x1E3C1C'),
                                     ('ShadowPos', 2), ('ShadowSize', 1)]
                  + font('0x78E66E', size, face)))
    s.append(('CnlSwitch', [('Orientation', 0)] + at(G_UPDOWN)))
    s.append(('FreqSpin', at(G_SPIN) + [('Color', '0x0A140A'), ('ButtonKind', 0),
                                        ('Ctl3D', 0), ('BorderStyle', 0)]
              + font('0x78E66E', 9, 'Monospace')))
    return s

def write_ini(path, sections):
    lines = []
    for name, keys in sections:
        lines.append('[%s]' % name)
        lines += ['%s=%s' % (key, value) for key, value in keys]
        lines.append('')
    with open(path, 'w', newline='\r\n') as out:
        out.write('\n'.join(lines))


def main():
    amber = os.path.join(ROOT, 'Amber')
    os.makedirs(os.path.join(amber, 'Images'), exist_ok=True)
    for name, canvas in amber_images().items():
        canvas.save(os.path.join(amber, 'Images', name))
    write_ini(os.path.join(amber, 'skin.ini'), amber_sections())

    graphite = os.path.join(ROOT, 'Graphite')
    os.makedirs(os.path.join(graphite, 'Images'), exist_ok=True)
    for name, canvas in graphite_images().items():
        canvas.save(os.path.join(graphite, 'Images', name))
    write_ini(os.path.join(graphite, 'skin.ini'), graphite_sections())

if __name__ == '__main__':
    main()
