// Litter strewn over a city lawn beside a street, seen standing on the grass.
#version 3.7;
global_settings { assumed_gamma 1.0 }
#declare R = seed(Seed);

camera { location <0, 1.6, -3> look_at <0, 0.3, 3> angle 48 right x * image_width / image_height }
light_source { <-40, 60, -30> color rgb <1, 0.96, 0.88> * 1.3 }
light_source { <0, 100, 0> color rgb <0.5, 0.56, 0.66> * 0.5 shadowless }
sky_sphere { pigment { gradient y color_map { [0 rgb <0.8, 0.84, 0.86>] [0.3 rgb <0.5, 0.6, 0.78>] } } }

#declare Colours = array[6] { <0.9, 0.9, 0.88>, <0.85, 0.15, 0.1>, <0.2, 0.4, 0.75>, <0.95, 0.8, 0.2>, <0.3, 0.55, 0.3>, <0.6, 0.45, 0.3> }
#macro Shiny(C) texture { pigment { rgb C } finish { diffuse 0.7 specular 0.4 roughness 0.02 ambient 0 } } #end

// Cans, bottles, cups, crumpled paper and wrappers, lying about at random.
#local I = 0;
#while (I < 500)
  #local Z = -1 + pow(rand(R), 0.8) * 9;
  #local X = (rand(R) - 0.5) * (2.6 + Z * 0.9);
  #local C = Colours[int(rand(R) * 5.99)];
  #local K = rand(R);
  object {
    #if (K < 0.2) cylinder { <-0.06, 0, 0>, <0.06, 0, 0>, 0.033 Shiny(C) translate y * 0.033 }
    #else #if (K < 0.35) union { cylinder { <-0.12, 0, 0>, <0.08, 0, 0>, 0.04 } cone { <0.08, 0, 0>, 0.04, <0.14, 0, 0>, 0.015 }
        texture { pigment { rgbf <0.7, 0.85, 0.8, 0.4> } finish { specular 0.8 roughness 0.01 ambient 0 } } translate y * 0.04 }
    #else #if (K < 0.5) cone { <0, 0, 0>, 0.03, <0.1, 0, 0>, 0.045 open Shiny(<0.95, 0.95, 0.93>) translate y * 0.04 }
    #else #if (K < 0.8) sphere { 0, 1 scale <0.05, 0.035, 0.045> normal { bumps 2 scale 0.015 } Shiny(<0.92, 0.91, 0.88>) translate y * 0.03 }
    #else box { <-0.07, 0, -0.05>, <0.07, 0.004, 0.05> Shiny(C) rotate <rand(R) * 20, 0, rand(R) * 20> }
    #end #end #end #end
    rotate y * rand(R) * 360 translate <X, 0, Z>
  }
  #local I = I + 1;
#end

// Lawn: tufted grass, worn patches.
plane { y, 0 texture {
  pigment { granite color_map { [0 rgb <0.12, 0.25, 0.05>] [0.5 rgb <0.25, 0.40, 0.10>] [0.8 rgb <0.35, 0.42, 0.15>] [1 rgb <0.42, 0.36, 0.22>] } scale 0.6 }
  normal { granite 1.5 scale 0.01 } finish { ambient 0 } } }
// Kerb, street and the buildings across it.
box { <-30, 0, 8>, <30, 0.15, 8.3> texture { pigment { rgb 0.6 } finish { ambient 0 } } }
box { <-30, -0.1, 8.3>, <30, 0.02, 20> texture { pigment { granite color_map { [0 rgb 0.15] [1 rgb 0.28] } scale 0.05 } finish { ambient 0 } } }
#local I = 0;
#while (I < 8)
  box { <-30 + I * 8, 0, 22>, <-23 + I * 8, 14 + rand(R) * 10, 30>
    texture { pigment { gradient y color_map { [0 rgb <0.6, 0.55, 0.5> * (0.7 + rand(R) * 0.4)] [0.6 rgb <0.6, 0.55, 0.5> * 0.8] [0.62 rgb 0.15] [0.9 rgb 0.15] [0.92 rgb <0.6, 0.55, 0.5> * 0.8] } scale 3 }
      finish { ambient 0 } } }
  #local I = I + 1;
#end
fog { distance 200 color rgb <0.8, 0.82, 0.84> }
