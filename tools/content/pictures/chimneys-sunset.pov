// Factory chimneys pouring smoke against an orange evening sky.
#version 3.7;
global_settings { assumed_gamma 1.0 }
#declare SmokeLit = rgb <0.55, 0.36, 0.24>;
#declare SmokeDark = rgb <0.55, 0.6, 0.7>;
#include "chimneys.inc"

camera { location <0, 4, -70> look_at <2, 24, 0> angle 50 }
light_source { <300, 60, 400> color rgb <1, 0.6, 0.3> }
sky_sphere { pigment { gradient y color_map {
  [0.00 rgb <1.00, 0.55, 0.16>] [0.08 rgb <0.95, 0.42, 0.12>] [0.25 rgb <0.55, 0.22, 0.12>] [0.45 rgb <0.25, 0.12, 0.10>] } } }

#declare Dark = texture { pigment { rgb 0.03 } finish { diffuse 0.3 ambient 0 } }
union {
  Stack(<-12, 0, 14>, 44, 1.8, false)
  Stack(<-4, 0, 22>, 52, 2.2, false)
  Stack(<6, 0, 18>, 40, 1.6, false)
  texture { Dark }
}
Plume(<-12, 44, 14>, 26, 14, 1.6, 5, 1.2)
Plume(<-4, 52, 22>, 30, 14, 2.0, 5, 1.2)
Plume(<6, 40, 18>, 24, 12, 1.4, 5, 1.1)
union {
  box { <-40, 0, 10>, <-8, 9, 16> }
  box { <-10, 0, 12>, <14, 13, 20> }
  box { <12, 0, 10>, <40, 7, 20> }
  cylinder { <18, 0, 8>, <18, 14, 8>, 4 }
  cylinder { <27, 0, 8>, <27, 14, 8>, 4 }
  texture { Dark }
}
plane { y, 0 texture { Dark } }
