// A small boat on a sea surface covered with floating plastic bottles and litter.
#version 3.7;
global_settings { assumed_gamma 1.0 max_trace_level 8 }
#include "figure.inc"
#declare R = seed(Seed);

camera { location <0, 2.6, -6> look_at <0.4, -0.35, 6> angle 58 }
light_source { <-60, 70, 40> color rgb <1, 0.96, 0.88> * 1.45 }
light_source { <0, 100, 0> color rgb <0.45, 0.55, 0.7> * 0.55 shadowless }
sky_sphere {
  pigment { gradient y color_map { [0 rgb <0.78, 0.84, 0.88>] [0.25 rgb <0.42, 0.58, 0.80>] } }
  pigment { bozo turbulence 0.7 octaves 6 color_map { [0 rgbt 1] [0.55 rgbt 1] [0.8 rgbt <0.95, 0.95, 0.95, 0.3>] [1 rgb 0.92] } scale <0.5, 0.08, 0.5> }
}

// Bottles are mostly clear, some tinted green or brown, some opaque white.
#declare Clear = array[4] { <0.88, 0.95, 0.98>, <0.86, 0.95, 0.98>, <0.6, 0.85, 0.6>, <0.55, 0.35, 0.15> }
#declare Caps = array[5] { <0.1, 0.25, 0.7>, <0.8, 0.1, 0.08>, <0.9, 0.9, 0.9>, <0.1, 0.5, 0.2>, <0.95, 0.75, 0.1> }
#macro Bottle()
  #local K = rand(R);
  #local C = Clear[int(rand(R) * 3.99)];
  union {
    cylinder { <-0.11, 0, 0>, <0.06, 0, 0>, 0.038 }
    sphere { <0.06, 0, 0>, 0.038 scale <1.4, 1, 1> translate x * -0.024 }
    cylinder { <0.06, 0, 0>, <0.115, 0, 0>, 0.014 }
    #if (K < 0.7)
      texture { pigment { rgbf <C.x, C.y, C.z, 0.75> } finish { specular 0.8 roughness 0.005 reflection 0.08 ambient 0 } }
    #else
      texture { pigment { rgb <0.85, 0.85, 0.82> * (0.7 + 0.3 * rand(R)) } finish { specular 0.3 roughness 0.03 ambient 0 } }
    #end
  }
  #if (rand(R) < 0.55)
    cylinder { <-0.08, 0, 0>, <0.0, 0, 0>, 0.0395 texture { pigment { rgb Caps[int(rand(R) * 4.99)] * (0.6 + rand(R) * 0.5) } finish { specular 0.3 ambient 0 } } }
  #end
  #if (rand(R) < 0.8)
    cylinder { <0.115, 0, 0>, <0.135, 0, 0>, 0.017 texture { pigment { rgb Caps[int(rand(R) * 4.99)] } finish { specular 0.3 ambient 0 } } }
  #end
#end
// A drink can, bright or faded.
#macro Can()
  cylinder { <-0.06, 0, 0>, <0.06, 0, 0>, 0.033 texture { pigment { gradient x color_map { [0 rgb Caps[int(rand(R) * 4.99)]] [0.6 rgb Caps[int(rand(R) * 4.99)]] [0.6 rgb 0.75] [1 rgb 0.75] }
    scale 0.12 translate -x * 0.06 } finish { metallic 0.4 specular 0.6 roughness 0.01 ambient 0 } } }
#end
// A plastic canister with a handle.
#macro Canister()
  union { box { <-0.12, -0.08, -0.06>, <0.12, 0.08, 0.06> } cylinder { <0.12, 0.05, 0>, <0.15, 0.05, 0>, 0.025 }
    torus { 0.04, 0.012 rotate x * 90 translate <-0.03, 0.09, 0> }
    texture { pigment { rgb (rand(R) < 0.5 ? <0.85, 0.82, 0.7> : Caps[int(rand(R) * 4.99)]) } finish { specular 0.3 roughness 0.03 ambient 0 } } }
#end
// A crumpled bag or wrapper: a flattened, wrinkled lump, often white.
#macro Bag()
  #local C = <0.9, 0.9, 0.88> * (0.6 + 0.4 * rand(R));
  #if (rand(R) < 0.3) #local C = Caps[int(rand(R) * 4.99)]; #end
  blob { threshold 0.5
    sphere { <0, 0, 0>, 0.1, 1 }
    sphere { <rand(R) * 0.12 - 0.06, 0, rand(R) * 0.12 - 0.06>, 0.09, 1 }
    sphere { <rand(R) * 0.12 - 0.06, 0, rand(R) * 0.12 - 0.06>, 0.08, 1 }
    scale <1.3, 0.18, 1>
    texture { pigment { rgbf <C.x, C.y, C.z, 0.2> } normal { wrinkles 1.2 scale 0.03 } finish { specular 0.4 roughness 0.02 ambient 0 } }
  }
