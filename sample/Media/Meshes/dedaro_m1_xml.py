#!/usr/bin/env python3
"""Writes dedaro_m1.mesh.xml and dedaro_m1.skeleton.xml, the sample's dedaro.

The creature is a hunched, low-poly humanoid of eighteen tapered boxes, each
bound whole to one bone, 1.8 m tall with its feet at y = 0 and its face and
toes towards -Z, where the game's units look. Its animations carry every name
the enemy units ask their mesh for (a unit stops binding at the first name
its mesh lacks), drawn from a few motions: idle, walk, run, attack, hurt,
emerge, taunt and death. Every motion but the emerge and the death ends in
the pose it starts in, so that it loops or hands over to the idle without a
jump.

Run it (it writes beside itself, or into the folder given); the build
converts the XML into the binaries Ogre loads, as it does the other meshes
here. Only the Python standard library is used.
"""

import math
import os
import sys

# --------------------------------------------------------------------------
# Skeleton: bone name, parent, joint position in the binding pose (metres).
# Bind orientations are all identity, so a keyframe's rotation turns a bone
# about the axes of the model: +X swings a hanging limb forwards (to -Z) and
# tips an upright one backwards, +Y turns to the creature's left, +Z swings a
# hanging limb towards +X (the creature's right).
BONES = [
    ("_Root", None, (0.0, 0.0, 0.0)),
    ("_Pelvis", "_Root", (0.0, 0.92, 0.0)),
    ("_Spine", "_Pelvis", (0.0, 1.04, 0.0)),
    ("_Chest", "_Spine", (0.0, 1.28, 0.0)),
    ("_Neck", "_Chest", (0.0, 1.52, -0.04)),
    ("_Head", "_Neck", (0.0, 1.60, -0.06)),
    ("_L_UpperArm", "_Chest", (-0.26, 1.48, -0.02)),
    ("_L_ForeArm", "_L_UpperArm", (-0.28, 1.19, -0.02)),
    ("_L_Hand", "_L_ForeArm", (-0.29, 0.92, -0.04)),
    ("_R_UpperArm", "_Chest", (0.26, 1.48, -0.02)),
    ("_R_ForeArm", "_R_UpperArm", (0.28, 1.19, -0.02)),
    ("_R_Hand", "_R_ForeArm", (0.29, 0.92, -0.04)),
    ("_L_Thigh", "_Pelvis", (-0.11, 0.90, 0.0)),
    ("_L_Shin", "_L_Thigh", (-0.11, 0.49, 0.0)),
    ("_L_Foot", "_L_Shin", (-0.11, 0.09, 0.0)),
    ("_R_Thigh", "_Pelvis", (0.11, 0.90, 0.0)),
    ("_R_Shin", "_R_Thigh", (0.11, 0.49, 0.0)),
    ("_R_Foot", "_R_Shin", (0.11, 0.09, 0.0)),
]
BONE_INDEX = {name: index for index, (name, _, _) in enumerate(BONES)}
BONE_POS = {name: pos for name, _, pos in BONES}
BONE_PARENT = {name: parent for name, parent, _ in BONES}

