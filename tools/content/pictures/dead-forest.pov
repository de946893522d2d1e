// A dead forest: grey snapped trunks standing over a floor of fallen trees.
#version 3.7;
global_settings { assumed_gamma 1.0 }
#declare R = seed(Seed);

camera { location <0, 1.7, -8> look_at <0, 3, 10> angle 60 }
light_source { <-60, 50, -40> color rgb <1, 0.95, 0.88> * 1.2 }
light_source { <0, 100, 0> color rgb <0.55, 0.58, 0.65> * 0.6 shadowless }
sky_sphere { pigment { gradient y color_map { [0 rgb <0.86, 0.86, 0.84>] [0.4 rgb <0.62, 0.66, 0.72>] } } }

#declare DeadWood = texture {
  pigment { gradient y turbulence 0.6 color_map { [0 rgb <0.55, 0.52, 0.48>] [0.5 rgb <0.36, 0.33, 0.30>] [1 rgb <0.62, 0.60, 0.56>] } scale 0.4 }
  normal { bozo 1.2 scale <0.03, 0.5, 0.03> }
  finish { diffuse 0.8 ambient 0 }
}

// A snag: a bare trunk broken off at a jagged top, with a few stubs of branches.
#macro Snag(P, H, Rad)
  union {
    difference {
      cone { 0, Rad, <0, H, 0>, Rad * 0.6 }
      box { <-1, 0, -1>, <1, 2, 1> rotate <rand(R) * 50 - 25, 0, rand(R) * 50 - 25> translate <0, H - 0.3, 0> }
    }
    #local I = 0;
    #while (I < 4)
      #local Y = H * (0.4 + 0.5 * rand(R));
      cylinder { <0, Y, 0>, <0, Y + 0.3, 0.6 + rand(R)>, Rad * 0.25 rotate y * rand(R) * 360 }
      #local I = I + 1;
    #end
    texture { DeadWood }
    rotate <rand(R) * 8 - 4, 0, rand(R) * 8 - 4>
    translate P
  }
#end

#local N = 0;
#while (N < 60)
  #local Z = rand(R) * 50;
  Snag(<(rand(R) - 0.5) * (10 + 2 * Z), 0, Z>, 3 + rand(R) * 8, 0.12 + rand(R) * 0.15)
  #local N = N + 1;
#end
// Fallen trunks criss-crossing the ground.
#local N = 0;
#while (N < 70)
  #local Z = rand(R) * 40 - 2;
  #local L = 3 + rand(R) * 7;
  cylinder { <-L / 2, 0, 0>, <L / 2, 0, 0>, 0.1 + rand(R) * 0.12
    texture { DeadWood } rotate <0, rand(R) * 180, rand(R) * 12 - 6>
    translate <(rand(R) - 0.5) * (12 + Z), 0.12, Z> }
  #local N = N + 1;
#end
plane { y, 0 texture { pigment { granite color_map { [0 rgb <0.30, 0.26, 0.20>] [0.6 rgb <0.45, 0.40, 0.30>] [1 rgb <0.55, 0.52, 0.40>] } scale 0.5 }
  normal { granite 1 scale 0.1 } finish { ambient 0 } } }
fog { distance 70 color rgb <0.8, 0.8, 0.78> }
