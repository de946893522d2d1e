// A man with a landing net standing in a boat among masses of dead fish.
#version 3.7;
global_settings { assumed_gamma 1.0 }
#include "figure.inc"
#declare R = seed(Seed);

camera { location <0, 2.4, -6> look_at <0.3, 0.6, 4> angle 60 }
light_source { <-50, 70, -20> color rgb <1, 0.96, 0.9> * 1.3 }
light_source { <0, 100, 0> color rgb <0.55, 0.6, 0.68> * 0.5 shadowless }
sky_sphere { pigment { gradient y color_map { [0 rgb <0.8, 0.82, 0.82>] [0.3 rgb <0.55, 0.62, 0.72>] } } }

#declare Scales = texture {
  pigment { gradient y color_map { [0 rgb <0.85, 0.85, 0.8>] [0.5 rgb <0.7, 0.72, 0.7>] [0.7 rgb <0.35, 0.38, 0.36>] [1 rgb <0.25, 0.28, 0.27>] }
    scale 0.16 translate -0.08 * y }
  finish { diffuse 0.7 specular 0.6 roughness 0.02 reflection 0.08 metallic ambient 0 }
}
// A dead fish floating on its side: a flat spindle body with a tail fin.
#macro Fish(L)
  union {
    sphere { 0, 1 scale <0.5, 0.16, 0.05> }
    cone { <0.45, 0, 0>, 0.01, <0.62, 0, 0>, 0.09 scale <1, 1, 0.2> }
    texture { Scales }
    rotate x * (80 + rand(R) * 20)
    scale L
  }
#end

#local I = 0;
#while (I < 2200)
  #local Z = -3 + pow(rand(R), 0.8) * 30;
  #local X = (rand(R) - 0.5) * (8 + Z * 1.2);
  object { Fish(0.25 + rand(R) * 0.2) rotate y * rand(R) * 360 translate <X, 0.01, Z> }
  #local I = I + 1;
#end

// The boat and the fisherman with his net.
#declare Wood = texture { pigment { rgb <0.32, 0.36, 0.38> } finish { diffuse 0.7 ambient 0 } }
union {
  difference {
    sphere { 0, 1 scale <0.75, 0.4, 2.2> }
    sphere { 0, 1 scale <0.7, 0.38, 2.15> translate y * 0.06 }
    box { <-2, 0.15, -3>, <2, 2, 3> }
  }
  texture { Wood }
  translate <1.2, 0.1, 2.2>
}
object { Person(1.78, texture { pigment { rgb <0.25, 0.32, 0.22> } finish { ambient 0 } },
                      texture { pigment { rgb <0.16, 0.16, 0.18> } finish { ambient 0 } },
                      texture { pigment { rgb <0.68, 0.48, 0.38> } finish { ambient 0 } },
                      texture { pigment { rgb <0.15, 0.12, 0.1> } finish { ambient 0 } }, false, 1)
  rotate y * 200 translate <1.2, -0.1, 2.2> }
union {
  cylinder { <1.5, 1.45, 1.9>, <0.1, 0.1, 0.6>, 0.025 }
  torus { 0.35, 0.015 rotate x * 15 translate <0.05, 0.06, 0.45> }
  texture { pigment { rgb 0.2 } finish { ambient 0 } }
}
// Net bag: a see-through mesh hanging under the hoop.
sphere { 0, 1 scale <0.33, 0.25, 0.33> translate <0.05, -0.02, 0.45>
  pigment { cells color_map { [0 rgbt <0.2, 0.2, 0.2, 0.6>] [1 rgbt <0.2, 0.2, 0.2, 0.7>] } scale 0.02 } }

// Murky still water.
plane { y, 0 texture {
  pigment { rgb <0.10, 0.13, 0.10> }
  normal { ripples 0.15 scale 0.6 turbulence 0.4 }
  finish { diffuse 0.4 specular 0.4 roughness 0.01 reflection { 0.05, 0.5 fresnel } ambient 0 } }
  interior { ior 1.33 } }
fog { distance 120 color rgb <0.75, 0.78, 0.78> }
