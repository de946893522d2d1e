// Oily water lapping at a grassy shore, with a corroded tin can at its edge.
#version 3.7;
global_settings { assumed_gamma 1.0 max_trace_level 10 }
#include "functions.inc"
#declare R = seed(Seed);

camera { location <0.05, 0.3, -0.34> look_at <0.0, 0.0, -0.05> angle 50 }
light_source { <2.4, 3.2, -0.8> color rgb <1, 0.93, 0.82> * 1.5 area_light <0.3, 0, 0>, <0, 0, 0.3>, 4, 4 adaptive 1 }
light_source { <0, 10, -2> color rgb <0.48, 0.55, 0.68> * 0.55 shadowless }
sky_sphere { pigment { gradient y color_map { [0 rgb <0.8, 0.84, 0.88>] [0.4 rgb <0.4, 0.55, 0.8>] } } }

// The bank rises out of the water away from the camera, its edge running
// across the frame at a slant; a strip of wet mud at its foot.
#declare Bank = function { 0.55 * (z - 0.06 + 0.35 * x) + 0.012 * (f_noise3d(x * 18, 0, z * 18) - 0.5) + 0.02 * (f_noise3d(x * 4, 1, z * 4) - 0.5) }
#declare CanAt = <0.0, 0, 0.07>;
#declare Mud = texture { pigment { granite turbulence 0.4 color_map { [0 rgb <0.09, 0.07, 0.045>] [0.6 rgb <0.19, 0.15, 0.1>] [1 rgb <0.26, 0.21, 0.14>] } scale 0.04 }
  normal { wrinkles 0.6 scale 0.01 } finish { specular 0.35 roughness 0.01 ambient 0 } }
#declare Turf = texture { pigment { granite turbulence 0.5 color_map { [0 rgb <0.05, 0.12, 0.02>] [0.6 rgb <0.13, 0.24, 0.05>] [1 rgb <0.3, 0.3, 0.1>] } scale 0.02 }
  normal { granite 1.2 scale 0.005 } finish { ambient 0 } }
isosurface { function { y - Bank(x, 0, z) } contained_by { box { <-1.5, -0.2, -1>, <1.5, 0.8, 2> } } max_gradient 1.5
  texture { gradient y texture_map { [0 Mud] [0.02 Mud] [0.05 Turf] [1 Turf] } } }

// Pebbles on the mud, each its own size, shape and shade.
#local I = 0;
#while (I < 260)
  #local X = rand(R) * 0.9 - 0.45;
  #local Z = rand(R) * 0.5 - 0.1;
  #local Y = Bank(X, 0, Z);
  #if (Y > -0.004 & Y < 0.03)
    #local S = 0.002 + pow(rand(R), 2) * 0.009;
    #local G = 0.12 + rand(R) * 0.3;
    sphere { 0, S scale <1 + rand(R) * 0.8, 0.5 + rand(R) * 0.3, 1 + rand(R) * 0.5> rotate y * rand(R) * 180 translate <X, Y, Z>
      texture { pigment { rgb <G, G * 0.92, G * 0.8> } normal { bumps 0.4 scale 0.002 } finish { specular 0.3 roughness 0.02 ambient 0 } } }
  #end
  #local I = I + 1;
#end

// Grass: blades of many lengths, leans and greens, sparse at the mud, dense above;
// a few dry and yellowed ones among them.
#local I = 0;
#while (I < 26000)
  #local X = rand(R) * 1.1 - 0.55;
  #local Z = rand(R) * 0.9 - 0.1;
  #local Y = Bank(X, 0, Z);
  #if (Y > 0.012 + rand(R) * 0.05 & vlength(<X, 0, Z> - CanAt) > 0.075)
    #local H = 0.02 + pow(rand(R), 1.5) * 0.11;
    #local G = rand(R);
    #local Lean = <(rand(R) - 0.5), 0, (rand(R) - 0.7)> * H * 1.1;
    #local Wd = 0.0008 + rand(R) * 0.0012;
    #local Base = <X, Y - 0.003, Z>;
    #local Mid = Base + <0, H * 0.55, 0> + Lean * 0.3;
    #local Tip = Base + <0, H, 0> + Lean;
    union {
      cone { Base, Wd, Mid, Wd * 0.7 }
      cone { Mid, Wd * 0.7, Tip, 0 }
      #if (G < 0.12)
        texture { pigment { rgb <0.42 + G, 0.36 + G, 0.15> } finish { diffuse 0.8 ambient 0 } }
      #else
        texture { pigment { rgb <0.05 + G * 0.16, 0.16 + G * 0.24, 0.02 + G * 0.04> } finish { diffuse 0.8 specular 0.2 roughness 0.03 ambient 0 } }
      #end
    }
  #end
  #local I = I + 1;
#end

// A corroded food tin lying on its side, half in the water: ribbed body under
// flaking rust and the torn remains of a red paper label, a tin rim at each end,
// and the lid cut open and bent back so the dark inside shows.
#declare Rust = texture {
  pigment { bozo turbulence 0.8 octaves 6 lambda 2.5 color_map {
    [0.00 rgb <0.12, 0.045, 0.02>] [0.3 rgb <0.28, 0.10, 0.03>] [0.5 rgb <0.50, 0.21, 0.06>]
    [0.62 rgb <0.36, 0.14, 0.04>] [0.7 rgb <0.45, 0.43, 0.40>] [0.76 rgb <0.24, 0.09, 0.03>] [1 rgb <0.10, 0.04, 0.02>] } scale 0.012 }
  normal { average normal_map { [2 gradient x, 0.9 sine_wave scale 0.009] [1 bumps 0.25 scale 0.002] } } finish { diffuse 0.8 specular 0.2 roughness 0.03 ambient 0 } }
