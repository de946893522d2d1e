// Oily water lapping at a grassy shore, with a corroded tin can at its edge.
#version 3.7;
global_settings { assumed_gamma 1.0 }
#include "functions.inc"
#declare R = seed(Seed);

camera { location <0, 0.75, -1.6> look_at <0.1, 0.05, 0.8> angle 58 }
light_source { <-30, 40, -10> color rgb <1, 0.96, 0.88> * 1.3 }
light_source { <0, 100, 0> color rgb <0.5, 0.56, 0.66> * 0.5 shadowless }
sky_sphere { pigment { gradient y color_map { [0 rgb <0.8, 0.84, 0.86>] [0.3 rgb <0.5, 0.6, 0.75>] } } }

// The shore rises out of the water on the left and at the back.
#declare Bank = function { 0.18 * (x + 0.2) + 0.06 * z - 0.02 + 0.03 * f_noise3d(x * 3, 0, z * 3) }
height_field { function 300, 300 { Bank(x * 4 - 2, 0, y * 4 - 2) + 0.2 } translate <-0.5, -0.2, -0.5> scale <4, 1, 4>
  texture { pigment { granite color_map { [0 rgb <0.22, 0.18, 0.12>] [1 rgb <0.35, 0.3, 0.2>] } scale 0.1 }
    normal { granite 0.8 scale 0.02 } finish { ambient 0 } } }

// Grass blades on the bank above the waterline.
#local I = 0;
#while (I < 9000)
  #local X = rand(R) * 4 - 2;
  #local Z = rand(R) * 4 - 2;
  #local Y = Bank(X, 0, Z);
  #if (Y > 0.01)
    #local H = 0.08 + rand(R) * 0.16;
    cone { <X, Y - 0.01, Z>, 0.004, <X + (rand(R) - 0.5) * 0.06, Y + H, Z + (rand(R) - 0.5) * 0.06>, 0
      texture { pigment { rgb <0.18 + rand(R) * 0.15, 0.32 + rand(R) * 0.2, 0.06 + rand(R) * 0.05> } finish { diffuse 0.8 ambient 0 } } }
  #end
  #local I = I + 1;
#end

// A corroded tin can lying on its side at the water's edge.
union {
  difference {
    cylinder { <-0.06, 0, 0>, <0.06, 0, 0>, 0.04 }
    cylinder { <-0.05, 0, 0>, <0.07, 0, 0>, 0.037 }
  }
  #local K = 0;
  #while (K < 5)
    torus { 0.0405, 0.002 rotate z * 90 translate x * (-0.04 + K * 0.02) }
    #local K = K + 1;
  #end
  texture { pigment { granite turbulence 0.5 color_map { [0 rgb <0.45, 0.2, 0.08>] [0.4 rgb <0.6, 0.32, 0.12>] [0.6 rgb <0.5, 0.5, 0.48>] [1 rgb <0.3, 0.14, 0.06>] } scale 0.03 }
    normal { granite 0.6 scale 0.01 } finish { specular 0.2 roughness 0.05 ambient 0 } }
  rotate y * 30 translate <-0.25, 0.02, 0.1>
}

// Dark water with a film of oil: rainbow bands swirled over it.
plane { y, 0 texture {
  pigment { rgb <0.04, 0.05, 0.04> }
  finish { diffuse 0.3 specular 0.6 roughness 0.004 reflection { 0.08, 0.6 fresnel } ambient 0 } }
  texture { pigment { bozo turbulence 1.2 color_map {
      [0 rgbt 1] [0.3 rgbt <0.4, 0.2, 0.5, 0.6>] [0.4 rgbt <0.2, 0.5, 0.4, 0.6>] [0.5 rgbt <0.6, 0.5, 0.2, 0.6>]
      [0.6 rgbt <0.5, 0.2, 0.3, 0.6>] [0.7 rgbt 1] } scale 0.4 }
    normal { ripples 0.1 scale 0.1 } finish { specular 0.6 roughness 0.004 ambient 0 } }
  interior { ior 1.33 } }
