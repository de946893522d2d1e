// A man with a landing net standing in a boat among masses of dead fish.
#version 3.7;
global_settings { assumed_gamma 1.0 max_trace_level 8 }
#include "figure.inc"
#declare R = seed(Seed);

camera { location <-0.3, 2.2, -4.5> look_at <0.6, 0.55, 4> angle 58 }
light_source { <-50, 60, -10> color rgb <1, 0.95, 0.88> * 1.4 }
light_source { <0, 100, 0> color rgb <0.55, 0.6, 0.68> * 0.55 shadowless }
sky_sphere {
  pigment { gradient y color_map { [0 rgb <0.78, 0.82, 0.86>] [0.25 rgb <0.38, 0.52, 0.75>] } }
  pigment { bozo turbulence 0.7 octaves 6 color_map { [0 rgbt <1, 1, 1, 1>] [0.5 rgbt <1, 1, 1, 1>] [0.7 rgb 0.95] [1 rgb 0.72] } scale <0.3, 0.08, 0.3> }
}

// A dead fish floating on its side: a pale belly and flank under a darker back,
// in the colours of roach, perch, bream or carp; some have rolled belly up.
#macro Scales(Belly, Back, Stripes)
  texture {
    pigment { gradient z color_map { [0 rgb Belly] [0.5 rgb Belly * 0.85] [0.72 rgb Back] [1 rgb Back * 0.6] } scale 0.28 translate -z * 0.14 }
    normal { crackle 0.25 scale 0.012 }
    finish { diffuse 0.7 specular 0.7 roughness 0.02 reflection 0.06 metallic 0.5 ambient 0 }
  }
  #if (Stripes)
    texture { pigment { gradient x color_map { [0 rgbt <Back.x, Back.y, Back.z, 0.2> * 0.6] [0.3 rgbt 1] [1 rgbt 1] } scale 0.12 } finish { ambient 0 } }
  #end
#end
#declare Kinds = array[4][3] {
  { <0.82, 0.82, 0.78>, <0.28, 0.32, 0.3>, <0.7, 0.35, 0.3> },     // roach: silver, red fins
  { <0.78, 0.76, 0.6>, <0.26, 0.32, 0.14>, <0.8, 0.4, 0.15> },     // perch: striped, orange fins
  { <0.76, 0.72, 0.6>, <0.36, 0.32, 0.22>, <0.35, 0.32, 0.3> },    // bream: bronze
  { <0.8, 0.72, 0.52>, <0.4, 0.33, 0.18>, <0.5, 0.35, 0.2> } }    // carp: golden
#macro Fish(L)
  #local K = int(rand(R) * 3.99);
  #local B = 0.75 + rand(R) * 0.35;
  #local Deep = (K = 2 ? 0.2 : 0.12) + rand(R) * 0.04;
  #local Fin = texture { pigment { rgbf <Kinds[K][2].x, Kinds[K][2].y, Kinds[K][2].z, 0.35> } finish { ambient 0 } }
  union {
    sphere { 0, 1 scale <0.5, 0.045, Deep> Scales(Kinds[K][0] * B, Kinds[K][1] * B, (K = 1)) }
    prism { linear_sweep linear_spline 0, 0.01, 4, <0.42, 0>, <0.62, 0.1>, <0.62, -0.1>, <0.42, 0> translate y * -0.005 texture { Fin } }
    prism { linear_sweep linear_spline 0, 0.01, 4, <-0.1, Deep * 0.8>, <0.15, Deep * 0.8>, <0.05, Deep * 1.6>, <-0.1, Deep * 0.8> translate y * -0.005 texture { Fin } }
    sphere { <-0.38, 0.03, 0.02>, 0.022 texture { pigment { rgb 0.02 } finish { specular 0.8 roughness 0.01 ambient 0 } } }
    // a slight curl from head to tail
    matrix < 1, 0, (rand(R) - 0.5) * 0.3,  0, 1, 0,  0, 0, 1,  0, 0, 0 >
    #if (rand(R) < 0.2) rotate x * 180 #end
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
    object { Fish(0.22 + pow(rand(R), 2) * 0.35) rotate <rand(R) * 16 - 8, rand(R) * 360, rand(R) * 8 - 4> translate <X, rand(R) * 0.02 - 0.01, Z> }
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
#include "functions.inc"
isosurface { function { y - 3 - 5 * f_noise3d(x * 0.02, 0, 0) - 2 * f_noise3d(x * 0.3, 0, z * 0.3) } contained_by { box { <-250, -1, 90>, <250, 12, 110> } } max_gradient 3
  texture { pigment { granite color_map { [0 rgb <0.05, 0.09, 0.04>] [0.6 rgb <0.1, 0.16, 0.07>] [1 rgb <0.16, 0.2, 0.1>] } scale 2 } normal { granite 1 scale 1.5 } finish { ambient 0 } } }
// Still, murky green water.
plane { y, 0 texture {
  pigment { rgb <0.05, 0.07, 0.04> }
  normal { ripples 0.12 scale 0.6 turbulence 0.4 }
  finish { diffuse 0.4 specular 0.5 roughness 0.01 reflection { 0.04, 0.5 fresnel } ambient 0 } }
  interior { ior 1.33 } }
// Haze low over the water; the sky above stays clear.
fog { fog_type 2 distance 80 fog_offset 0 fog_alt 3 color rgb <0.75, 0.78, 0.78> }
