// A boy standing before a dump of discarded computers, monitors and keyboards.
#version 3.7;
global_settings { assumed_gamma 1.0 }
#include "figure.inc"
#declare R = seed(Seed);

camera { location <0.9, 1.1, -3.6> look_at <0.2, 1.25, 3> angle 60 }
light_source { <-50, 45, -20> color rgb <1, 0.92, 0.80> * 1.45 }
light_source { <0, 100, 0> color rgb <0.5, 0.55, 0.62> * 0.55 shadowless }
// Hazy, smoke-stained sky over the dump.
sky_sphere {
  pigment { gradient y color_map { [0 rgb <0.72, 0.66, 0.56>] [0.08 rgb <0.52, 0.54, 0.56>] [0.3 rgb <0.22, 0.32, 0.52>] } }
  pigment { bozo turbulence 0.8 octaves 6 color_map { [0 rgbt 1] [0.45 rgbt 1] [0.75 rgbt <0.85, 0.83, 0.8, 0.4>] [1 rgb <0.75, 0.74, 0.72>] } scale <0.5, 0.1, 0.5> }
}

#macro Plastic(C) texture { pigment { rgb C } normal { bumps 0.15 scale 0.05 } finish { diffuse 0.7 specular 0.25 roughness 0.04 ambient 0 } } #end
#declare Shades = array[7] { <0.62, 0.58, 0.48>, <0.50, 0.48, 0.42>, <0.06, 0.06, 0.07>, <0.40, 0.40, 0.40>, <0.58, 0.56, 0.52>, <0.12, 0.12, 0.14>, <0.70, 0.68, 0.64> }
#declare Screen = texture { pigment { rgb <0.03, 0.05, 0.05> } finish { specular 0.7 roughness 0.005 reflection 0.18 ambient 0 } }
#declare Board = texture { pigment { granite color_map { [0 rgb <0.04, 0.22, 0.08>] [0.8 rgb <0.06, 0.3, 0.1>] [0.82 rgb 0.6] [1 rgb 0.5] } scale 0.03 } finish { specular 0.4 ambient 0 } }

// A CRT monitor: a bezel, a dark bulging screen and the deep back.
#macro Monitor(C)
  union {
    box { <-0.2, 0, -0.2>, <0.2, 0.34, -0.12> Plastic(C) }
    intersection { sphere { <0, 0.17, 0.3>, 0.52 } box { <-0.16, 0.03, -0.23>, <0.16, 0.31, -0.1> } texture { Screen } }
    box { <-0.19, 0.01, -0.12>, <0.19, 0.33, 0.08> Plastic(C) }
    box { <-0.13, 0.05, 0.08>, <0.13, 0.28, 0.3> Plastic(C) }
  }
#end
// A PC tower: case with drive bays and a front vent.
#macro Tower(C)
  union {
    box { <-0.09, 0, -0.22>, <0.09, 0.42, 0.22> Plastic(C) }
    box { <-0.07, 0.3, -0.225>, <0.07, 0.33, -0.2> Plastic(C * 0.5) }
    box { <-0.07, 0.35, -0.225>, <0.07, 0.38, -0.2> Plastic(C * 0.5) }
    box { <-0.07, 0.05, -0.225>, <0.07, 0.2, -0.2> texture { pigment { gradient y color_map { [0 rgb 0.1] [0.5 rgb 0.1] [0.5 rgb C] } scale 0.015 } finish { ambient 0 } } }
  }
#end
// A keyboard: a slab covered with a grid of keys.
#macro Keyboard(C)
  union { box { <-0.23, 0, -0.08>, <0.23, 0.025, 0.08> Plastic(C) }
    box { <-0.21, 0.025, -0.065>, <0.21, 0.035, 0.06> texture { pigment { checker rgb C * 1.1, rgb C * 0.45 scale 0.018 } finish { ambient 0 } } } }
#end
#macro Circuit() box { <-0.12, 0, -0.09>, <0.12, 0.006, 0.09> texture { Board } } #end
// A tangle of cable.
#macro Cable()
  torus { 0.08 + rand(R) * 0.1, 0.008 scale <1, 0.3, 0.7> rotate x * rand(R) * 40
    texture { pigment { rgb Shades[int(rand(R) * 6.99)] * 0.6 } finish { specular 0.3 ambient 0 } } }
