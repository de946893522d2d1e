// A birch grove in summer: white trunks with dark marks, sunlit foliage, grass.
#version 3.7;
global_settings { assumed_gamma 1.0 }
#declare R = seed(Seed);

camera { location <0, 1.6, -6> look_at <0, 3.2, 10> angle 62 }
light_source { <-80, 120, -60> color rgb <1, 0.96, 0.86> * 1.3 }
light_source { <0, 200, 0> color rgb <0.45, 0.55, 0.65> * 0.6 shadowless }
sky_sphere { pigment { gradient y color_map { [0 rgb <0.82, 0.88, 0.92>] [0.4 rgb <0.42, 0.60, 0.85>] } } }

// Birch bark: white, with horizontal dark lenticels and black patches low down.
#declare Bark = texture {
  pigment { gradient y turbulence 0.2
    color_map { [0 rgb 0.90] [0.82 rgb 0.86] [0.86 rgb 0.12] [0.9 rgb 0.85] [1 rgb 0.92] } scale 0.11 }
  finish { diffuse 0.85 ambient 0 }
}
  texture {
  pigment { granite color_map { [0 rgbt 1] [0.55 rgbt 1] [0.6 rgb 0.06] [1 rgb 0.04] } scale <0.35, 0.2, 0.35> }
  finish { diffuse 0.8 ambient 0 }
}

#declare Leaves = texture {
  pigment { granite color_map { [0 rgb <0.16, 0.32, 0.06>] [0.5 rgb <0.30, 0.50, 0.10>] [1 rgb <0.52, 0.66, 0.18>] } scale 0.6 }
  normal { granite 0.8 scale 0.15 }
  finish { diffuse 0.8, 0.3 ambient 0 }
}

#macro Birch(P, H, Rad)
  union {
    cone { 0, Rad, <rand(R) * 0.4 - 0.2, H, rand(R) * 0.4 - 0.2>, Rad * 0.3 texture { Bark } }
    // Leafy crown: clumps of foliage hanging from the upper trunk.
    #local I = 0;
    #while (I < 9)
      #local Y = H * (0.55 + 0.5 * rand(R));
      sphere { <rand(R) * 2.2 - 1.1, Y, rand(R) * 2.2 - 1.1>, 0.6 + rand(R) * 0.8 texture { Leaves } scale <1, 0.8, 1> }
      #local I = I + 1;
    #end
    translate P
  }
#end

#local N = 0;
#while (N < 90)
  #local Z = 1 + pow(rand(R), 0.9) * 45;
  #local X = (rand(R) - 0.5) * (8 + Z * 1.6);
  Birch(<X, 0, Z>, 13 + rand(R) * 7, 0.12 + rand(R) * 0.12)
  #local N = N + 1;
#end

// Summer grass with scattered lighter patches.
plane { y, 0
  texture {
    pigment { granite color_map { [0 rgb <0.14, 0.28, 0.05>] [0.6 rgb <0.30, 0.45, 0.10>] [1 rgb <0.45, 0.55, 0.15>] } scale 0.8 }
    normal { granite 1.2 scale 0.05 }
    finish { diffuse 0.8 ambient 0 }
  }
}
fog { distance 90 color rgb <0.60, 0.70, 0.65> }
