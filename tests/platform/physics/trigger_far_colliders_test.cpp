// Trigger contacts leave out the colliders far from every trigger by a cheap box around each
// (OuterBounds), and find the box around the triggers from a list of the triggers. Neither may
// lose a pair: the cheap box must hold the exact bounds however the parents turn, scale or sit
// far away, and a collider made a trigger (or no longer one) must count from the next step.
#include <random>

#include "platform/core/space.h"
#include "platform/physics/shape.h"
#include "tests/platform/physics/physics_fixture.h"

using namespace platform;
using physics_testing::PhysicsTest;

namespace {

class TriggerFarColliders : public PhysicsTest {
 protected:
  std::mt19937 random{11};
  float Unit() { return std::uniform_real_distribution<float>(-1.0f, 1.0f)(random); }
  glm::quat Turn() { return glm::normalize(glm::quat(1 + Unit(), Unit(), Unit(), Unit())); }

  // A chain of `depth` objects below `top`, each turned, scaled unevenly (sometimes mirrored)
  // and moved, some by large amounts that cancel out further down.
  Transform* Chain(Transform* top, int depth) {
    Transform* at = top;
    for (int level = 0; level < depth; ++level) {
      SceneObject* object = world.Create("link", at);
      Transform& t = object->transform();
      const float reach = level % 2 ? -3000.0f : 3000.0f;
      t.SetLocalPosition(random() % 3 == 0 ? glm::vec3(reach * Unit(), reach, 0)
                                           : glm::vec3(Unit(), Unit(), Unit()));
      if (random() % 2) t.SetLocalRotation(Turn());
      if (random() % 2) t.SetLocalScale({0.5f + Unit() * 0.4f, 1.2f + Unit(), random() % 4 ? 0.8f : -0.8f});
      at = &t;
    }
    return at;
  }

  // Whether the cheap box holds the exact bounds on every side.
  static bool Holds(const Bounds& outer, const Bounds& exact) {
    return glm::all(glm::lessThanEqual(outer.Min(), exact.Min())) &&
           glm::all(glm::greaterThanEqual(outer.Max(), exact.Max()));
  }

  Collider* AnyCollider(SceneObject& object, bool trigger) {
    Collider* collider = nullptr;
    switch (random() % 3) {
      case 0:
        collider = object.AddComponent<SphereCollider>([&](SphereCollider& c) {
          c.center = {Unit(), Unit(), Unit()};
          c.radius = 0.3f + Unit() * 0.2f;
        });
        break;
      case 1:
        collider = object.AddComponent<BoxCollider>([&](BoxCollider& c) {
          c.center = {Unit(), Unit(), Unit()};
          c.size = {1.5f + Unit(), 0.2f, 0.6f + Unit() * 0.5f};
        });
        break;
      default:
        collider = object.AddComponent<CapsuleCollider>([&](CapsuleCollider& c) {
          c.center = {Unit(), Unit(), Unit()};
          c.radius = 0.2f + Unit() * 0.1f;
          c.height = 1.5f + Unit();
          c.direction = static_cast<int>(random() % 4);  // 3 reads as y
        });
    }
    collider->isTrigger = trigger;
    return collider;
  }

