// A concrete pipe in a stream bank discharging foul grey-brown sewage.
#version 3.7;
global_settings { assumed_gamma 1.0 }
#include "functions.inc"
#declare R = seed(Seed);

camera { location <1.5, 1.5, -5> look_at <0, 0.6, 1> angle 55 }
light_source { <-30, 50, -20> color rgb <1, 0.96, 0.88> * 1.25 }
light_source { <0, 100, 0> color rgb <0.5, 0.56, 0.66> * 0.55 shadowless }
sky_sphere { pigment { gradient y color_map { [0 rgb <0.8, 0.82, 0.82>] [0.3 rgb <0.55, 0.6, 0.7>] } } }

// The bank: an earth slope from the back down to the stream in front.
#declare Slope = function { 0.5 * (z - 0.5) + 0.15 * f_noise3d(x, 0, z) }
isosurface { function { y - Slope(x, 0, z) } contained_by { box { <-12, -1, -2>, <12, 4, 12> } } max_gradient 2
  texture { pigment { granite color_map { [0 rgb <0.28, 0.22, 0.14>] [0.5 rgb <0.38, 0.3, 0.2>] [0.7 rgb <0.22, 0.32, 0.1>] [1 rgb <0.3, 0.42, 0.12>] } scale 0.4 }
    normal { granite 1 scale 0.05 } finish { ambient 0 } } }

// The pipe, stained below its mouth, jutting out of the bank.
union {
  difference {
    cylinder { <0, 0, -0.6>, <0, 0, 3>, 0.45 }
    cylinder { <0, 0, -0.7>, <0, 0, 3.1>, 0.37 }
  }
  texture { pigment { granite color_map { [0 rgb 0.45] [0.6 rgb 0.55] [1 rgb <0.35, 0.3, 0.22>] } scale 0.2 }
    normal { granite 0.6 scale 0.05 } finish { ambient 0 } }
  translate <0, 0.9, 1.2>
}
// The outflow: a falling stream of murky water and the foam where it lands.
#declare Sewage = texture { pigment { bozo turbulence 0.8 color_map { [0 rgb <0.45, 0.40, 0.30>] [1 rgb <0.62, 0.58, 0.48>] } scale 0.1 }
  normal { bumps 0.8 scale 0.05 } finish { specular 0.5 roughness 0.02 ambient 0 } }
blob { threshold 0.5
  #local I = 0;
  #while (I < 20)
    #local T = I / 19;
    sphere { <0, 0.9 - 0.37 * 0 - T * T * 1.2, 0.7 - T * 0.9>, 0.36 + 0.1 * T, 1 }
    #local I = I + 1;
  #end
  texture { Sewage } }
#local I = 0;
#while (I < 60)
  sphere { <(rand(R) - 0.5) * 1.8, -0.3, -0.1 - rand(R) * 1.5>, 0.08 + rand(R) * 0.12 scale <1, 0.4, 1>
    texture { pigment { rgb <0.85, 0.82, 0.72> } normal { bumps 1 scale 0.02 } finish { ambient 0 } } }
  #local I = I + 1;
#end
// The stream: brown, opaque, with a grey scum drifting on it.
plane { y, -0.3 texture {
  pigment { bozo turbulence 1 color_map { [0 rgb <0.16, 0.14, 0.09>] [0.7 rgb <0.22, 0.2, 0.14>] [1 rgb <0.45, 0.42, 0.35>] } scale 0.5 }
  normal { ripples 0.2 scale 0.3 } finish { specular 0.4 roughness 0.01 reflection { 0.04, 0.4 fresnel } ambient 0 } }
  interior { ior 1.33 } }