# --------------------------------------------------------------------------
# Body: bone, bottom y, top y, then (centre x, centre z, half width x, half
# depth z) of the bottom and of the top rectangle. Left limbs; the right
# ones are their mirror images.
TORSO = [
    ("_Pelvis", 0.84, 1.02, (0.0, 0.0, 0.16, 0.10), (0.0, 0.0, 0.15, 0.10)),
    ("_Spine", 1.02, 1.26, (0.0, 0.0, 0.14, 0.10), (0.0, -0.01, 0.17, 0.11)),
    ("_Chest", 1.26, 1.52, (0.0, -0.01, 0.18, 0.12), (0.0, -0.03, 0.22, 0.12)),
    ("_Neck", 1.50, 1.60, (0.0, -0.04, 0.05, 0.05), (0.0, -0.05, 0.05, 0.05)),
    ("_Head", 1.59, 1.80, (0.0, -0.07, 0.08, 0.10), (0.0, -0.06, 0.10, 0.11)),
    # The jaw juts forwards: the face shows which way the creature looks.
    ("_Head", 1.58, 1.67, (0.0, -0.15, 0.06, 0.05), (0.0, -0.14, 0.07, 0.06)),
]
LEFT_LIMBS = [
    ("_L_UpperArm", 1.18, 1.50, (-0.28, -0.02, 0.05, 0.05), (-0.26, -0.02, 0.07, 0.07)),
    ("_L_ForeArm", 0.92, 1.20, (-0.29, -0.04, 0.04, 0.04), (-0.28, -0.02, 0.05, 0.05)),
    ("_L_Hand", 0.76, 0.93, (-0.29, -0.08, 0.035, 0.05), (-0.29, -0.05, 0.045, 0.05)),
    ("_L_Thigh", 0.48, 0.92, (-0.11, 0.0, 0.06, 0.06), (-0.11, 0.0, 0.085, 0.085)),
    ("_L_Shin", 0.09, 0.50, (-0.11, 0.0, 0.045, 0.045), (-0.11, 0.0, 0.06, 0.06)),
    ("_L_Foot", 0.0, 0.10, (-0.11, -0.07, 0.055, 0.13), (-0.11, -0.02, 0.045, 0.07)),
]


def mirrored(box):
    bone, y0, y1, bottom, top = box
    flip = lambda r: (-r[0], r[1], r[2], r[3])
    return (bone.replace("_L_", "_R_"), y0, y1, flip(bottom), flip(top))


BOXES = TORSO + LEFT_LIMBS + [mirrored(box) for box in LEFT_LIMBS]


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def normalised(a):
    length = math.sqrt(dot(a, a))
    return (a[0] / length, a[1] / length, a[2] / length)


def box_faces(box):
    """The six quads of a tapered box, each wound counter-clockwise seen from outside."""
    _, y0, y1, bottom, top = box

    def corners(y, rect):
        cx, cz, hx, hz = rect
        return [(cx - hx, y, cz - hz), (cx + hx, y, cz - hz), (cx + hx, y, cz + hz), (cx - hx, y, cz + hz)]

    b = corners(y0, bottom)
    t = corners(y1, top)
    quads = [
        [b[0], b[1], b[2], b[3]],
        [t[0], t[3], t[2], t[1]],
        [b[0], t[0], t[1], b[1]],
        [b[1], t[1], t[2], b[2]],
        [b[2], t[2], t[3], b[3]],
        [b[3], t[3], t[0], b[0]],
    ]
    centre = tuple(sum(c[i] for c in b + t) / 8.0 for i in range(3))
    faces = []
    for quad in quads:
        normal = normalised(cross(sub(quad[1], quad[0]), sub(quad[2], quad[0])))
        middle = tuple(sum(c[i] for c in quad) / 4.0 for i in range(3))
        if dot(normal, sub(middle, centre)) < 0:
            quad = list(reversed(quad))
            normal = (-normal[0], -normal[1], -normal[2])
        faces.append((quad, normal))
    return faces


