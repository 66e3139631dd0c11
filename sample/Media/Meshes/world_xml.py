#!/usr/bin/env python3
"""Writes the Ogre XML of the sample's world meshes beside this script (or
into the folder its first argument names).

Every mesh is made of axis-aligned boxes, one flat normal per side, in
metres, with y = 0 on the ground:

- Building_floor.mesh.xml: the small house of the story start: a floor slab
  of 6 by 6 and four walls 2.6 high and 0.2 thick, with a doorway 1.6 wide
  in the wall towards +Z ("Sample/Wall", the slab of boards "Sample/Wood");
- Building_roof.mesh.xml: its flat roof, 6.4 by 6.4, on top of the walls
  ("Sample/Roof"), the part the bird's-eye camera sees through once the
  player is inside;
- Building_interior.mesh.xml: what stands inside: a table and two crates
  ("Sample/Wood");
- Item_box.mesh.xml: the look of an item lying on the ground, a box of
  0.35 ("Sample/ItemBox").

The build converts each XML file with OgreXMLConverter as it does the
others. Run this script again after changing it.
"""

import os
import sys

# The folder to write into: the first argument, else the script's own.
HERE = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))

# (normal, four corners as (x, y, z) picks of min/max per axis), counter-clockwise seen from outside.
FACES = [
    ((1, 0, 0), [(1, 0, 1), (1, 0, 0), (1, 1, 0), (1, 1, 1)]),
    ((-1, 0, 0), [(0, 0, 0), (0, 0, 1), (0, 1, 1), (0, 1, 0)]),
    ((0, 1, 0), [(0, 1, 1), (1, 1, 1), (1, 1, 0), (0, 1, 0)]),
    ((0, -1, 0), [(0, 0, 0), (1, 0, 0), (1, 0, 1), (0, 0, 1)]),
    ((0, 0, 1), [(0, 0, 1), (1, 0, 1), (1, 1, 1), (0, 1, 1)]),
    ((0, 0, -1), [(1, 0, 0), (0, 0, 0), (0, 1, 0), (1, 1, 0)]),
]
UVS = [(0, 1), (1, 1), (1, 0), (0, 0)]


def box(lo, hi):
    """The 24 vertices (position, normal, uv) of a box between two corners."""
    vertices = []
    for normal, corners in FACES:
        for corner, uv in zip(corners, UVS):
            position = tuple(hi[i] if corner[i] else lo[i] for i in range(3))
            vertices.append((position, normal, uv))
    return vertices


def submesh(material, boxes):
    vertices, faces = [], []
    for lo, hi in boxes:
        base = len(vertices)
        vertices += box(lo, hi)
        for side in range(6):
            first = base + side * 4
            faces.append((first, first + 1, first + 2))
            faces.append((first, first + 2, first + 3))
    lines = ['        <submesh material="%s" usesharedvertices="false" use32bitindexes="false" '
             'operationtype="triangle_list">' % material,
             '            <faces count="%d">' % len(faces)]
    lines += ['                <face v1="%d" v2="%d" v3="%d" />' % face for face in faces]
    lines += ['            </faces>',
              '            <geometry vertexcount="%d">' % len(vertices),
              '                <vertexbuffer positions="true" normals="true" texture_coords="1" '
              'texture_coord_dimensions_0="2">']
    for (x, y, z), (nx, ny, nz), (u, v) in vertices:
        lines += ['                    <vertex>',
                  '                        <position x="%g" y="%g" z="%g" />' % (x, y, z),
                  '                        <normal x="%g" y="%g" z="%g" />' % (nx, ny, nz),
                  '                        <texcoord u="%g" v="%g" />' % (u, v),
                  '                    </vertex>']
    lines += ['                </vertexbuffer>', '            </geometry>', '        </submesh>']
    return lines


def write(name, comment, parts):
    lines = ['<?xml version="1.0"?>', '<!-- %s (written by world_xml.py) -->' % comment, '<mesh>',
             '    <submeshes>']
    for material, boxes in parts:
        lines += submesh(material, boxes)
    lines += ['    </submeshes>', '</mesh>', '']
    with open(os.path.join(HERE, name), 'w') as out:
        out.write('\n'.join(lines))


HALF, WALL, HEIGHT, DOOR = 3.0, 0.2, 2.6, 0.8

walls = [
    ((-HALF, 0, -HALF), (HALF, HEIGHT, -HALF + WALL)),                 # back (-Z)
    ((-HALF, 0, -HALF + WALL), (-HALF + WALL, HEIGHT, HALF)),          # left
    ((HALF - WALL, 0, -HALF + WALL), (HALF, HEIGHT, HALF)),            # right
    ((-HALF + WALL, 0, HALF - WALL), (-DOOR, HEIGHT, HALF)),           # front, left of the door
    ((DOOR, 0, HALF - WALL), (HALF - WALL, HEIGHT, HALF)),             # front, right of the door
    ((-DOOR, 2.1, HALF - WALL), (DOOR, HEIGHT, HALF)),                 # over the door
]
write('Building_floor.mesh.xml', 'The story start house: floor slab and walls with a doorway towards +Z',
      [('Sample/Wood', [((-HALF, 0, -HALF), (HALF, 0.05, HALF))]), ('Sample/Wall', walls)])
write('Building_roof.mesh.xml', 'The story start house: its flat roof',
      [('Sample/Roof', [((-HALF - 0.2, HEIGHT, -HALF - 0.2), (HALF + 0.2, HEIGHT + 0.2, HALF + 0.2))])])
write('Building_interior.mesh.xml', 'The story start house: a table and two crates inside',
      [('Sample/Wood', [((-1.6, 0.05, -2.4), (0.0, 0.8, -1.6)),
                        ((1.4, 0.05, -2.6), (2.4, 0.85, -1.6)),
                        ((1.8, 0.05, -1.4), (2.5, 0.6, -0.7))])])
write('Item_box.mesh.xml', 'An item lying on the ground: a box of 0.35',
      [('Sample/ItemBox', [((-0.175, 0, -0.175), (0.175, 0.35, 0.175))])])
