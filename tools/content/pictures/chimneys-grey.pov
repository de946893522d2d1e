// Factory chimneys pouring smoke into a grey winter sky.
#version 3.7;
global_settings { assumed_gamma 1.0 }
#declare SmokeLit = rgb <0.80, 0.78, 0.74>;
#declare SmokeDark = rgb <0.50, 0.52, 0.56>;
#include "chimneys.inc"

camera { location <0, 4, -75> look_at <6, 26, 0> angle 55 }
light_source { <-200, 300, -300> color rgb <1, 0.97, 0.92> * 1.3 }
light_source { <0, 300, -100> color rgb <0.45, 0.5, 0.6> shadowless media_interaction off }
// Low overcast: soft grey cloud banks over a paler horizon.
sky_sphere {
  pigment { gradient y color_map { [0 rgb <0.72, 0.73, 0.74>] [0.35 rgb <0.44, 0.48, 0.55>] } }
  pigment { bozo turbulence 0.8 octaves 6 omega 0.6 lambda 2.2
    color_map { [0 rgbt <0.82, 0.82, 0.82, 0.6>] [0.45 rgbt <0.7, 0.7, 0.72, 0.3>] [0.7 rgbt <0.5, 0.51, 0.55, 0.1>] [1 rgbt <0.36, 0.37, 0.41, 0>] }
    scale <0.3, 0.08, 0.3> }
}

Stack(<-9, 0, 12>, 38, 1.6, true)
Stack(<-2, 0, 20>, 46, 2.0, true)
Stack(<7, 0, 16>, 34, 1.4, false)
Stack(<15, 0, 26>, 30, 1.3, false)
Plume(<-9, 38, 12>, 70, 2.4, 1.9, 0.24, 1.2)
Plume(<-2, 46, 20>, 70, 2.8, 2.4, 0.24, 1.3)
Plume(<7, 34, 16>, 60, 2.2, 1.6, 0.24, 1.1)
Plume(<15, 30, 26>, 55, 2.0, 1.4, 0.22, 0.9)

// Works buildings along the bottom of the frame: concrete halls, each with its
// own window grid (some panes dark, some grey with dirt, some broken), a gas
// holder, pipe bridges, and a yard with a railway siding in front.
#declare Roof = texture { pigment { rgb <0.2, 0.2, 0.21> } finish { diffuse 0.7 ambient 0 } }
#macro Hall(X0, X1, Z0, Z1, H, Tone)
  union {
    box { <X0, 0, Z0>, <X1, H, Z1> texture { pigment { granite color_map { [0 rgb Tone * 1.08] [1 rgb Tone * 0.9] } scale <0.6, 2, 0.6> }
      normal { bumps 0.25 scale 0.4 } finish { diffuse 0.75 ambient 0 } } }
    box { <X0 - 0.4, H, Z0 - 0.4>, <X1 + 0.4, H + 0.6, Z1 + 0.4> texture { Roof } }
    #local Bay = 1.6 + rand(R) * 1.4;
    #local Rows = max(1, int((H - 2) / (2.2 + rand(R) * 1.2)));
    #local Step = (H - 1.5) / Rows;
    #local Glaze = Step * (0.4 + rand(R) * 0.25);
    #local X = X0 + 0.8;
    #while (X + Bay * 0.7 < X1 - 0.5)
      #local F = 0;
      #while (F < Rows)
        #local K = rand(R);
        box { <X, 1.2 + F * Step, Z0 - 0.08>, <X + Bay * 0.7, 1.2 + F * Step + Glaze, Z0 + 0.1>
          texture { pigment { rgb (K < 0.55 ? <0.06, 0.07, 0.08> : (K < 0.9 ? <0.32, 0.33, 0.32> : <0.02, 0.02, 0.02>)) * (0.8 + rand(R) * 0.4) }
            finish { specular 0.5 roughness 0.01 reflection (K < 0.9 ? 0.12 : 0) ambient 0 } } }
        #local F = F + 1;
      #end
      #local X = X + Bay;
    #end
    // roof vents
    #local V = X0 + 2;
    #while (V < X1 - 2)
      box { <V, H + 0.6, (Z0 + Z1) / 2 - 0.6>, <V + 1, H + 1.4 + rand(R), (Z0 + Z1) / 2 + 0.6> texture { Roof } }
      #local V = V + 4 + rand(R) * 5;
    #end
  }
#end
Hall(-34, -5, 8, 14, 7, <0.42, 0.41, 0.39>)
Hall(-6, 12, 10, 18, 11, <0.48, 0.46, 0.42>)
Hall(10, 34, 12, 20, 6, <0.38, 0.38, 0.37>)
Hall(-14, -4, 14, 24, 15, <0.44, 0.42, 0.4>)
cylinder { <24, 0, 24>, <24, 12, 24>, 6 texture { pigment { gradient y color_map { [0 rgb <0.36, 0.37, 0.36>] [0.9 rgb <0.36, 0.37, 0.36>] [0.9 rgb <0.25, 0.26, 0.25>] [1 rgb <0.25, 0.26, 0.25>] } scale 1.5 }
  normal { gradient y 0.2 scale 1.5 } finish { ambient 0 } } }
cylinder { <-5, 6, 9>, <10, 6, 11>, 0.35 texture { pigment { rgb <0.5, 0.46, 0.4> } finish { specular 0.2 ambient 0 } } }
cylinder { <12, 4.5, 13>, <20, 4.5, 18>, 0.3 texture { pigment { rgb <0.45, 0.32, 0.2> } finish { ambient 0 } } }

plane { y, 0 texture {
  pigment { granite color_map { [0 rgb <0.1, 0.1, 0.09>] [0.6 rgb <0.17, 0.16, 0.15>] [1 rgb <0.22, 0.21, 0.19>] } scale 0.6 }
  normal { granite 0.6 scale 0.3 } finish { ambient 0 } } }
#local I = 0;
#while (I < 60)
  box { <-60 + I * 2, 0, -0.4>, <-59.4 + I * 2, 0.15, 2.4> texture { pigment { rgb <0.22, 0.17, 0.12> * (0.7 + rand(R) * 0.5) } finish { ambient 0 } } }
  #local I = I + 1;
#end
union {
  box { <-60, 0.15, 0.3>, <60, 0.3, 0.4> }
  box { <-60, 0.15, 1.6>, <60, 0.3, 1.7> }
  texture { pigment { rgb <0.3, 0.22, 0.16> } finish { specular 0.6 roughness 0.01 metallic ambient 0 } } }
