// Factory chimneys pouring smoke against an orange evening sky.
#version 3.7;
global_settings { assumed_gamma 1.0 }
#declare SmokeLit = rgb <0.50, 0.26, 0.12>;
#declare SmokeDark = rgb <0.45, 0.55, 0.7>;
#include "chimneys.inc"

camera { location <0, 2, -70> look_at <2, 27, 0> angle 50 }
light_source { <300, 60, 400> color rgb <1, 0.6, 0.3> }
// Orange evening sky; the low sun glows through the haze at the right.
sky_sphere {
  pigment { gradient y color_map {
    [0.00 rgb <1.00, 0.62, 0.20>] [0.10 rgb <0.98, 0.48, 0.12>] [0.30 rgb <0.80, 0.30, 0.08>] [0.55 rgb <0.45, 0.16, 0.07>] } }
  pigment { spherical poly_wave 3 color_map { [0 rgbt 1] [0.6 rgbt <1, 0.8, 0.5, 0.6>] [0.97 rgbt <1, 0.95, 0.8, 0>] [1 rgb <1, 1, 0.9>] }
    scale 0.35 translate <0.42, 0.08, 0.9> }
}

#declare Dark = texture { pigment { rgb 0.03 } finish { diffuse 0.3 ambient 0 } }
union {
  Stack(<-12, 0, 14>, 44, 1.8, false)
  Stack(<-4, 0, 22>, 52, 2.2, false)
  Stack(<6, 0, 18>, 40, 1.6, false)
  texture { Dark }
}
Plume(<-12, 44, 14>, 70, 2.6, 2.2, 0.24, 1.4)
Plume(<-4, 52, 22>, 70, 3.0, 2.8, 0.24, 1.5)
Plume(<6, 40, 18>, 60, 2.4, 1.9, 0.24, 1.3)
union {
  box { <-40, 0, 10>, <-8, 9, 16> }
  box { <-10, 0, 12>, <14, 13, 20> }
  box { <12, 0, 10>, <40, 7, 20> }
  cylinder { <18, 0, 8>, <18, 14, 8>, 4 }
  cylinder { <27, 0, 8>, <27, 14, 8>, 4 }
  // pipe bridges, a cooling tower's shoulder and small vent stacks
  cylinder { <-30, 11, 9>, <-8, 11, 9>, 0.5 }
  cylinder { <14, 10, 9>, <30, 10, 9>, 0.5 }
  cylinder { <-22, 9, 12>, <-22, 19, 12>, 0.5 }
  cylinder { <-19, 9, 12>, <-19, 17, 12>, 0.4 }
  cylinder { <33, 7, 14>, <33, 21, 14>, 0.35 }
  box { <0, 13, 13>, <3, 18, 16> }
  texture { Dark }
}
plane { y, 0 texture { Dark } }