#end
// Foam packaging and the odd crate.
#macro Foam()
  box { <-0.08, -0.03, -0.05>, <0.08, 0.03, 0.05> texture { pigment { rgb 0.9 } normal { granite 0.4 scale 0.01 } finish { ambient 0 } } }
#end

#local I = 0;
#while (I < 7000)
  #local Z = -4 + pow(rand(R), 0.75) * 60;
  #local X = (rand(R) - 0.5) * (10 + Z * 1.3);
  // Keep a patch of open water about the boat's bow.
  #if (vlength(<X - 1.7, 0, Z - 5.2>) > 1.1 + rand(R) * 0.6)
    #local K = rand(R);
    #local S = 1.5 * (0.65 + rand(R) * 0.8);
    object { #if (K < 0.55) union { Bottle() } scale <1, 1, 0.7 + 0.3 * rand(R)> #else #if (K < 0.65) Can() #else #if (K < 0.88) Bag() scale <0.6 + rand(R), 1, 0.6 + rand(R)>
      #else #if (K < 0.98) Foam() scale <0.5 + rand(R) * 1.5, 1, 0.5 + rand(R)> #else Canister() scale 0.6 #end #end #end #end
      rotate <rand(R) * 30 - 15, rand(R) * 360, rand(R) * 20 - 10> scale S translate <X, -0.01 + rand(R) * 0.02, Z> }
  #end
  #local I = I + 1;
#end

// The boat: a small open motor boat, white with a blue sheer line, and its
// fisherman in the stern.
#declare Hull = difference {
  sphere { 0, 1 scale <0.85, 0.55, 2.3> }
  sphere { 0, 1 scale <0.79, 0.5, 2.22> translate y * 0.05 }
  box { <-2, 0.28, -3>, <2, 2, 3> }
  box { <-2, -2, -3>, <2, 2, -1.7> }
}
union {
  object { Hull texture { pigment { gradient y color_map { [0 rgb 0.8] [0.8 rgb 0.82] [0.81 rgb <0.08, 0.2, 0.45>] [1 rgb <0.08, 0.2, 0.45>] } scale 0.4 translate -y * 0.12 }
    finish { diffuse 0.8 specular 0.3 roughness 0.03 ambient 0 } } }
  box { <-0.8, -0.3, -1.72>, <0.8, 0.28, -1.68> texture { pigment { rgb 0.8 } finish { ambient 0 } } }
  box { <-0.75, 0.1, 0.2>, <0.75, 0.15, 0.5> texture { pigment { rgb <0.45, 0.32, 0.2> } finish { ambient 0 } } }
  box { <-0.17, -0.5, -2.0>, <0.17, 0.55, -1.72> texture { pigment { rgb 0.08 } finish { specular 0.4 ambient 0 } } }
  object { Person(1.7, texture { pigment { rgb <0.75, 0.35, 0.08> } finish { ambient 0 } },
                       texture { pigment { rgb <0.15, 0.17, 0.22> } finish { ambient 0 } },
                       texture { pigment { rgb <0.55, 0.38, 0.28> } finish { ambient 0 } },
                       texture { pigment { rgb 0.08 } finish { ambient 0 } }, false, 0.3)
    scale 0.75 translate <0, -0.2, -1.2> }
  rotate y * 55 translate <1.8, 0.05, 6.2>
}

// Blue-green sea with a long swell and small ripples.
plane { y, 0 texture {
  pigment { rgb <0.02, 0.07, 0.08> }
  normal { average normal_map { [1 waves 0.3 scale 2.5 turbulence 0.5] [1 ripples 0.5 scale 0.4 turbulence 0.6] [1 bumps 0.2 scale 0.1] } }
  finish { diffuse 0.4 specular 0.6 roughness 0.004 reflection { 0.04, 0.7 fresnel } ambient 0 } }
  interior { ior 1.33 } }
// Sea haze towards the horizon; the sky above stays clear.
fog { fog_type 2 distance 120 fog_offset 0 fog_alt 4 color rgb <0.70, 0.79, 0.87> }
