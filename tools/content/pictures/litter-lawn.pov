// Litter strewn over a city lawn beside a street, seen standing on the grass.
#version 3.7;
global_settings { assumed_gamma 1.0 max_trace_level 12 }
#declare R = seed(Seed);

camera { location <0, 1.55, -2.6> look_at <0, 0.45, 3> angle 50 right x * image_width / image_height }
light_source { <-40, 55, -10> color rgb <1, 0.96, 0.88> * 1.4 }
light_source { <0, 100, 0> color rgb <0.5, 0.56, 0.66> * 0.6 shadowless }
sky_sphere { pigment { gradient y color_map { [0 rgb <0.8, 0.84, 0.86>] [0.3 rgb <0.5, 0.6, 0.78>] } } }

#declare Colours = array[6] { <0.85, 0.1, 0.08>, <0.1, 0.25, 0.65>, <0.9, 0.7, 0.1>, <0.15, 0.45, 0.2>, <0.9, 0.9, 0.88>, <0.5, 0.35, 0.2> }
// A print colour: one of the brand colours, shifted a little each time.
#macro Tone()
  #local C = Colours[int(rand(R) * 5.99)] * (0.75 + rand(R) * 0.35) + <rand(R), rand(R), rand(R)> * 0.08;
  C
#end
// Paper and plastic: white, newsprint, kraft brown, a pale tint now and then.
#macro Paper()
  #local K = rand(R);
  #if (K < 0.35) #local C = <0.93, 0.92, 0.88> * (0.8 + rand(R) * 0.2);
  #elseif (K < 0.6) #local C = <0.72, 0.71, 0.66> * (0.8 + rand(R) * 0.3);
  #elseif (K < 0.8) #local C = <0.6, 0.45, 0.3> * (0.8 + rand(R) * 0.3);
  #else #local C = Tone() * 0.4 + <0.55, 0.55, 0.55>;
  #end
  C
#end
#macro Finish(S) finish { diffuse 0.75 specular S roughness 0.02 ambient 0 } #end

// A drink can on its side: painted body, aluminium ends, often dented.
#macro Can()
  union {
    cylinder { <-0.06, 0, 0>, <0.06, 0, 0>, 0.033 texture { pigment { gradient x color_map { [0 rgb Tone()] [0.45 rgb Tone()] [0.45 rgb Tone()] [1 rgb Tone()] }
      scale 0.12 translate x * (rand(R) - 0.5) * 0.1 } normal { dents rand(R) * 0.8 scale 0.02 } Finish(0.6) } }
    cylinder { <-0.066, 0, 0>, <-0.06, 0, 0>, 0.028 texture { pigment { rgb 0.7 } finish { metallic specular 0.8 ambient 0 } } }
    cylinder { <0.06, 0, 0>, <0.066, 0, 0>, 0.028 texture { pigment { rgb 0.7 } finish { metallic specular 0.8 ambient 0 } } }
    scale <1, 0.75 + rand(R) * 0.25, 1> scale 0.8 + rand(R) * 0.4 translate y * 0.03
  }
#end
#macro Bottle()
  #local C = array[3] { <0.85, 0.95, 0.95>, <0.45, 0.75, 0.45>, <0.55, 0.32, 0.12> }
  #local P = C[int(rand(R) * 2.99)];
  union {
    union { cylinder { <-0.12, 0, 0>, <0.06, 0, 0>, 0.04 } sphere { <0.06, 0, 0>, 0.04 scale <1.5, 1, 1> translate x * -0.03 }
      cylinder { <0.06, 0, 0>, <0.13, 0, 0>, 0.014 }
      texture { pigment { rgbf <P.x, P.y, P.z, 0.7> } finish { specular 0.8 roughness 0.005 reflection 0.1 ambient 0 } } }
    #if (rand(R) < 0.6)
      cylinder { <-0.07, 0, 0>, <0.0, 0, 0>, 0.0405 texture { pigment { rgb Colours[int(rand(R) * 5.99)] } Finish(0.3) } }
    #end
    cylinder { <0.13, 0, 0>, <0.145, 0, 0>, 0.016 texture { pigment { rgb Colours[int(rand(R) * 3.99)] } Finish(0.3) } }
    scale <0.7 + rand(R) * 0.6, 1, 0.6 + 0.4 * rand(R)>
    translate y * 0.035 }
#end
// A paper cup lying on its side, with a printed band.
#macro Cup()
  cone { <0, 0, 0>, 0.03, <0.1, 0, 0>, 0.045 open
    texture { pigment { gradient x color_map { [0 rgb 0.92] [0.5 rgb 0.92] [0.5 rgb Colours[int(rand(R) * 3.99)]] [0.8 rgb Colours[0]] [0.8 rgb 0.92] } scale 0.1 } Finish(0.1) }
    interior_texture { pigment { rgb 0.8 } finish { ambient 0 } }
    scale 0.7 + rand(R) * 0.6 translate y * 0.04 }
