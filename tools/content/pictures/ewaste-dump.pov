// A boy standing before a dump of discarded computers, monitors and keyboards.
#version 3.7;
global_settings { assumed_gamma 1.0 max_trace_level 6 }
#include "figure.inc"
#declare R = seed(Seed);

camera { location <0.7, 1.1, -2.9> look_at <0.3, 0.85, 3> angle 62 }
light_source { <-40, 45, -30> color rgb <1, 0.93, 0.82> * 1.5 }
light_source { <0, 100, 0> color rgb <0.5, 0.56, 0.66> * 0.6 shadowless }
// Hazy, smoke-stained sky over the dump.
sky_sphere {
  pigment { gradient y color_map { [0 rgb <0.78, 0.72, 0.62>] [0.08 rgb <0.55, 0.6, 0.68>] [0.3 rgb <0.28, 0.42, 0.66>] } }
  pigment { bozo turbulence 0.8 octaves 6 color_map { [0 rgbt 1] [0.45 rgbt 1] [0.75 rgbt <0.9, 0.88, 0.85, 0.4>] [1 rgb <0.85, 0.84, 0.82>] } scale <0.5, 0.1, 0.5> }
}

#macro Plastic(C) texture { pigment { rgb C } normal { bumps 0.08 scale 0.01 } finish { diffuse 0.75 specular 0.3 roughness 0.03 ambient 0 } } #end
// Old computer plastic: beige yellowed to different degrees, greys and blacks.
#macro Shade()
  #local K = rand(R);
  #local V = 0.85 + rand(R) * 0.3;
  #if (K < 0.5) #local S = (<0.78, 0.73, 0.6> + <0, 0, -0.12> * rand(R)) * V;
  #elseif (K < 0.7) #local S = <0.55, 0.55, 0.56> * V;
  #elseif (K < 0.9) #local S = <0.08, 0.08, 0.09> * V;
  #else #local S = <0.93, 0.92, 0.88> * V;
  #end
  S
#end
// Screen glass: dark, glossy, now and then cracked across.
#macro Glass(Cracked)
  texture { pigment { rgb <0.05, 0.07, 0.075> } finish { diffuse 0.4 specular 0.9 roughness 0.002 reflection { 0.06, 0.35 fresnel } ambient 0 } }
  #if (Cracked)
    texture { pigment { crackle solid color_map { [0 rgbt 1] [0.04 rgbt 1] [0.05 rgb 0.75] [0.06 rgbt 1] [1 rgbt 1] } scale 0.06 } finish { ambient 0 } }
  #end
  interior { ior 1.5 }
#end
#declare Board = texture { pigment { granite color_map { [0 rgb <0.04, 0.22, 0.08>] [0.8 rgb <0.06, 0.3, 0.1>] [0.82 rgb 0.6] [1 rgb 0.5] } scale 0.03 } finish { specular 0.4 ambient 0 } }
#declare Rubber = texture { pigment { rgb 0.03 } finish { specular 0.3 roughness 0.02 ambient 0 } }
#declare KeyGrid = function(x, z) { select(mod(x + 10, 0.019) - 0.016, 1, 0) * select(mod(z + 10, 0.019) - 0.016, 1, 0) }

// A CRT monitor facing -z: bezel with a bulging screen, a power button, the deep back.
#macro Monitor(C, Cracked)
  union {
    difference {
      box { <-0.2, 0, -0.2>, <0.2, 0.34, -0.12> }
      box { <-0.165, 0.045, -0.25>, <0.165, 0.305, -0.15> }
      Plastic(C)
    }
    intersection { sphere { <0, 0.175, 0.45>, 0.63 } box { <-0.17, 0.04, -0.3>, <0.17, 0.31, -0.1> } Glass(Cracked) }
    cylinder { <0.15, 0.02, -0.205>, <0.15, 0.02, -0.19>, 0.008 Plastic(C * 0.6) }
    box { <-0.19, 0.01, -0.12>, <0.19, 0.33, 0.04> Plastic(C) }
    box { <-0.14, 0.05, 0.04>, <0.14, 0.28, 0.3> Plastic(C * 0.95) }
    #if (rand(R) < 0.5) box { <-0.12, -0.03, -0.12>, <0.12, 0, 0.12> Plastic(C) } #end
  }
#end
// A flat panel on its stand.
#macro Panel(C, Cracked)
  union {
    box { <-0.22, 0.1, -0.02>, <0.22, 0.38, 0.02> Plastic(C) }
    box { <-0.205, 0.115, -0.03>, <0.205, 0.365, -0.015> Glass(Cracked) }
    box { <-0.025, 0, 0.005>, <0.025, 0.14, 0.03> Plastic(C) }
    box { <-0.1, 0, -0.07>, <0.1, 0.012, 0.08> Plastic(C) }
  }
