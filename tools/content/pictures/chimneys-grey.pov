// Factory chimneys pouring smoke into a grey winter sky.
#version 3.7;
global_settings { assumed_gamma 1.0 }
#declare SmokeLit = rgb <0.95, 0.94, 0.92>;
#declare SmokeDark = rgb <0.45, 0.45, 0.47>;
#include "chimneys.inc"

camera { location <0, 4, -75> look_at <6, 26, 0> angle 55 }
light_source { <-200, 300, -300> color rgb <1, 0.97, 0.92> * 1.3 }
light_source { <0, 300, -100> color rgb <0.45, 0.5, 0.6> shadowless media_interaction off }
sky_sphere { pigment { gradient y color_map { [0 rgb <0.78, 0.80, 0.82>] [0.35 rgb <0.55, 0.60, 0.68>] } } }

Stack(<-9, 0, 12>, 38, 1.6, true)
Stack(<-2, 0, 20>, 46, 2.0, true)
Stack(<7, 0, 16>, 34, 1.4, false)
Stack(<15, 0, 26>, 30, 1.3, false)
Plume(<-9, 38, 12>, 26, 14, 1.4, 5, 1.0)
Plume(<-2, 46, 20>, 30, 14, 1.8, 5, 1.0)
Plume(<7, 34, 16>, 24, 12, 1.2, 5, 0.9)
Plume(<15, 30, 26>, 22, 12, 1.1, 5, 0.8)

// Works buildings along the bottom of the frame.
#declare Building = texture { pigment { rgb <0.42, 0.40, 0.38> } finish { diffuse 0.7 ambient 0 } }
union {
  box { <-30, 0, 8>, <-5, 7, 14> }
  box { <-6, 0, 10>, <12, 10, 18> }
  box { <10, 0, 12>, <30, 6, 20> }
  box { <-14, 0, 14>, <-4, 13, 24> }
  texture { Building }
}
plane { y, 0 pigment { rgb <0.35, 0.34, 0.32> } finish { ambient 0 } }
