#!/usr/bin/env python3
"""Writes human_m1.mesh.xml and human_m1.skeleton.xml, the sample's human.

The party (the main character, teammates, goons, NPCs) wears this one body: a
low-poly man of tapered boxes, each bound whole to one bone, 1.8 m tall with
his feet at y = 0 and his face and toes towards -Z, where the game's units
look. Bones 0-9 are the root, the hips and the legs, bones 10 and above the
spine, arms, hands and head: the game splits its blend masks there, so that
the legs walk while the upper body attacks.

Every vertex carries in its first texture coordinate the body part it
belongs to, which the material "Human/Body" colours by the unit's custom
shader parameter of that index: 0 shoes, 1 trousers, 2 belt, 3 shirt,
4 skin, 5 buttons.

The animations carry every name a party unit binds (the main character's
binding stops at the first name its mesh lacks, so all are there). Every
motion but the death and the poses held on the ground ends in the pose it
starts in, so that it loops or hands over to the idle without a jump.

Run it (it writes beside itself, or into the folder given); the build
converts the XML into the binaries Ogre loads. The box, pose and skeleton
helpers are the dedaro's (dedaro_m1_xml.py beside this one).
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from dedaro_m1_xml import box_faces, die, f, lowest_point, merge, mirror_pose, r, write_skeleton  # noqa: E402

# --------------------------------------------------------------------------
# Skeleton: bone name, parent, joint position in the binding pose (metres).
# Bind orientations are identity: +X swings a hanging limb forwards (to -Z)
# and tips an upright one backwards, +Y turns to the man's left, +Z swings a
# hanging limb towards +X (his right).
LOWER_BODY = [
    ("_Root", None, (0.0, 0.0, 0.0)),
    ("_Pelvis", "_Root", (0.0, 0.95, 0.0)),
    ("_L_Thigh", "_Pelvis", (-0.10, 0.92, 0.0)),
    ("_L_Shin", "_L_Thigh", (-0.10, 0.50, 0.0)),
    ("_L_Foot", "_L_Shin", (-0.10, 0.09, 0.0)),
    ("_L_Toe", "_L_Foot", (-0.10, 0.03, -0.09)),
    ("_R_Thigh", "_Pelvis", (0.10, 0.92, 0.0)),
    ("_R_Shin", "_R_Thigh", (0.10, 0.50, 0.0)),
    ("_R_Foot", "_R_Shin", (0.10, 0.09, 0.0)),
    ("_R_Toe", "_R_Foot", (0.10, 0.03, -0.09)),
]
UPPER_BODY = [
    ("_Spine", "_Pelvis", (0.0, 1.04, 0.0)),
    ("_Chest", "_Spine", (0.0, 1.28, 0.0)),
    ("_Neck", "_Chest", (0.0, 1.50, 0.0)),
    ("_Head", "_Neck", (0.0, 1.58, 0.0)),
    ("_L_UpperArm", "_Chest", (-0.22, 1.45, 0.0)),
    ("_L_ForeArm", "_L_UpperArm", (-0.24, 1.17, 0.0)),
    ("_L_Hand", "_L_ForeArm", (-0.25, 0.93, -0.01)),
    ("_R_UpperArm", "_Chest", (0.22, 1.45, 0.0)),
    ("_R_ForeArm", "_R_UpperArm", (0.24, 1.17, 0.0)),
    ("_R_Hand", "_R_ForeArm", (0.25, 0.93, -0.01)),
]
BONES = LOWER_BODY + UPPER_BODY
BONE_INDEX = {name: index for index, (name, _, _) in enumerate(BONES)}

# Body parts, the index of the custom shader parameter that colours each.
SHOES, PANTS, BELT, SHIRT, SKIN, BUTTONS = range(6)

# --------------------------------------------------------------------------
# Body: part, then the box as the dedaro's: bone, bottom y, top y, then
# (centre x, centre z, half width x, half depth z) of the bottom and of the
# top rectangle. Left limbs; the right ones are their mirror images.
TORSO = [
    (PANTS, ("_Pelvis", 0.84, 0.97, (0.0, 0.0, 0.16, 0.10), (0.0, 0.0, 0.16, 0.10))),
    (BELT, ("_Pelvis", 0.97, 1.04, (0.0, 0.0, 0.165, 0.105), (0.0, 0.0, 0.165, 0.105))),
    (SHIRT, ("_Spine", 1.04, 1.28, (0.0, 0.0, 0.155, 0.10), (0.0, 0.0, 0.18, 0.11))),
    (SHIRT, ("_Chest", 1.28, 1.50, (0.0, 0.0, 0.19, 0.115), (0.0, 0.0, 0.21, 0.11))),
    (BUTTONS, ("_Spine", 1.10, 1.13, (0.0, -0.105, 0.015, 0.008), (0.0, -0.11, 0.015, 0.008))),
    (BUTTONS, ("_Spine", 1.20, 1.23, (0.0, -0.11, 0.015, 0.008), (0.0, -0.11, 0.015, 0.008))),
    (BUTTONS, ("_Chest", 1.32, 1.35, (0.0, -0.118, 0.015, 0.008), (0.0, -0.118, 0.015, 0.008))),
    (BUTTONS, ("_Chest", 1.42, 1.45, (0.0, -0.115, 0.015, 0.008), (0.0, -0.115, 0.015, 0.008))),
    (SKIN, ("_Neck", 1.49, 1.60, (0.0, 0.0, 0.05, 0.05), (0.0, 0.0, 0.045, 0.045))),
    (SKIN, ("_Head", 1.58, 1.80, (0.0, 0.0, 0.085, 0.10), (0.0, 0.0, 0.09, 0.105))),
    # The nose: the face shows which way the man looks.
    (SKIN, ("_Head", 1.65, 1.70, (0.0, -0.10, 0.015, 0.02), (0.0, -0.10, 0.01, 0.01))),
]
LEFT_LIMBS = [
    (SHIRT, ("_L_UpperArm", 1.16, 1.47, (-0.24, 0.0, 0.05, 0.05), (-0.22, 0.0, 0.065, 0.065))),
    (SKIN, ("_L_ForeArm", 0.93, 1.18, (-0.25, -0.01, 0.035, 0.035), (-0.24, 0.0, 0.045, 0.045))),
    (SKIN, ("_L_Hand", 0.76, 0.94, (-0.25, -0.02, 0.025, 0.045), (-0.25, -0.01, 0.03, 0.045))),
    (PANTS, ("_L_Thigh", 0.49, 0.93, (-0.10, 0.0, 0.055, 0.06), (-0.10, 0.0, 0.08, 0.085))),
    (PANTS, ("_L_Shin", 0.09, 0.51, (-0.10, 0.0, 0.045, 0.045), (-0.10, 0.0, 0.055, 0.06))),
    (SHOES, ("_L_Foot", 0.0, 0.10, (-0.10, -0.02, 0.05, 0.08), (-0.10, 0.0, 0.045, 0.055))),
    (SHOES, ("_L_Toe", 0.0, 0.06, (-0.10, -0.135, 0.05, 0.045), (-0.10, -0.125, 0.045, 0.035))),
]


def mirrored(part_box):
    part, (bone, y0, y1, bottom, top) = part_box
    flip = lambda rect: (-rect[0], rect[1], rect[2], rect[3])
    return part, (bone.replace("_L_", "_R_"), y0, y1, flip(bottom), flip(top))


PARTS = TORSO + LEFT_LIMBS + [mirrored(part_box) for part_box in LEFT_LIMBS]
BOXES = [box for _, box in PARTS]


def write_mesh(path):
    vertices = []
    triangles = []
    for part, box in PARTS:
        bone = BONE_INDEX[box[0]]
        for quad, normal in box_faces(box):
            first = len(vertices)
            for corner in quad:
                vertices.append((corner, normal, part, bone))
            triangles.append((first, first + 1, first + 2))
            triangles.append((first, first + 2, first + 3))
    out = []
    out.append("<mesh>")
    out.append("    <submeshes>")
    out.append('        <submesh material="Human/Body" usesharedvertices="false" use32bitindexes="false" '
               'operationtype="triangle_list">')
    out.append('            <faces count="%d">' % len(triangles))
    for a, b, c in triangles:
        out.append('                <face v1="%d" v2="%d" v3="%d" />' % (a, b, c))
    out.append("            </faces>")
    out.append('            <geometry vertexcount="%d">' % len(vertices))
    # Positions and normals in a buffer of their own: Ogre's software
    # skinning replaces that buffer with the posed one each frame.
    out.append('                <vertexbuffer positions="true" normals="true">')
    for (x, y, z), (nx, ny, nz), _, _ in vertices:
        out.append("                    <vertex>")
        out.append('                        <position x="%s" y="%s" z="%s" />' % (f(x), f(y), f(z)))
        out.append('                        <normal x="%s" y="%s" z="%s" />' % (f(nx), f(ny), f(nz)))
        out.append("                    </vertex>")
    out.append("                </vertexbuffer>")
    out.append('                <vertexbuffer texture_coords="1" texture_coord_dimensions_0="1">')
    for _, _, part, _ in vertices:
        out.append("                    <vertex>")
        out.append('                        <texcoord u="%d" />' % part)
        out.append("                    </vertex>")
    out.append("                </vertexbuffer>")
    out.append("            </geometry>")
    out.append("            <boneassignments>")
    for index, (_, _, _, bone) in enumerate(vertices):
        out.append('                <vertexboneassignment vertexindex="%d" boneindex="%d" weight="1" />' % (index, bone))
    out.append("            </boneassignments>")
    out.append("        </submesh>")
    out.append("    </submeshes>")
    out.append('    <skeletonlink name="human_m1.skeleton" />')
    out.append("    <submeshnames>")
    out.append('        <submeshname name="Body" index="0" />')
    out.append("    </submeshnames>")
    out.append("</mesh>")
    with open(path, "w") as stream:
        stream.write("\n".join(out) + "\n")


# --------------------------------------------------------------------------
# Poses: bone -> (rx, ry, rz degrees, tx, ty, tz metres), relative to the
# binding pose; bones left out keep it.

def grounded(pose, bone="_Pelvis"):
    """The pose with the bone moved down or up until the body's lowest point touches the ground.

    The bone's translation must be vertical in the model: the pelvis while
    the root stands upright, else the root.
    """
    rx, ry, rz, tx, ty, tz = pose.get(bone, (0, 0, 0, 0, 0, 0))
    result = dict(pose)
    result[bone] = (rx, ry, rz, tx, ty - lowest_point(pose, BONES, BOXES), tz)
    return result


def reversed_keys(keys):
    """The motion played backwards (a walk becomes a walk back)."""
    length = keys[-1][0]
    return [(length - time, pose) for time, pose in reversed(keys)]


def mirrored_keys(keys):
    return [(time, mirror_pose(pose)) for time, pose in keys]


def with_pose(keys, extra):
    """Every key of the motion with the extra pose added (the hips turned, the arms carrying)."""
    return [(time, grounded(merge(pose, extra))) for time, pose in keys]


# The idle stance every short motion starts and ends in: upright, arms
# hanging a little away from the body, elbows slightly bent.
REST = {
    "_L_UpperArm": r(rz=-5),
    "_R_UpperArm": r(rz=5),
    "_L_ForeArm": r(rx=8),
    "_R_ForeArm": r(rx=8),
}


def walk(length, stride, knee, arm, lean, extra=None):
    """A walk or run in place: the game moves the unit, the lowest sole stays on the ground."""
    base = merge(REST, {"_Spine": r(rx=-lean * 0.4), "_Chest": r(rx=-lean * 0.6), "_Head": r(rx=lean * 0.8)})
    if extra:
        base = merge(base, extra)

    def contact(front, back):
        return merge(base, {
            front + "Thigh": r(rx=stride),
            front + "Shin": r(rx=-knee * 0.1),
            front + "Foot": r(rx=-stride + knee * 0.1),
            back + "Thigh": r(rx=-stride),
            back + "Shin": r(rx=-knee * 0.3),
            back + "Foot": r(rx=stride + knee * 0.3),
            front + "UpperArm": r(rx=-arm),
            back + "UpperArm": r(rx=arm),
        })

    def passing(swing):
        return merge(base, {
            swing + "Thigh": r(rx=knee * 0.5),
            swing + "Shin": r(rx=-knee),
            swing + "Foot": r(rx=knee * 0.5),
        })

    keys = [
        (0.0, contact("_L_", "_R_")),
        (length * 0.25, passing("_R_")),
        (length * 0.5, contact("_R_", "_L_")),
        (length * 0.75, passing("_L_")),
        (length, contact("_L_", "_R_")),
    ]
    return [(time, grounded(pose)) for time, pose in keys]


def strafe_left(length, spread, knee, extra=None):
    """Side steps to the left in place: the left leg reaches out, the right one follows."""
    base = dict(REST) if not extra else merge(REST, extra)
    lifted = {"Thigh": r(rx=knee * 0.4), "Shin": r(rx=-knee), "Foot": r(rx=knee * 0.6)}

    def leg(side, out, lift):
        pose = {side + "Thigh": r(rz=out)}
        if lift:
            pose = merge(pose, {side + bone: value for bone, value in lifted.items()})
        return pose

    keys = [
        (0.0, base),
        (length * 0.25, merge(base, leg("_L_", -spread, True), {"_Chest": r(rz=3)})),
        (length * 0.5, merge(base, leg("_L_", -spread * 0.5, False), leg("_R_", spread * 0.5, False))),
        (length * 0.75, merge(base, leg("_R_", spread * 0.3, True), {"_Chest": r(rz=-3)})),
        (length, base),
    ]
    return [(time, grounded(pose)) for time, pose in keys]


def idle(kind):
    """Standing: breathing, looking about, stretching or shifting the weight."""
    breathe = merge(REST, {"_Chest": r(rx=-2), "_Head": r(rx=2), "_L_UpperArm": r(rz=-2),
                           "_R_UpperArm": r(rz=2), "_Pelvis": r(ty=-0.005)})
    middles = {
        "breathe": [(1.0, breathe)],
        "look": [(0.6, merge(REST, {"_Head": r(ry=35), "_Neck": r(ry=10)})),
                 (1.0, merge(breathe, {"_Head": r(ry=5)})),
                 (1.4, merge(REST, {"_Head": r(ry=-30), "_Neck": r(ry=-10)}))],
        "stretch": [(0.8, merge(REST, {"_L_UpperArm": r(rx=170, rz=10), "_R_UpperArm": r(rx=170, rz=-10),
                                       "_Chest": r(rx=8), "_Head": r(rx=15)})),
                    (1.3, merge(REST, {"_L_UpperArm": r(rx=160), "_R_UpperArm": r(rx=160), "_Chest": r(rx=5)}))],
        "shift": [(1.0, merge(REST, {"_Pelvis": r(rz=4, tx=0.03), "_Spine": r(rz=-4),
                                     "_L_Thigh": r(rz=-4), "_R_Thigh": r(rz=-4), "_L_Foot": r(rz=4),
                                     "_R_Foot": r(rz=4), "_Head": r(rx=-10)}))],
    }
    return [(time, grounded(pose)) for time, pose in [(0.0, REST)] + middles[kind] + [(2.0, REST)]]


def upper(keys):
    """An upper-body motion from the idle stance back to it (the legs keep the idle)."""
    return [(0.0, REST)] + [(time, merge(REST, pose)) for time, pose in keys[:-1]] + [(keys[-1][0], REST)]


def swing(kind):
    """A two-handed swing of a bat or a blade: across from the right, across from the left, overhead, low."""
    hands = {"_L_UpperArm": r(rx=50, rz=30), "_R_UpperArm": r(rx=50, rz=-30),
             "_L_ForeArm": r(rx=50), "_R_ForeArm": r(rx=50)}
    if kind == "overhead":
        return upper([
            (0.3, {"_L_UpperArm": r(rx=170), "_R_UpperArm": r(rx=170), "_Chest": r(rx=10)}),
            (0.5, {"_L_UpperArm": r(rx=60), "_R_UpperArm": r(rx=60), "_Chest": r(rx=-20), "_Spine": r(rx=-10)}),
            (0.8, {}),
        ])
    wind, hit = (110, 40) if kind == "high" else (70, 20)
    keys = upper([
        (0.3, merge(hands, {"_Chest": r(ry=-40), "_Spine": r(ry=-15), "_R_UpperArm": r(rx=wind - 50),
                            "_L_UpperArm": r(rx=wind - 50)})),
        (0.5, merge(hands, {"_Chest": r(ry=40), "_Spine": r(ry=15), "_R_UpperArm": r(rx=hit - 50),
                            "_L_UpperArm": r(rx=hit - 50)})),
        (0.8, {}),
    ])
    return keys


def stab(kind):
    """A knife in the right hand: thrust ahead, slash across, jab upwards or stab down."""
    hits = {
        "thrust": [(0.25, {"_R_UpperArm": r(rx=30), "_R_ForeArm": r(rx=70), "_Chest": r(ry=-15)}),
                   (0.4, {"_R_UpperArm": r(rx=85), "_R_ForeArm": r(rx=5), "_Chest": r(ry=20, rx=-8)})],
        "slash": [(0.25, {"_R_UpperArm": r(rx=90, rz=-40), "_R_ForeArm": r(rx=40), "_Chest": r(ry=-20)}),
                  (0.4, {"_R_UpperArm": r(rx=80, rz=40), "_R_ForeArm": r(rx=10), "_Chest": r(ry=25)})],
        "jab": [(0.25, {"_R_UpperArm": r(rx=-10), "_R_ForeArm": r(rx=60)}),
                (0.4, {"_R_UpperArm": r(rx=70), "_R_ForeArm": r(rx=60), "_Chest": r(rx=-10)})],
        "down": [(0.25, {"_R_UpperArm": r(rx=165), "_R_ForeArm": r(rx=20)}),
                 (0.4, {"_R_UpperArm": r(rx=60), "_R_ForeArm": r(rx=10), "_Chest": r(rx=-15)})],
    }
    return upper(hits[kind] + [(0.7, {})])


def punch(side):
    """A straight punch of the right (or, mirrored, the left) fist."""
    keys = upper([
        (0.2, {"_R_UpperArm": r(rx=40, rz=-10), "_R_ForeArm": r(rx=100), "_L_UpperArm": r(rx=40, rz=10),
               "_L_ForeArm": r(rx=100)}),
        (0.35, {"_R_UpperArm": r(rx=88), "_R_ForeArm": r(rx=5), "_L_UpperArm": r(rx=40, rz=10),
                "_L_ForeArm": r(rx=100), "_Chest": r(ry=25)}),
        (0.6, {}),
    ])
    return keys if side == "right" else mirrored_keys(keys)


def throw():
    """A grenade: the right arm goes back over the shoulder and throws it ahead, high."""
    return upper([
        (0.35, {"_R_UpperArm": r(rx=150, rz=20), "_R_ForeArm": r(rx=-40), "_Chest": r(ry=-30, rx=10),
                "_L_UpperArm": r(rx=60)}),
        (0.55, {"_R_UpperArm": r(rx=120), "_R_ForeArm": r(rx=5), "_Chest": r(ry=20, rx=-15),
                "_L_UpperArm": r(rx=10)}),
        (0.9, {}),
    ])


def fire(weapon):
    """A gun brought up, a recoil, lowered: a pistol at the eye, a rifle at the shoulder, a bazooka on it."""
    aims = {
        "pistol": {"_R_UpperArm": r(rx=88), "_R_ForeArm": r(rx=2), "_L_UpperArm": r(rx=70, rz=25),
                   "_L_ForeArm": r(rx=25), "_Head": r(ry=-5)},
        "rifle": {"_R_UpperArm": r(rx=45, rz=-5), "_R_ForeArm": r(rx=45), "_L_UpperArm": r(rx=75, rz=25),
                  "_L_ForeArm": r(rx=15), "_Chest": r(ry=-10), "_Head": r(ry=10, rx=-5)},
        "bazooka": {"_R_UpperArm": r(rx=60, rz=-20), "_R_ForeArm": r(rx=100), "_L_UpperArm": r(rx=70, rz=20),
                    "_L_ForeArm": r(rx=30), "_Head": r(rz=-10)},
    }
    up = aims[weapon]
    kick = 20 if weapon == "bazooka" else 10
    recoil = merge(up, {"_Chest": r(rx=kick * 0.4), "_R_UpperArm": r(rx=kick)})
    return upper([(0.2, up), (0.3, recoil), (0.55, up), (0.8, {})])


def radio():
    """The left hand held at the ear, the head a little bowed."""
    at_ear = {"_L_UpperArm": r(rx=40, rz=-30), "_L_ForeArm": r(rx=140), "_Head": r(rx=-8, ry=10)}
    return upper([(0.4, at_ear), (1.6, merge(at_ear, {"_Head": r(rx=-4, ry=-5)})), (2.0, {})])


CARRY_ARMS = {"_L_UpperArm": r(rx=45, rz=10), "_R_UpperArm": r(rx=45, rz=-10),
              "_L_ForeArm": r(rx=50), "_R_ForeArm": r(rx=50), "_Chest": r(rx=4)}


def carry_idle():
    """Standing with a load held in both arms, breathing."""
    return [(0.0, grounded(merge(REST, CARRY_ARMS))),
            (1.0, grounded(merge(REST, CARRY_ARMS, {"_Chest": r(rx=2), "_Pelvis": r(ty=-0.005)}))),
            (2.0, grounded(merge(REST, CARRY_ARMS)))]


def on_ground(face_down, extra=None):
    """A pose held on the ground: lying on the back, or face down propped on the arms."""
    if face_down:
        pose = {"_Root": r(rx=-80), "_L_UpperArm": r(rx=80, rz=-10), "_R_UpperArm": r(rx=80, rz=10),
                "_L_Foot": r(rx=60), "_R_Foot": r(rx=60), "_Head": r(rx=10)}
    else:
        pose = {"_Root": r(rx=90), "_L_UpperArm": r(rz=-20), "_R_UpperArm": r(rz=20),
                "_L_Foot": r(rx=-30), "_R_Foot": r(rx=-30)}
    held = grounded(merge(pose, extra or {}), "_Root")
    return [(0.0, held), (1.0, held)]


RUN_ARMS = {"_L_ForeArm": r(rx=70), "_R_ForeArm": r(rx=70)}
HIPS_LEFT = {"_Pelvis": r(ry=35), "_Spine": r(ry=-35)}
HIPS_RIGHT = {"_Pelvis": r(ry=-35), "_Spine": r(ry=35)}

WALK = walk(1.0, 24, 40, 20, 2)
RUN = walk(0.66, 36, 80, 35, 10, RUN_ARMS)
WALK_BACK = reversed_keys(walk(1.1, 20, 40, 12, -2))
RUN_BACK = reversed_keys(walk(0.7, 28, 65, 20, -3, RUN_ARMS))
STRAFE = strafe_left(0.8, 22, 40)
STRAFE_RUN = strafe_left(0.5, 30, 60, {"_L_ForeArm": r(rx=50), "_R_ForeArm": r(rx=50)})

# Every name a party unit binds: the teammate's, then those only the main
# character asks for, in the order it binds them.
ANIMATIONS = [
    ("walk", WALK),
    ("run", RUN),
    ("run_back", RUN_BACK),
    ("strafe_left", STRAFE),
    ("strafe_right", mirrored_keys(STRAFE)),
    ("idle1", idle("breathe")),
    ("death", die(REST, grounded)),
    ("atk_swing", swing("high")),
    ("atk_knife", stab("thrust")),
    ("atk_grenade", throw()),
    ("atk_pistol", fire("pistol")),
    ("atk_rifle", fire("rifle")),
    ("bzk_atk", fire("bazooka")),
    ("strafe_run_left", STRAFE_RUN),
    ("strafe_run_right", mirrored_keys(STRAFE_RUN)),
    ("sprint", walk(0.5, 45, 95, 50, 20, RUN_ARMS)),
    ("idle2", idle("look")),
    ("idle3", idle("stretch")),
    ("idle4", idle("shift")),
    ("pushup", on_ground(True)),
    ("situp", on_ground(False, {"_Spine": r(rx=-30), "_Chest": r(rx=-20)})),
    ("atk_swing2", mirrored_keys(swing("high"))),
    ("atk_swing3", swing("overhead")),
    ("atk_swing4", swing("low")),
    ("atk_knife2", stab("slash")),
    ("atk_knife3", stab("jab")),
    ("atk_knife4", stab("down")),
    ("atk1", punch("right")),
    ("atk2", punch("left")),
    ("atk_pistol_eye", fire("pistol")),
    ("walk_diag_left", with_pose(WALK, HIPS_LEFT)),
    ("walk_diag_right", with_pose(WALK, HIPS_RIGHT)),
    ("walk_diag_back_right", with_pose(WALK_BACK, HIPS_LEFT)),
    ("walk_diag_back_left", with_pose(WALK_BACK, HIPS_RIGHT)),
    ("run_diag_left", with_pose(RUN, HIPS_LEFT)),
    ("run_diag_right", with_pose(RUN, HIPS_RIGHT)),
    ("run_diag_back_right", with_pose(RUN_BACK, HIPS_LEFT)),
    ("run_diag_back_left", with_pose(RUN_BACK, HIPS_RIGHT)),
    ("radio", radio()),
    ("carry", with_pose(WALK, CARRY_ARMS)),
    ("carry_back", with_pose(WALK_BACK, CARRY_ARMS)),
    ("carry_idle", carry_idle()),
    ("carry_left", with_pose(STRAFE, CARRY_ARMS)),
    ("carry_right", with_pose(mirrored_keys(STRAFE), CARRY_ARMS)),
]


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    write_mesh(os.path.join(folder, "human_m1.mesh.xml"))
    write_skeleton(os.path.join(folder, "human_m1.skeleton.xml"), BONES, ANIMATIONS)


if __name__ == "__main__":
    main()