  // Every pair with a trigger in it is in contact exactly when the test of that pair alone
  // finds it: the bounds meet and the shapes overlap (a pair touching within rounding may have
  // bounds a hair apart; the contact step has always left those out).
  void ExpectContactsExact(const std::string& when) {
    const std::vector<Collider*>& colliders = physics().Colliders();
    std::size_t pairs = 0;
    for (std::size_t i = 0; i < colliders.size(); ++i)
      for (std::size_t j = i + 1; j < colliders.size(); ++j) {
        const Collider& a = *colliders[i];
        const Collider& b = *colliders[j];
        const bool exact = (a.isTrigger || b.isTrigger) && a.bounds().Intersects(b.bounds()) &&
                           ShapesOverlap(a.WorldShape(), b.WorldShape());
        pairs += exact;
        EXPECT_EQ(physics().InContact(a, b), exact)
            << when << ": " << a.sceneObject().Name() << " and " << b.sceneObject().Name();
      }
    EXPECT_EQ(physics().ContactCount(), pairs) << when;
  }
};

TEST_F(TriggerFarColliders, CheapBoxHoldsTheExactBoundsUnderAnyHierarchy) {
  int checked = 0;
  for (int round = 0; round < 300; ++round) {
    // Far off, near the origin, or near the origin by way of parents far off in the other
    // direction, where rounding at the large values matters.
    SceneObject* top = world.Create("top");
    const glm::vec3 far = glm::vec3(Unit(), Unit(), Unit()) * 20000.0f;
    top->transform().SetPosition(round % 3 == 0 ? glm::vec3(Unit(), Unit(), Unit()) : far);
    Transform* below = &top->transform();
    if (round % 3 == 2) {
      below = &world.Create("back", below)->transform();
      below->SetLocalPosition(-far + glm::vec3(Unit(), Unit(), Unit()));
    }
    Transform* leaf = Chain(below, 1 + round % 5);
    Collider* collider = AnyCollider(leaf->sceneObject(), false);
    const Bounds exact = collider->bounds(), outer = collider->OuterBounds();
    EXPECT_TRUE(Holds(outer, exact)) << "round " << round;
    ++checked;
    world.DestroyImmediate(*top);
  }
  EXPECT_EQ(checked, 300);
}

// Objects turned about one axis alone (a flat game's rotations are mostly about z) and objects
// not turned at all, in every mix up a chain: the cheap box still holds the exact bounds.
TEST_F(TriggerFarColliders, CheapBoxHoldsTheExactBoundsUnderTurnsAboutOneAxis) {
  const glm::vec3 axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}};  // the last: not turned
  for (const glm::vec3 top : axes)
    for (const glm::vec3 middle : axes)
      for (const glm::vec3 leaf : axes) {
        SceneObject* root = world.Create("top");
        Transform* at = &root->transform();
        at->SetPosition({40, -25, 3});
        for (const glm::vec3 axis : {top, middle, leaf}) {
          at = &world.Create("link", at)->transform();
          at->SetLocalPosition({1.5f, -2, 0.5f});
          at->SetLocalScale({1.2f, 0.7f, 1});
          if (axis != glm::vec3(0)) at->SetLocalRotation(AngleAxis(35, axis));
        }
        Collider* collider = AnyCollider(at->sceneObject(), false);
        const Bounds exact = collider->bounds(), outer = collider->OuterBounds();
        EXPECT_TRUE(Holds(outer, exact)) << "turned about " << top.x << top.y << top.z << ", " << middle.x
                                         << middle.y << middle.z << ", " << leaf.x << leaf.y << leaf.z;
        world.DestroyImmediate(*root);
      }
}