def f(value):
    text = "%.6f" % value
    text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def write_mesh(path):
    vertices = []
    triangles = []
    for box in BOXES:
        bone = BONE_INDEX[box[0]]
        for quad, normal in box_faces(box):
            first = len(vertices)
            for corner in quad:
                vertices.append((corner, normal, bone))
            triangles.append((first, first + 1, first + 2))
            triangles.append((first, first + 2, first + 3))
    out = []
    out.append("<mesh>")
    out.append("    <submeshes>")
    out.append('        <submesh material="Dedaro/Enemy" usesharedvertices="false" use32bitindexes="false" '
               'operationtype="triangle_list">')
    out.append('            <faces count="%d">' % len(triangles))
    for a, b, c in triangles:
        out.append('                <face v1="%d" v2="%d" v3="%d" />' % (a, b, c))
    out.append("            </faces>")
    out.append('            <geometry vertexcount="%d">' % len(vertices))
    out.append('                <vertexbuffer positions="true" normals="true">')
    for (x, y, z), (nx, ny, nz), _ in vertices:
        out.append("                    <vertex>")
        out.append('                        <position x="%s" y="%s" z="%s" />' % (f(x), f(y), f(z)))
        out.append('                        <normal x="%s" y="%s" z="%s" />' % (f(nx), f(ny), f(nz)))
        out.append("                    </vertex>")
    out.append("                </vertexbuffer>")
    out.append("            </geometry>")
    out.append("            <boneassignments>")
    for index, (_, _, bone) in enumerate(vertices):
        out.append('                <vertexboneassignment vertexindex="%d" boneindex="%d" weight="1" />' % (index, bone))
    out.append("            </boneassignments>")
    out.append("        </submesh>")
    out.append("    </submeshes>")
    out.append('    <skeletonlink name="dedaro_m1.skeleton" />')
    out.append("    <submeshnames>")
    out.append('        <submeshname name="Body" index="0" />')
    out.append("    </submeshnames>")
    out.append("</mesh>")
    with open(path, "w") as stream:
        stream.write("\n".join(out) + "\n")


# --------------------------------------------------------------------------
# Poses: bone -> (rx, ry, rz degrees, tx, ty, tz metres), relative to the
# binding pose; bones left out keep it.

def quaternion(rx, ry, rz):
    """Turn about Z, then X, then Y (yaw last), as (w, x, y, z)."""
    def axis(angle, x, y, z):
        half = math.radians(angle) / 2.0
        s = math.sin(half)
        return (math.cos(half), x * s, y * s, z * s)

    return qmul(axis(ry, 0, 1, 0), qmul(axis(rx, 1, 0, 0), axis(rz, 0, 0, 1)))


def merge(*poses):
    result = {}
    for pose in poses:
        for bone, value in pose.items():
            old = result.get(bone, (0, 0, 0, 0, 0, 0))
            result[bone] = tuple(o + v for o, v in zip(old, value))
    return result


def r(rx=0.0, ry=0.0, rz=0.0, tx=0.0, ty=0.0, tz=0.0):
    return (rx, ry, rz, tx, ty, tz)


def mirror_pose(pose):
    """The same pose with left and right swapped: turns about Y and Z and x offsets change sign."""
    result = {}
    for bone, (rx, ry, rz, tx, ty, tz) in pose.items():
        if "_L_" in bone:
            bone = bone.replace("_L_", "_R_")
        elif "_R_" in bone:
            bone = bone.replace("_R_", "_L_")
        result[bone] = (rx, -ry, -rz, -tx, ty, tz)
    return result


# The idle stance every short motion starts and ends in: hunched, head up,
# arms a little away from the body and bent.
REST = {
    "_Chest": r(rx=-6),
    "_Head": r(rx=4),
    "_L_UpperArm": r(rz=-4),
    "_R_UpperArm": r(rz=4),
    "_L_ForeArm": r(rx=10),
    "_R_ForeArm": r(rx=10),
}

def rotate(q, v):
    w, x, y, z = q
    # v + 2w(u x v) + 2u x (u x v), u the vector box.
    u = (x, y, z)
    t = cross(u, v)
    t = (2 * t[0], 2 * t[1], 2 * t[2])
    c = cross(u, t)
    return (v[0] + w * t[0] + c[0], v[1] + w * t[1] + c[1], v[2] + w * t[2] + c[2])


def qmul(a, b):
    aw, ax, ay, az = a
    bw, bx, by, bz = b
    return (aw * bw - ax * bx - ay * by - az * bz,
            aw * bx + ax * bw + ay * bz - az * by,
            aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw)


