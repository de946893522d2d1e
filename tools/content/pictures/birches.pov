// A birch grove in summer: white trunks with dark marks, sunlit foliage, grass.
#version 3.7;
global_settings { assumed_gamma 1.0 max_trace_level 12 }
#declare R = seed(Seed);

camera { location <0, 1.5, -6> look_at <0, 3.6, 10> angle 64 }
light_source { <-80, 110, -40> color rgb <1, 0.95, 0.84> * 1.5 }
light_source { <0, 200, 0> color rgb <0.42, 0.52, 0.62> * 1.1 shadowless }
// Skylight bouncing off the meadow beyond the camera lifts the shaded sides.
light_source { <20, 10, -100> color rgb <0.45, 0.5, 0.45> shadowless }
sky_sphere { pigment { gradient y color_map { [0 rgb <0.78, 0.86, 0.92>] [0.4 rgb <0.36, 0.55, 0.85>] } } }

// Birch bark: chalk white with short dark lenticels across the trunk, black
// patches, and a dark fissured foot.
#declare Bark = texture {
  pigment { gradient y color_map { [0 rgb 0.06] [0.04 rgb 0.15] [0.1 rgb 0.85] [1 rgb 0.9] } scale 12 }
  finish { diffuse 0.85 ambient 0 }
}
texture {
  pigment { bumps color_map { [0 rgbt 1] [0.68 rgbt 1] [0.72 rgb 0.05] [1 rgb 0.03] } scale <0.05, 0.007, 0.05> }
  finish { diffuse 0.8 ambient 0 }
}
texture {
  pigment { bozo turbulence 0.5 color_map { [0 rgbt 1] [0.72 rgbt 1] [0.74 rgb 0.04] [1 rgb 0.06] } scale <0.1, 0.06, 0.1> }
  finish { diffuse 0.8 ambient 0 }
}

// Foliage clusters: leafy masses with gaps that let the light through.
#declare LeafGreens = array[3] { <0.10, 0.26, 0.03>, <0.16, 0.34, 0.04>, <0.22, 0.40, 0.06> }
#macro Leaves(C)
  texture {
    pigment { crackle form <1, 0, 0> color_map { [0 rgb C * 0.6] [0.25 rgb C] [0.38 rgb C * 1.4] [0.39 rgbt 1] [1 rgbt 1] } scale 0.06 turbulence 0.3 }
    normal { crackle 1 scale 0.06 }
    finish { diffuse 0.8, 0.35 specular 0.2 roughness 0.05 ambient 0 }
  }
#end

#macro Birch(P, H, Rad)
  #local Lean = <rand(R) * 0.8 - 0.4, H, rand(R) * 0.8 - 0.4>;
  union {
    cone { 0, Rad, Lean, Rad * 0.25 texture { Bark } }
    // Slender branches and the leaf clusters hanging from them.
    #local I = 0;
    #while (I < 26)
      #local T = 0.5 + 0.5 * rand(R);
      #local Base = Lean * T;
      #local A = rand(R) * 360;
      #local L = (1.0 - T) * 4 + 0.6;
      #local Tip = Base + vrotate(<L, L * 0.35, 0>, y * A);
      cylinder { Base, Tip, Rad * 0.12 texture { pigment { rgb 0.25 } finish { ambient 0 } } }
      sphere { Tip - y * 0.3, 0.45 + rand(R) * 0.5 scale <1, 1.3, 1> Leaves(LeafGreens[int(rand(R) * 2.99)]) }
      sphere { (Base + Tip) / 2 - y * 0.2, 0.35 + rand(R) * 0.4 Leaves(LeafGreens[int(rand(R) * 2.99)]) }
      #local I = I + 1;
    #end
    translate P
  }
#end

#local N = 0;
#while (N < 110)
  #local Z = 1 + pow(rand(R), 0.9) * 55;
  #local X = (rand(R) - 0.5) * (8 + Z * 1.6);
  Birch(<X, 0, Z>, 14 + rand(R) * 8, 0.11 + rand(R) * 0.12)
  #local N = N + 1;
#end

// Summer grass, brighter where sun falls through, with a sprinkle of flowers.
plane { y, 0
  texture {
    pigment { granite turbulence 0.4 color_map { [0 rgb <0.06, 0.16, 0.02>] [0.45 rgb <0.14, 0.30, 0.04>] [0.7 rgb <0.22, 0.38, 0.07>] [1 rgb <0.36, 0.44, 0.12>] } scale 1.5 }
    normal { granite 1.5 scale 0.03 }
    finish { diffuse 0.8 ambient 0 }
  }
  texture {
    pigment { crackle color_map { [0 rgb <0.9, 0.9, 0.7>] [0.04 rgbt 1] } scale 0.05 }
    finish { diffuse 0.8 ambient 0 }
  }
}
// Summer haze between the trunks; the sky above stays clear.
fog { fog_type 2 distance 120 fog_offset 0 fog_alt 8 color rgb <0.62, 0.72, 0.70> }
