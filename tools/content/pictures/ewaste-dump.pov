// A boy standing before a dump of discarded computers, monitors and keyboards.
#version 3.7;
global_settings { assumed_gamma 1.0 }
#include "figure.inc"
#declare R = seed(Seed);

camera { location <0.6, 1.3, -4.2> look_at <0, 1.1, 3> angle 62 }
light_source { <-40, 60, -30> color rgb <1, 0.95, 0.85> * 1.4 }
light_source { <0, 100, 0> color rgb <0.5, 0.55, 0.65> * 0.5 shadowless }
sky_sphere { pigment { gradient y color_map { [0 rgb <0.85, 0.83, 0.78>] [0.3 rgb <0.62, 0.68, 0.76>] } } }

#macro Plastic(C) texture { pigment { rgb C } finish { diffuse 0.7 specular 0.25 roughness 0.05 ambient 0 } } #end
#declare Beige = array[4] { <0.78, 0.74, 0.64>, <0.66, 0.63, 0.56>, <0.25, 0.25, 0.26>, <0.55, 0.55, 0.55> }
#declare Glass = texture { pigment { rgb 0.05 } finish { specular 0.6 roughness 0.01 reflection 0.12 ambient 0 } }

// A CRT monitor: a box with a screen face and a tapering back.
#macro Monitor(C)
  union {
    box { <-0.2, 0, -0.2>, <0.2, 0.34, 0.05> Plastic(C) }
    box { <-0.16, 0.04, -0.201>, <0.16, 0.3, -0.19> texture { Glass } }
    box { <-0.13, 0.05, 0.05>, <0.13, 0.3, 0.3> Plastic(C) }
  }
#end
#macro Tower(C) box { <-0.1, 0, -0.22>, <0.1, 0.42, 0.22> Plastic(C) } #end
#macro Keyboard(C)
  union { box { <-0.23, 0, -0.08>, <0.23, 0.03, 0.08> Plastic(C) }
    box { <-0.21, 0.03, -0.06>, <0.21, 0.04, 0.06> Plastic(<0.3, 0.3, 0.3>) } }
#end

// The heap: items piled into a broad mound, more of them near its middle.
#local I = 0;
#while (I < 900)
  #local A = rand(R) * 2 * pi;
  #local D = pow(rand(R), 0.7);
  #local X = cos(A) * D * 9;
  #local Z = 4.5 + sin(A) * D * 4;
  #local Y = max(0, 2.4 * (1 - D * D)) * (0.8 + 0.3 * rand(R));
  #local C = Beige[int(rand(R) * 3.99)] * (0.8 + 0.3 * rand(R));
  #local K = rand(R);
  object {
    #if (K < 0.4) Monitor(C) #else #if (K < 0.7) Tower(C) #else Keyboard(C) #end #end
    rotate <rand(R) * 80 - 40, rand(R) * 360, rand(R) * 80 - 40> translate <X, Y, Z>
  }
  #local I = I + 1;
#end
// The mound's body under the top layer.
sphere { <0, -6.5, 4.5>, 8.8 scale <1.05, 1, 0.55> translate <0, 0, 2> texture {
  pigment { granite color_map { [0 rgb 0.2] [0.5 rgb <0.5, 0.48, 0.42>] [1 rgb 0.7] } scale 0.08 }
  normal { granite 1 scale 0.08 } finish { ambient 0 } } }

#declare Skin = texture { pigment { rgb <0.55, 0.35, 0.24> } finish { diffuse 0.8 ambient 0 } }
object { Person(1.35, texture { pigment { rgb <0.62, 0.12, 0.10> } finish { ambient 0 } },
                      texture { pigment { rgb <0.15, 0.18, 0.30> } finish { ambient 0 } },
                      Skin, texture { pigment { rgb 0.04 } finish { ambient 0 } }, 0)
  rotate y * 180 translate <-0.7, 0, -1.2> }

plane { y, 0 texture { pigment { granite color_map { [0 rgb <0.32, 0.28, 0.22>] [1 rgb <0.52, 0.47, 0.38>] } scale 0.3 }
  normal { granite 0.8 scale 0.05 } finish { ambient 0 } } }
fog { distance 80 color rgb <0.8, 0.79, 0.74> }
