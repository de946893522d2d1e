// A pipe in a stream bank discharging foul grey sewage onto the bank and into
// the stream below it.
#version 3.7;
global_settings { assumed_gamma 1.0 max_trace_level 8 }
#include "functions.inc"
#declare R = seed(Seed);

camera { location <2.6, 1.75, -4.6> look_at <-0.2, 0.2, 1> angle 56 }
light_source { <-30, 45, -25> color rgb <1, 0.95, 0.86> * 1.3 }
light_source { <0, 100, 0> color rgb <0.5, 0.56, 0.66> * 0.6 shadowless }
sky_sphere {
  pigment { gradient y color_map { [0 rgb <0.78, 0.82, 0.86>] [0.25 rgb <0.38, 0.52, 0.75>] } }
  pigment { bozo turbulence 0.7 octaves 6 color_map { [0 rgbt <1, 1, 1, 1>] [0.5 rgbt <1, 1, 1, 1>] [0.7 rgb 0.95] [1 rgb 0.75] } scale <0.3, 0.08, 0.3> }
}

// The bank: a steep earth slope behind, rising from the stream in front.
#declare Slope = function { 1.7 * max(0, min(1, (z - 0.1) / 1.6)) + 0.12 * f_noise3d(x * 1.5, 0, z * 1.5) - 0.5 }
#declare Earth = texture {
  pigment { granite turbulence 0.4 color_map { [0 rgb <0.14, 0.11, 0.07>] [0.5 rgb <0.26, 0.2, 0.13>] [1 rgb <0.36, 0.3, 0.2>] } scale 0.3 }
  normal { granite 1.2 scale 0.05 } finish { ambient 0 } }
// Grey slime stains the bank below the pipe's mouth.
#declare Slime = texture {
  pigment { bozo turbulence 0.6 color_map { [0 rgb <0.08, 0.08, 0.06>] [1 rgb <0.16, 0.15, 0.11>] } scale 0.15 }
  normal { bumps 0.3 scale 0.03 } finish { specular 0.15 roughness 0.05 ambient 0 } }
isosurface { function { y - Slope(x, 0, z) } contained_by { box { <-14, -1, -3>, <14, 3, 14> } } max_gradient 2.5
  texture { pigment_pattern { cylindrical scale <1.1, 1, 1> rotate x * 90 translate <0, 0, 0> }
    texture_map { [0 Earth] [0.25 Slime] } } }

// Weeds and grass on the bank, kept off the slime channel.
#local I = 0;
#while (I < 45000)
  #local X = rand(R) * 12 - 6;
  #local Z = rand(R) * 6 - 0.2;
  #local Y = Slope(X, 0, Z);
  #if (Y > -0.2 & abs(X) > 0.5 + rand(R) * 0.4)
    #local H = 0.08 + rand(R) * 0.25;
    #local G = rand(R);
    cone { <X, Y - 0.02, Z>, 0.006, <X + (rand(R) - 0.5) * 0.2, Y + H, Z + (rand(R) - 0.5) * 0.2>, 0
      texture { pigment { rgb <0.08 + G * 0.22, 0.18 + G * 0.22, 0.03 + G * 0.06> } finish { diffuse 0.8 ambient 0 } } }
  #end
  #local I = I + 1;
#end

// The pipe: concrete, chipped and stained, jutting out of the bank.
#declare PipeAt = <0, 0.75, 1.05>;
union {
  difference {
    cylinder { <0, 0, -0.3>, <0, 0, 3>, 0.42 }
    cylinder { <0, 0, -0.4>, <0, 0, 3.1>, 0.34 }
  }
  difference { cylinder { <0, 0, -0.3>, <0, 0, -0.1>, 0.47 } cylinder { <0, 0, -0.4>, <0, 0, 0>, 0.34 } }
  texture { pigment { granite color_map { [0 rgb 0.32] [0.5 rgb 0.42] [0.8 rgb <0.3, 0.27, 0.2>] [1 rgb <0.18, 0.16, 0.1>] } scale 0.15 }
    normal { granite 0.7 scale 0.04 } finish { ambient 0 } }
  translate PipeAt
}
// The outflow: a murky jet falling from the pipe, then spreading in the stream.
// Murky, half-clear water with pale aerated streaks running down the fall.
#declare Sewage = texture {
  pigment { bozo turbulence 0.3 color_map { [0 rgbf <0.38, 0.33, 0.22, 0.6>] [0.7 rgbf <0.46, 0.41, 0.30, 0.5>] [1 rgbf <0.58, 0.54, 0.44, 0.35>] } scale <0.1, 0.9, 0.1> }
  normal { bumps 0.3 scale <0.06, 0.8, 0.06> }
  finish { specular 0.8 roughness 0.008 reflection { 0.03, 0.2 fresnel } ambient 0 } }
  texture {
  pigment { bozo turbulence 0.3 color_map { [0 rgbt 1] [0.62 rgbt 1] [0.75 rgbt <0.8, 0.78, 0.7, 0.5>] [1 rgbt <0.88, 0.86, 0.8, 0.2>] } scale <0.03, 0.7, 0.03> }
  finish { diffuse 0.8 ambient 0 } }
