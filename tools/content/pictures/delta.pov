// Aerial view of a forested river delta, seen from a low flying aircraft.
#version 3.7;
global_settings { assumed_gamma 1.0 max_trace_level 6 }

camera { perspective location <0.4, 5.0, 5.8> look_at <0, 0, -0.6> angle 62 }
light_source { <-40, 25, -30> color rgb <1.0, 0.95, 0.85> * 1.5 }
light_source { <0, 50, 0> color rgb <0.35, 0.42, 0.55> shadowless }

sky_sphere { pigment { gradient y color_map { [0 rgb <0.72, 0.78, 0.84>] [0.3 rgb <0.45, 0.58, 0.78>] } } }

#declare Level = 0.16;
#declare Relief = 0.25;

// The land: forest canopy as a mottle of crowns over the painted land colours.
height_field {
  png "delta_height.png" smooth
  translate <-0.5, 0, -0.5>
  scale <12, Relief, 12>
  texture {
    pigment { image_map { png "delta_colour.png" interpolate 2 } rotate x * 90 translate <-0.5, 0, -0.5> scale 12 }
    normal { crackle 1.2 scale 0.045 turbulence 0.3 }
    finish { diffuse 0.8 ambient 0 specular 0.02 }
  }
  texture {
    pigment { crackle color_map { [0 rgbt <0.02, 0.05, 0.02, 0.2>] [0.2 rgbt <0.05, 0.1, 0.03, 0.7>] [0.45 rgbt 1] } scale 0.045 }
    finish { diffuse 0.8 ambient 0 }
  }
}

// Water: the silt colours of the arms and the sea, with a faint ripple.
plane { y, Level * Relief
  #declare Ripple = normal { bumps 0.06 scale <0.3, 1, 0.08> turbulence 0.6 }
  #declare Wet = finish { diffuse 0.7 ambient 0 specular 0.3 roughness 0.02 reflection { 0.02, 0.12 } }
  // The silt colours within the mapped area, open sea beyond it; one finish
  // for both, so that the map's edge does not show.
  texture {
    pigment { pigment_pattern { boxed scale <6, 10, 6> }
      pigment_map {
        [0 rgb <0.013, 0.040, 0.064>]
        [0.001 image_map { png "delta_water.png" interpolate 2 } rotate x * 90 translate <-0.5, 0, -0.5> scale 12]
      } }
    normal { Ripple }
    finish { Wet }
  }
  interior { ior 1.33 }
}

fog { fog_type 1 distance 70 color rgb <0.60, 0.68, 0.78> }
