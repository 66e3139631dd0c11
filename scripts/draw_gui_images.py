#!/usr/bin/env python3
"""Draws the sample's in-game GUI pictures and writes their image sets.

Usage: python3 scripts/draw_gui_images.py [GUI folder]
(default: sample/Media/GUI beside this script's folder). Needs ImageMagick 6
(`convert`) and the DejaVu fonts (fonts-dejavu-core).

Every picture is a small atlas of plain shapes and DejaVu glyphs: bars,
panel frames, badges with a symbol, the world map's location plates. The
image sets "Dedaro_PlayerHUD", "Dedaro_Inventory" and "Dedaro_Doctrines"
existed before this script: their first images (the cursor, two avatars,
the doctrine icons) are kept where they are, taken from the folder's
picture, and the script adds its images beside them.
"""

import os
import subprocess
import sys
import tempfile

FONTS = '/usr/share/fonts/truetype/dejavu/'
SANS_BOLD = FONTS + 'DejaVuSans-Bold.ttf'
SERIF_BOLD = FONTS + 'DejaVuSerif-Bold.ttf'

PANEL = '#1b1e25d8'      # the panels' dark, nearly opaque body
EDGE = '#6b4a2a'         # the panels' outer edge (the map border's brown)
TRIM = '#c8a060'         # the panels' inner trim
ACCENT = '#d8893a'       # the title's orange


def badge(bg, glyph, fg='#f0e6d2', shape='round', size_factor=0.62):
    """A square icon: a coloured plate with one glyph in its middle."""
    def draw(w, h):
        args = ['-size', '%dx%d' % (w, h), 'xc:none', '-fill', bg, '-stroke', '#0d0f14', '-strokewidth', '1']
        if shape == 'round':
            args += ['-draw', 'roundrectangle 0.5,0.5 %g,%g %g,%g' % (w - 1.5, h - 1.5, w / 5.0, h / 5.0)]
        else:
            args += ['-draw', 'circle %g,%g %g,0.5' % ((w - 1) / 2.0, (h - 1) / 2.0, (w - 1) / 2.0)]
        if glyph:
            args += ['-stroke', 'none', '-fill', fg, '-font', SANS_BOLD, '-pointsize', str(int(h * size_factor)),
                     '-gravity', 'center', '-annotate', '+0+0', glyph]
        return args
    return draw


def avatar(bg, head, mark=None):
    """A portrait: a bust on a coloured square, a glyph on the chest."""
    def draw(w, h):
        cx = (w - 1) / 2.0
        args = ['-size', '%dx%d' % (w, h), 'xc:none', '-fill', bg, '-draw', 'rectangle 0,0 %d,%d' % (w - 1, h - 1),
                '-fill', head, '-draw', 'circle %g,%g %g,%g' % (cx, h * 0.38, cx, h * 0.16),
                '-draw', 'ellipse %g,%g %g,%g 180,360' % (cx, h - 1, w * 0.36, h * 0.3)]
        if mark:
            args += ['-fill', '#101010', '-font', SANS_BOLD, '-pointsize', str(int(h * 0.3)), '-gravity', 'south',
                     '-annotate', '+0+1', mark]
        return args
    return draw


def ring(colour, width):
    """A square outline: the flashing borders round an avatar or icon."""
    def draw(w, h):
        half = width / 2.0
        return ['-size', '%dx%d' % (w, h), 'xc:none', '-fill', 'none', '-stroke', colour, '-strokewidth', str(width),
                '-draw', 'rectangle %g,%g %g,%g' % (half, half, w - 1 - half, h - 1 - half)]
    return draw


def strip(colour, opacity, fade=True):
    """A translucent background strip for a line of text, fading at its ends."""
    def draw(w, h):
        args = ['-size', '%dx%d' % (w, h), 'xc:' + colour]
        if fade:
            args += ['(', '-size', '%dx%d' % (h, w), 'gradient:#000-#fff', '-rotate', '90', '-fx',
                     'u<0.15?u/0.15:(u>0.85?(1-u)/0.15:1)', ')', '-compose', 'CopyOpacity', '-composite']
        else:
            args += ['-alpha', 'set']
        return args + ['-channel', 'A', '-evaluate', 'multiply', str(opacity), '+channel']
    return draw


