// Oily water lapping at a grassy shore, with a corroded tin can at its edge.
#version 3.7;
global_settings { assumed_gamma 1.0 max_trace_level 8 }
#include "functions.inc"
#declare R = seed(Seed);

camera { location <-0.45, 0.5, -0.95> look_at <0.25, 0.02, 0.35> angle 60 }
light_source { <-30, 35, 20> color rgb <1, 0.95, 0.86> * 1.4 }
light_source { <0, 100, 0> color rgb <0.5, 0.56, 0.66> * 0.6 shadowless }
sky_sphere {
  pigment { gradient y color_map { [0 rgb <0.82, 0.85, 0.86>] [0.3 rgb <0.5, 0.6, 0.75>] } }
  pigment { bozo turbulence 0.7 color_map { [0 rgbt 1] [0.5 rgbt 1] [1 rgb 0.9] } scale <0.4, 0.1, 0.4> }
}

// The bank: rises out of the water on the right, a muddy strip at its foot.
#declare Bank = function { 0.22 * (x - 0.1) + 0.04 * z + 0.06 * (f_noise3d(x * 2.5, 0, z * 2.5) - 0.5) }
#declare CanAt = <0.1, 0, -0.05>;
isosurface { function { y - Bank(x, 0, z) } contained_by { box { <-6, -0.5, -3>, <6, 1.5, 8> } } max_gradient 1.5
  texture { gradient y texture_map {
    [0.00 pigment { granite color_map { [0 rgb <0.07, 0.06, 0.04>] [1 rgb <0.18, 0.15, 0.10>] } scale 0.1 }
          normal { granite 0.9 scale 0.02 } finish { specular 0.3 roughness 0.02 ambient 0 }]
    [0.12 pigment { granite color_map { [0 rgb <0.07, 0.06, 0.04>] [1 rgb <0.18, 0.15, 0.10>] } scale 0.1 }
          normal { granite 0.9 scale 0.02 } finish { specular 0.3 roughness 0.02 ambient 0 }]
    [0.25 pigment { granite turbulence 0.5 color_map { [0 rgb <0.06, 0.14, 0.02>] [0.7 rgb <0.14, 0.26, 0.05>] [1 rgb <0.3, 0.32, 0.12>] } scale 0.05 }
          normal { granite 1.5 scale 0.01 } finish { ambient 0 }] } } }

// Grass: bent blades above the waterline, sparse at the mud, lush above it;
// farther up the bank a grassy texture takes over.
#local I = 0;
#while (I < 60000)
  #local X = rand(R) * 3.2 - 0.3;
  #local Z = rand(R) * 5.5 - 1.5;
  #local Y = Bank(X, 0, Z);
  #if (Y > 0.015 + rand(R) * 0.08 & vlength(<X, 0, Z> - CanAt) > 0.1)
    #local H = 0.06 + rand(R) * 0.2;
    #local G = rand(R);
    #local Lean = <(rand(R) - 0.5), 0, (rand(R) - 0.5)> * H * 0.9;
    #local Base = <X, Y - 0.01, Z>;
    #local Mid = Base + <0, H * 0.55, 0> + Lean * 0.3;
    #local Tip = Base + <0, H, 0> + Lean;
    union {
      cone { Base, 0.003, Mid, 0.002 }
      cone { Mid, 0.002, Tip, 0 }
      #if (G < 0.15)
        texture { pigment { rgb <0.45, 0.40, 0.18> } finish { diffuse 0.8 ambient 0 } }
      #else
        texture { pigment { rgb <0.08 + G * 0.2, 0.20 + G * 0.22, 0.03 + G * 0.05> } finish { diffuse 0.8 specular 0.15 ambient 0 } }
      #end
    }
  #end
  #local I = I + 1;
#end

// A corroded tin can lying on its side half in the water, its lid gone.
#declare Rust = texture {
  pigment { granite turbulence 0.6 color_map {
    [0 rgb <0.16, 0.06, 0.02>] [0.35 rgb <0.36, 0.15, 0.04>] [0.5 rgb <0.48, 0.24, 0.08>] [0.58 rgb <0.35, 0.34, 0.31>] [0.66 rgb <0.22, 0.09, 0.03>] [1 rgb <0.12, 0.05, 0.02>] } scale 0.02 }
  normal { granite 0.8 scale 0.008 } finish { specular 0.15 roughness 0.05 ambient 0 } }
union {
  difference {
    cylinder { <-0.065, 0, 0>, <0.065, 0, 0>, 0.042 }
    cylinder { <-0.06, 0, 0>, <0.075, 0, 0>, 0.039 }
  }
  disc { <-0.064, 0, 0>, x, 0.041 }
  // the bright tin of the cut rim, only partly rusted
  torus { 0.0405, 0.0016 rotate z * 90 translate x * 0.065
    texture { pigment { granite color_map { [0 rgb <0.6, 0.6, 0.58>] [0.6 rgb <0.5, 0.5, 0.48>] [0.7 rgb <0.4, 0.18, 0.05>] [1 rgb <0.3, 0.12, 0.04>] } scale 0.01 }
      finish { specular 0.6 roughness 0.01 metallic ambient 0 } } }
  #local K = 0;
  #while (K < 6)
    torus { 0.042, 0.0011 rotate z * 90 translate x * (-0.05 + K * 0.02) }
    #local K = K + 1;
  #end
  texture { Rust }
  scale <1, 0.9, 1> rotate <0, 80, 6> translate CanAt + y * max(0.01, Bank(CanAt.x, 0, CanAt.z) + 0.015)
}

// Dark water under a film of oil: rainbow bands swirled through it and
// brown slicks drifting along the shore.
plane { y, 0
  texture {
    pigment { rgb <0.02, 0.025, 0.02> }
    normal { ripples 0.12 scale 0.15 turbulence 0.5 }
    finish { diffuse 0.25 specular 0.7 roughness 0.003 reflection { 0.06, 0.6 fresnel } ambient 0 } }
  texture {
    pigment { marble turbulence 1.4 octaves 6 color_map {
      [0.00 rgbt 1] [0.15 rgbt <0.45, 0.20, 0.55, 0.55>] [0.25 rgbt <0.15, 0.45, 0.55, 0.55>] [0.35 rgbt <0.25, 0.55, 0.25, 0.55>]
      [0.45 rgbt <0.65, 0.55, 0.15, 0.55>] [0.55 rgbt <0.60, 0.25, 0.20, 0.55>] [0.65 rgbt <0.35, 0.15, 0.45, 0.6>] [0.8 rgbt 1] [1 rgbt 1] }
      scale 0.5 rotate y * 30 }
    finish { diffuse 0.5 specular 0.6 roughness 0.003 ambient 0 } }
  texture {
    pigment { bozo turbulence 0.8 color_map { [0 rgbt 1] [0.55 rgbt 1] [0.7 rgbt <0.16, 0.10, 0.04, 0.2>] [1 rgb <0.12, 0.08, 0.03>] } scale <0.6, 1, 0.25> }
    finish { diffuse 0.6 specular 0.5 roughness 0.01 ambient 0 } }
  interior { ior 1.33 } }
