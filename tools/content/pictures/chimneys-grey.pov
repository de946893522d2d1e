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
  pigment { gradient y color_map { [0 rgb <0.74, 0.75, 0.76>] [0.35 rgb <0.50, 0.53, 0.58>] } }
  pigment { bozo turbulence 0.8 octaves 6 omega 0.6 lambda 2.2
    color_map { [0 rgbt <0.80, 0.80, 0.80, 1>] [0.5 rgbt <0.72, 0.72, 0.74, 0.5>] [1 rgbt <0.45, 0.46, 0.50, 0.2>] }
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

// Works buildings along the bottom of the frame: concrete halls with rows of
// dark windows and a gas holder.
#declare Wall = pigment { granite color_map { [0 rgb <0.42, 0.41, 0.39>] [1 rgb <0.34, 0.33, 0.31>] } scale 0.4 }
#declare Panes = pigment { gradient x color_map { [0 rgb <0.38, 0.37, 0.35>] [0.18 rgb <0.38, 0.37, 0.35>]
  [0.18 rgb <0.07, 0.08, 0.09>] [0.92 rgb <0.1, 0.11, 0.12>] [0.92 rgb <0.38, 0.37, 0.35>] } scale 1.6 }
#declare Windows = pigment { gradient y pigment_map { [0 Wall] [0.55 Wall] [0.55 Panes] [0.82 Panes] [0.82 Wall] } scale 2.4 }
#declare Hall = texture { pigment { Windows } normal { bumps 0.2 scale 0.5 } finish { diffuse 0.7 ambient 0 } }
#declare Roof = texture { pigment { rgb <0.2, 0.2, 0.21> } finish { diffuse 0.7 ambient 0 } }
union {
  box { <-34, 0, 8>, <-5, 7, 14> texture { Hall } }
  box { <-6, 0, 10>, <12, 11, 18> texture { Hall } }
  box { <10, 0, 12>, <34, 6, 20> texture { Hall } }
  box { <-14, 0, 14>, <-4, 15, 24> texture { Hall } }
  box { <-34.5, 7, 7.5>, <-4.5, 7.6, 14.5> texture { Roof } }
  box { <-6.5, 11, 9.5>, <12.5, 11.6, 18.5> texture { Roof } }
  cylinder { <24, 0, 24>, <24, 12, 24>, 6 texture { pigment { rgb <0.36, 0.37, 0.36> } finish { ambient 0 } } }
}
plane { y, 0 pigment { rgb <0.12, 0.12, 0.11> } finish { ambient 0 } }