def lowest_point(pose, bones=None, boxes=None):
    """The lowest corner of the body in a pose, as Ogre's skinning places it.

    The body is this creature's unless another skeleton and boxes are given.
    """
    bones = BONES if bones is None else bones
    boxes = BOXES if boxes is None else boxes
    positions = {name: pos for name, _, pos in bones}
    world = {}
    for name, parent, pos in bones:
        rx, ry, rz, tx, ty, tz = pose.get(name, (0, 0, 0, 0, 0, 0))
        local_rot = quaternion(rx, ry, rz)
        if parent is None:
            world[name] = (local_rot, (pos[0] + tx, pos[1] + ty, pos[2] + tz))
        else:
            parent_rot, parent_pos = world[parent]
            offset = sub(pos, positions[parent])
            moved = rotate(parent_rot, (offset[0] + tx, offset[1] + ty, offset[2] + tz))
            world[name] = (qmul(parent_rot, local_rot),
                           (parent_pos[0] + moved[0], parent_pos[1] + moved[1], parent_pos[2] + moved[2]))
    lowest = float("inf")
    for box in boxes:
        rot, origin = world[box[0]]
        for quad, _ in box_faces(box):
            for corner in quad:
                placed = rotate(rot, sub(corner, positions[box[0]]))
                lowest = min(lowest, origin[1] + placed[1])
    return lowest


def grounded(pose, bone="_Pelvis"):
    """The pose with the bone moved down or up until the body's lowest point touches the ground.

    The bone's translation must be vertical in the model: the pelvis while
    the root stands upright, else the root.
    """
    rx, ry, rz, tx, ty, tz = pose.get(bone, (0, 0, 0, 0, 0, 0))
    result = dict(pose)
    result[bone] = (rx, ry, rz, tx, ty - lowest_point(pose), tz)
    return result


def walk(length, stride, knee, arm, lean, extra=None):
    """A walk in place: the game moves the unit, the legs keep the feet under it.

    Every key sets the pelvis so that the lowest sole stays on the ground;
    feet turn back against thigh and shin to stay flat.
    """
    base = {"_Chest": r(rx=-lean), "_Head": r(rx=lean * 0.6)}
    if extra:
        base = merge(base, extra)

    def contact(front, back):
        pose = {
            front + "Thigh": r(rx=stride),
            front + "Shin": r(rx=-knee * 0.1),
            front + "Foot": r(rx=-stride + knee * 0.1),
            back + "Thigh": r(rx=-stride),
            back + "Shin": r(rx=-knee * 0.3),
            back + "Foot": r(rx=stride + knee * 0.3),
            front + "UpperArm": r(rx=-arm),
            back + "UpperArm": r(rx=arm),
        }
        return merge(base, pose)

    def passing(stance, swing):
        pose = {
            stance + "Thigh": r(rx=0),
            swing + "Thigh": r(rx=knee * 0.5),
            swing + "Shin": r(rx=-knee),
            swing + "Foot": r(rx=knee * 0.5),
        }
        return merge(base, pose)

    left, right = "_L_", "_R_"
    keys = [
        (0.0, contact(left, right)),
        (length * 0.25, passing(left, right)),
        (length * 0.5, contact(right, left)),
        (length * 0.75, passing(right, left)),
        (length, contact(left, right)),
    ]
    return [(time, grounded(pose)) for time, pose in keys]


def idle(look):
    """Breathing, and with look the head turns one way and the other."""
    breathe = merge(REST, {
        "_Chest": r(rx=-3),
        "_Spine": r(rx=-2),
        "_Head": r(rx=2),
        "_L_UpperArm": r(rz=-3),
        "_R_UpperArm": r(rz=3),
        "_Pelvis": r(ty=-0.01),
    })
    if not look:
        return [(0.0, REST), (1.0, breathe), (2.0, REST)]
    return [
        (0.0, REST),
        (0.6, merge(REST, {"_Head": r(ry=35), "_Neck": r(ry=10)})),
        (1.0, merge(breathe, {"_Head": r(ry=5)})),
        (1.4, merge(REST, {"_Head": r(ry=-30), "_Neck": r(ry=-10)})),
        (2.0, REST),
    ]


