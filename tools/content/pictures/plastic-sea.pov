// A small boat on a sea surface covered with floating plastic bottles and litter.
#version 3.7;
global_settings { assumed_gamma 1.0 }
#declare R = seed(Seed);

camera { location <0, 3.2, -7> look_at <0, 0, 6> angle 60 }
light_source { <-60, 80, -40> color rgb <1, 0.97, 0.9> * 1.35 }
light_source { <0, 100, 0> color rgb <0.5, 0.58, 0.7> * 0.5 shadowless }
sky_sphere { pigment { gradient y color_map { [0 rgb <0.82, 0.86, 0.88>] [0.3 rgb <0.45, 0.60, 0.82>] } } }

#declare Colours = array[7] { <0.75, 0.85, 0.9>, <0.3, 0.6, 0.35>, <0.55, 0.75, 0.85>, <0.9, 0.9, 0.88>,
                              <0.55, 0.35, 0.15>, <0.85, 0.2, 0.15>, <0.2, 0.35, 0.7> }
// A plastic bottle lying on the water: body, shoulder, neck and cap.
#macro Bottle(C)
  union {
    cylinder { <-0.1, 0, 0>, <0.07, 0, 0>, 0.035 }
    cone { <0.07, 0, 0>, 0.035, <0.11, 0, 0>, 0.013 }
    cylinder { <0.11, 0, 0>, <0.13, 0, 0>, 0.014 pigment { rgb Colours[int(rand(R) * 6.99)] } }
    texture { pigment { rgbf <C.x, C.y, C.z, 0.35> } finish { specular 0.7 roughness 0.01 reflection 0.06 ambient 0 } }
  }
#end
// A crumpled bag or wrapper: a flattened lumpy blob.
#macro Bag(C)
  sphere { 0, 1 scale <0.12, 0.015, 0.09> normal { bumps 1 scale 0.03 }
    texture { pigment { rgb C } finish { specular 0.3 ambient 0 } } rotate y * rand(R) * 360 }
#end

#local I = 0;
#while (I < 5000)
  #local Z = -4 + pow(rand(R), 0.8) * 50;
  #local X = (rand(R) - 0.5) * (10 + Z * 1.3);
  #local C = Colours[int(rand(R) * 6.99)];
  object { #if (rand(R) < 0.75) Bottle(C) #else Bag(C) #end
    rotate <rand(R) * 20 - 10, rand(R) * 360, 0> scale 1.6 translate <X, 0.02, Z> }
  #local I = I + 1;
#end

// The boat: a white open hull with a dark stripe.
union {
  difference {
    sphere { 0, 1 scale <0.9, 0.5, 2.6> }
    sphere { 0, 1 scale <0.84, 0.46, 2.5> translate y * 0.06 }
    box { <-2, 0.22, -3>, <2, 2, 3> }
  }
  box { <-0.8, 0.05, -0.2>, <0.8, 0.1, 0.1> }
  texture { pigment { gradient y color_map { [0 rgb 0.85] [0.75 rgb 0.85] [0.76 rgb <0.1, 0.25, 0.5>] [1 rgb <0.1, 0.25, 0.5>] } scale 0.3 translate -y * 0.08 }
    finish { diffuse 0.8 specular 0.3 ambient 0 } }
  rotate y * 35 translate <1.6, 0.05, 6>
}

// Grey-green sea with a long swell and small ripples.
plane { y, 0 texture {
  pigment { rgb <0.06, 0.12, 0.12> }
  normal { average normal_map { [1 waves 0.25 scale 2 turbulence 0.4] [1 ripples 0.4 scale 0.3 turbulence 0.6] } }
  finish { diffuse 0.35 specular 0.5 roughness 0.005 reflection { 0.05, 0.6 fresnel } ambient 0 } }
  interior { ior 1.33 } }
fog { distance 150 color rgb <0.75, 0.8, 0.84> }