// Seeded poses near touching, moving triggers (one dragged every frame), parents moved, turned
// and scaled between frames, colliders jumping far off and back across the triggers' box, made
// and destroyed; after every frame the contacts are exactly the overlapping pairs.
TEST_F(TriggerFarColliders, NoPairIsLostWhileEverythingMoves) {
  SphereCollider* dragged = Sphere("dragged", {0, 0, 0}, 0.8f, true);
  std::vector<Collider*> triggers{dragged};
  for (int i = 0; i < 3; ++i) {
    SceneObject* holder = world.Create("cell holder");
    holder->transform().SetPosition({4.0f * static_cast<float>(i) - 4, 3, 0});
    Transform* at = Chain(&holder->transform(), i);
    triggers.push_back(AnyCollider(at->sceneObject(), true));
  }
  std::vector<SceneObject*> tops;
  std::vector<Transform*> leaves;
  auto add = [&] {
    SceneObject* top = world.Create("top");
    Transform* leaf = Chain(&top->transform(), 1 + static_cast<int>(random() % 4));
    leaf->sceneObject().SetName("collider " + std::to_string(tops.size()));
    AnyCollider(leaf->sceneObject(), false);
    tops.push_back(top);
    leaves.push_back(leaf);
  };
  for (int i = 0; i < 40; ++i) add();

  int touching = 0;
  for (int frame = 0; frame < 120; ++frame) {
    dragged->transform().SetPosition({6 * Unit(), 3 + 2 * Unit(), Unit()});
    triggers[static_cast<std::size_t>(1 + frame % 3)]->transform().Root().SetPosition(
        {6 * Unit(), 3 + Unit(), Unit()});
    for (std::size_t i = 0; i < leaves.size(); ++i) {
      Transform& top = tops[i]->transform();
      switch (random() % 4) {
        case 0:  // far off, beyond the triggers' box
          top.SetPosition({500 * Unit(), 500, 0});
          break;
        case 1: {  // the leaf placed where its volume just reaches a trigger's, along an axis
          const Collider& target = *triggers[random() % triggers.size()];
          glm::vec3 direction(0.1f * Unit(), 0.1f * Unit(), 0.1f * Unit());
          direction[static_cast<int>(random() % 3)] = random() % 2 ? 1.0f : -1.0f;
          direction = glm::normalize(direction);
          const glm::vec3 from = target.bounds().center;
          const Collider& self = *leaves[i]->GetComponent<Collider>();
          // Bisection for the distance at which the two volumes part.
          float near = 0, far = 20;
          for (int step = 0; step < 24; ++step) {
            const float mid = (near + far) / 2;
            top.SetPosition(top.Position() + from + direction * mid - self.bounds().center);
            (ShapesOverlap(self.WorldShape(), target.WorldShape()) ? near : far) = mid;
          }
          const float at = random() % 2 ? near : far;
          top.SetPosition(top.Position() + from + direction * at - self.bounds().center);
          break;
        }
        case 2:  // the parent chain moves under it
          leaves[i]->Parent()->SetLocalRotation(Turn());
          leaves[i]->Parent()->SetLocalScale(glm::vec3(0.7f + 0.3f * Unit()));
          break;
        default:
          break;
      }
    }
    if (frame % 10 == 5) {  // one goes, one comes
      const std::size_t gone = random() % tops.size();
      world.DestroyImmediate(*tops[gone]);
      tops.erase(tops.begin() + static_cast<long>(gone));
      leaves.erase(leaves.begin() + static_cast<long>(gone));
      add();
    }
    world.Frames(1);
    touching += static_cast<int>(physics().ContactCount());
    ExpectContactsExact("frame " + std::to_string(frame));
  }
  EXPECT_GT(touching, 200);  // many pairs were close calls
}

// isTrigger is a plain field: a collider made a trigger, or no longer one, counts from the next
// frame on, with other triggers about or none.
TEST_F(TriggerFarColliders, TriggerFlagChangesCountAtOnce) {
  struct Case {
    const char* name;
    bool otherTrigger;  // a trigger elsewhere that stays one
  };
  for (const Case& c : {Case{"alone", false}, Case{"beside another trigger", true}}) {
    SphereCollider* a = Sphere("a", {0, 0, 0});
    SphereCollider* b = Sphere("b", {0.5f, 0, 0});
    SphereCollider* other = Sphere("other", {50, 0, 0}, 0.5f, c.otherTrigger);
    world.Frames(1);
    ExpectContactsExact(std::string(c.name) + ", none a trigger");
    a->isTrigger = true;
    world.Frames(1);
    EXPECT_TRUE(physics().InContact(*a, *b)) << c.name;
    ExpectContactsExact(std::string(c.name) + ", a made a trigger");
    a->isTrigger = false;
    b->isTrigger = true;
    world.Frames(1);
    EXPECT_TRUE(physics().InContact(*a, *b)) << c.name;
    ExpectContactsExact(std::string(c.name) + ", b the trigger instead");
    b->isTrigger = false;
    world.Frames(1);
    EXPECT_EQ(physics().ContactCount(), 0u) << c.name;
    for (Collider* collider :
         {static_cast<Collider*>(a), static_cast<Collider*>(b), static_cast<Collider*>(other)})
      world.DestroyImmediate(collider->sceneObject());
  }
}

}  // namespace
