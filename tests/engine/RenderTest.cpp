/*
 * Renders small painted pictures through cameras or straight through the painter, then reads
 * pixels back to check sorting, transforms, slicing, fills, clipping, render targets and captures.
 * Pictures have to be on disk, with any manifest entry written, before a sprite loads them. The
 * main camera shows one world unit per pixel on a 640 x 1136 frame with the origin at (320, 568),
 * and y grows upwards in the sampled coordinates. Sorting layers and layer names are global, so
 * tests that define them also put them back.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Resources.h"
#include "support/RenderFixture.h"

using namespace engine;
using testing_support::SurfacePtr;

namespace {

class RenderTest : public testing_support::RenderFixture {
 protected:
  // Sorting layers outlive the engine of a single test, so they are reset here to keep one test's
  // order out of the next.
  void TearDown() override {
    SortingLayers::reset();
    RenderFixture::TearDown();
  }
  // The picture is given by name; one that cannot be found still yields a sprite, the placeholder.
  SpriteRenderer* sprite(const std::string& name, Vec3 pos, const std::string& picture) {
    auto* go = GameObject::create(name);
    go->transform().setPosition(pos);
    auto* r = go->addComponent<SpriteRenderer>();
    r->setSprite(picture);
    return r;
  }
  std::vector<std::string> drawOrder(const Camera& cam) {
    std::vector<std::string> names;
    // A Drawable has no name of its own, so the cast crosses over to its Component side. Each
    // collected drawable must therefore be a component too.
    for (Drawable* d : RenderQueue::collect(cam)) names.push_back(dynamic_cast<Component*>(d)->gameObject()->name());
    return names;
  }
};

TEST_F(RenderTest, SpritesSortByLayerThenOrderThenDistanceThenAge) {
  paintSprite("dot", 4, 4, Color::white());
  // Names are listed from the rearmost layer to the frontmost.
  SortingLayers::define({"Background", "Default", "GameEffect"});
  Camera* cam = makeCamera();
  auto* effect = sprite("effect", {0, 0, 5}, "dot");
  effect->setSortingLayerName("GameEffect");
  auto* back = sprite("back", {0, 0, -5}, "dot");
  back->setSortingLayerName("Background");
  back->setSortingOrder(100);
  auto* high = sprite("high", {0, 0, 9}, "dot");
  high->setSortingOrder(3);
  sprite("far", {0, 0, 8}, "dot");
  sprite("near", {0, 0, -8}, "dot");
  sprite("sameA", {0, 0, 1}, "dot");
  sprite("sameB", {0, 0, 1}, "dot");
  // Layer outranks order, so back stays first despite its order of 100. Order outranks depth, so
  // high comes after near although its z is 9. Within one order a larger z is farther away and
  // drawn earlier, and equal depths keep their order of creation.
  EXPECT_EQ(drawOrder(*cam),
            (std::vector<std::string>{"back", "far", "sameA", "sameB", "near", "high", "effect"}));

  // Hidden, disabled and culled renderers are not drawn.
  high->setEnabled(false);
  GameObject::findByName("far")->setActive(false);
  Layers::define(8, "Hidden");
  GameObject::findByName("near")->layer = 8;
  // Clears just bit 8 of the mask, so near is dropped by its layer while still active and enabled.
  cam->setCullingMask(Layers::kEverything & ~(1u << 8));
  EXPECT_EQ(drawOrder(*cam), (std::vector<std::string>{"back", "sameA", "sameB", "effect"}));
  // This class's TearDown resets sorting layers, not layer names, so the test undoes its own
  // definition.
  Layers::reset();
}

TEST_F(RenderTest, OffscreenFrameSavesAsPngWithTheDrawnPixels) {
  // 40 x 20 pixels at 2 pixels per unit: a 20 x 10 unit sprite, drawn at one pixel per unit.
  paintSprite("red", 40, 20, Color::rgba8(255, 0, 0));
  writeManifest({{"red", {{"w", 40}, {"h", 20}, {"pivot", {0, 0}}, {"border", {0, 0, 0, 0}}, {"scale", 2}}}});
  makeCamera();
  auto* r = sprite("red", {100, 50, 0}, "red");
  r->setColor(Color(1, 1, 1, 0.5f));
  frames(1);
  auto file = dataDir / "shot.png";
  ASSERT_TRUE(engine->renderer().saveScreenshot(file));
  // The file itself is decoded again, so saving is tested along with drawing.
  SurfacePtr png(IMG_Load(file.c_str()));
  ASSERT_TRUE(png) << IMG_GetError();
  ASSERT_EQ(png->w, 640);
  ASSERT_EQ(png->h, 1136);
  // The pivot is the lower-left corner, at screen (420, 618).
  EXPECT_TRUE(near(pixel(png, 425, 622), Color::rgba8(128, 0, 0))) << "half-transparent red over black";
  // The sprite covers x from 420 to 440 and y from 618 to 628. This point lies near its far
  // corner, while the next two fall just outside it.
  EXPECT_TRUE(near(pixel(png, 438, 627), Color::rgba8(128, 0, 0)));
  EXPECT_TRUE(near(pixel(png, 417, 622), Color::black())) << "left of the sprite";
  EXPECT_TRUE(near(pixel(png, 425, 630), Color::black())) << "above the sprite";
}

TEST_F(RenderTest, DrawingOffSkipsFramesButACaptureStillDraws) {
  paintSprite("red", 40, 40, Color::rgba8(255, 0, 0));
  makeCamera();
  sprite("red", {0, 0, 0}, "red");
  engine->renderer().setDrawEnabled(false);
  SurfacePtr skipped = drawFrame();
  EXPECT_FALSE(near(pixel(skipped, 320, 568), Color::rgba8(255, 0, 0)));
  auto file = dataDir / "capture.png";
  // The capture is booked for the second frame from now. Its result stays empty until that frame
  // has run and then tells whether the file was saved.
  engine->renderer().captureFrame(Time::frameCount() + 2, file);
  frames(1);
  EXPECT_FALSE(engine->renderer().captureResult().has_value()) << "not yet its frame";
  frames(1);
  ASSERT_EQ(engine->renderer().captureResult(), std::optional<bool>(true));
  SurfacePtr png(IMG_Load(file.c_str()));
  ASSERT_TRUE(png);
  EXPECT_TRUE(near(pixel(png, 320, 568), Color::rgba8(255, 0, 0)));
}

TEST_F(RenderTest, MissingSpriteIsAMagentaSquareLoggedOnce) {
  makeCamera();
  int warnings = 0;
  // Warnings are matched by the picture's name, so unrelated ones do not disturb the count.
  int id = Log::subscribe([&](LogLevel l, const std::string& m) {
    if (l == LogLevel::Warning && m.find("no_such_candy") != std::string::npos) ++warnings;
  });
  auto* a = sprite("a", {0, 0, 0}, "no_such_candy");
  auto* b = sprite("b", {-200, 0, 0}, "no_such_candy");
  SurfacePtr shot = drawFrame();
  // The listener holds a reference to the local counter, so it must be gone before the test
  // returns.
  Log::unsubscribe(id);
  EXPECT_EQ(warnings, 1);
  EXPECT_TRUE(a->sprite()->isPlaceholder());
  // Both renderers share one placeholder, so the second request finds it and has nothing new to
  // report.
  EXPECT_EQ(a->sprite(), b->sprite());
  EXPECT_TRUE(near(pixel(shot, 320, 568), Color::magenta()));
  EXPECT_TRUE(near(pixel(shot, 120, 568), Color::magenta()));
  EXPECT_TRUE(near(pixel(shot, 320, 620), Color::black()));
}

TEST_F(RenderTest, FlipsRotationAndScaleMoveTheCorners) {
  // Left half red, right half blue, so a flip shows.
  std::filesystem::create_directories(art / "sprites");
  // The two colours are filled in by hand here. The RGBA32 format fixes the byte order in memory
  // on every host.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Rect left{0, 0, 20, 40}, right{20, 0, 20, 40};
  SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
  IMG_SavePNG(s, (art.path() / "sprites/halves.png").c_str());
  SDL_FreeSurface(s);
  // Forgets the sprites known so far, so the file just written is picked up.
  Sprites::clear();
  makeCamera();
  auto* plain = sprite("plain", {-100, 0, 0}, "halves");
  auto* flipped = sprite("flipped", {100, 0, 0}, "halves");
  flipped->setFlipX(true);
  auto* turned = sprite("turned", {0, 200, 0}, "halves");
  turned->transform().setEulerAngles({0, 0, 90});
  turned->transform().setLocalScale({2, 2, 1});
  (void)plain;
  SurfacePtr shot = drawFrame();
  // The 40-pixel picture is 20 units wide and centred at x = 220, so these two points lie 5 units
  // either side of its middle.
  EXPECT_TRUE(near(pixel(shot, 215, 568), Color::rgba8(255, 0, 0)));
  EXPECT_TRUE(near(pixel(shot, 225, 568), Color::rgba8(0, 0, 255)));
  EXPECT_TRUE(near(pixel(shot, 415, 568), Color::rgba8(0, 0, 255))) << "flipped: blue on the left";
  EXPECT_TRUE(near(pixel(shot, 425, 568), Color::rgba8(255, 0, 0)));
  // Turned a quarter left and doubled: 40 x 40 units, red now below, blue above.
  EXPECT_TRUE(near(pixel(shot, 320, 768 - 15), Color::rgba8(255, 0, 0)));
  // A left turn carries the picture's right side to the top. The doubled sprite reaches 20 units
  // from its centre, so 15 is inside and 25 outside.
  EXPECT_TRUE(near(pixel(shot, 320, 768 + 15), Color::rgba8(0, 0, 255)));
  EXPECT_TRUE(near(pixel(shot, 320, 768 + 25), Color::black()));
}

TEST_F(RenderTest, SlicedSpriteKeepsItsBorderAndFilledSpriteShowsItsPart) {
  // A 20-pixel white frame around a 20-pixel green centre, border 20 px.
  std::filesystem::create_directories(art / "sprites");
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 60, 60, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
  SDL_Rect c{20, 20, 20, 20};
  SDL_FillRect(s, &c, SDL_MapRGBA(s->format, 0, 255, 0, 255));
  IMG_SavePNG(s, (art.path() / "sprites/frame.png").c_str());
  SDL_FreeSurface(s);
  // At two pixels per unit the 20-pixel border becomes 10 units.
  writeManifest({{"frame", {{"pivot", {0.5, 0.5}}, {"border", {20, 20, 20, 20}}, {"scale", 2}}}});
  makeCamera();
  auto* sliced = sprite("sliced", {-100, 0, 0}, "frame");
  sliced->setDrawMode(SpriteDrawMode::Sliced);
  // Around x = 220 and y = 568 this covers 120 to 320 across and 518 to 618 up, so the inner area
  // runs from 130 to 310 and from 528 to 608.
  sliced->setSize({200, 100});
  SurfacePtr shot = drawFrame();
  // Borders stay 10 units wide; the centre stretches to 180 x 80.
  EXPECT_TRUE(near(pixel(shot, 220 - 95, 568), Color::white())) << "left border";
  EXPECT_TRUE(near(pixel(shot, 220 - 85, 568), Color::rgba8(0, 255, 0))) << "centre starts after 10 units";
  EXPECT_TRUE(near(pixel(shot, 220 + 85, 568 + 30), Color::rgba8(0, 255, 0)));
  EXPECT_TRUE(near(pixel(shot, 220 + 95, 568), Color::white()));
  EXPECT_TRUE(near(pixel(shot, 220, 568 + 45), Color::white())) << "top border";
  EXPECT_TRUE(near(pixel(shot, 220 + 105, 568), Color::black())) << "outside";

  // Straight through the Painter: a horizontal fill from the left and a radial quarter.
  Painter& p = engine->renderer().painter();
  auto green = Sprites::load("frame");
  SpriteDraw how;
  how.filled = true;
  how.fillMethod = FillMethod::Horizontal;
  how.fillAmount = 0.25f;
  p.clear(Color::black());
  // With the identity transform the rectangle is in target pixels, and no camera takes part.
  p.drawSprite(*green, Affine2::identity(), Rect{0, 0, 100, 100}, how);
  how.fillMethod = FillMethod::Radial360;
  how.fillOrigin = 2;  // from the top
  how.fillAmount = 0.25f;
  how.fillClockwise = true;
  p.drawSprite(*green, Affine2::identity(), Rect{200, 0, 100, 100}, how);
  SurfacePtr fill(p.readPixels());
  // A filled sprite stretches as a whole, so its white frame takes up the outer third of the
  // 100-pixel square. The points sampled here and below lie in that third, hence white where the
  // fill reaches and black where it does not.
  EXPECT_TRUE(near(pixel(fill, 10, 10), Color::white()));
  EXPECT_TRUE(near(pixel(fill, 30, 10), Color::black())) << "past a quarter of the width";
  // Clockwise from twelve o'clock for a quarter turn: the upper-right quadrant only.
  EXPECT_TRUE(near(pixel(fill, 280, 80), Color::white()));
  EXPECT_TRUE(near(pixel(fill, 220, 80), Color::black()));
  EXPECT_TRUE(near(pixel(fill, 280, 20), Color::black()));
}

TEST_F(RenderTest, CameraIntoTargetAccumulatesAndEraseClearsAHole) {
  paintSprite("white", 40, 40, Color::white());
  Layers::define(9, "Mask");
  auto target = Texture::createTarget(64, 64, "mask");
  auto* maskCam = GameObject::create("MaskCam")->addComponent<Camera>();
  maskCam->transform().setPosition({1000, 0, -10});
  // Half the target's height: 64 units over 64 pixels, so one unit is one pixel and x = 1000 falls
  // on column 32.
  maskCam->setOrthographicSize(32);
  maskCam->setTargetTexture(target);
  // Leaves the colour in the target from frame to frame, which is what lets the stamps add up.
  maskCam->setClearFlags(CameraClearFlags::Depth);
  maskCam->setCullingMask(1u << 9);
  int postRenders = 0;
  maskCam->addPostRenderListener([&] { ++postRenders; });
  Camera* main = makeCamera();
  // The main camera leaves out the mask's layer, so the stamp goes to the target alone.
  main->setCullingMask(~(1u << 9));

  auto* stamp = sprite("stamp", {1000 - 20, 0, 0}, "white");
  stamp->gameObject()->layer = 9;
  frames(1);
  // The same sprite is moved, not copied: its first image survives only in the target. The two
  // stamps are centred on columns 12 and 52, each 20 pixels wide.
  stamp->transform().setPosition({1000 + 20, 0, 0});
  frames(1);
  EXPECT_EQ(postRenders, 2);

  // Both stamps stay in the target: the camera does not clear it.
  Painter& p = engine->renderer().painter();
  // Reading and drawing go to the target on top of the stack, so it stays pushed until the erased
  // pixels have been read too.
  p.pushTarget(*target);
  SurfacePtr mask(p.readPixels());
  EXPECT_TRUE(near(pixel(mask, 12, 32), Color::white()));
  EXPECT_TRUE(near(pixel(mask, 52, 32), Color::white()));
  EXPECT_EQ(pixel(mask, 32, 60).a8(), 0) << "untouched target stays transparent";
  // Erasing with a brush quad punches a round hole.
  SpriteDraw erase;
  erase.blend = BlendMode::Erase;
  // The quad covers the first stamp exactly. The erased circle has radius 10 around (12, 32); the
  // point (3, 41) is about 12.7 away and so stays opaque.
  p.drawSprite(*Sprites::load("white"), Affine2::identity(), Rect{2, 22, 20, 20}, erase);
  SurfacePtr erased(p.readPixels());
  p.popTarget();
  EXPECT_EQ(pixel(erased, 12, 32).a8(), 0) << "the centre of the brush";
  EXPECT_EQ(pixel(erased, 3, 41).a8(), 255) << "the brush's corner is outside its circle";
  EXPECT_EQ(pixel(erased, 52, 32).a8(), 255);
  Layers::reset();
}

TEST_F(RenderTest, ClipRectanglesNestAndLimitDrawing) {
  Painter& p = engine->renderer().painter();
  p.clear(Color::black());
  p.pushClip({0, 0, 100, 100});
  p.pushClip({50, 50, 100, 100});
  // A nested clip is cut down to the one around it: 50 to 150 within 0 to 100 leaves 50 to 100 on
  // both axes. Each push needs its own pop.
  EXPECT_EQ(p.clip(), (Rect{50, 50, 50, 50}));
  p.fillRect({0, 0, 640, 1136}, Color::white());
  p.popClip();
  p.popClip();
  SurfacePtr s(p.readPixels());
  EXPECT_TRUE(near(pixel(s, 75, 75), Color::white()));
  EXPECT_TRUE(near(pixel(s, 25, 75), Color::black()));
  EXPECT_TRUE(near(pixel(s, 120, 120), Color::black()));

  // A one-pixel picture stretched across a clip edge still fills the part inside.
  auto one = Texture::create(1, 1, "one");
  one->fill(Color::white());
  p.clear(Color::black());
  p.pushClip({220, 468, 200, 200});
  // The bar runs from x = 20 to 620, so both of its ends lie outside the clip, which spans 220 to
  // 420.
  p.drawSprite(*Sprite::create(one, {0.5f, 0.5f}, 1), Affine2::identity(), Rect{20, 543, 600, 50}, SpriteDraw{});
  p.popClip();
  SurfacePtr bar(p.readPixels());
  EXPECT_TRUE(near(pixel(bar, 320, 568), Color::white()));
  EXPECT_TRUE(near(pixel(bar, 100, 568), Color::black()));
}

TEST_F(RenderTest, AClippedSpriteShowsOnlyInsideItsFramesRectangleAsTheFrameMoves) {
  paintSprite("square", 100, 100, Color::white());
  writeManifest({{"square", {{"w", 100}, {"h", 100}, {"pivot", {0.5, 0.5}}, {"border", {0, 0, 0, 0}}, {"scale", 1}}}});
  makeCamera();
  // The square covers pixels 270-370 across and 518-618 up; the frame keeps it below its local y = 20.
  SpriteRenderer* square = sprite("square", {0, 0, 0}, "square");
  GameObject* frame = GameObject::create("frame");
  // The rectangle is in the frame's own space, so moving, scaling or turning the frame carries the
  // clip along, although the square is not its child.
  square->setClip(frame, Rect::minMax(-200, -200, 200, 20));
  struct Case {
    const char* what;
    Vec3 position;
    Vec3 scale;
    float turn;
    Vec2 shown, hidden;
  };
  // The clip's upper edge starts at pixel 588. Moving the frame down 30 brings it to 558, and
  // halving the scale brings it to 578. Every hidden point still lies within the square, so black
  // there can only come from the clip.
  const Case cases[] = {
      {"at rest", {0, 0, 0}, {1, 1, 1}, 0, {320, 580}, {320, 600}},
      {"moved down", {0, -30, 0}, {1, 1, 1}, 0, {320, 550}, {320, 565}},
      {"scaled", {0, 0, 0}, {0.5f, 0.5f, 1}, 0, {320, 575}, {320, 582}},
      // A quarter turn takes the edge to local x = -20: the square shows right of it.
      {"turned", {0, 0, 0}, {1, 1, 1}, 90, {330, 610}, {290, 610}},
  };
  for (const Case& c : cases) {
    frame->transform().setPosition(c.position);
    frame->transform().setLocalScale(c.scale);
    frame->transform().setLocalEulerAngles({0, 0, c.turn});
    SurfacePtr s = drawFrame();
    EXPECT_TRUE(near(pixel(s, int(c.shown.x), int(c.shown.y)), Color::white())) << c.what;
    EXPECT_TRUE(near(pixel(s, int(c.hidden.x), int(c.hidden.y)), Color::black())) << c.what;
  }
  // Back at rest the clip would hide (320, 610), so white there after the frame's destruction
  // shows that the clip has gone with it.
  frame->transform().setPosition({0, 0, 0});
  frame->transform().setLocalScale({1, 1, 1});
  frame->transform().setLocalEulerAngles({0, 0, 0});
  destroyImmediate(frame);
  SurfacePtr gone = drawFrame();
  EXPECT_FALSE(square->clipped());
  EXPECT_TRUE(near(pixel(gone, 320, 610), Color::white())) << "a frame that is gone clips nothing";
  square->setClip(GameObject::create("other"), Rect::minMax(-200, -200, 200, 20));
  // The new clip would hide the same point, so the white pixel depends on this call.
  square->clearClip();
  EXPECT_TRUE(near(pixel(drawFrame(), 320, 610), Color::white()));
}

TEST_F(RenderTest, UnusedPicturesAreFreedOnUnload) {
  paintSprite("keep", 4, 4, Color::white());
  paintSprite("drop", 4, 4, Color::white());
  auto keep = Sprites::load("keep");
  // The result is dropped at once, so nobody but the caches holds this picture, while keep is
  // still in use.
  Sprites::load("drop");
  EXPECT_EQ(TextureCache::size(), 2u);
  Resources::unloadUnused();
  EXPECT_EQ(TextureCache::size(), 1u);
  // The sprite still in use stays known under its name, as the same object.
  EXPECT_EQ(Sprites::find("keep"), keep);
}

}  // namespace

// Draws an all-white sliced sprite at several scales and offsets that do not fall on whole pixels,
// then counts pixels that are not white. Over a black background a gap between two slices, even
// one pixel wide, would show.
TEST_F(RenderTest, SlicedSpriteUnderAFractionalScaleShowsNoSeams) {
  // A popup scaling up draws its frame at every fraction of a pixel; slices must still meet.
  paintSprite("solid", 30, 30, Color::white());
  writeManifest({{"solid", {{"pivot", {0.5, 0.5}}, {"border", {10, 10, 10, 10}}}}});
  auto solid = Sprites::load("solid");
  Painter& p = engine->renderer().painter();
  SpriteDraw how;
  how.sliced = true;
  for (float scale : {0.37f, 0.5f, 0.63f, 0.81f, 0.93f, 1.07f}) {
    p.clear(Color::black());
    // The fractional offsets push the slice edges off the pixel grid even where the scale alone
    // would not.
    Affine2 m{scale, 0, 0, scale, 100.3f, 200.6f};
    Rect r{0, 0, 201, 133};
    p.drawSprite(*solid, m, r, how);
    SurfacePtr shot(p.readPixels());
    // Every whole pixel well inside the drawn rectangle is covered.
    int x0 = static_cast<int>(std::ceil(100.3f)) + 1, x1 = static_cast<int>(100.3f + 201 * scale) - 1;
    // Both ends are drawn in by a pixel or so, because partly covered edge pixels may blend with
    // the background. At scale 0.37 the drawn height runs from 200.6 to about 249.8, and rows 202
    // to 248 are checked.
    int y0 = static_cast<int>(std::ceil(200.6f)) + 1, y1 = static_cast<int>(200.6f + 133 * scale) - 1;
    int gaps = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if (!near(pixel(shot, x, y), Color::white())) ++gaps;
    EXPECT_EQ(gaps, 0) << "scale " << scale;
  }
}
