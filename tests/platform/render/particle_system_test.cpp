/*
 * Steps ParticleSystem through simulated frames and checks how many particles live, where they are
 * and how they look. Particles come from the rate, from bursts and from explicit Emit calls, and
 * many tests set the rate to 0 to watch one source alone. Frames advance the clock, while
 * Particles() and WorldBounds() must give the state for the current time even if the steps behind
 * it waited until that read. Random values come from the world's RandomGenerator, so tests that
 * compare runs build a new world for each and seed it before the system is created.
 */
#include "platform/render/particle_system.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "tests/support/headless_world.h"

using namespace platform;
using testing_support::HeadlessWorld;

namespace {

class Particles : public ::testing::Test {
 protected:
  HeadlessWorld world;

  // A system that lives long enough for nothing to die within the test unless it says so.
  ParticleSystem* Make(float rate, float lifetime = 10, bool emissionOn = true) {
    return world.Create("fx")->AddComponent<ParticleSystem>([&](ParticleSystem& ps) {
      ps.main.startLifetime = lifetime;
      ps.main.duration = 100;
      ps.emission.rateOverTime = rate;
      ps.emission.enabled = emissionOn;
    });
  }
};

TEST_F(Particles, EmissionOffEmitsNothingWhilePlayingButExplicitEmitStillSpawns) {
  ParticleSystem* ps = Make(100, 10, false);
  // Both automatic sources would have fired within the second, the rate and this burst at 0.1 s,
  // so a count of 0 shows that the switch covers the two of them.
  ps->emission.bursts.push_back({0.1f, 5});
  ASSERT_TRUE(ps->IsPlaying());
  world.Seconds(1);
  EXPECT_EQ(ps->ParticleCount(), 0);
  ps->Emit(3);
  EXPECT_EQ(ps->ParticleCount(), 3);
}

TEST_F(Particles, StopAndEmissionOffLetLiveParticlesFinishTheirLifetime) {
  for (bool viaStop : {true, false}) {
    SCOPED_TRACE(viaStop ? "Stop()" : "emission off");
    ParticleSystem* ps = Make(60, 1);
    world.Seconds(0.5);
    const int live = ps->ParticleCount();
    // A rate of 60 for 0.5 s gives about 30 particles; the lower bound leaves room for rounding
    // and keeps the later comparisons from passing on an empty system.
    ASSERT_GE(live, 25);
    if (viaStop) ps->Stop();
    else ps->emission.enabled = false;
    EXPECT_EQ(ps->ParticleCount(), live);
    // Switching emission off leaves the system playing, whereas Stop() ends playing at once even
    // though particles are still alive.
    EXPECT_EQ(ps->IsPlaying(), !viaStop);

    world.Seconds(0.3);  // the oldest are 0.8 s old: all still alive, none added
    EXPECT_EQ(ps->ParticleCount(), live);
    world.Seconds(0.8);  // the youngest are now past 1 s
    EXPECT_EQ(ps->ParticleCount(), 0);
  }
}

TEST_F(Particles, RateOverTimeTimesMultiplierGivesTheCountOverOneSecond) {
  struct Case {
    float rate, multiplier;
    int expected;
  };
  // The expected count is rate x multiplier over one second, 30 x 2 = 60 for instance, and a
  // negative rate counts as none. The 10 s lifetime keeps deaths out of the count.
  for (Case c : {Case{10, 1, 10}, Case{10, 0.5f, 5}, Case{30, 2, 60}, Case{10, 0, 0}, Case{-5, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << c.rate << " x " << c.multiplier);
    ParticleSystem* ps = Make(c.rate);
    ps->emission.rateOverTimeMultiplier = c.multiplier;
    world.Seconds(1);
    EXPECT_NEAR(ps->ParticleCount(), c.expected, 1);
    world.DestroyImmediate(ps->sceneObject());
  }
}

TEST_F(Particles, ParticlesAreRemovedOnceTheirLifetimeIsOver) {
  ParticleSystem* ps = Make(0);
  ps->main.startLifetime = ParticleRange(0.2f, 0.5f);
  ps->Emit(50);
  // The shortest lifetime is 0.2 s, so none of the 50 may be gone yet. The 40 frames below bring
  // the total to about 0.77 s, past the longest lifetime of 0.5 s.
  world.Seconds(0.1);
  EXPECT_EQ(ps->ParticleCount(), 50);
  for (int frame = 0; frame < 40; ++frame) {
    world.Frames(1);
    // A particle is gone as soon as its age reaches its lifetime, so a reader never sees the two
    // equal.
    for (const Particle& p : ps->Particles()) ASSERT_LT(p.age, p.lifetime);
  }
  EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(Particles, BurstsFireOncePerCycleAndANonLoopingSystemEndsAfterItsLastParticle) {
  ParticleSystem* ps = Make(0, 0.5f);
  ps->main.duration = 1;
  ps->emission.bursts.push_back({0.0f, 4});
  ps->emission.bursts.push_back({0.5f, 3});
  world.Frames(1);
  EXPECT_EQ(ps->ParticleCount(), 4);
  world.Seconds(0.6);  // past 0.5: the second burst; the first has died
  EXPECT_EQ(ps->ParticleCount(), 3);
  // The clock is now near 1.12 s: the second burst, born at 0.5 s, died at about 1 s, which leaves
  // just the four from the new cycle.
  world.Seconds(0.5);  // wrapped: the burst at 0 again
  EXPECT_EQ(ps->ParticleCount(), 4);

  // The switch comes in the middle of a cycle, which still runs to its end at 2 s. Its burst at
  // 1.5 s therefore fires, and the system finishes after that.
  ps->main.loop = false;
  world.Seconds(1);
  EXPECT_FALSE(ps->IsEmitting());
  EXPECT_TRUE(ps->IsPlaying() || ps->ParticleCount() == 0);
  world.Seconds(1);
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_FALSE(ps->IsPlaying());
  // Play on a finished system starts the cycle from 0 again, so the burst at 0 fires once more.
  ps->Play();
  world.Frames(1);
  EXPECT_EQ(ps->ParticleCount(), 4);
}

TEST_F(Particles, PlayOnAwakeOffWaitsForPlayAndTheCapHoldsTheCount) {
  ParticleSystem* ps = world.Create("fx")->AddComponent<ParticleSystem>([](ParticleSystem& p) {
    p.main.playOnAwake = false;
    p.main.maxParticles = 7;
    p.emission.rateOverTime = 600;
  });
  world.Seconds(0.5);
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_EQ(ps->ParticleCount(), 0);
  ps->Play();
  world.Seconds(0.5);
  // Uncapped, 600 a second for 0.5 s would give about 300. The cap also binds Emit, whose surplus
  // is dropped.
  EXPECT_EQ(ps->ParticleCount(), 7);
  ps->Emit(5);
  EXPECT_EQ(ps->ParticleCount(), 7);
  ps->Clear();
  EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(Particles, LocalParticlesMoveWithTheObjectAndWorldParticlesStayBehind) {
  for (auto space : {ParticleSimulationSpace::Local, ParticleSimulationSpace::World}) {
    ParticleSystem* ps = Make(0);
    ps->main.simulationSpace = space;
    ps->main.startSpeed = 0;
    ps->shape.enabled = false;
    ps->transform().SetPosition({1, 0, 0});
    ps->Emit(1);
    ps->transform().SetPosition({5, 0, 0});
    world.Frames(1);
    // Stored positions are in simulation space, so they need this matrix before the two modes can
    // be compared. Born at x = 1 with the object then moved to 5, a local particle reads 5 and a
    // world one stays at 1.
    const glm::vec3 p = glm::vec3(ps->SimulationToWorld() * glm::vec4(ps->Particles()[0].position, 1));
    EXPECT_FLOAT_EQ(p.x, space == ParticleSimulationSpace::Local ? 5.0f : 1.0f);
    world.DestroyImmediate(ps->sceneObject());
  }
}

TEST_F(Particles, GravityAndOverLifetimeModulesShapeEachParticle) {
  ParticleSystem* ps = Make(0, 2);
  ps->main.startSpeed = 0;
  ps->main.gravityModifier = 1;
  ps->main.startSize = 2;
  ps->main.startColor = {1, 0.5f, 1, 1};
  ps->colorOverLifetime.enabled = true;
  ps->colorOverLifetime.color = {{1, 1, 1, 1}, {1, 1, 1, 0}};
  ps->sizeOverLifetime.enabled = true;
  ps->sizeOverLifetime.size = Curve::Linear(0, 1, 1, 0);
  ps->Emit(1);
  world.Seconds(1);
  const Particle& p = ps->Particles()[0];
  EXPECT_NEAR(p.velocity.y, -9.81f, 0.05f);
  // One second of fall covers about 9.81 / 2 = 4.9 units; the looser bound allows for stepping and
  // for the start point inside the shape.
  EXPECT_LT(p.position.y, -4.0f);
  EXPECT_NEAR(p.color.a, 0.5f, 0.01f);
  // The module's colour multiplies the start colour instead of replacing it: green stays 0.5 x 1,
  // while alpha is 1 x 0.5 at half the lifetime.
  EXPECT_FLOAT_EQ(p.color.g, 0.5f);
  EXPECT_NEAR(p.size, 1.0f, 0.02f);
}

// Colour and size are worked out when read: whichever is asked first, bounds or particles, sees
// the look of the particles' current age, also for one born since the last read.
TEST_F(Particles, BoundsAndParticlesReadTheLookOfTheCurrentAge) {
  ParticleSystem* ps = Make(0, 2);
  ps->main.startSpeed = 0;
  ps->main.startSize = 2;
  ps->shape.enabled = false;
  ps->colorOverLifetime.enabled = true;
  ps->colorOverLifetime.color = {{1, 1, 1, 1}, {1, 1, 1, 0}};
  ps->sizeOverLifetime.enabled = true;
  ps->sizeOverLifetime.size = Curve::Linear(0, 1, 1, 3);
  ps->Emit(1);
  world.Seconds(1);  // half its lifetime: size 2 x 2
  // Extents are half sizes: a particle of size 4 reaches 2 from its centre.
  EXPECT_NEAR(ps->WorldBounds().extents.x, 2.0f, 0.05f);
  world.Seconds(0.5f);  // three quarters: size 2 x 2.5
  EXPECT_NEAR(ps->Particles()[0].size, 5.0f, 0.1f);
  EXPECT_NEAR(ps->Particles()[0].color.a, 0.25f, 0.02f);
  ps->Emit(1);
  ASSERT_EQ(ps->ParticleCount(), 2);
  // The newborn has age 0, so its look is the start of each curve: size 2 x 1 and full alpha. The
  // older particle's look was read just before, so a result kept from that read would miss this
  // one.
  EXPECT_FLOAT_EQ(ps->Particles()[1].size, 2.0f);
  EXPECT_FLOAT_EQ(ps->Particles()[1].color.a, 1.0f);
}

// A system read at every frame steps its particles as the frames come; one nobody reads lets
// the steps wait and takes them when read. Both give the same particles, bit for bit, and stop
// playing at the same frame: the one at which the last lifetime ends.
TEST(ParticlesRead, NowAndThenGivesWhatEveryFrameGives) {
  struct Case {
    const char* name;
    void (*setUp)(ParticleSystem&);
    void (*beforeFrame)(ParticleSystem&, int frame);
    double (*frameSeconds)(int frame);
    int lastPlayingFrame = -1;  // when known
  };
  const auto burst = [](ParticleSystem& p) {
    p.main.loop = false;
    p.main.duration = 0.1f;
    p.main.startLifetime = ParticleRange(0.2f, 0.9f);
    p.main.startSpeed = ParticleRange(1, 3);
    p.main.gravityModifier = 1;
    p.main.simulationSpace = ParticleSimulationSpace::World;
    p.emission.rateOverTime = 0;
    p.emission.bursts = {{0, 12}};
    p.shape.shapeType = ParticleShapeType::Sphere;
  };
  const auto none = [](ParticleSystem&, int) {};
  const auto even = [](int) { return 1.0 / 60; };
  const Case cases[] = {
      {"one burst, even frames", burst, none, even},
      {"frames of changing length", burst, none, [](int frame) { return (1 + (frame % 7) * 0.1) / 60; }},
      {"a lifetime the frames end exactly",
       [](ParticleSystem& p) {
         // Both 0.25 and 1/64 are exact in binary, so 16 frames add up to the lifetime without
         // rounding and the last playing frame can be stated.
         p.main.loop = false;
         p.main.duration = 0.1f;
         p.main.startLifetime = 0.25f;
         p.emission.rateOverTime = 0;
         p.emission.bursts = {{0, 3}};
       },
       none, [](int) { return 1.0 / 64; }, 15},  // born in frame 0, 16 frames of 1/64 s later gone
      {"gravity changed while they fly", burst,
       [](ParticleSystem& p, int frame) {
         // Frame 10 lies between the checkpoints at 5 and 20, so the unread run may still owe
         // steps from before the change; those must use the old gravity.
         if (frame == 10) p.main.gravityModifier = 3;
       },
       even},
      {"a second burst into live particles", burst,
       [](ParticleSystem& p, int frame) {
         // Also between two checkpoints: steps still owed by the first burst must not age the five
         // newcomers.
         if (frame == 8) p.Emit(5);
       },
       even},
      {"a rate, so ages differ",
       [](ParticleSystem& p) {
         p.main.startLifetime = ParticleRange(0.1f, 0.4f);
         p.main.gravityModifier = 0.5f;
         p.emission.rateOverTime = 40;
       },
       none, even},
      {"local space on a turning object",
       [](ParticleSystem& p) {
         p.main.loop = false;
         p.main.duration = 0.1f;
         p.main.startLifetime = ParticleRange(0.3f, 0.8f);
         p.main.gravityModifier = 1;
         p.emission.rateOverTime = 0;
         p.emission.bursts = {{0, 6}};
       },
       [](ParticleSystem& p, int frame) {
         // The angle grows by a different amount each frame, so a late read finds the object
         // turned otherwise than it was during the frames being caught up.
         p.transform().SetRotation(glm::angleAxis(0.05f * static_cast<float>(frame), glm::vec3(0, 0, 1)));
       },
       even},
  };
  constexpr int kFrames = 70;
  // The unread run has 6 frames to catch up at the first checkpoint, then 15, then 49.
  const std::set<int> checkpoints = {5, 20, kFrames - 1};
  struct Trace {
    std::vector<bool> playing;
    std::vector<std::vector<Particle>> seen;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run = [&](bool readEveryFrame) {
      HeadlessWorld w;
      // Seeding comes before the component is made, so both runs draw the same random numbers from
      // the start.
      w.Get<RandomGenerator>().Seed(7);
      auto* ps = w.Create("fx")->AddComponent<ParticleSystem>([&](ParticleSystem& p) { c.setUp(p); });
      Trace trace;
      for (int frame = 0; frame < kFrames; ++frame) {
        c.beforeFrame(*ps, frame);
        w.Frames(1, c.frameSeconds(frame));
        if (readEveryFrame) (void)ps->Particles();
        // Asked at each frame in both runs, so the answer must not depend on whether Particles()
        // has been called.
        trace.playing.push_back(ps->IsPlaying());
        if (checkpoints.contains(frame)) trace.seen.push_back(ps->Particles());
      }
      return trace;
    };
    const Trace everyFrame = run(true), nowAndThen = run(false);
    EXPECT_EQ(everyFrame.playing, nowAndThen.playing);
    if (c.lastPlayingFrame >= 0) {
      const auto last = static_cast<std::size_t>(c.lastPlayingFrame);
      EXPECT_TRUE(nowAndThen.playing[last]);
      EXPECT_FALSE(nowAndThen.playing[last + 1]);
    }
    ASSERT_EQ(everyFrame.seen.size(), nowAndThen.seen.size());
    for (std::size_t i = 0; i < everyFrame.seen.size(); ++i) {
      const std::vector<Particle>& a = everyFrame.seen[i];
      const std::vector<Particle>& b = nowAndThen.seen[i];
      ASSERT_EQ(a.size(), b.size()) << "checkpoint " << i;
      if (!a.empty()) {
        // Comparing bytes is stricter than comparing floats, as it even tells 0 from -0. Empty
        // lists are skipped because their data() may be null, which memcmp does not allow.
        EXPECT_EQ(0, std::memcmp(a.data(), b.data(), a.size() * sizeof(Particle))) << "checkpoint " << i;
      }
    }
    // Two runs without particles would agree trivially, so the first checkpoint must have some.
    EXPECT_FALSE(everyFrame.seen.front().empty());
  }
}

TEST_F(Particles, TheSameSeedGivesTheSameParticles) {
  auto run = [](std::uint64_t seed) {
    HeadlessWorld w;
    w.Get<RandomGenerator>().Seed(seed);
    auto* ps = w.Create("fx")->AddComponent<ParticleSystem>([](ParticleSystem& p) {
      p.shape.shapeType = ParticleShapeType::Sphere;
      p.main.startSpeed = ParticleRange(1, 3);
    });
    w.Seconds(1);
    std::vector<glm::vec3> out;
    for (const Particle& p : ps->Particles()) out.push_back(p.position);
    return out;
  };
  EXPECT_EQ(run(3), run(3));
  EXPECT_NE(run(3), run(4));
}

TEST_F(Particles, WorldSpaceParticlesStartWhereTheTurnedObjectStandsAndFlyAlongItsTurn) {
  SceneObject* parent = world.Create("parent");
  parent->transform().SetPosition({1, 2, 3});
  parent->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  ParticleSystem* ps = Make(0);
  ps->transform().SetParent(&parent->transform(), false);
  ps->transform().SetLocalPosition({0, 0, 2});
  ps->main.simulationSpace = ParticleSimulationSpace::World;
  ps->main.startSpeed = 3;
  ps->shape.enabled = false;  // from the centre along local +z
  ps->Emit(3);
  ASSERT_EQ(ps->ParticleCount(), 3);
  for (const Particle& p : ps->Particles()) {
    // No frame has passed since Emit, so this is the birth state. The parent's quarter turn
    // carries the local offset (0, 0, 2) to (2, 0, 0), which puts the particles at (3, 2, 3).
    EXPECT_EQ(p.position, ps->transform().Position());
    EXPECT_EQ(p.velocity, ps->transform().TransformDirection({0, 0, 3}));
    EXPECT_NEAR(p.velocity.x, 3.0f, 1e-5f);  // a quarter turn about y carries +z to +x
  }
}

TEST_F(Particles, AFinishedSystemStillAgesWhatEmitAdds) {
  ParticleSystem* ps = Make(0, 0.2f);
  ps->main.loop = false;
  ps->main.duration = 0.1f;
  ps->emission.bursts.push_back({0.0f, 2});
  // The cycle ends at 0.1 s and the burst dies at 0.2 s, so by now the system has finished and is
  // empty.
  world.Seconds(0.5);
  ASSERT_FALSE(ps->IsPlaying());
  ASSERT_EQ(ps->ParticleCount(), 0);

  // Emit adds particles without setting the system playing again, yet they must still age and die:
  // alive at about 0.1 s, gone by 0.3 s with a lifetime of 0.2 s.
  ps->Emit(3);
  world.Seconds(0.1);
  ASSERT_EQ(ps->ParticleCount(), 3);
  EXPECT_GT(ps->Particles()[0].age, 0.05f);
  world.Seconds(0.2);
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_FALSE(ps->IsPlaying());
}

}  // namespace