#end
// A tower case: drive bays, a floppy slot, a power button and a front vent.
#macro Tower(C)
  union {
    box { <-0.09, 0, -0.22>, <0.09, 0.42, 0.22> Plastic(C) }
    #local K = 0;
    #while (K < 3)
      box { <-0.075, 0.3 + K * 0.035, -0.226>, <0.075, 0.328 + K * 0.035, -0.215> Plastic(C * (K = 0 ? 0.4 : 0.85)) }
      #local K = K + 1;
    #end
    box { <-0.03, 0.262, -0.228>, <0.03, 0.268, -0.215> Plastic(0.05) }
    cylinder { <0, 0.22, -0.228>, <0, 0.22, -0.215>, 0.012 Plastic(C * 0.6) }
    box { <-0.07, 0.04, -0.224>, <0.07, 0.17, -0.215> texture { pigment { gradient y color_map { [0 rgb 0.05] [0.5 rgb 0.05] [0.5 rgb C] } scale 0.012 } finish { ambient 0 } } }
  }
#end
// A desktop case lying flat, a slot and bays across its front.
#macro Desktop(C)
  union {
    box { <-0.22, 0, -0.2>, <0.22, 0.14, 0.2> Plastic(C) }
    box { <0.02, 0.08, -0.206>, <0.19, 0.11, -0.195> Plastic(C * 0.5) }
    box { <0.02, 0.03, -0.206>, <0.19, 0.06, -0.195> Plastic(C * 0.85) }
    cylinder { <-0.17, 0.07, -0.206>, <-0.17, 0.07, -0.195>, 0.01 Plastic(C * 0.6) }
  }
#end
// A keyboard: a slab with rows of keys.
#macro Keyboard(C)
  union { box { <-0.23, 0, -0.08>, <0.23, 0.022, 0.08> Plastic(C) }
    box { <-0.215, 0.022, -0.068>, <0.215, 0.032, 0.06>
      texture { pigment { function { KeyGrid(x, z) } color_map { [0 rgb C * 0.3] [1 rgb C * 1.05] } }
        normal { function { KeyGrid(x, z) } 0.5 } finish { specular 0.3 roughness 0.03 ambient 0 } } } }
#end
#macro Circuit()
  union {
    box { <-0.12, 0, -0.09>, <0.12, 0.004, 0.09> texture { Board } }
    #local K = 0;
    #while (K < 5)
      box { <-0.015, 0, -0.01>, <0.015, 0.006, 0.01> scale <1 + rand(R), 1, 1 + rand(R)> translate <rand(R) * 0.18 - 0.09, 0.004, rand(R) * 0.14 - 0.07> texture { Rubber } }
      #local K = K + 1;
    #end
  }
#end
// A length of cable looping over whatever it lies on.
#macro Cable(P)
  sphere_sweep { b_spline 6,
    #local K = 0;
    #while (K < 6)
      P + <rand(R) - 0.5, rand(R) * 0.25, rand(R) - 0.5> * 0.6, 0.009
      #local K = K + 1;
    #end
    texture { pigment { rgb (rand(R) < 0.7 ? <0.03, 0.03, 0.03> : <0.75, 0.74, 0.7>) } finish { specular 0.4 roughness 0.02 ambient 0 } } }
#end

// One piece of scrap; monitors are mostly turned towards the viewer, as they slid off the heap.
#macro Piece(X, Y, Z, Loose)
  #local C = Shade();
  #local S = 0.85 + rand(R) * 0.35;
  #local K = rand(R);
  #if (K < 0.34)
    object { Monitor(C, (rand(R) < 0.3)) scale S rotate <rand(R) * 50 - 35, rand(R) * 80 - 40, rand(R) * 50 - 25> translate <X, Y, Z> }
  #else #if (K < 0.44)
    object { Panel(<0.07, 0.07, 0.08> * (0.8 + rand(R) * 0.6), (rand(R) < 0.3)) scale S rotate <rand(R) * 60 - 40, rand(R) * 80 - 40, rand(R) * 70 - 35> translate <X, Y, Z> }
  #else #if (K < 0.62)
    object { Tower(C) scale S rotate <rand(R) * (Loose ? 20 : 90) - (Loose ? 10 : 45), rand(R) * 360, (rand(R) < 0.4 ? 90 : 0) + rand(R) * 20 - 10> translate <X, Y, Z> }
  #else #if (K < 0.7)
    object { Desktop(C) scale S rotate <rand(R) * 40 - 20, rand(R) * 120 - 60, rand(R) * 40 - 20> translate <X, Y, Z> }
  #else #if (K < 0.86)
    object { Keyboard(C) scale S rotate <rand(R) * 60 - 30, rand(R) * 360, rand(R) * 40 - 20> translate <X, Y + 0.05, Z> }
  #else #if (K < 0.93)
    object { Circuit() scale S rotate <rand(R) * 60 - 30, rand(R) * 360, rand(R) * 60 - 30> translate <X, Y + 0.05, Z> }
  #else
    Cable(<X, Y, Z>)
  #end #end #end #end #end #end
#end