def swipe():
    """The right arm winds up high and slashes across; the chest turns with it."""
    return [
        (0.0, REST),
        (0.3, merge(REST, {
            "_Chest": r(ry=-20, rx=4),
            "_R_UpperArm": r(rx=150, rz=20),
            "_R_ForeArm": r(rx=30),
        })),
        (0.5, merge(REST, {
            "_Chest": r(ry=25, rx=-12),
            "_Spine": r(rx=-10),
            "_R_UpperArm": r(rx=50, rz=-10),
            "_R_ForeArm": r(rx=10),
        })),
        (0.8, REST),
    ]


def smash():
    """Both arms go up over the head and come down together, knees giving."""
    crouch = {
        "_Pelvis": r(ty=-0.05),
        "_L_Thigh": r(rx=15), "_R_Thigh": r(rx=15),
        "_L_Shin": r(rx=-30), "_R_Shin": r(rx=-30),
        "_L_Foot": r(rx=15), "_R_Foot": r(rx=15),
    }
    return [
        (0.0, REST),
        (0.35, merge(REST, {
            "_Chest": r(rx=10),
            "_L_UpperArm": r(rx=160), "_R_UpperArm": r(rx=160),
            "_L_ForeArm": r(rx=30), "_R_ForeArm": r(rx=30),
        })),
        (0.55, merge(REST, crouch, {
            "_Chest": r(rx=-25),
            "_Spine": r(rx=-10),
            "_L_UpperArm": r(rx=60), "_R_UpperArm": r(rx=60),
        })),
        (0.8, REST),
    ]


def aim(height):
    """A weapon brought up (from the hip for a low height, to the eye for a high one), a recoil, lowered."""
    up = merge(REST, {
        "_R_UpperArm": r(rx=height),
        "_R_ForeArm": r(rx=90 - height),
        "_L_UpperArm": r(rx=height * 0.8, rz=20),
        "_L_ForeArm": r(rx=100 - height),
        "_Head": r(rx=-height * 0.1),
    })
    recoil = merge(up, {"_Chest": r(rx=6), "_R_UpperArm": r(rx=12)})
    return [(0.0, REST), (0.2, up), (0.35, recoil), (0.6, up), (0.8, REST)]


def hurt(kind):
    """A flinch: knocked back, turned either way, or the head snapped back."""
    hits = {
        1: {"_Chest": r(rx=20), "_Spine": r(rx=8), "_Head": r(rx=15), "_Pelvis": r(tz=0.05),
            "_L_UpperArm": r(rx=-20), "_R_UpperArm": r(rx=-20)},
        2: {"_Chest": r(ry=25, rz=10), "_Head": r(ry=15), "_L_UpperArm": r(rz=-25)},
        3: {"_Chest": r(ry=-25, rz=-10), "_Head": r(ry=-15), "_R_UpperArm": r(rz=25)},
        4: {"_Head": r(rx=30), "_Chest": r(rx=10), "_Pelvis": r(ty=-0.04),
            "_L_Thigh": r(rx=10), "_R_Thigh": r(rx=10), "_L_Shin": r(rx=-20), "_R_Shin": r(rx=-20),
            "_L_Foot": r(rx=10), "_R_Foot": r(rx=10)},
    }
    return [(0.0, REST), (0.12, merge(REST, hits[kind])), (0.5, REST)]