sphere_sweep { b_spline 6,
  PipeAt + <0, 0, 0.2>, 0.28, PipeAt + <0, -0.05, -0.3>, 0.3, PipeAt + <0, -0.3, -0.6>, 0.3,
  PipeAt + <0, -0.75, -0.8>, 0.32, PipeAt + <0, -1.2, -0.9>, 0.38, PipeAt + <0, -1.5, -0.95>, 0.45
  texture { Sewage } interior { ior 1.33 } }

// Foam and scum where the jet lands, drawn out downstream in streaks.
#declare FoamAt = <PipeAt.x, -0.3, PipeAt.z - 0.95>;
#declare FoamNoise = function { pattern { bozo turbulence 0.7 octaves 6 scale <0.35, 1, 0.08> } }
#declare FX = FoamAt.x;
#declare FZ = FoamAt.z;
#declare FoamFade = function { max(0, 1 - sqrt(pow(max(0, x - FX) / 7 + max(0, FX - x) / 0.5, 2) + pow((z - FZ + 0.08 * (x - FX)) / 0.7, 2))) }
box { <FoamAt.x - 3, -0.299, FoamAt.z - 4>, <FoamAt.x + 10, -0.29, FoamAt.z + 0.6>
  texture { pigment { function { max(0, min(0.999, FoamFade(x, y, z) * 0.9 + FoamNoise(x, y, z) * 0.6 - 0.35)) }
    color_map { [0 rgbt 1] [0.48 rgbt 1] [0.56 rgbt <0.42, 0.40, 0.33, 0.4>] [0.7 rgb <0.55, 0.53, 0.45>] [1 rgb <0.70, 0.68, 0.60>] } }
    normal { bumps 0.6 scale 0.02 } finish { diffuse 0.8 ambient 0 } } }

// The stream: turbid brown water flowing to the right.
plane { y, -0.3 texture {
  pigment { bozo turbulence 1 color_map { [0 rgb <0.10, 0.09, 0.05>] [0.6 rgb <0.16, 0.14, 0.09>] [1 rgb <0.30, 0.28, 0.22>] } scale <1.5, 1, 0.3> }
  normal { ripples 0.25 scale 0.25 turbulence 0.6 }
  finish { specular 0.5 roughness 0.01 reflection { 0.04, 0.4 fresnel } ambient 0 } }
  interior { ior 1.33 } }

// A line of trees and bushes along the field beyond the bank, each its own size and green.
#local I = 0;
#while (I < 140)
  #local X = rand(R) * 60 - 30;
  #local Z = 24 + rand(R) * 12;
  #local H = 1.5 + rand(R) * 2.5;
  #local G = rand(R);
  union {
    cylinder { <0, 0, 0>, <0, H * 0.5, 0>, 0.05 + H * 0.02 texture { pigment { rgb <0.12, 0.09, 0.06> } finish { ambient 0 } } }
    #local K = 0;
    #while (K < 12)
      sphere { <rand(R) - 0.5, 0.45 + rand(R) * 0.55, rand(R) - 0.5> * H * <0.9, 1, 0.9>, H * (0.12 + rand(R) * 0.12) }
      #local K = K + 1;
    #end
    texture { pigment { bozo turbulence 0.8 color_map { [0 rgb <0.04 + G * 0.05, 0.1 + G * 0.08, 0.03>] [1 rgb <0.12 + G * 0.08, 0.22 + G * 0.1, 0.06>] } scale 0.15 }
      normal { granite 1.5 scale 0.2 } finish { ambient 0 } }
    translate <X, Slope(X, 0, Z) - 0.05, Z>
  }
  #local I = I + 1;
#end