// The heap: a broad mound of scrap, its core hidden under the pieces.
#macro Heap(Cx, Cz, Wide, Deep, Tall, Count)
  #local I = 0;
  #while (I < Count)
    #local A = rand(R) * 2 * pi;
    #local D = sqrt(rand(R));
    #local X = Cx + cos(A) * D * Wide;
    #local Z = Cz + sin(A) * D * Deep;
    #local Y = Tall * sqrt(max(0, 1 - D * D)) - 0.25 + rand(R) * 0.15;
    Piece(X, Y, Z, false)
    #local I = I + 1;
  #end
  sphere { 0, 1 scale <Wide, Tall - 0.15, Deep> translate <Cx, 0, Cz> texture {
    pigment { granite color_map { [0 rgb 0.03] [0.5 rgb <0.16, 0.14, 0.12>] [0.8 rgb <0.3, 0.28, 0.24>] [1 rgb 0.06] } scale 0.04 }
    normal { granite 1.2 scale 0.04 } finish { ambient 0 } } }
#end
Heap(0.6, 4.6, 5.5, 2.4, 2.9, 5200)
Heap(-6.5, 9, 4.5, 3, 3.1, 900)
Heap(7.5, 10, 5, 3, 2.7, 900)

// Scrap that has slid down onto the ground in front.
#local I = 0;
// None lands where the boy stands.
#declare Boy = <-0.15, 0, 0.1>;
#while (I < 160)
  #local P = <rand(R) * 8 - 3.8, 0, rand(R) * 3.6 - 1.6>;
  #if (vlength(P - Boy) > 0.45)
    #if (rand(R) < 0.35)
      object { Keyboard(Shade()) rotate <rand(R) * 10 - 5, rand(R) * 360, rand(R) * 10 - 5> translate P }
    #else
      Piece(P.x, 0, P.z, true)
    #end
  #end
  #local I = I + 1;
#end
#local I = 0;
#while (I < 45)
  Cable(<rand(R) * 7 - 3.2, -0.12, rand(R) * 3.4 - 1.6>)
  #local I = I + 1;
#end

// Near the boy, a keyboard propped up on its edge, a monitor that still faces
// out and a tower with its cables hanging off.
object { Keyboard(<0.84, 0.8, 0.7>) rotate x * -58 rotate y * -12 translate <0.95, 0.08, 0.55> }
object { Monitor(<0.8, 0.76, 0.64>, false) rotate y * 18 translate <1.55, 0, 0.9> }
object { Tower(<0.72, 0.7, 0.62>) rotate y * 25 translate <-1.3, 0, 0.8> }
Cable(<-1.0, -0.1, 0.5>)
Cable(<1.2, -0.1, 0.4>)

// Small broken bits of plastic, glass and copper wire all over the ground.
#local I = 0;
#while (I < 2500)
  #local P = <rand(R) * 10 - 5, 0, rand(R) * 6 - 2.5>;
  #local K = rand(R);
  #if (K < 0.7)
    box { <-0.03, 0, -0.02>, <0.03, 0.008, 0.02> scale <0.4 + rand(R) * 1.4, 1, 0.4 + rand(R) * 1.4> rotate y * rand(R) * 360 translate P Plastic(Shade()) }
  #else
    torus { 0.02 + rand(R) * 0.05, 0.003 scale <1, 0.2, 0.6> rotate y * rand(R) * 360 translate P
      texture { pigment { rgb <0.62, 0.3, 0.12> } finish { metallic specular 0.7 roughness 0.01 ambient 0 } } }
  #end
  #local I = I + 1;
#end

// Smoke from wire being burnt somewhere behind the heap.
box { <-8, 0, 20>, <8, 30, 40> hollow pigment { rgbt 1 }
  interior { media { method 3 intervals 1 samples 20
    absorption rgb <0.5, 0.5, 0.55> * 0.6 emission rgb <0.35, 0.33, 0.3> * 0.2
    density { function { max(0, 1 - sqrt(pow(x - y * 0.5, 2) + pow(z - 30, 2)) / (1 + y * 0.4)) } }
    density { bozo turbulence 0.8 color_map { [0 rgb 0.1] [1 rgb 1.2] } scale 2 } } } }

#declare Skin = texture { pigment { rgb <0.42, 0.25, 0.15> } finish { diffuse 0.8 specular 0.15 ambient 0 } }
object { Person(1.35, texture { pigment { rgb <0.75, 0.55, 0.08> } finish { ambient 0 } },
                      texture { pigment { rgb <0.2, 0.25, 0.42> } finish { ambient 0 } },
                      Skin, texture { pigment { rgb 0.03 } finish { ambient 0 } }, true, 0)
  rotate y * 172 translate Boy }

plane { y, 0 texture { pigment { granite color_map { [0 rgb <0.22, 0.18, 0.13>] [0.6 rgb <0.36, 0.31, 0.24>] [1 rgb <0.15, 0.13, 0.11>] } scale 0.3 }
  normal { granite 0.8 scale 0.05 } finish { ambient 0 } } }
// Haze that hangs low over the ground and leaves the sky clear above.
fog { fog_type 2 distance 45 fog_offset 0 fog_alt 2.5 color rgb <0.74, 0.72, 0.68> }
