// A dead forest: grey snapped trunks standing over a floor of fallen trees.
#version 3.7;
global_settings { assumed_gamma 1.0 }
#declare R = seed(Seed);

camera { location <0, 1.9, -8> look_at <0, 2.4, 10> angle 62 }
light_source { <-60, 45, -30> color rgb <1, 0.94, 0.85> * 1.3 }
light_source { <0, 100, 0> color rgb <0.55, 0.58, 0.65> * 0.6 shadowless }
sky_sphere {
  pigment { gradient y color_map { [0 rgb <0.74, 0.74, 0.72>] [0.3 rgb <0.42, 0.48, 0.58>] } }
  pigment { bozo turbulence 0.8 octaves 6 omega 0.6 lambda 2.2
    color_map { [0 rgbt <0.85, 0.85, 0.84, 0.7>] [0.45 rgbt <0.68, 0.68, 0.7, 0.3>] [0.7 rgbt <0.46, 0.47, 0.5, 0.1>] [1 rgbt <0.32, 0.33, 0.37, 0>] }
    scale <0.3, 0.08, 0.3> }
}

// Weathered wood: silver-grey where the bark has fallen away, dark where it clings.
#declare DeadWood = texture {
  pigment { bozo turbulence 0.6 color_map { [0 rgb <0.50, 0.47, 0.43>] [0.55 rgb <0.38, 0.35, 0.31>] [0.6 rgb <0.14, 0.11, 0.09>] [1 rgb <0.18, 0.14, 0.1>] }
    scale <0.15, 0.6, 0.15> }
  normal { bozo 1.4 scale <0.02, 0.4, 0.02> }
  finish { diffuse 0.8 ambient 0 }
}

// A dead branch with a couple of twigs, pointing up and out.
#macro Branch(Base, Dir, L, Rad)
  #local Tip = Base + Dir * L;
  cone { Base, Rad, Tip, Rad * 0.2 }
  #local J = 0;
  #while (J < 2)
    #local P = Base + Dir * L * (0.4 + 0.3 * rand(R));
    cone { P, Rad * 0.35, P + vnormalize(Dir + <rand(R) - 0.5, 0.6, rand(R) - 0.5>) * L * 0.4, 0.005 }
    #local J = J + 1;
  #end
#end

// A snag: a bare, slightly bent trunk snapped off at a splintered top.
#macro Snag(P, H, Rad)
  #local Bend = <rand(R) - 0.5, 0, rand(R) - 0.5> * H * 0.05;
  union {
    cone { 0, Rad * 1.3, <0, 0.4, 0>, Rad }
    cone { <0, 0.4, 0>, Rad, <0, H * 0.5, 0> + Bend, Rad * 0.75 }
    difference {
      cone { <0, H * 0.5, 0> + Bend, Rad * 0.75, <0, H, 0>, Rad * 0.5 }
      box { <-1, 0, -1>, <1, 3, 1> rotate <rand(R) * 70 - 35, 0, rand(R) * 70 - 35> translate <0, H - 0.2, 0> }
      // splinters
      cone { <0, H + 0.1, 0>, Rad, <0, H - 0.7, 0>, 0 translate <Rad * 0.5, 0, 0> }
    }
    #local I = 0;
    #while (I < 6)
      #local Y = H * (0.35 + 0.55 * rand(R));
      #local A = rand(R) * 2 * pi;
      Branch(<0, Y, 0>, vnormalize(<cos(A), 0.5 + rand(R) * 0.8, sin(A)>), 0.5 + rand(R) * 1.6 * (1.1 - Y / H), Rad * 0.22)
      #local I = I + 1;
    #end
    texture { DeadWood }
    rotate <rand(R) * 10 - 5, rand(R) * 360, rand(R) * 10 - 5>
    translate P
  }
#end

#local N = 0;
#while (N < 75)
  #local Z = rand(R) * 55;
  Snag(<(rand(R) - 0.5) * (12 + 2 * Z), 0, Z>, 3 + rand(R) * 9, 0.1 + rand(R) * 0.14)
  #local N = N + 1;
#end

// Fallen trunks lying across one another, some with their root plates torn up.
#local N = 0;
#while (N < 90)
  #local Z = rand(R) * 40 - 3;
  #local L = 2 + rand(R) * 6;
  #local Rad = 0.08 + rand(R) * 0.13;
  union {
    cone { <0, 0, 0>, Rad, <L, 0, 0>, Rad * 0.5 }
    #if (rand(R) < 0.35)
      cylinder { <-0.05, 0, 0>, <0.05, 0, 0>, Rad * 5 scale <1, 1, 1> texture { pigment { granite color_map { [0 rgb <0.2, 0.16, 0.1>] [1 rgb <0.35, 0.28, 0.2>] } scale 0.1 } normal { granite 2 scale 0.1 } finish { ambient 0 } } }
    #end
    #local K = 0;
    #while (K < 3)
      #local Px = L * (0.3 + 0.6 * rand(R));
      cone { <Px, 0, 0>, Rad * 0.25, <Px + 0.3, 0.3 + rand(R) * 0.6, rand(R) - 0.5>, 0.01 }
      #local K = K + 1;
    #end
    texture { DeadWood }
    rotate <rand(R) * 30, 0, rand(R) * 10 - 3>
    rotate y * rand(R) * 180
    translate <(rand(R) - 0.5) * (14 + Z), Rad * 0.9, Z>
  }
  #local N = N + 1;
#end

// Forest floor: dry grass and bare earth, strewn with broken wood.
plane { y, 0 texture { pigment { granite turbulence 0.5 color_map { [0 rgb <0.22, 0.18, 0.12>] [0.5 rgb <0.38, 0.32, 0.2>] [0.8 rgb <0.45, 0.40, 0.24>] [1 rgb <0.28, 0.30, 0.14>] } scale 0.8 }
  normal { granite 1.2 scale 0.08 } finish { ambient 0 } } }
// Haze low among the trunks; the sky above stays clear.
fog { fog_type 2 distance 90 fog_offset 0 fog_alt 4 color rgb <0.72, 0.72, 0.72> }