def emerge():
    """Climbing out of the ground: from crouched below it, arms reaching up, to the idle stance."""
    crouched = {
        "_Pelvis": r(ty=-0.35),
        "_L_Thigh": r(rx=80), "_R_Thigh": r(rx=80),
        "_L_Shin": r(rx=-120), "_R_Shin": r(rx=-120),
        "_L_Foot": r(rx=40), "_R_Foot": r(rx=40),
        "_Chest": r(rx=-30),
    }
    return [
        (0.0, merge(REST, crouched, {"_Root": r(ty=-1.3),
                                     "_L_UpperArm": r(rx=150), "_R_UpperArm": r(rx=150)})),
        (0.6, merge(REST, crouched, {"_Root": r(ty=-0.5),
                                     "_L_UpperArm": r(rx=90), "_R_UpperArm": r(rx=110)})),
        (1.1, merge(REST, {"_Pelvis": r(ty=-0.12), "_Chest": r(rx=-15),
                           "_L_Thigh": r(rx=30), "_R_Thigh": r(rx=30),
                           "_L_Shin": r(rx=-45), "_R_Shin": r(rx=-45),
                           "_L_Foot": r(rx=15), "_R_Foot": r(rx=15)})),
        (1.5, REST),
    ]


def roar():
    """Arms thrown up and out, chest arched, head back."""
    up = merge(REST, {
        "_Chest": r(rx=15),
        "_Head": r(rx=25),
        "_L_UpperArm": r(rx=30, rz=-70),
        "_R_UpperArm": r(rx=30, rz=70),
        "_L_ForeArm": r(rx=40),
        "_R_ForeArm": r(rx=40),
    })
    return [(0.0, REST), (0.4, up), (1.1, merge(up, {"_Chest": r(rx=4), "_Head": r(rx=6)})), (1.5, REST)]


def die(rest=None, ground=None):
    """Knees buckle, the body topples backwards and ends lying on its back, arms flung out.

    A creature of the same bones passes its own rest pose and grounding."""
    rest = REST if rest is None else rest
    ground = grounded if ground is None else ground
    buckle = merge(rest, {
        "_Pelvis": r(ty=-0.15),
        "_L_Thigh": r(rx=30), "_R_Thigh": r(rx=30),
        "_L_Shin": r(rx=-45), "_R_Shin": r(rx=-45),
        "_L_Foot": r(rx=15), "_R_Foot": r(rx=15),
        "_Chest": r(rx=21), "_Head": r(rx=6),
        "_L_UpperArm": r(rz=-30), "_R_UpperArm": r(rz=30),
    })
    falling = merge(buckle, {"_Root": r(rx=55, ty=0.05), "_Pelvis": r(ty=0.08),
                             "_L_UpperArm": r(rz=-30), "_R_UpperArm": r(rz=30)})
    # On its back: the root turned about the feet, raised until the back
    # rests on the ground; hands and toes sink back towards it.
    lying = ground({
        "_Root": r(rx=90),
        "_Head": r(ry=25),
        "_L_UpperArm": r(rz=-80),
        "_R_UpperArm": r(rz=75),
        "_L_ForeArm": r(rx=-5),
        "_R_ForeArm": r(rx=-10),
        "_L_Foot": r(rx=-30),
        "_R_Foot": r(rx=-30),
    }, "_Root")
    return [(0.0, rest), (0.35, buckle), (0.9, falling), (1.25, merge(lying, {"_Root": r(ty=0.02)})), (1.5, lying)]


ZOMBIE_ARMS = {"_L_UpperArm": r(rx=60), "_R_UpperArm": r(rx=55), "_L_ForeArm": r(rx=15), "_R_ForeArm": r(rx=20)}
RUN_ARMS = {"_L_ForeArm": r(rx=60), "_R_ForeArm": r(rx=60)}
QUAD_ARMS = {"_L_UpperArm": r(rx=50), "_R_UpperArm": r(rx=50), "_L_ForeArm": r(rx=20), "_R_ForeArm": r(rx=20)}