def fill(colour, top=None):
    """A bar's fill: a flat colour, lighter along its top when `top` is given."""
    def draw(w, h):
        if top is None:
            return ['-size', '%dx%d' % (w, h), 'xc:' + colour]
        return ['-size', '%dx%d' % (w, h), 'gradient:%s-%s' % (top, colour)]
    return draw


def panel(body=PANEL, edge=EDGE, trim=TRIM):
    """A panel: a dark body inside a brown edge and a light trim, cut in
    thirds by the looks' frame components (corners, edges, middle)."""
    def draw(w, h):
        return ['-size', '%dx%d' % (w, h), 'xc:none', '-fill', body, '-stroke', edge, '-strokewidth', '2',
                '-draw', 'roundrectangle 1,1 %d,%d 4,4' % (w - 2, h - 2), '-fill', 'none', '-stroke', trim,
                '-strokewidth', '1', '-draw', 'roundrectangle 3.5,3.5 %g,%g 3,3' % (w - 4.5, h - 4.5)]
    return draw


def caption(text, colour, pointsize, font=SANS_BOLD, backdrop=None):
    """A line of text, centred, over an optional translucent backdrop."""
    def draw(w, h):
        args = ['-size', '%dx%d' % (w, h), 'xc:none']
        if backdrop:
            args += ['-fill', backdrop, '-draw', 'roundrectangle 0,0 %d,%d %d,%d' % (w - 1, h - 1, h // 3, h // 3)]
        args += ['-fill', colour, '-stroke', '#101010', '-strokewidth', '1', '-font', font, '-pointsize',
                 str(pointsize), '-gravity', 'center', '-annotate', '+0+0', text]
        return args
    return draw


def key_cap(text, label):
    """A key cap with the action's name beside it ("SPACE  Interact")."""
    def draw(w, h):
        return ['-size', '%dx%d' % (w, h), 'xc:none', '-fill', '#2b2f3ae0', '-stroke', TRIM, '-strokewidth', '1',
                '-draw', 'roundrectangle 0.5,0.5 %g,%g 5,5' % (w * 0.48, h - 1.5), '-stroke', 'none', '-fill',
                '#f0e6d2', '-font', SANS_BOLD, '-pointsize', str(int(h * 0.42)), '-gravity', 'west',
                '-annotate', '+%d+0' % int(w * 0.07), text, '-fill', ACCENT, '-annotate', '+%d+0' % int(w * 0.53),
                label]
    return draw


def plate(name, body, border, alpha='e0'):
    """A location plate of the world map: a framed name on a coloured body."""
    def draw(w, h):
        return ['-size', '%dx%d' % (w, h), 'xc:none', '-fill', body + alpha, '-stroke', border, '-strokewidth', '3',
                '-draw', 'roundrectangle 2,2 %d,%d 10,10' % (w - 3, h - 3), '-stroke', 'none', '-fill', '#1a1208',
                '-font', SERIF_BOLD, '-pointsize', '13', '-gravity', 'center', '-annotate', '+0+0', name]
    return draw


def arrow(direction, colour=ACCENT):
    """A button's triangle pointing left, right or up, on a dark disc."""
    def draw(w, h):
        points = {'left': '%g,%g %g,%g %g,%g' % (w * 0.66, h * 0.25, w * 0.3, h * 0.5, w * 0.66, h * 0.75),
                  'right': '%g,%g %g,%g %g,%g' % (w * 0.34, h * 0.25, w * 0.7, h * 0.5, w * 0.34, h * 0.75),
                  'up': '%g,%g %g,%g %g,%g' % (w * 0.25, h * 0.66, w * 0.5, h * 0.3, w * 0.75, h * 0.66)}
        return ['-size', '%dx%d' % (w, h), 'xc:none', '-fill', '#2b2f3ae8', '-stroke', TRIM, '-strokewidth', '1',
                '-draw', 'circle %g,%g %g,0.5' % ((w - 1) / 2.0, (h - 1) / 2.0, (w - 1) / 2.0), '-stroke', 'none',
                '-fill', colour, '-draw', 'polygon ' + points[direction]]
    return draw


def empty():
    def draw(w, h):
        return ['-size', '%dx%d' % (w, h), 'xc:none']
    return draw


# Each set: its picture's size, a comment for the image set file, and its
# images (name, x, y, width, height, drawing). A set with `keep` starts from
# its folder's picture, whose first images the list does not draw again.
# The sample's items: one picture each, drawn into the inventory's image set
# (the HUD's weapon slot and the inventory show it) and, larger, as the
# pickup hint's icon over the item on the ground (LOOT_ICONS). Cool colours:
# an icon over the scene never takes the brown of the scene's stone.
ITEM_ICONS = {
    'Knife': badge('#3a3a3a', '\u2020', '#d0d0d0'),
    'Pistol': badge('#2b2f3a', '\u2310', '#c8d8e8'),
    'PistolRounds': badge('#2a3f5b', '\u2261', '#c8d8e8'),
    'MedicalKit': badge('#7a1020', '\u271a'),
    'Water': badge('#2a5b3a', '\u2615'),
}

# The pickup hint's icons: (file in the Ondrel folder, picture); the
# materials "Dedaro/LootIcons/<name>" in Ondrel/LootIcons.material use them.
LOOT_ICONS = [('Loot%s.png' % name, draw) for name, draw in sorted(ITEM_ICONS.items())]

# The marks a unit shows over its head (Ondrel/UnitMarkers.material): it
# wants the player's attention, it has a quest to give, a quest's reward
# waits with it.
MARKER_ICONS = [
    ('MarkerAttention.png', badge('#7a1020', '!', '#ffe0a0', 'disc')),
    ('MarkerNewQuest.png', badge('#8a6a10', '!', '#fff4c0', 'disc')),
    ('MarkerQuestReward.png', badge('#2a5b3a', '?', '#fff4c0', 'disc')),
]

SETS = [
    ('Dedaro_PlayerHUD', (256, 256), True,
     'The player\'s HUD pictures: the mouse cursor (its tip at the image\'s top left corner), the portraits of the '
     'player, teammates and dedaros, the target\'s rank icons, the penalty icons and their borders, the bottom '
     'indicators and the message strips.',
     [('MouseArror', 0, 0, 24, 24, None),
      ('DedaroCommonAvatar', 32, 0, 32, 32, None),
      ('Teammate1Avatar', 0, 32, 32, 32, None),
      ('CommanderAvatar', 32, 32, 32, 32, avatar('#3a4a2a', '#c8b48a', '*')),
      ('DedaroChildAvatar', 64, 0, 32, 32, avatar('#5b2d1e', '#d09070')),
      ('DedaroCutAvatar', 96, 0, 32, 32, avatar('#5b2d1e', '#b04a3a', '/')),
      ('DedaroFatAvatar', 128, 0, 32, 32, avatar('#5b2d1e', '#a07a4a', 'O')),
      ('DedaroHalfAvatar', 160, 0, 32, 32, avatar('#5b2d1e', '#8a6a5a', '|')),
      ('DedaroSpittingAvatar', 192, 0, 32, 32, avatar('#3b4a1e', '#9ab04a', '~')),
      ('DedaroTallAvatar', 224, 0, 32, 32, avatar('#5b2d1e', '#c08a6a', '^')),
      ('DedaroWardenAvatar', 64, 32, 32, 32, avatar('#2d1e3b', '#9a7ab0', 'W')),
      ('BloodSerum', 96, 32, 32, 32, badge('#7a1020', '\u25c6', '#ff6070', 'disc')),
      ('DefendAreaIcon', 128, 32, 32, 32, badge('#2a3f5b', '\u2691')),
      ('DedaroMutationLeader', 160, 32, 18, 18, badge('#6b4a2a', '\u2605', '#ffd060')),
      ('DedaroMutationHealth', 178, 32, 18, 18, badge('#7a1020', '\u271a')),
      ('DedaroMutationDefense', 196, 32, 18, 18, badge('#2a3f5b', '\u25c6')),
      ('DedaroMutationRun', 214, 32, 18, 18, badge('#2a5b3a', '\u2191')),
      ('DedaroMutationDamage', 232, 32, 18, 18, badge('#8a4a10', '\u26a1')),
      ('EnhanceAmmo', 160, 50, 18, 18, badge('#6b4a2a', '+', '#ffd060')),
      ('AimPenalty', 178, 50, 20, 20, badge('#5b1e1e', '\u2295')),
      ('NoAmmo', 198, 50, 20, 20, badge('#5b1e1e', '\u2717')),
      ('OverEncumberedIcon', 218, 50, 20, 20, badge('#5b1e1e', '\u2193')),
      ('SlowRegen', 236, 50, 20, 20, badge('#5b1e1e', '\u271a')),
      ('PenaltyIconFlickerSquare', 0, 64, 39, 39, ring('#e03a2a', 3)),
      ('CharacterFlickerSquare', 40, 64, 98, 98, ring('#e0c23a', 4)),
      ('ScavangeIcon', 140, 72, 41, 40, badge('#2b2f3a', '\u2692', '#e0c23a', 'disc')),
      ('ReviveIcon', 184, 72, 41, 40, badge('#2b2f3a', '\u271a', '#3fa34d', 'disc')),
      ('ScavangeText', 140, 114, 70, 12, caption('Scavenge', '#e0c23a', 10)),
      ('ReviveText', 140, 128, 70, 12, caption('Revive', '#3fa34d', 10)),
      ('SpaceInteract', 0, 164, 137, 33, key_cap('SPACE', 'Use')),
      ('TextBackgroundImage', 140, 144, 64, 16, strip('#101218', 0.75, False)),
      ('ScreenMessageLeftBackground', 0, 200, 256, 24, strip('#101218', 0.7)),
      ('ScreenMessageRightBackground', 0, 228, 256, 24, strip('#1a1208', 0.7))]),
    ('Dedaro_Inventory', (128, 96), True,
     'The inventory\'s icons: a doctrine\'s, the HUD\'s slots (health packs, stamina drinks, grenades, mines, '
     'flares, bare hands), the sample\'s items (knife, pistol, pistol rounds) and "Nothing", the clear picture '
     'of an item without one.',
     [('Doctrine', 0, 0, 32, 32, None),
      ('Health', 32, 0, 32, 32, badge('#7a1020', '\u271a')),
      ('Stamina', 64, 0, 32, 32, badge('#2a5b3a', '\u2615')),
      ('Grenade', 96, 0, 32, 32, badge('#3b4a1e', '\u25cf', '#9ab04a', 'disc')),
      ('Mine', 0, 32, 32, 32, badge('#3a3a3a', '\u2739', '#d0d0d0', 'disc')),
      ('Flare', 32, 32, 32, 32, badge('#8a4a10', '\u2600', '#ffd060')),
      ('Unarmed', 64, 32, 32, 32, badge('#2b2f3a', '\u261d')),
      ('Nothing', 96, 32, 32, 32, empty()),
      ('Knife', 0, 64, 32, 32, ITEM_ICONS['Knife']),
      ('Pistol', 32, 64, 32, 32, ITEM_ICONS['Pistol']),
      ('PistolRounds', 64, 64, 32, 32, ITEM_ICONS['PistolRounds'])]),
    ('Dedaro_Doctrines', (256, 64), True,
     'The doctrines\' icons, as the doctrine settings\' "Icon" names them, and the HUD messages\' action icons; '
     '32 x 32 each.',
     [('ThickSkin', 0, 0, 32, 32, None),
      ('Brawler', 32, 0, 32, 32, None),
      ('Fury', 64, 0, 32, 32, None),
      ('Action_Fail', 96, 0, 32, 32, badge('#5b1e1e', '\u2717')),
      ('Field_Expediency', 128, 0, 32, 32, badge('#7a1020', '\u271a')),
      ('The_Wrench_Turner', 160, 0, 32, 32, badge('#3a3a3a', '\u2692')),
      ('Action_InstantReload', 192, 0, 32, 32, badge('#6b4a2a', '\u27f3')),
      ('Harbringer_Of_Death', 224, 0, 32, 32, badge('#2d1e3b', '\u2620')),
      ('High_Caliber_Death', 0, 32, 32, 32, badge('#5b1e1e', '\u2620')),
      ('Action_ExperienceRush', 32, 32, 32, 32, badge('#1e3b5b', '\u2605', '#ffd060')),
      ('Action_LevelUp', 64, 32, 32, 32, badge('#2a5b3a', '\u2191')),
      ('UpgradeNormal', 96, 32, 32, 32, badge('#2a5b3a', '\u21d1')),
      ('Action_BrokenWeapon', 128, 32, 32, 32, badge('#5b1e1e', '\u26a0')),
      ('Action_KillElite', 160, 32, 32, 32, badge('#6b4a2a', '\u2605')),
      ('Action_QuestInfo', 192, 32, 32, 32, badge('#1e3b5b', '!')),
      ('Action_DoctrineInfo', 224, 32, 32, 32, badge('#2d1e3b', '?'))]),
    ('Dedaro_Doctrines2', (256, 32), False,
     'The HUD messages\' further action icons and the resting sign; 32 x 32 each.',
     [('Action_Ok', 0, 0, 32, 32, badge('#2a5b3a', '\u2713')),
      ('Action_AddNote', 32, 0, 32, 32, badge('#1e3b5b', '\u270e')),
      ('Action_AddItem', 64, 0, 32, 32, badge('#2a5b3a', '+')),
      ('Action_RemoveItem', 96, 0, 32, 32, badge('#5b1e1e', '\u2212')),
      ('Action_LevelUp2', 128, 0, 32, 32, badge('#6b4a2a', '\u21d1', '#ffd060')),
      ('Action_Dead', 160, 0, 32, 32, badge('#2b2f3a', '\u2620', '#e03a2a')),
      ('Resting', 192, 0, 32, 32, badge('#1e2b4a', '\u263e', '#c8d8ff'))]),
    ('hud_main', (512, 256), False,
     'The HUD\'s status pictures: the infection and tiredness icons and fills (drawn as tall as the status is '
     'high), a teammate\'s card and the screen\'s centre banners.',
     [('InfectedIcon', 0, 0, 42, 42, badge('#3b4a1e', '\u2623', '#9ae04a', 'disc')),
      ('InfectedFill', 44, 0, 42, 42, fill('#5a8a2a90', '#9ae04a90')),
      ('TiredIcon', 88, 0, 42, 42, badge('#1e2b4a', 'z', '#c8d8ff', 'disc')),
      ('HealthLitBar', 132, 0, 42, 42, fill('#3a5a9a90', '#8ab0ff90')),
      ('TeammateWindow', 176, 0, 96, 48, panel()),
      ('LevelUpImage', 0, 50, 384, 77, caption('LEVEL UP', ACCENT, 48, SERIF_BOLD, '#101218a0')),
      ('LeavingAreaImage', 0, 130, 512, 47, caption('Leaving the area', '#e0c23a', 26, SERIF_BOLD, '#101218a0')),
      ('PressAndHold', 0, 180, 512, 37, caption('Press and hold', '#f0e6d2', 20, SANS_BOLD, '#101218a0'))]),
    ('Dedaro_Quest_Sheet', (128, 16), False,
     'The translucent strip behind the HUD\'s text lines (time, tracked quest, score, tutorial and help).',
     [('GameScreenMessagesBackground', 0, 0, 128, 16, strip('#101218', 0.72))]),
    ('Dedaro_Subtitles', (64, 64), False,
     'The translucent band behind the subtitles, stretched between the two bottom panels.',
     [('Background', 0, 0, 64, 64, fill('#10121800', '#101218a0'))]),
    ('Dedaro_Windows', (128, 64), False,
     'The backdrop of the HUD\'s target window, and the frames that mark slots and rows: green and white on the '
     'character sheet\'s doctrines, ranks and skill rows, blue for an active doctrine or bonus and for what the '
     'trader buys back, red for an inactive one, for what the party cannot afford and for a repair\'s scrap choice.',
     [('DedaroInfoWindowBackground', 0, 0, 64, 64, panel()),
      ('GreenSelection', 64, 0, 32, 32, ring('#3fa34d', 3)),
      ('WhiteSelection', 96, 0, 32, 32, ring('#f0e6d2', 2)),
      ('RedSelection', 64, 32, 32, 32, ring('#c0392b', 3)),
      ('BlueSelection', 96, 32, 32, 32, ring('#3a78c0', 3))]),
    ('Dedaro_Inventory_Icons', (96, 32), False,
     'The rank marks of items, doctrines and skill bonuses: basic, intermediate and advanced.',
     [('ItemRank2', 0, 0, 32, 32, badge('#6b4a2a', 'I', '#f0c890', 'disc')),
      ('ItemRank3', 32, 0, 32, 32, badge('#5a6470', 'II', '#f0f0f0', 'disc', 0.5)),
      ('ItemRank4', 64, 0, 32, 32, badge('#8a6a10', 'III', '#fff0a0', 'disc', 0.42))]),
    ('Dedaro_Character_Avatars', (64, 32), False,
     'The portraits of the dedaros the HUD\'s set does not hold: the marauder and the hound.',
     [('DedaroMarauderAvatar', 0, 0, 32, 32, avatar('#4a2d1e', '#b07a5a', 'M')),
      ('DedaroHoundAvatar', 32, 0, 32, 32, avatar('#3b2d1e', '#8a7050', 'H'))]),
    ('Dedaro_Character_Sheet', (24, 24), False,
     'The character sheet\'s quest sign, shown beside the tracked quest.',
     [('QuestsImageNormal', 0, 0, 24, 24, badge('#1e3b5b', '!', '#ffd060', 'disc'))]),
    ('Dedaro_Windows_Worldmap', (90, 225), False,
     'The world map window\'s location plates, one column per story place of the project: its normal (grey), '
     'quest destination (gold) and current location (green) pictures, 90 x 75 each, drawn stretched to 180 x 149.',
     [(key + state, 90 * column, 75 * row, 90, 75, plate(title, body, border))
      for column, (key, title) in enumerate([('DovoVillage', 'Dovo')])
      for row, (state, body, border) in enumerate([('Default', '#8c8c8c', '#4a4a4a'),
                                                  ('Destination', '#e0c23a', '#8a5a10'),
                                                  ('Location', '#6fc37d', '#2a5b3a')])]),
    ('Dedaro_Looks', (128, 128), False,
     'The pictures the game\'s looks draw: the HUD panels\' frame (24 x 24, cut in 8 x 8 corners, edges and '
     'middle), the bars\' trough and fills, the small buttons\' symbols and the party cards\' command badges.',
     [('PanelTopLeft', 0, 0, 8, 8, None), ('PanelTop', 8, 0, 8, 8, None), ('PanelTopRight', 16, 0, 8, 8, None),
      ('PanelLeft', 0, 8, 8, 8, None), ('PanelMiddle', 8, 8, 8, 8, None), ('PanelRight', 16, 8, 8, 8, None),
      ('PanelBottomLeft', 0, 16, 8, 8, None), ('PanelBottom', 8, 16, 8, 8, None),
      ('PanelBottomRight', 16, 16, 8, 8, None),
      ('Panel', 0, 0, 24, 24, panel()),
      ('BarTrough', 24, 0, 8, 8, fill('#0d0f14e0')),
      ('HealthFill', 32, 0, 8, 8, fill('#a02a20', '#e05a40')),
      ('StaminaFill', 40, 0, 8, 8, fill('#a08a20', '#e0d050')),
      ('ExperienceFill', 48, 0, 8, 8, fill('#2a5aa0', '#5b9bd5')),
      ('ScavengeFill', 56, 0, 8, 8, fill('#a05a10', ACCENT)),
      ('ArrowLeft', 0, 32, 32, 32, arrow('left')), ('ArrowRight', 32, 32, 32, 32, arrow('right')),
      ('ArrowUp', 64, 32, 32, 32, arrow('up')),
      ('Buy', 96, 32, 24, 24, badge('#2a5b3a', '+')),
      ('Play', 0, 64, 32, 32, arrow('right', '#3fa34d')),
      ('Close', 32, 64, 32, 32, badge('#5b1e1e', '\u2715', '#f0e6d2', 'disc')),
      # A party card's orders to its teammate, 28 x 28 as the card's buttons:
      # talk, go to a place, attack, regroup on the leader, hold the place.
      ('Talk', 0, 96, 28, 28, badge('#2a4a6b', '\u2026')),
      ('Goto', 32, 96, 28, 28, badge('#2a5b3a', '\u2691')),
      ('Attack', 64, 96, 28, 28, badge('#7a1020', '\u2694', size_factor=0.8)),
      ('Regroup', 96, 96, 28, 28, badge('#6b5a2a', '\u21ba')),
      ('Hold', 64, 64, 28, 28, badge('#4a4a4a', '\u2016'))]),
]


def build(folder, name, size, keep, comment, images, scratch):
    picture = os.path.join(folder, name + '.png')
    # The kept images are cut from the picture, so that a second run draws
    # the same picture again.
    base = ['-size', '%dx%d' % size, 'xc:none']
    layers = []
    if keep:
        for image, x, y, w, h, draw in images:
            if draw is None:
                layers += ['(', picture, '-crop', '%dx%d+%d+%d' % (w, h, x, y), '+repage', ')', '-gravity',
                           'northwest', '-geometry', '+%d+%d' % (x, y), '-composite']
    for index, (image, x, y, w, h, draw) in enumerate(images):
        if draw is None:
            continue
        cell = os.path.join(scratch, '%s-%d.png' % (name, index))
        subprocess.run(['convert'] + draw(w, h) + ['-define', 'png:color-type=6', cell], check=True)
        layers += [cell, '-gravity', 'northwest', '-geometry', '+%d+%d' % (x, y), '-composite']
    subprocess.run(['convert'] + base + layers + ['-strip', '-depth', '8', '-define', 'png:color-type=6', picture], check=True)
    lines = ['<?xml version="1.0" ?>', '<!-- %s See scripts/draw_gui_images.py. -->' % comment,
             '<Imageset version="2" name="%s" imagefile="%s.png" nativeHorzRes="1024" nativeVertRes="768" '
             'autoScaled="false">' % (name, name)]
    for image, x, y, w, h, _ in images:
        lines.append('    <Image name="%s" xPos="%d" yPos="%d" width="%d" height="%d" />' % (image, x, y, w, h))
    lines.append('</Imageset>')
    with open(os.path.join(folder, name + '.imageset'), 'w') as out:
        out.write('\n'.join(lines) + '\n')


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', 'sample', 'Media', 'GUI')
    ondrel = os.path.join(folder, '..', 'Ondrel')
    with tempfile.TemporaryDirectory() as scratch:
        for entry in SETS:
            build(folder, *entry, scratch)
    for file_name, draw in LOOT_ICONS + MARKER_ICONS:
        subprocess.run(['convert'] + draw(64, 64) + ['-strip', '-depth', '8', '-define', 'png:color-type=6',
                                                     os.path.join(ondrel, file_name)], check=True)


if __name__ == '__main__':
    main()