#end
// A flattened carton or crisp box: a thin printed slab, bent a little.
#macro Carton()
  box { <-0.09, 0, -0.05>, <0.09, 0.015 + rand(R) * 0.02, 0.05>
    texture { pigment { bozo color_map { [0 rgb Tone()] [0.5 rgb Tone()] [0.5 rgb Tone()] [1 rgb Tone()] } scale 0.03 + rand(R) * 0.05 } Finish(0.2) }
    scale <0.6 + rand(R) * 0.9, 1, 0.6 + rand(R) * 0.9> rotate z * (rand(R) * 16 - 8) }
#end
// Crumpled paper, a plastic bag, a foil crisp packet: wrinkled lumps.
#macro Crumple(C, Sz, Flat, Shine)
  blob { threshold 0.5
    #local K = 0;
    #while (K < 3)
      sphere { <rand(R) - 0.5, rand(R) - 0.5, rand(R) - 0.5> * Sz, Sz * 0.75, 1 }
      #local K = K + 1;
    #end
    scale <1, Flat, 1>
    texture { pigment { rgb C } normal { crackle 1.2 form <1, 0, 0> scale Sz * 0.35 } Finish(Shine) }
    translate y * Sz * Flat * 0.4 }
#end

// Litter: thickest along the kerb and around the bin, thinning across the lawn.
#local I = 0;
#while (I < 560)
  #local Z = -1.4 + pow(rand(R), 1.1) * 9;
  #local X = (rand(R) - 0.5) * (2.8 + Z * 0.85);
  #local K = rand(R);
  object {
    #if (K < 0.18) Can()
    #else #if (K < 0.3) Bottle()
    #else #if (K < 0.4) Cup()
    #else #if (K < 0.5) Carton()
    #else #if (K < 0.72) Crumple(Paper(), 0.04 + rand(R) * 0.06, 0.25 + rand(R) * 0.2, 0.05)
    #else #if (K < 0.85) Crumple(<0.95, 0.95, 0.96> * (0.85 + rand(R) * 0.15), 0.07 + rand(R) * 0.09, 0.2 + rand(R) * 0.1, 0.3)
    #else Crumple(Tone(), 0.05 + rand(R) * 0.06, 0.3, 0.7)
    #end #end #end #end #end #end
    rotate <rand(R) * 10 - 5, rand(R) * 360, rand(R) * 10 - 5> scale 1.1 translate <X, 0, Z>
  }
  #local I = I + 1;
#end

// The lawn: blades in front, a tufted texture farther off, worn patches.
#local I = 0;
#while (I < 220000)
  #local Z = -1.6 + pow(rand(R), 1.4) * 6;
  #local X = (rand(R) - 0.5) * (Z + 3.4);
  #local H = 0.03 + rand(R) * 0.05;
  #local G = rand(R);
  cone { <X, 0, Z>, 0.003 + 0.0006 * Z, <X + (rand(R) - 0.5) * 0.03, H, Z + (rand(R) - 0.5) * 0.03>, 0
    texture { pigment { rgb <0.09 + G * 0.17, 0.22 + G * 0.22, 0.04 + G * 0.05> } finish { diffuse 0.8 specular 0.15 roughness 0.03 ambient 0 } } }
  #local I = I + 1;
#end
plane { y, 0.005 texture {
  pigment { granite color_map { [0 rgb <0.06, 0.14, 0.02>] [0.5 rgb <0.11, 0.22, 0.04>] [0.8 rgb <0.15, 0.26, 0.06>] [1 rgb <0.22, 0.2, 0.1>] } scale 0.7 }
  normal { granite 1.5 scale 0.01 } finish { ambient 0 } } }

// Kerb, pavement and street; a lamp post, a bin and the houses across the road.
box { <-30, 0, 7.6>, <30, 0.15, 7.9> texture { pigment { rgb 0.55 } normal { granite 0.3 scale 0.05 } finish { ambient 0 } } }
box { <-30, -0.1, 7.9>, <30, 0.02, 17> texture {
  pigment { granite color_map { [0 rgb 0.09] [1 rgb 0.2] } scale 0.04 } finish { specular 0.1 ambient 0 } } }
box { <-30, 0, 12.2>, <30, 0.021, 12.35> texture { pigment { rgb 0.8 } finish { ambient 0 } } }
box { <-30, 0, 17>, <30, 0.12, 20> texture { pigment { rgb 0.42 } finish { ambient 0 } } }
union {
  cylinder { <1.8, 0, 7.3>, <1.8, 5.5, 7.3>, 0.06 }
  cylinder { <1.8, 5.5, 7.3>, <1.2, 5.6, 7.3>, 0.04 }
  texture { pigment { rgb 0.2 } finish { specular 0.3 ambient 0 } }
}
cylinder { <-1.3, 0, 6.6>, <-1.3, 0.8, 6.6>, 0.25 texture { pigment { rgb <0.2, 0.3, 0.2> } finish { specular 0.2 ambient 0 } } }
// Street trees along the pavement: dark trunks under leafy crowns.
#declare Leafy = texture {
  pigment { crackle form <1, 0, 0> color_map { [0 rgb <0.08, 0.18, 0.04>] [0.3 rgb <0.16, 0.30, 0.06>] [0.55 rgb <0.28, 0.42, 0.1>] [0.56 rgbt 1] [1 rgbt 1] } scale 0.15 turbulence 0.3 }
  normal { crackle 1 scale 0.12 } finish { diffuse 0.8, 0.3 ambient 0 } }