# Every name a dedaro kind binds, in the order the plain enemy asks for its
# own, then those only some kinds use.
ANIMATIONS = [
    ("walk1", walk(1.0, 25, 40, 20, 8)),
    ("walk2", walk(1.4, 18, 30, 6, 15, ZOMBIE_ARMS)),
    ("walk3", walk(1.0, 22, 35, 25, 5, {"_Head": r(rz=10)})),
    ("run1", walk(0.6, 38, 80, 40, 20, RUN_ARMS)),
    ("run2", walk(0.66, 35, 75, 35, 25, RUN_ARMS)),
    ("stand1", idle(False)),
    ("stand2", idle(True)),
    ("atk1", swipe()),
    ("atk2", [(t, mirror_pose(p)) for t, p in swipe()]),
    ("atk3", smash()),
    ("hurt1", hurt(1)),
    ("hurt2", hurt(2)),
    ("hurt3", hurt(3)),
    ("hurt4", hurt(4)),
    ("spawn", emerge()),
    ("taunt", roar()),
    ("death", die()),
    ("run3", walk(0.6, 40, 85, 45, 22, RUN_ARMS)),
    ("run_quad", walk(0.5, 35, 70, 20, 35, QUAD_ARMS)),
    ("atk4", smash()),
    ("atk_hip", aim(45)),
    ("atk_eye", aim(85)),
    ("hurt", hurt(1)),
]


def write_skeleton(path, bones=None, animations=None):
    """Writes the skeleton XML: this creature's, unless other bones and animations are given."""
    bones = BONES if bones is None else bones
    animations = ANIMATIONS if animations is None else animations
    positions = {name: pos for name, _, pos in bones}
    out = ["<skeleton>", "    <bones>"]
    for index, (name, parent, pos) in enumerate(bones):
        local = pos if parent is None else sub(pos, positions[parent])
        out.append('        <bone id="%d" name="%s">' % (index, name))
        out.append('            <position x="%s" y="%s" z="%s" />' % tuple(f(v) for v in local))
        out.append('            <rotation angle="0">')
        out.append('                <axis x="1" y="0" z="0" />')
        out.append("            </rotation>")
        out.append("        </bone>")
    out.append("    </bones>")
    out.append("    <bonehierarchy>")
    for name, parent, _ in bones:
        if parent is not None:
            out.append('        <boneparent bone="%s" parent="%s" />' % (name, parent))
    out.append("    </bonehierarchy>")
    out.append("    <animations>")
    for name, keys in animations:
        length = keys[-1][0]
        out.append('        <animation name="%s" length="%s">' % (name, f(length)))
        out.append("            <tracks>")
        moved = [bone for bone, _, _ in bones if any(bone in pose for _, pose in keys)]
        for bone in moved:
            out.append('                <track bone="%s">' % bone)
            out.append("                    <keyframes>")
            for time, pose in keys:
                rx, ry, rz, tx, ty, tz = pose.get(bone, (0, 0, 0, 0, 0, 0))
                w, x, y, z = quaternion(rx, ry, rz)
                w = max(-1.0, min(1.0, w))
                angle = 2.0 * math.acos(w)
                s = math.sqrt(max(0.0, 1.0 - w * w))
                ax, ay, az = (x / s, y / s, z / s) if s > 1e-6 else (1.0, 0.0, 0.0)
                out.append('                        <keyframe time="%s">' % f(time))
                out.append('                            <translate x="%s" y="%s" z="%s" />' % (f(tx), f(ty), f(tz)))
                out.append('                            <rotate angle="%s">' % f(angle))
                out.append('                                <axis x="%s" y="%s" z="%s" />' % (f(ax), f(ay), f(az)))
                out.append("                            </rotate>")
                out.append("                        </keyframe>")
            out.append("                    </keyframes>")
            out.append("                </track>")
        out.append("            </tracks>")
        out.append("        </animation>")
    out.append("    </animations>")
    out.append("</skeleton>")
    with open(path, "w") as stream:
        stream.write("\n".join(out) + "\n")


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    write_mesh(os.path.join(folder, "dedaro_m1.mesh.xml"))
    write_skeleton(os.path.join(folder, "dedaro_m1.skeleton.xml"))


if __name__ == "__main__":
    main()
