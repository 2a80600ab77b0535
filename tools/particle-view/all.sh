#!/bin/sh
# Saves two frames of every particle effect, each hung as its screen hangs it: all.sh VIEWER OUT_DIR
set -e
view=$1 out=$2
mkdir -p "$out"
export SDL_VIDEODRIVER=offscreen

burst() { "$view" --at 384,560 --times 0.2,0.5,1.5 "$1.plist" "$out/$1"; }
for name in success successBlue successParticles successSparkle_small \
    fW_0 fW_1 fW_2 fW_3 fW_4 fW_Yellow biting biting_1; do
    burst "$name"
done

# A tipped tool, and its stream turned back upright.
"$view" --holder BP_screen1_milk.png --at 470,640 --holder-turn -60 --spout 3,197 --turn 60 \
    "milk (2).plist" "$out/milk (2)"
"$view" --holder FP_screen1_waterjug_frant.png --at 470,640 --holder-turn -60 --spout 21,203 --turn 60 \
    waterjug.plist "$out/waterjug"
"$view" --holder FP_screen1_flour.png --at 470,640 --holder-turn -60 --spout 61,302 --turn 60 \
    pourFlour.plist "$out/pourFlour"
"$view" --holder BP_screen1_custard_powder_shadow.png --at 470,640 --holder-turn -60 --spout 55,205 \
    --turn 60 yeast-1.plist "$out/yeast-1"

# Shakers turned to -120, and their grains' system to -180 within them.
"$view" --holder FP_screen5_cinnamon.png --at 420,640 --holder-turn -120 --spout 84,272 --turn -180 \
    --scale 0.7 --texture FP_screen5_cinnamon_dot.png pepper.plist "$out/pepper"
"$view" --holder FP_screen1_salt.png --at 420,640 --holder-turn -120 --spout 84,272 --turn -180 \
    --scale 0.9 sw_salt_d1.plist "$out/sw_salt_d1"

"$view" --at 384,700 Color_Particle.plist "$out/Color_Particle"
"$view" --holder FP_screen5_lemon_greater.png --at 384,600 --spout 76,107 --scale 0.5,0.7 --z -1 \
    cheese.plist "$out/cheese"
"$view" --holder AF_screen2_pan.png --at 386,415 --spout 234,385 --scale 0.9 fry_oil.plist "$out/fry_oil"
