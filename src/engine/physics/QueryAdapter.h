#pragma once

#include <box2d/b2_world_callbacks.h>

namespace engine {

// Box2D's area query with a lambda: `fn(fixture)` returns false to stop the query.
template <class Fn>
class QueryAdapter final : public b2QueryCallback {
public:
    explicit QueryAdapter(Fn fn) : fn_(fn) {}
    bool ReportFixture(b2Fixture* fixture) override { return fn_(*fixture); }

private:
    Fn fn_;
};

}  // namespace engine