// Faded red paper with a cream band, torn away in ragged patches.
#declare Label = pigment { gradient x color_map { [0 rgb <0.55, 0.09, 0.06>] [0.4 rgb <0.55, 0.09, 0.06>] [0.4 rgb <0.8, 0.72, 0.55>]
  [0.6 rgb <0.8, 0.72, 0.55>] [0.6 rgb <0.55, 0.09, 0.06>] [1 rgb <0.55, 0.09, 0.06>] } scale 0.07 translate -x * 0.035 }
#declare Paper = texture { pigment { Label } normal { gradient x, 0.9 sine_wave scale 0.009 } finish { diffuse 0.85 ambient 0 } }
#declare Tin = texture { pigment { rgb <0.66, 0.64, 0.6> } finish { specular 0.9 roughness 0.003 metallic reflection 0.3 ambient 0 } }
#declare L = 0.055;     // half the length
#declare Rad = 0.037;
union {
  // the body, ribbed by its beads
  difference {
    cylinder { <-L, 0, 0>, <L, 0, 0>, Rad }
    cylinder { <-L + 0.002, 0, 0>, <L + 0.01, 0, 0>, Rad - 0.0012
      texture { pigment { bozo color_map { [0 rgb <0.03, 0.012, 0.005>] [1 rgb <0.12, 0.045, 0.015>] } scale 0.006 } finish { diffuse 0.6 ambient 0 } } }
    texture { bozo turbulence 0.6 texture_map { [0 Rust scale 1 / 0.03] [0.6 Rust scale 1 / 0.03] [0.62 Paper scale 1 / 0.03] [1 Paper scale 1 / 0.03] } scale 0.03 }
  }
  disc { <-L + 0.001, 0, 0>, x, Rad texture { Rust } }
  // rusty water standing inside
  disc { <0, -Rad * 0.3, 0>, y, Rad * 0.95 scale <L / Rad / 0.95, 1, 1> texture { pigment { rgb <0.018, 0.009, 0.003> } finish { diffuse 0.6 specular 0.3 roughness 0.01 ambient 0 } } }
  torus { Rad + 0.0005, 0.0022 rotate z * 90 translate -x * L texture { Rust } }
  torus { Rad, 0.0016 rotate z * 90 translate x * L texture { Tin } }
  // the lid, hinged at the rim and bent back, its cut edge jagged
  difference {
    cylinder { <0, 0, 0>, <0.0008, 0, 0>, Rad - 0.002 }
    #local K = 0;
    #while (K < 9)
      box { <-0.01, -0.003, -0.003>, <0.01, 0.003, 0.003> rotate x * rand(R) * 90 translate <0, (Rad - 0.002) * cos(K * 0.6 + 0.4), (Rad - 0.002) * sin(K * 0.6 + 0.4)> }
      #local K = K + 1;
    #end
    texture { Tin } texture { pigment { bozo turbulence 0.6 color_map { [0 rgbt 1] [0.45 rgbt 1] [0.55 rgb <0.42, 0.17, 0.05>] [1 rgb <0.25, 0.09, 0.03>] } scale 0.008 } finish { ambient 0 } }
    translate -y * (Rad - 0.002) rotate z * 118 translate <L, Rad - 0.002, 0>
  }
  rotate y * 125 rotate x * 3 translate CanAt + y * 0.016
}

// Dark water under a film of oil: rainbow bands swirled through it and
// brown slicks drifting along the shore.
plane { y, 0
  texture {
    pigment { rgb <0.03, 0.035, 0.025> }
    normal { ripples 0.25 frequency 30 turbulence 0.3 }
    finish { diffuse 0.3 specular 0.8 roughness 0.002 reflection { 0.05, 0.5 fresnel } ambient 0 } }
  texture {
    pigment { marble turbulence 1.6 octaves 6 color_map {
      [0.00 rgbt 1] [0.30 rgbt 1] [0.38 rgbt <0.45, 0.20, 0.55, 0.6>] [0.45 rgbt <0.15, 0.42, 0.55, 0.6>] [0.52 rgbt <0.25, 0.5, 0.25, 0.6>]
      [0.59 rgbt <0.65, 0.55, 0.15, 0.6>] [0.66 rgbt <0.6, 0.25, 0.18, 0.6>] [0.73 rgbt <0.4, 0.16, 0.45, 0.65>] [0.8 rgbt 1] [1 rgbt 1] }
      scale 0.12 rotate y * 30 }
    finish { diffuse 0.55 specular 0.7 roughness 0.002 ambient 0 } }
  texture {
    pigment { bozo turbulence 0.8 color_map { [0 rgbt <0.09, 0.055, 0.02, 1>] [0.6 rgbt <0.09, 0.055, 0.02, 1>] [0.7 rgbt <0.09, 0.055, 0.02, 0.1>] [1 rgb <0.05, 0.03, 0.012>] } scale <0.12, 1, 0.05> }
    finish { diffuse 0.7 specular 0.6 roughness 0.002 ambient 0 } }
}
