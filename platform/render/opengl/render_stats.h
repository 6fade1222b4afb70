#pragma once
// What the renderer did in its last frame, for the inspector, tests and benchmarks.
namespace platform {

struct RenderStats {
  int drawCalls = 0;        // every glDraw* of the frame, post-processing and canvas included
  int litBatches = 0;       // instanced draws of equal meshes
  int litInstances = 0;     // lit objects of the frame: drawn through them, or culled
  int culledInstances = 0;  // of those, left out as wholly outside the view
  int solvedSpheres = 0;    // of those, balls drawn as quads solved per pixel
  int solvedRods = 0;       // and thin cylinders drawn as strips facing the camera
  int canvasGraphics = 0;   // images, shapes and labels drawn on canvases
  int textGlyphs = 0;       // glyph quads, canvas and world text
  int particles = 0;
  int msaaSamples = 0;  // samples of the scene target (0: none)
  bool postProcessing = false;
};

}  // namespace platform