#end

// The heap: a broad mound of scrap topped by recognisable pieces.
#macro Heap(Cx, Cz, Wide, Deep, Tall, Count)
  #local I = 0;
  #while (I < Count)
    #local A = rand(R) * 2 * pi;
    #local D = pow(rand(R), 0.6);
    #local X = Cx + cos(A) * D * Wide;
    #local Z = Cz + sin(A) * D * Deep;
    #local Y = Tall * 0.92 * sqrt(1 - D * D) - 0.05 + rand(R) * 0.1;
    #local C = Shades[int(rand(R) * 6.99)] * (0.8 + 0.3 * rand(R));
    #local K = rand(R);
    // Monitors mostly lie screen up or towards the viewer, as they slide off the heap.
    #if (K < 0.45)
      object { Monitor(C) rotate <rand(R) * 70 - 45, rand(R) * 120 - 60, rand(R) * 60 - 30> translate <X, Y, Z> }
    #else
      object {
        #if (K < 0.65) Tower(C) #else #if (K < 0.8) Keyboard(C) #else #if (K < 0.9) Circuit() #else Cable() #end #end #end
        rotate <rand(R) * 100 - 50, rand(R) * 360, rand(R) * 100 - 50> translate <X, Y, Z>
      }
    #end
    #local I = I + 1;
  #end
  sphere { 0, 1 scale <Wide, Tall * 0.92, Deep> translate <Cx, 0, Cz> texture {
    pigment { granite color_map { [0 rgb 0.08] [0.4 rgb <0.34, 0.32, 0.28>] [0.7 rgb <0.5, 0.48, 0.42>] [1 rgb 0.16] } scale 0.06 }
    normal { granite 1.2 scale 0.05 } finish { ambient 0 } } }
#end
Heap(0.5, 5.5, 8, 3.5, 2.6, 2600)
Heap(-10, 14, 7, 4, 3.2, 500)
Heap(11, 16, 8, 4, 2.4, 400)

// Scrap scattered over the ground in front.
#local I = 0;
#while (I < 160)
  #local C = Shades[int(rand(R) * 6.99)];
  #local K = rand(R);
  object { #if (K < 0.3) Keyboard(C) #else #if (K < 0.55) Circuit() #else #if (K < 0.8) Cable() #else Monitor(C) #end #end #end
    rotate <rand(R) * 20 - 10, rand(R) * 360, rand(R) * 20 - 10> translate <rand(R) * 14 - 7, 0, rand(R) * 5 - 2.5> }
  #local I = I + 1;
#end

// Small broken bits of plastic, glass and copper wire all over the ground.
#local I = 0;
#while (I < 1500)
  #local P = <rand(R) * 16 - 8, 0, rand(R) * 7 - 3.5>;
  #local K = rand(R);
  #if (K < 0.7)
    box { <-0.03, 0, -0.02>, <0.03, 0.008, 0.02> rotate y * rand(R) * 360 translate P
      texture { pigment { rgb Shades[int(rand(R) * 6.99)] } finish { specular 0.3 ambient 0 } } }
  #else
    torus { 0.03 + rand(R) * 0.05, 0.003 scale <1, 0.2, 0.6> rotate y * rand(R) * 360 translate P
      texture { pigment { rgb <0.55, 0.25, 0.1> } finish { metallic specular 0.6 ambient 0 } } }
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
object { Person(1.35, texture { pigment { rgb <0.75, 0.62, 0.10> } finish { ambient 0 } },
                      texture { pigment { rgb <0.30, 0.32, 0.40> } finish { ambient 0 } },
                      Skin, texture { pigment { rgb 0.03 } finish { ambient 0 } }, true, 0)
  rotate y * 168 translate <-0.35, 0, -0.7> }

plane { y, 0 texture { pigment { granite color_map { [0 rgb <0.22, 0.18, 0.13>] [0.6 rgb <0.36, 0.31, 0.24>] [1 rgb <0.15, 0.13, 0.11>] } scale 0.3 }
  normal { granite 0.8 scale 0.05 } finish { ambient 0 } } }
// Haze that hangs low over the ground and leaves the sky clear above.
fog { fog_type 2 distance 60 fog_offset 0 fog_alt 2.5 color rgb <0.74, 0.72, 0.68> }
