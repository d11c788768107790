#pragma once

namespace content {

// The lot where the garage's and the marketplace's cars are driven: a timed drift run, or the
// plain ride when the drive variant asks for it.
class DriftScene {
  public:
    static constexpr float kRunSeconds = 60;
    static constexpr int kRideVariant = 2;

    static void Register();
    static void Build();

  private:
    static void Lot();
    static void BuildDrift(int car);
    static void BuildRide(int car);
};

}  // namespace content
