#pragma once

#include <memory>
#include <vector>

#include "content/car/CarBodyShape.h"
#include "content/car/CarLayout.h"
#include "content/car/CarModel.h"

namespace content {

// A model's body shape and the layout of its parts, worked out once per model: checking the level
// catalogue at start-up asks for the parts of every level's car many times over.
class CarPlan {
  public:
    static std::shared_ptr<const CarPlan> For(const CarModel& model);
    // Works out the plans not kept yet side by side on the bake workers.
    static void Prepare(const std::vector<CarModel>& models);
    // The same, started on the workers while the caller goes on: Prepare waits for it. Both are
    // called from one thread.
    static void PrepareSoon(const std::vector<CarModel>& models);

    explicit CarPlan(const CarModel& model);
    CarPlan(const CarPlan&) = delete;
    CarPlan& operator=(const CarPlan&) = delete;

    const CarModel& model() const { return model_; }
    const CarBodyShape& shape() const { return shape_; }
    const CarLayout& layout() const { return layout_; }

  private:
    CarModel model_;
    CarBodyShape shape_;
    CarLayout layout_;  // refers to shape_
};

}  // namespace content