#macro StreetTree(P, H)
  union {
    cone { 0, 0.16, <0, H * 0.6, 0>, 0.1 texture { pigment { rgb <0.12, 0.1, 0.08> } normal { bumps 0.6 scale <0.05, 0.3, 0.05> } finish { ambient 0 } } }
    #local I = 0;
    #while (I < 70)
      #local A = rand(R) * 2 * pi;
      #local D = pow(rand(R), 0.5) * 2.2;
      sphere { <cos(A) * D, H * 0.62 + rand(R) * H * 0.38, sin(A) * D>, 0.8 + rand(R) * 0.7 texture { Leafy } }
      #local I = I + 1;
    #end
    translate P
  }
#end
StreetTree(<-3.2, 0, 7.2>, 8)
StreetTree(<4.6, 0, 7.3>, 9)

// The houses across the road: each its own height, colour and window rhythm;
// behind every pane something else: a curtain, a blind, a dark room, the sky mirrored.
#declare Facade = array[5] { <0.62, 0.52, 0.42>, <0.72, 0.68, 0.6>, <0.58, 0.36, 0.28>, <0.66, 0.62, 0.52>, <0.8, 0.76, 0.66> }
#macro Pane()
  #local K = rand(R);
  #if (K < 0.3) texture { pigment { rgb <0.05, 0.06, 0.08> * (0.8 + rand(R)) } finish { specular 0.7 roughness 0.005 reflection 0.25 ambient 0 } }
  #elseif (K < 0.55) texture { pigment { rgb <0.25, 0.32, 0.42> + rand(R) * 0.1 } finish { specular 0.7 roughness 0.005 reflection 0.35 ambient 0 } }
  #elseif (K < 0.8) texture { pigment { gradient x color_map { [0 rgb Paper()] [0.5 rgb Paper() * 0.85] [1 rgb Paper()] } scale 0.12 } finish { specular 0.4 reflection 0.1 ambient 0 } }
  #else texture { pigment { gradient y color_map { [0 rgb <0.05, 0.06, 0.07>] [0.5 rgb <0.05, 0.06, 0.07>] [0.5 rgb Paper() * 0.9] [1 rgb Paper() * 0.9] } scale 1.6 } finish { specular 0.4 reflection 0.1 ambient 0 } }
  #end
#end
#local X0 = -27;
#while (X0 < 26)
  #local Wide = 6 + rand(R) * 6;
  #local Storey = 2.8 + rand(R) * 0.5;
  #local Floors = 4 + int(rand(R) * 3);
  #local Cols = int(Wide / (1.5 + rand(R) * 0.8));
  #local Pitch = Wide / Cols;
  #local Win = Pitch * (0.45 + rand(R) * 0.2);
  #local Tall = Storey * (0.45 + rand(R) * 0.15);
  #local Frame = (rand(R) < 0.6 ? <0.9, 0.9, 0.88> : <0.35, 0.22, 0.14>);
  #local Depth = 20 + rand(R) * 1.5;
  union {
    box { <X0, 0, Depth>, <X0 + Wide - 0.05, Floors * Storey + 0.6, Depth + 10> texture { pigment { rgb Facade[int(rand(R) * 4.99)] } normal { bumps 0.15 scale 0.1 } finish { ambient 0 } } }
    box { <X0 - 0.05, Floors * Storey + 0.4, Depth - 0.15>, <X0 + Wide, Floors * Storey + 0.6, Depth + 10> texture { pigment { rgb 0.35 } finish { ambient 0 } } }
    #local F = 0;
    #while (F < Floors)
      #local W = 0;
      #while (W < Cols)
        #local Lx = X0 + (W + 0.5) * Pitch - Win / 2;
        #local Ly = 0.9 + F * Storey;
        box { <Lx - 0.07, Ly - 0.07, Depth - 0.04>, <Lx + Win + 0.07, Ly + Tall + 0.07, Depth + 0.02> texture { pigment { rgb Frame } finish { ambient 0 } } }
        box { <Lx, Ly, Depth - 0.06>, <Lx + Win, Ly + Tall, Depth + 0.05> Pane() }
        box { <Lx - 0.1, Ly - 0.12, Depth - 0.12>, <Lx + Win + 0.1, Ly - 0.05, Depth> texture { pigment { rgb 0.6 } finish { ambient 0 } } }
        #if (F > 0 & rand(R) < 0.12)
          box { <Lx - 0.3, Ly - 0.25, Depth - 1>, <Lx + Win + 0.3, Ly + 0.75, Depth> texture { pigment { rgb Facade[int(rand(R) * 4.99)] * 0.9 } finish { ambient 0 } } }
        #end
        #local W = W + 1;
      #end
      #local F = F + 1;
    #end
  }
  #local X0 = X0 + Wide;
#end
// Street haze, thin and low; the sky above stays clear.
fog { fog_type 2 distance 150 fog_offset 0 fog_alt 6 color rgb <0.8, 0.82, 0.84> }
