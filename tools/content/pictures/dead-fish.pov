// A man with a landing net standing in a boat among masses of dead fish.
#version 3.7;
global_settings { assumed_gamma 1.0 max_trace_level 8 }
#include "figure.inc"
#declare R = seed(Seed);

camera { location <-0.3, 2.0, -4.5> look_at <0.6, 0.7, 4> angle 58 }
light_source { <-50, 60, -10> color rgb <1, 0.95, 0.88> * 1.4 }
light_source { <0, 100, 0> color rgb <0.55, 0.6, 0.68> * 0.55 shadowless }
sky_sphere {
  pigment { gradient y color_map { [0 rgb <0.80, 0.82, 0.82>] [0.3 rgb <0.52, 0.60, 0.72>] } }
  pigment { bozo turbulence 0.7 color_map { [0 rgbt 1] [0.5 rgbt 1] [1 rgb 0.85] } scale <0.4, 0.1, 0.4> }
}

// A dead fish floating on its side, silver belly and flank, dark back.
#macro Scales(B)
  texture {
    pigment { gradient z color_map { [0 rgb <0.80, 0.80, 0.76> * B] [0.55 rgb <0.66, 0.68, 0.66> * B] [0.75 rgb <0.28, 0.31, 0.28> * B] [1 rgb <0.16, 0.18, 0.16> * B] }
      scale 0.28 translate -z * 0.14 }
    normal { crackle 0.25 scale 0.012 }
    finish { diffuse 0.7 specular 0.7 roughness 0.02 reflection 0.06 metallic 0.5 ambient 0 }
  }
#end
#declare Fin = texture { pigment { rgbf <0.45, 0.42, 0.36, 0.4> } finish { ambient 0 } }
#macro Fish(L)
  union {
    sphere { 0, 1 scale <0.5, 0.045, 0.13> Scales(0.5 + 0.5 * rand(R)) }
    prism { linear_sweep linear_spline 0, 0.01, 4, <0.42, 0>, <0.62, 0.1>, <0.62, -0.1>, <0.42, 0> translate y * -0.005 texture { Fin } }
    prism { linear_sweep linear_spline 0, 0.01, 4, <-0.1, 0.1>, <0.15, 0.1>, <0.05, 0.2>, <-0.1, 0.1> translate y * -0.005 texture { Fin } }
    sphere { <-0.38, 0.03, 0.02>, 0.022 texture { pigment { rgb 0.02 } finish { specular 0.8 roughness 0.01 ambient 0 } } }
    scale L
  }
#end

// The fish lie in drifts: dense mats with open water between them.
#local I = 0;
#while (I < 16000)
  #local Z = -3 + pow(rand(R), 1.2) * 40;
  #local X = (rand(R) - 0.5) * (8 + Z * 1.3);
  #local InBoat = vrotate(<X - 1.3, 0, Z - 2.6>, y * 20);
  #if (rand(R) < 0.25 + 0.75 * (0.5 + 0.5 * sin(X * 0.7 + Z * 0.35) * cos(Z * 0.5 - X * 0.2))
       & pow(InBoat.x / 0.9, 2) + pow(InBoat.z / 2.4, 2) > 1)
    object { Fish(0.3 + rand(R) * 0.2) rotate <rand(R) * 16 - 8, rand(R) * 360, 0> translate <X, 0.0, Z> }
  #end
  #local I = I + 1;
#end

// The boat: a flat-bottomed wooden skiff, with the fisherman and his net.
#declare Wood = texture { pigment { wood turbulence 0.1 color_map { [0 rgb <0.20, 0.26, 0.24>] [1 rgb <0.14, 0.18, 0.17>] } scale 0.05 rotate y * 90 }
  finish { diffuse 0.7 specular 0.1 ambient 0 } }
union {
  difference {
    sphere { 0, 1 scale <0.75, 0.45, 2.2> }
    sphere { 0, 1 scale <0.7, 0.42, 2.12> translate y * 0.04 }
    box { <-2, 0.18, -3>, <2, 2, 3> }
    box { <-2, -2, -3>, <2, 2, -1.6> }
  }
  box { <-0.72, -0.3, -1.62>, <0.72, 0.18, -1.58> }
  box { <-0.68, 0.02, 0.4>, <0.68, 0.06, 0.7> }
  box { <-0.6, -0.27, -1.4>, <0.6, -0.25, 1.6> }
  texture { Wood }
  rotate y * -20
  translate <1.3, 0.05, 2.6>
}
#declare Hand = <1.3, 0, 2.6> + vrotate(<0.26, 1.18, -0.38>, y * 200) * 1.0;
object { Person(1.78, texture { pigment { rgb <0.22, 0.28, 0.20> } finish { ambient 0 } },
                      texture { pigment { rgb <0.12, 0.12, 0.14> } finish { ambient 0 } },
                      texture { pigment { rgb <0.55, 0.36, 0.26> } finish { ambient 0 } },
                      texture { pigment { rgb <0.12, 0.09, 0.07> } finish { ambient 0 } }, false, 1)
  rotate y * 200 translate <1.3, -0.2, 2.6> }
#declare Hoop = <-0.2, 0.08, 1.7>;
union {
  cylinder { Hand + <0, 0.1, 0>, Hoop, 0.02 texture { pigment { rgb <0.45, 0.35, 0.22> } finish { ambient 0 } } }
  torus { 0.32, 0.012 rotate x * 10 translate Hoop texture { pigment { rgb 0.25 } finish { metallic specular 0.4 ambient 0 } } }
  // The net bag, heavy with fish.
  difference {
    sphere { 0, 1 scale <0.31, 0.28, 0.31> }
    sphere { 0, 1 scale <0.29, 0.26, 0.29> }
    plane { -y, 0 }
    translate Hoop
    pigment { cells color_map { [0 rgbt <0.2, 0.2, 0.18, 0.5>] [1 rgbt <0.25, 0.25, 0.22, 0.6>] } scale 0.02 }
    finish { ambient 0 }
  }
}
#local I = 0;
#while (I < 6)
  object { Fish(0.25) rotate <rand(R) * 60 - 30, rand(R) * 360, rand(R) * 40> translate Hoop + <rand(R) - 0.5, 0.15, rand(R) - 0.5> * 0.35 }
  #local I = I + 1;
#end

// The far shore: a line of trees beyond the lake.
box { <-200, 0, 90>, <200, 4, 95> texture { pigment { granite color_map { [0 rgb <0.06, 0.1, 0.05>] [1 rgb <0.12, 0.16, 0.08>] } scale <3, 1, 3> } finish { ambient 0 } } }
// Still, murky green water.
plane { y, 0 texture {
  pigment { rgb <0.05, 0.07, 0.04> }
  normal { ripples 0.12 scale 0.6 turbulence 0.4 }
  finish { diffuse 0.4 specular 0.5 roughness 0.01 reflection { 0.04, 0.5 fresnel } ambient 0 } }
  interior { ior 1.33 } }
// Haze low over the water; the sky above stays clear.
fog { fog_type 2 distance 80 fog_offset 0 fog_alt 3 color rgb <0.75, 0.78, 0.78> }
